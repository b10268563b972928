#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/asset.h"
#include "platform/core/value.h"
#include "platform/render/sprite.h"

namespace vx {

// How a surface looks: a colour, optionally multiplied by a texture (repeated `tiling` times
// across the mesh's uvs); transparent surfaces are blended with the colour's alpha and drawn
// after the opaque ones. Lit surfaces shine where a light's reflection meets the eye, by
// `specular` (0: matt) and `gloss` (0: a broad sheen, 1: a sharp glint); `emission` glows by
// itself, unlit, times the texture (a screen, a window's view, a bulb).
class Material : public Asset {
 public:
  static const char* asset_kind() { return "Material"; }

  Color color = Color::white();
  std::shared_ptr<const Sprite> texture;
  bool transparent = false;
  // A transparent surface drawn over whatever stands before it: what must be found even behind
  // another surface (the pieces of a device that can be pressed, behind its cover).
  bool in_front = false;
  Color emission = Color::black();
  float specular = 0;
  float gloss = 0.3f;
  glm::vec2 tiling{1.0f};
};

using SpriteLookup = std::function<std::shared_ptr<const Sprite>(const std::string& name)>;

// {"color": [r, g, b] or [r, g, b, a] (0..1) or "#rrggbb" / "#rrggbbaa", "texture": sprite name,
// "transparent": bool, "in_front": bool (only with "transparent"), "emission": a colour,
// "specular": 0..1, "gloss": 0..1, "tiling": [u, v] (above 0, at most 1000)}, every key optional.
// Null when the file is unreadable, a key unknown, a value malformed or the texture not found; the
// reason is logged and stored in *error.
std::shared_ptr<Material> load_material_json(const std::string& path, const std::string& name,
                                             const SpriteLookup& sprite_lookup,
                                             std::string* error = nullptr);

}  // namespace vx
