#include "desktop/gl_renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_draw_list.h"

namespace vx::desktop {

namespace {

const char* glsl_header(bool gles) {
  return gles ? "#version 300 es\nprecision mediump float;\n" : "#version 330 core\n";
}

constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_clip_from_local;
uniform mat3 u_normal_to_world;
out vec3 v_normal;
out vec2 v_uv;
void main() {
  v_normal = u_normal_to_world * a_normal;
  v_uv = a_uv;
  gl_Position = u_clip_from_local * vec4(a_position, 1.0);
}
)";

// Content uvs have v = 0 at the bottom of the picture; sprites are uploaded rows from the top.
constexpr const char* kMeshFragment = R"(
in vec3 v_normal;
in vec2 v_uv;
uniform vec4 u_color;
uniform sampler2D u_texture;
uniform vec3 u_to_light;
uniform vec3 u_light;
uniform vec3 u_ambient;
uniform vec3 u_highlight;
out vec4 o_color;
void main() {
  vec4 base = u_color * texture(u_texture, vec2(v_uv.x, 1.0 - v_uv.y));
  vec3 n = normalize(v_normal);
  float lit = max(dot(n, u_to_light), 0.0);
  o_color = vec4(base.rgb * (u_ambient + u_light * lit) + u_highlight, base.a);
}
)";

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

unsigned compile(GLenum kind, bool gles, const char* body) {
  const std::string source = std::string(glsl_header(gles)) + body;
  const char* text = source.c_str();
  unsigned s = glCreateShader(kind);
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  int ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char message[1024] = {};
    glGetShaderInfoLog(s, sizeof message, nullptr, message);
    log::error(std::string("shader does not compile: ") + message);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

unsigned link(bool gles, const char* vertex, const char* fragment) {
  const unsigned vs = compile(GL_VERTEX_SHADER, gles, vertex);
  const unsigned fs = compile(GL_FRAGMENT_SHADER, gles, fragment);
  if (!vs || !fs) return 0;
  unsigned p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  glDeleteShader(vs);
  glDeleteShader(fs);
  int ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char message[1024] = {};
    glGetProgramInfoLog(p, sizeof message, nullptr, message);
    log::error(std::string("shaders do not link: ") + message);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

unsigned make_texture(int w, int h, const std::uint8_t* rgba) {
  unsigned t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return t;
}

// A held button darkens, as phone interfaces show a press.
constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1.0f};

int uniform(unsigned program, const char* name) { return glGetUniformLocation(program, name); }

void set_color(unsigned program, Color c) {
  glUniform4f(uniform(program, "u_color"), c.r, c.g, c.b, c.a);
}

}  // namespace

GlRenderer::GlRenderer(bool gles) {
  mesh_program_ = link(gles, kMeshVertex, kMeshFragment);
  ui_program_ = link(gles, kUiVertex, kUiFragment);
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = make_texture(1, 1, white);
  glGenVertexArrays(1, &ui_vao_);
  glGenBuffers(1, &ui_vbo_);
  glBindVertexArray(ui_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, ui_vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glBindVertexArray(0);
  ok_ = mesh_program_ && ui_program_;
}

GlRenderer::~GlRenderer() {
  for (auto& [m, g] : meshes_) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
  }
  for (auto& [s, t] : textures_) glDeleteTextures(1, &t.texture);
  glDeleteTextures(1, &white_);
  glDeleteBuffers(1, &ui_vbo_);
  glDeleteVertexArrays(1, &ui_vao_);
  glDeleteProgram(mesh_program_);
  glDeleteProgram(ui_program_);
}

void GlRenderer::begin_frame(glm::ivec2 drawable_size) {
  size_ = glm::max(drawable_size, glm::ivec2(1));
  glViewport(0, 0, size_.x, size_.y);
  glDepthMask(GL_TRUE);
  glClearColor(0.09f, 0.10f, 0.12f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

const GlRenderer::GpuMesh& GlRenderer::gpu_mesh(const Mesh& mesh) {
  auto it = meshes_.find(&mesh);
  // A mesh freed and another made at its address shows up as a change of size.
  if (it != meshes_.end() && it->second.vertex_count == mesh.vertex_count() &&
      it->second.index_count == static_cast<int>(mesh.indices.size()))
    return it->second;
  GpuMesh& g = meshes_[&mesh];
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
  }
  std::vector<float> data;
  data.reserve(mesh.vertex_count() * 8);
  for (std::size_t i = 0; i < mesh.vertex_count(); ++i) {
    const glm::vec3 p = mesh.positions[i];
    const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
    const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
  }
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  constexpr int stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(6 * sizeof(float)));
  glBindVertexArray(0);
  g.index_count = static_cast<int>(mesh.indices.size());
  g.vertex_count = mesh.vertex_count();
  return g;
}

unsigned GlRenderer::texture_for(const std::shared_ptr<const Sprite>& sprite) {
  if (!sprite || sprite->width <= 0 || sprite->height <= 0 ||
      sprite->pixels.size() != static_cast<std::size_t>(sprite->width) * sprite->height * 4)
    return white_;
  auto it = textures_.find(sprite.get());
  if (it != textures_.end()) {
    if (it->second.sprite.lock() == sprite) return it->second.texture;
    glDeleteTextures(1, &it->second.texture);
    textures_.erase(it);
  }
  const unsigned t = make_texture(sprite->width, sprite->height, sprite->pixels.data());
  textures_[sprite.get()] = {t, sprite};
  return t;
}

