/*
 * Draws a frame with OpenGL. begin_frame sizes and clears the target, draw_world passes the meshes
 * on to the world renderer, and the interface calls then lay rectangles, pictures and text over
 * the result. Those calls all end in draw_ui_triangles, which resolves the multisampled target
 * before drawing, so the world has to be drawn before the interface in each frame. They share one
 * program, one vertex array and one buffer that is refilled for each draw.
 */
#include "desktop/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "desktop/frame_target.h"
#include "desktop/gl.h"
#include "desktop/gl_program.h"
#include "desktop/sprite_textures.h"
#include "desktop/world_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_draw_list.h"

namespace vx::desktop {

namespace {

// Positions are pixels with the origin at the bottom left: on a 1280 pixel wide screen x = 0
// becomes -1, 640 becomes 0 and 1280 becomes 1.
constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
uniform vec2 u_screen;
out vec2 v_uv;
void main() {
  v_uv = a_uv;
  gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kUiFragment = R"(
in vec2 v_uv;
uniform vec4 u_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() { o_color = u_color * texture(u_texture, v_uv); }
)";

// A held button darkens, as phone interfaces show a press.
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};

}  // namespace

GlRenderer::GlRenderer(bool gles, QualityChoice quality) {
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // Chosen before world_ and target_ are made, since both are built from it. glGetString may
  // return null, which a string_view must not be made from.
  quality_ = choose_quality(quality, renderer ? renderer : "");
  world_ = std::make_unique<WorldRenderer>(gles, quality_);
  target_ = std::make_unique<FrameTarget>(quality_.samples);
  ui_program_ = link_program(gles, kUiVertex, kUiFragment);
  ui_screen_ = uniform_location(ui_program_, "u_screen");
  ui_color_ = uniform_location(ui_program_, "u_color");
  ui_texture_ = uniform_location(ui_program_, "u_texture");
  textures_ = std::make_unique<SpriteTextures>(TextureUse{});
  glGenVertexArrays(1, &ui_vao_);
  glGenBuffers(1, &ui_vbo_);
  // The vertex array records the attribute layout together with the buffer bound at this moment,
  // so drawing later needs only the array bound and the buffer refilled.
  glBindVertexArray(ui_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, ui_vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glBindVertexArray(0);
  ok_ = world_->ok() && ui_program_;
}

GlRenderer::~GlRenderer() {
  glDeleteBuffers(1, &ui_vbo_);
  glDeleteVertexArrays(1, &ui_vao_);
  glDeleteProgram(ui_program_);
}

void GlRenderer::begin_frame(glm::ivec2 drawable_size) {
  // A window without area still gets a 1×1 target, which also keeps the vertex shader from
  // dividing by zero.
  size_ = glm::max(drawable_size, glm::ivec2(1));
  target_->begin(size_);
  glViewport(0, 0, size_.x, size_.y);
  // glClear obeys the depth mask: had an earlier draw left it off, the old depths would survive
  // the clear.
  glDepthMask(GL_TRUE);
  glClearColor(0.09f, 0.10f, 0.12f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

int GlRenderer::samples() const { return std::max(1, target_->samples()); }

unsigned GlRenderer::texture_for(const std::shared_ptr<const Sprite>& sprite) {
  return textures_->get(sprite);
}

void GlRenderer::draw_world(const FrameLists& frame) { world_->draw(frame, size_); }

// Nothing to show returns before any state is touched. Otherwise blending stays on and the depth
// test off afterwards, so later drawing must set what it needs.
void GlRenderer::draw_ui_triangles(const std::vector<UiVertex>& v, unsigned texture, Color color) {
  if (v.empty() || color.a <= 0) return;
  // The interface goes over the finished picture of the world, one sample a pixel.
  target_->resolve();
  glUseProgram(ui_program_);
  glUniform2f(ui_screen_, static_cast<float>(size_.x), static_cast<float>(size_.y));
  glUniform1i(ui_texture_, 0);
  glUniform4f(ui_color_, color.r, color.g, color.b, color.a);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that the target's coverage is kept: alpha 0.5 over an opaque
  // pixel gives 0.5 + 1 × 0.5 = 1, where GL_SRC_ALPHA for both would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(ui_vao_);
  // The vertex array does not hold the GL_ARRAY_BUFFER binding, which glBufferData writes through,
  // so it is bound again here.
  glBindBuffer(GL_ARRAY_BUFFER, ui_vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(UiVertex)), v.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(v.size()));
  glBindVertexArray(0);
}

void GlRenderer::draw_rect(const ScreenRect& rect, Color color) {
  // A plain colour is the white texture multiplied by the tint, so rectangles need no shader of
  // their own.
  draw_ui_triangles(quad_triangles(rect), textures_->white(), color);
}

void GlRenderer::draw_picture(const ScreenRect& rect,
                              const std::shared_ptr<const Sprite>& picture) {
  draw_ui_triangles(quad_triangles(rect), texture_for(picture), Color::white());
}

glm::vec2 GlRenderer::draw_text(const std::string& text, float px, Color color,
                                const ScreenRect& rect, TextAlignment alignment) {
  // The engine breaks the lines, so that what a test measures is what the window shows.
  const PlacedText placed = place_text(text, px, rect, alignment);
  std::string lines;
  for (const TextLine& l : placed.block.lines) lines += (lines.empty() ? "" : "\n") + l.text;
  // The lines are already broken and go in as one string, giving one texture for the whole block.
  const TextTexture* t = text_.get(lines, text_pixels(px), color, alignment);
  if (!t) return glm::vec2(0.0f);
  const glm::vec2 extent(static_cast<float>(t->width), static_cast<float>(t->height));
  const glm::vec2 corner = align_block(rect, extent, alignment);
  // The colour already went into the text's texture request, so the tint passes on only its alpha;
  // multiplying by red, green and blue here would apply them twice.
  draw_ui_triangles(quad_triangles({corner, corner + extent}), t->texture, {1, 1, 1, color.a});
  return extent;
}

void GlRenderer::draw_interface(const FrameLists& frame) {
  for (const UiDrawItem& item : frame.interface) {
    if (item.kind == UiDrawKind::Image && item.image) {
      const Image& im = *item.image;
      // The held graphic is recognised by its address, so only that very Image darkens, not others
      // showing the same sprite.
      const Color color = &im == frame.pressed ? multiply(item.color, kPressedTint) : item.color;
      draw_ui_triangles(image_triangles(item.rect, im.type, im.fill_method, im.shown_fill()),
                        texture_for(im.sprite), color);
    } else if (item.kind == UiDrawKind::Label && item.label) {
      draw_text(item.label->text, item.font_px, item.color, item.rect, item.label->alignment);
    }
  }
}

std::vector<std::uint8_t> GlRenderer::read_pixels() {
  // glReadPixels cannot read a multisampled framebuffer, so the samples are resolved first.
  target_->resolve();
  const int w = size_.x, h = size_.y;
  std::vector<std::uint8_t> bottom_up(static_cast<std::size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  std::vector<std::uint8_t> rows(bottom_up.size());
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  // OpenGL returns the bottom row first: with h = 720, row 0 is copied to row 719 and row 719 to
  // row 0.
  for (int y = 0; y < h; ++y)
    std::copy_n(bottom_up.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                rows.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * row));
  // The alpha that blending left in the target is no part of the picture; every pixel is returned
  // opaque.
  for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
  return rows;
}

}  // namespace vx::desktop
