#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/asset.h"
#include "platform/core/value.h"
#include "platform/render/sprite.h"

namespace vx {

// How a surface looks: a colour, optionally multiplied by a texture; transparent surfaces are
// blended with the colour's alpha and drawn after the opaque ones.
class Material : public Asset {
 public:
  static const char* asset_kind() { return "Material"; }

  Color color = Color::white();
  std::shared_ptr<const Sprite> texture;
  bool transparent = false;
};

using SpriteLookup = std::function<std::shared_ptr<const Sprite>(const std::string& name)>;

// {"color": [r, g, b] or [r, g, b, a] (0..1) or "#rrggbb" / "#rrggbbaa", "texture": sprite name,
// "transparent": bool}, every key optional. Null when the file is unreadable, a key unknown, a
// value malformed or the texture not found; the reason is logged and stored in *error.
std::shared_ptr<Material> load_material_json(const std::string& path, const std::string& name,
                                             const SpriteLookup& sprite_lookup,
                                             std::string* error = nullptr);

}  // namespace vx