void GlRenderer::draw_world(const World& world) {
  const Camera* camera = Camera::main_camera();
  if (!camera || !mesh_program_) return;
  std::vector<MeshDraw> draws = build_mesh_draw_list(world);
  sort_for_drawing(draws, camera->transform().position());
  const glm::mat4 clip_from_world = view_projection(camera->projection(), camera->world_to_view());

  glUseProgram(mesh_program_);
  const glm::vec3 to_light = glm::normalize(glm::vec3(0.35f, 0.85f, -0.4f));
  glUniform3fv(uniform(mesh_program_, "u_to_light"), 1, glm::value_ptr(to_light));
  glUniform3f(uniform(mesh_program_, "u_light"), 0.75f, 0.73f, 0.68f);
  glUniform3f(uniform(mesh_program_, "u_ambient"), 0.38f, 0.40f, 0.44f);
  glUniform1i(uniform(mesh_program_, "u_texture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(kFrontFacesClockwise ? GL_CW : GL_CCW);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  bool blending = false;
  for (const MeshDraw& d : draws) {
    if (!d.mesh || d.mesh->indices.empty()) continue;
    if (is_transparent(d) && !blending) {
      // See-through surfaces blend over what is behind them and do not hide each other.
      blending = true;
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
    }
    const glm::mat4 clip = clip_from_world * d.local_to_world;
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(d.local_to_world)));
    glUniformMatrix4fv(uniform(mesh_program_, "u_clip_from_local"), 1, GL_FALSE,
                       glm::value_ptr(clip));
    glUniformMatrix3fv(uniform(mesh_program_, "u_normal_to_world"), 1, GL_FALSE,
                       glm::value_ptr(normal));
    set_color(mesh_program_, d.material ? d.material->color : Color::white());
    set_highlight(d.highlight);
    glBindTexture(GL_TEXTURE_2D, d.material ? texture_for(d.material->texture) : white_);
    const GpuMesh& g = gpu_mesh(*d.mesh);
    glBindVertexArray(g.vao);
    glDrawElements(GL_TRIANGLES, g.index_count, GL_UNSIGNED_INT, nullptr);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

void GlRenderer::set_highlight(float highlight) {
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  const glm::vec3 glow = highlight_glow(highlight, seconds);
  glUniform3fv(uniform(mesh_program_, "u_highlight"), 1, glm::value_ptr(glow));
}

void GlRenderer::draw_ui_triangles(const std::vector<UiVertex>& v, unsigned texture, Color color) {
  if (v.empty() || color.a <= 0) return;
  glUseProgram(ui_program_);
  glUniform2f(uniform(ui_program_, "u_screen"), static_cast<float>(size_.x),
              static_cast<float>(size_.y));
  glUniform1i(uniform(ui_program_, "u_texture"), 0);
  set_color(ui_program_, color);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBindVertexArray(ui_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, ui_vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(UiVertex)), v.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(v.size()));
  glBindVertexArray(0);
}

void GlRenderer::draw_rect(const ScreenRect& rect, Color color) {
  draw_ui_triangles(quad_triangles(rect), white_, color);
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
  const TextTexture* t = text_.get(lines, text_pixels(px), color, alignment);
  if (!t) return glm::vec2(0.0f);
  const glm::vec2 extent(static_cast<float>(t->width), static_cast<float>(t->height));
  const glm::vec2 corner = align_block(rect, extent, alignment);
  draw_ui_triangles(quad_triangles({corner, corner + extent}), t->texture, {1, 1, 1, color.a});
  return extent;
}

void GlRenderer::draw_interface(const World& world, const std::optional<Press>& pressed) {
  const Image* pressed_graphic = nullptr;
  if (pressed)
    for (const Button* b : Button::enabled_buttons(world)) {
      const Image* g = b->target_image.get();
      const UiRect* r = g ? g->object().component<UiRect>() : nullptr;
      if (b->interactable && r && r->screen_rect().contains(pressed->from) &&
          r->screen_rect().contains(pressed->at))
        pressed_graphic = g;
    }
  for (const UiDrawItem& item : build_ui_draw_list(world)) {
    if (item.kind == UiDrawKind::Image && item.image) {
      const Image& im = *item.image;
      const Color color = &im == pressed_graphic ? multiply(item.color, kPressedTint) : item.color;
      draw_ui_triangles(image_triangles(item.rect, im.type, im.fill_method, im.shown_fill()),
                        texture_for(im.sprite), color);
    } else if (item.kind == UiDrawKind::Label && item.label) {
      draw_text(item.label->text, item.font_px, item.color, item.rect, item.label->alignment);
    }
  }
}

std::vector<std::uint8_t> GlRenderer::read_pixels() const {
  const int w = size_.x, h = size_.y;
  std::vector<std::uint8_t> bottom_up(static_cast<std::size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  std::vector<std::uint8_t> rows(bottom_up.size());
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h; ++y)
    std::copy_n(bottom_up.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                rows.begin() + static_cast<std::ptrdiff_t>((h - 1 - y) * row));
  for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
  return rows;
}

}  // namespace vx::desktop
