#include "desktop/sprite_textures.h"

#include <cstdint>
#include <vector>

#include "desktop/gl.h"
#include "platform/render/sprite.h"

namespace vx::desktop {

SpriteTextures::SpriteTextures(TextureUse use) : use_(use) {
  // Two by two, not one pixel: a software renderer compiles a shader of its own for a texture
  // without smaller levels (30 ms in the first frame), while this one shares the sprites'.
  const std::vector<std::uint8_t> white(2 * 2 * 4, 255);
  white_ = upload_texture(2, 2, white.data(), {use.srgb, use.repeat, 1, use.blend_sizes});
}

SpriteTextures::~SpriteTextures() {
  for (auto& [s, e] : textures_) glDeleteTextures(1, &e.texture);
  glDeleteTextures(1, &white_);
}

unsigned SpriteTextures::get(const std::shared_ptr<const Sprite>& sprite) {
  if (!sprite || sprite->width <= 0 || sprite->height <= 0 ||
      sprite->pixels().size() != static_cast<std::size_t>(sprite->width) * sprite->height * 4)
    return white_;
  auto it = textures_.find(sprite.get());
  if (it != textures_.end()) {
    if (it->second.sprite.lock() == sprite) return it->second.texture;
    glDeleteTextures(1, &it->second.texture);
    textures_.erase(it);
  }
  const unsigned t = upload_texture(sprite->width, sprite->height, sprite->pixels().data(), use_);
  textures_[sprite.get()] = {t, sprite};
  return t;
}

}  // namespace vx::desktop
