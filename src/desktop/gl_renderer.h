#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "desktop/frame_lists.h"
#include "desktop/picture_quality.h"
#include "desktop/render_math.h"
#include "desktop/text_cache.h"
#include "platform/core/value.h"
#include "platform/render/sprite.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"

namespace vx {
class World;
class Mesh;
}  // namespace vx

namespace vx::desktop {

class FrameTarget;
class SpriteTextures;
class WorldRenderer;

// Draws the world with OpenGL 3.3 core (shaders that also build as GLES 3.0): the meshes from the
// main camera, lit and shadowed (WorldRenderer), multisampled (FrameTarget), then the interface
// on top, in its drawing order. Needs a current context for its whole life.
class GlRenderer {
 public:
  explicit GlRenderer(bool gles = false, QualityChoice quality = QualityChoice::Auto);
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  bool ok() const { return ok_; }
  void begin_frame(glm::ivec2 drawable_size);
  void draw_world(const FrameLists& frame);
  // In the interface's drawing order, the held button's graphic darker.
  void draw_interface(const FrameLists& frame);

  // For panels drawn by the backend itself, in screen pixels.
  void draw_rect(const ScreenRect& rect, Color color);
  void draw_picture(const ScreenRect& rect, const std::shared_ptr<const Sprite>& picture);
  // Returns the size of the text drawn (0 × 0 when there is none).
  glm::vec2 draw_text(const std::string& text, float px, Color color, const ScreenRect& rect,
                      TextAlignment alignment);
  void end_frame() { text_.end_frame(); }

  // The drawn picture, RGBA rows from the top.
  std::vector<std::uint8_t> read_pixels();
  // Samples a pixel of the world's picture (1: no multisampling).
  int samples() const;
  const PictureQuality& quality() const { return quality_; }
  const WorldRenderer& world_renderer() const { return *world_; }
  glm::ivec2 size() const { return size_; }
  const TextCache& text_cache() const { return text_; }

 private:
  unsigned texture_for(const std::shared_ptr<const Sprite>& sprite);
  void draw_ui_triangles(const std::vector<UiVertex>& vertices, unsigned texture, Color color);

  bool ok_ = false;
  PictureQuality quality_;
  std::unique_ptr<WorldRenderer> world_;
  std::unique_ptr<FrameTarget> target_;
  unsigned ui_program_ = 0;
  int ui_screen_ = -1, ui_color_ = -1, ui_texture_ = -1;
  unsigned ui_vao_ = 0, ui_vbo_ = 0;
  glm::ivec2 size_{1280, 720};
  std::unique_ptr<SpriteTextures> textures_;
  TextCache text_;
};

}  // namespace vx::desktop
