/*
 * Condenses what is shown into three separate 64-bit hashes, so that comparing two prints tells
 * which part changed. Each of the three helpers feeds its own Digest, rounding numbers first so
 * that tiny jitter mostly disappears. The order of feeding matters: the same items listed in
 * another order give another number.
 */
#include "driver/screen_print.h"

#include <cmath>
#include <string_view>

#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_draw_list.h"

namespace vx::driver {
namespace {

// FNV-1a over what is fed, numbers rounded to what the eye could tell apart.
class Digest {
 public:
  void bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t k = 0; k < size; ++k) value_ = (value_ ^ p[k]) * 1099511628211ull;
  }
  // The length goes in first, so that "ab" then "c" hashes differently from "a" then "bc".
  void text(std::string_view s) {
    number(static_cast<double>(s.size()), 1);
    bytes(s.data(), s.size());
  }
  void number(double v, double step) {
    // Counts whole steps: 0.1234 at a step of 0.001 becomes 123, as does 0.1231. NaN and the
    // infinities share one fixed value, since llround has no defined result for them.
    const long long q = std::isfinite(v) ? std::llround(v / step) : 0x7fffffffffffffffll;
    bytes(&q, sizeof q);
  }
  void vec(glm::vec3 v, double step) {
    for (int k = 0; k < 3; ++k) number(v[k], step);
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 1469598103934665603ull;
};

void color(Digest& d, const Color& c) {
  for (float v : {c.r, c.g, c.b, c.a}) d.number(v, 1.0 / 256);
}

std::uint64_t interface_print(const World& world) {
  Digest d;
  for (const UiDrawItem& item : build_ui_draw_list(world)) {
    d.number(static_cast<double>(item.kind), 1);
    d.number(item.rect.min.x, 1);
    d.number(item.rect.min.y, 1);
    d.number(item.rect.max.x, 1);
    d.number(item.rect.max.y, 1);
    color(d, item.color);
    if (item.image) {
      d.text(item.image->sprite ? item.image->sprite->name : "");
      d.number(item.image->shown_fill(), 0.01);
    }
    if (item.label) {
      d.text(item.label->text);
      d.number(item.font_px, 1);
    }
  }
  return d.value();
}

std::uint64_t view_print() {
  Digest d;
  const Camera* camera = Camera::main_camera();
  // Without a main camera the result is the digest's starting value, the same each time.
  if (!camera) return d.value();
  const Transform& t = camera->transform();
  d.vec(t.position(), 1e-3);
  d.vec(t.forward(), 1e-3);
  d.vec(t.up(), 1e-3);
  d.number(camera->field_of_view, 0.1);
  // A perspective camera feeds -1 here, so its unused orthographic size cannot change the print.
  d.number(camera->orthographic ? camera->orthographic_size : -1, 1e-3);
  return d.value();
}

std::uint64_t world_print(const World& world) {
  Digest d;
  world.for_each_in_scene_order(
      [&](SceneObject& o) {
        for (Collider* c : o.components_of<Collider>()) {
          if (!c->enabled() || !c->is_live()) continue;
          d.text(o.name());
          d.vec(o.transform().position(), 1e-3);
          d.vec(o.transform().forward(), 1e-3);
          d.vec(o.transform().up(), 1e-3);
          // One enabled, live collider is enough; the object's pose goes in once however many it
          // has.
          break;
        }
      },
      false);
  // Only the material's name and colour are fed, not where the mesh is.
  for (const MeshDraw& draw : build_mesh_draw_list(world)) {
    d.text(draw.material ? draw.material->name : "");
    if (draw.material) color(d, draw.material->color);
  }
  return d.value();
}

}  // namespace

ScreenPrint screen_print(const World& world) {
  return {interface_print(world), view_print(), world_print(world)};
}

}  // namespace vx::driver
