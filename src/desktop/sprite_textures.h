#pragma once

#include <memory>
#include <unordered_map>

#include "desktop/gl_program.h"

namespace vx {
class Sprite;
}

namespace vx::desktop {

// The textures of sprites, made the first time each is drawn and kept while it lives (a sprite
// freed and another made at its address gets a texture of its own), and a plain white one for
// what has no picture. Needs a current context for its whole life.
class SpriteTextures {
 public:
  explicit SpriteTextures(TextureUse use);
  ~SpriteTextures();
  SpriteTextures(const SpriteTextures&) = delete;
  SpriteTextures& operator=(const SpriteTextures&) = delete;

  // The sprite's texture; white for none or one whose pixels do not match its size.
  unsigned get(const std::shared_ptr<const Sprite>& sprite);
  unsigned white() const { return white_; }

 private:
  struct Entry {
    unsigned texture = 0;
    std::weak_ptr<const Sprite> sprite;
  };
  TextureUse use_;
  unsigned white_ = 0;
  std::unordered_map<const Sprite*, Entry> textures_;
};

}  // namespace vx::desktop
