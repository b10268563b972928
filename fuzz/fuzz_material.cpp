// Arbitrary bytes as a material file; the one texture it may name is "Checker".
#include <memory>

#include "fuzz_file.h"
#include "fuzz_target.h"
#include "platform/render/material.h"

VX_FUZZ_TARGET(material) {
  vx::fuzz::quiet_log();
  static const auto checker = [] {
    auto s = std::make_shared<vx::Sprite>();
    s->name = "Checker";
    s->width = s->height = 2;
    s->pixels().assign(16, 255);
    return s;
  }();
  std::string why;
  auto material = vx::load_material_json(
      vx::fuzz::input_file(data, size, "Fuzz.json"), "Fuzz",
      [](const std::string& name) -> std::shared_ptr<const vx::Sprite> {
        return name == "Checker" ? checker : nullptr;
      },
      &why);
  (void)material;
  return 0;
}
