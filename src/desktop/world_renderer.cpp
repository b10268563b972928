/*
 * Draws a frame's meshes with OpenGL, lit by one key light, a limited number of fill lights and a
 * sky and ground colour. draw() sorts the meshes, picks the lights, refreshes the shadow map if
 * the key light has one, then draws each mesh with the shader variant that its material and the
 * lights call for. Shader programs, mesh buffers and textures are made on first use and kept
 * between frames, and the shadow map is redrawn only when its fingerprint changes. The OpenGL
 * context must be current from construction to destruction.
 */
#include "desktop/world_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

#include "desktop/gl.h"
#include "desktop/gl_program.h"
#include "desktop/render_math.h"
#include "desktop/shadow_math.h"
#include "desktop/sprite_textures.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/scene/transform.h"

namespace vx::desktop {
namespace {

// Modest, so that the software renderer draws it in a millisecond or two; the driver's blend of
// four texels' tests softens its edge.
constexpr int kShadowSize = 1024;

// FNV-1a over the bytes of what the shadow map shows.
struct Fingerprint {
  std::uint64_t h = 1469598103934665603ull;
  void add(const void* data, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  // Hashes the raw bytes of the value, so T must have no padding, and a pointer counts by its
  // address and not by what it points to.
  template <class T>
  void add(const T& v) {
    add(&v, sizeof v);
  }
};

// shadow_pass() asks this twice, for the fingerprint and box and again for drawing; both must
// agree, or the map would hold casters that its box does not cover.
bool casts_shadow(const MeshDraw& d) {
  if (!d.casts_shadow || !d.mesh || d.mesh->indices.empty() || is_transparent(d)) return false;
  // What glows by itself (a screen, the view through a window) stands for light, not for a body.
  return !d.material || d.material->emission == Color::black();
}

}  // namespace

// The key light is the shadow's, else the brightest directional light; the others fill.
WorldRenderer::FrameLights WorldRenderer::frame_lights(LightList list) {
  FrameLights out;
  if (list.lights.empty()) {
    // A scene without lights still shows its shapes: a light from above, right and the
    // viewer's side, and a grey sky.
    LightDraw sun;
    // A light's direction is the way its light travels, so the vector towards the sun is negated.
    sun.direction = -glm::normalize(glm::vec3(0.35f, 0.85f, -0.4f));
    sun.color = glm::vec3(0.62f, 0.6f, 0.55f);
    // The list is this function's own copy, so the frame's lights stay as they were.
    list.lights.push_back(sun);
  }
  // This goes by any_ambient alone: a scene with lights but no ambient gets the grey too.
  out.sky = list.any_ambient ? list.sky : glm::vec3(0.17f, 0.18f, 0.21f);
  out.ground = list.any_ambient ? list.ground : glm::vec3(0.09f, 0.09f, 0.1f);
  // A shadow light wins whatever its brightness. Otherwise the comparison is strict, so the first
  // of equally bright directional lights is kept; with no directional light the key stays -1 and
  // the lights all compete for fill places.
  int key = list.shadow;
  if (key < 0)
    for (std::size_t i = 0; i < list.lights.size(); ++i)
      if (list.lights[i].kind == LightKind::Directional &&
          (key < 0 || brightness(list.lights[i].color) >
                          brightness(list.lights[static_cast<std::size_t>(key)].color)))
        key = static_cast<int>(i);
  // The key light is skipped so that it is not counted twice. Lights beyond kMaxFillLights are
  // dropped in list order, not by brightness; set_frame() relies on this limit for its arrays.
  for (std::size_t i = 0; i < list.lights.size(); ++i) {
    if (static_cast<int>(i) == key) continue;
    if (out.fill.size() < static_cast<std::size_t>(kMaxFillLights))
      out.fill.push_back(list.lights[i]);
  }
  // The count is part of the shader key, so a change in the number of fill lights selects another
  // program.
  out.shader.fill_lights = static_cast<int>(out.fill.size());
  if (key >= 0) {
    out.key = list.lights[static_cast<std::size_t>(key)];
    out.shader.key = out.key.kind == LightKind::Directional ? WorldShaderKey::Key::Directional
                                                            : WorldShaderKey::Key::Spot;
    // A key light chosen for its brightness has no shadow: only the list's shadow light does, and
    // only if the framebuffer could be made.
    out.shader.shadow = key == list.shadow && shadow_framebuffer_ != 0;
  }
  return out;
}

WorldRenderer::WorldRenderer(bool gles, const PictureQuality& quality) : gles_(gles) {
  depth_program_ = link_program(gles, kDepthVertex, kDepthFragment);
  depth_clip_ = uniform_location(depth_program_, "u_clip_from_local");
  // The richest shader a scene can ask for builds, or the world cannot be drawn here.
  ok_ = depth_program_ && program({WorldShaderKey::Key::Spot, true, kMaxFillLights}) &&
        program({WorldShaderKey::Key::Directional, true, kMaxFillLights});
  const float anisotropy = quality.anisotropy;
  if (anisotropy > 1 && (has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
                         has_gl_extension("GL_ARB_texture_filter_anisotropic"))) {
    // The limit may only be queried where the extension exists. The lower number wins: 16 wanted
    // on a driver that allows 8 gives 8.
    float most = 1;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
    anisotropy_ = std::min(most, anisotropy);
  }
  // Made after anisotropy_ is settled, because the settings are copied here. Textures are read as
  // sRGB, to match the linear colours that draw() sets, and repeat, for the material's tiling.
  textures_ = std::make_unique<SpriteTextures>(
      TextureUse{true, true, anisotropy_, quality.blend_texture_sizes});
  make_shadow_map(quality.soft_shadow_edges);
}

// Finds or builds the program for a key. A failed link stays in the map with id 0, so later calls
// return null at once instead of compiling again every frame. bound_ keeps the pointer returned,
// so entries must not move when others are added.
WorldRenderer::Program* WorldRenderer::program(const WorldShaderKey& key) {
  auto it = programs_.find(key);
  if (it != programs_.end()) return it->second.id ? &it->second : nullptr;
  Program& p = programs_[key];
  p.id = link_program(gles_, world_vertex_shader(key).c_str(), world_fragment_shader(key).c_str());
  if (!p.id) return nullptr;
  // OpenGL gives -1 for a uniform that the linked program does not use, and glUniform calls ignore
  // -1; set_frame() and draw() can therefore set them all, whatever the variant.
  auto at = [&p](const char* name) { return uniform_location(p.id, name); };
  p.clip_from_local = at("u_clip_from_local");
  p.world_from_local = at("u_world_from_local");
  p.normal_to_world = at("u_normal_to_world");
  p.color = at("u_color");
  p.emission = at("u_emission");
  p.glint = at("u_glint");
  p.shininess = at("u_shininess");
  p.tiling = at("u_tiling");
  p.texture = at("u_texture");
  p.eye = at("u_eye");
  p.sky = at("u_sky");
  p.ground = at("u_ground");
  p.fill_position = at("u_fill_position");
  p.fill_direction = at("u_fill_direction");
  p.fill_color = at("u_fill_color");
  p.key_position = at("u_key_position");
  p.key_direction = at("u_key_direction");
  p.key_color = at("u_key_color");
  p.key_cos = at("u_key_cos");
  p.shadow_from_world = at("u_shadow_from_world");
  p.shadow_map = at("u_shadow_map");
  p.shadow_lift = at("u_shadow_lift");
  p.highlight = at("u_highlight");
  return &p;
}

void WorldRenderer::make_shadow_map(bool soft_edges) {
  glGenTextures(1, &shadow_map_);
  glBindTexture(GL_TEXTURE_2D, shadow_map_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0,
               GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // Linear filtering of a compared map blends the four nearest texels' tests.
  const GLint filter = soft_edges ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // Beyond the map is unshadowed: its border is as far as a depth goes (GLES 3.0 has no border;
  // there the edge's texels repeat, and the map is wider than what its light reaches).
  const GLenum wrap = gles_ ? GL_CLAMP_TO_EDGE : GL_CLAMP_TO_BORDER;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
  if (!gles_) {
    const float far_depth[4] = {1, 1, 1, 1};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, far_depth);
  }
  // Sampling now gives the result of a comparison, not a depth: 1 where the point is no farther
  // than the stored depth, 0 where something lies in front of it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &shadow_framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadow_framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadow_map_, 0);
  // There is no colour attachment, so drawing and reading colour are both turned off; some drivers
  // call the framebuffer incomplete otherwise.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glDeleteFramebuffers(1, &shadow_framebuffer_);
    // frame_lights() tests this zero and then asks for shaders without a shadow. The depth texture
    // stays, and draw() still binds it.
    shadow_framebuffer_ = 0;  // no shadows on this driver
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

WorldRenderer::~WorldRenderer() {
  for (auto& [m, g] : meshes_) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
  }
  if (shadow_framebuffer_) glDeleteFramebuffers(1, &shadow_framebuffer_);
  if (shadow_map_) glDeleteTextures(1, &shadow_map_);
  // Programs that failed to link have id 0, which glDeleteProgram ignores. The sprite textures go
  // after this body, with their own destructor, so the context must still be current then.
  for (auto& [key, p] : programs_) glDeleteProgram(p.id);
  glDeleteProgram(depth_program_);
}

// Returns the mesh's buffers, uploading them on first use or when its vertex or index count has
// changed. An upload leaves no vertex array bound, so callers bind g.vao after this call, not
// before.
const WorldRenderer::GpuMesh& WorldRenderer::gpu_mesh(const Mesh& mesh) {
  auto it = meshes_.find(&mesh);
  // A mesh freed and another made at its address shows up as a change of size.
  if (it != meshes_.end() && it->second.vertex_count == mesh.vertex_count() &&
      it->second.index_count == static_cast<int>(mesh.indices.size()))
    return it->second;
  GpuMesh& g = meshes_[&mesh];
  // An entry with outdated counts keeps its OpenGL objects and only has them filled again.
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
  }
  std::vector<float> data;
  data.reserve(mesh.vertex_count() * 8);
  for (std::size_t i = 0; i < mesh.vertex_count(); ++i) {
    const glm::vec3 p = mesh.positions[i];
    // Normals and texture coordinates may be fewer than the positions: the rest get an upward
    // normal and (0, 0).
    const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
    const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
  }
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
               GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be made while g.vao is bound; the array is
  // unbound again only after the attributes are set.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
               mesh.indices.data(), GL_STATIC_DRAW);
  constexpr int stride = 8 * sizeof(float);
  // Attributes 0, 1 and 2 are position, normal and texture coordinates, at bytes 0, 12 and 24 of a
  // 32-byte vertex.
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

// Brings the shadow map up to date and returns the matrix from world points to its texture
// coordinates. The fingerprint covers what shapes the map: the light's placement and cone, and
// each caster's mesh and matrix. The light's colour is left out, as it changes nothing in the map.
glm::mat4 WorldRenderer::shadow_pass(const FrameLists& frame, const LightDraw& light) {
  Aabb casters;
  Fingerprint key;
  key.add(light.kind);
  key.add(light.position);
  key.add(light.direction);
  key.add(light.range);
  key.add(light.cos_half_angle);
  // All the frame's draws are taken, not just those in view, since something off screen can cast a
  // shadow into the picture. world_boxes must run parallel to draws.
  for (std::size_t i = 0; i < frame.draws.size(); ++i) {
    const MeshDraw& d = frame.draws[i];
    if (!casts_shadow(d)) continue;
    casters.expand(frame.world_boxes[i]);
    key.add(d.mesh);
    key.add(d.local_to_world);
  }
  // Nothing has changed: the map, the matrix and the texel size from the last pass still hold.
  if (key.h == shadow_key_) return shadow_lookup_;
  shadow_key_ = key.h;
  ++shadow_passes_;
  const glm::mat4 clip = shadow_clip_from_world(light, casters);
  shadow_lookup_ = shadow_lookup(clip);
  if (light.kind == LightKind::Directional) {
    // One texel's width in the world, for lifting a surface off its own shadow.
    const glm::vec3 extent = glm::vec3(glm::inverse(clip) * glm::vec4(1, 0, 0, 0));
    // The inverse turns half the map's width into a world length, hence the 2: a map 20 units wide
    // has texels of 20 / 1024, about 0.02.
    shadow_texel_world_ = glm::length(extent) * 2.0f / kShadowSize;
  } else {
    // A cone widens with distance, so this is a texel's width per unit of distance: a half angle
    // of 45 degrees gives 2 / 1024.
    shadow_texel_world_ =
        2.0f * std::tan(std::acos(light.cos_half_angle)) / static_cast<float>(kShadowSize);
  }

  glBindFramebuffer(GL_FRAMEBUFFER, shadow_framebuffer_);
  glViewport(0, 0, kShadowSize, kShadowSize);
  // glClear leaves the depth alone while depth writes are off, so they are turned on first.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Both sides of thin parts cast; the slope offset keeps a surface from shadowing itself.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  glUseProgram(depth_program_);
  for (const MeshDraw& d : frame.draws) {
    if (!casts_shadow(d)) continue;
    const glm::mat4 m = clip * d.local_to_world;
    glUniformMatrix4fv(depth_clip_, 1, GL_FALSE, glm::value_ptr(m));
    const GpuMesh& g = gpu_mesh(*d.mesh);
    glBindVertexArray(g.vao);
    glDrawElements(GL_TRIANGLES, g.index_count, GL_UNSIGNED_INT, nullptr);
  }
  // Left on, the offset would shift the depths of the visible pass as well.
  glDisable(GL_POLYGON_OFFSET_FILL);
  return shadow_lookup_;
}

// Sets the uniforms that are the same for the whole frame. A program keeps its uniform values, so
// once per program and frame is enough; p must be the program in use.
void WorldRenderer::set_frame(Program& p, const FrameLights& lights, glm::vec3 eye,
                              const glm::mat4& lookup) {
  if (p.lit_frame == frame_) return;
  p.lit_frame = frame_;
  const int n = static_cast<int>(lights.fill.size());
  glm::vec4 position[kMaxFillLights], direction[kMaxFillLights], colour[kMaxFillLights];
  for (int i = 0; i < n; ++i) {
    const LightDraw& l = lights.fill[static_cast<std::size_t>(i)];
    const float kind = l.kind == LightKind::Directional ? 0.0f : l.kind == LightKind::Spot ? 1 : 2;
    // The spare fourth components carry the kind (0 directional, 1 spot, 2 other), the cone's
    // cosine and the range.
    position[i] = glm::vec4(l.position, kind);
    direction[i] = glm::vec4(glm::normalize(l.direction), l.cos_half_angle);
    colour[i] = glm::vec4(l.color, l.range);
  }
  if (n > 0) {
    glUniform4fv(p.fill_position, n, glm::value_ptr(position[0]));
    glUniform4fv(p.fill_direction, n, glm::value_ptr(direction[0]));
    glUniform4fv(p.fill_color, n, glm::value_ptr(colour[0]));
  }
  const LightDraw& k = lights.key;
  glUniform3fv(p.key_position, 1, glm::value_ptr(k.position));
  const glm::vec3 key_direction = glm::normalize(k.direction);
  glUniform3fv(p.key_direction, 1, glm::value_ptr(key_direction));
  // The floor keeps the inverse square finite for a range of 0; a range of 10 gives 0.01.
  const float range = std::max(k.range, 1e-4f);
  glUniform4f(p.key_color, k.color.x, k.color.y, k.color.z, 1.0f / (range * range));
  // The light is full from a third of the way in from the cone's edge.
  glUniform2f(p.key_cos, k.cos_half_angle, k.cos_half_angle + (1.0f - k.cos_half_angle) * 0.35f);
  glUniform3fv(p.eye, 1, glm::value_ptr(eye));
  glUniform3fv(p.sky, 1, glm::value_ptr(lights.sky));
  glUniform3fv(p.ground, 1, glm::value_ptr(lights.ground));
  glUniformMatrix4fv(p.shadow_from_world, 1, GL_FALSE, glm::value_ptr(lookup));
  glUniform1f(p.shadow_lift, shadow_texel_world_ * 1.5f);
  // Samplers take texture unit numbers: 0 is the material's picture and 1 the shadow map, as
  // draw() binds them.
  glUniform1i(p.texture, 0);
  glUniform1i(p.shadow_map, 1);
}

// Completes the frame's shader key with what the material needs and makes that program current.
// Without a key light there is no glint. Null means that the variant did not link, and draw()
// leaves the mesh out.
WorldRenderer::Program* WorldRenderer::use_program(WorldShaderKey key, const Material* m,
                                                   const FrameLights& lights, glm::vec3 eye,
                                                   const glm::mat4& lookup) {
  key.glint = m && m->specular > 0 && key.key != WorldShaderKey::Key::None;
  key.textured = m && m->texture;
  Program* p = program(key);
  if (!p) return nullptr;
  if (p != bound_) {
    glUseProgram(p->id);
    bound_ = p;
  }
  set_frame(*p, lights, eye, lookup);
  return p;
}

// Draws over what the target already holds: neither its colour nor its depth is cleared here, so
// the caller does that first.
void WorldRenderer::draw(const FrameLists& frame, glm::ivec2 size) {
  if (!frame.camera || !ok()) return;
  const glm::vec3 eye = frame.camera->transform().position();
  std::vector<MeshDraw> draws = frame.in_view;
  sort_for_drawing(draws, eye);
  const FrameLights lights = frame_lights(frame.lights);
  // The new number makes set_frame() run again for each program used. bound_ is forgotten because
  // other code, shadow_pass() included, makes its own programs current between frames.
  ++frame_;
  bound_ = nullptr;

  // The shadow pass binds its own framebuffer and viewport, so the caller's target is noted here
  // and put back afterwards, whether it is the screen or not.
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  glm::mat4 lookup(1.0f);
  if (lights.shader.shadow) lookup = shadow_pass(frame, lights.key);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<unsigned>(target));
  glViewport(0, 0, size.x, size.y);

  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, shadow_map_);
  // Unit 0 stays active from here on, so the texture binds in the loop do not replace the shadow
  // map on unit 1.
  glActiveTexture(GL_TEXTURE0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(kFrontFacesClockwise ? GL_CW : GL_CCW);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // Once on, blending stays on to the end of the list, so sort_for_drawing() must put the
  // transparent meshes after the opaque ones.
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
    const glm::mat4 clip = frame.clip_from_world * d.local_to_world;
    const Material* m = d.material;
    // Set for each transparent mesh, so that one drawn in front of everything does not pass its
    // depth test on to the next.
    if (blending) glDepthFunc(m && m->in_front ? GL_ALWAYS : GL_LEQUAL);
    const Program* p = use_program(lights.shader, m, lights, eye, lookup);
    if (!p) continue;
    // The inverse transpose keeps normals at right angles to stretched surfaces: a scale of 2
    // along x halves the normal's x. The matrix must be invertible, so no axis may be scaled to 0.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(d.local_to_world)));
    glUniformMatrix4fv(p->clip_from_local, 1, GL_FALSE, glm::value_ptr(clip));
    glUniformMatrix4fv(p->world_from_local, 1, GL_FALSE, glm::value_ptr(d.local_to_world));
    glUniformMatrix3fv(p->normal_to_world, 1, GL_FALSE, glm::value_ptr(normal));
    const Color c = m ? m->color : Color::white();
    const glm::vec3 base = linear_rgb(c);
    glUniform4f(p->color, base.x, base.y, base.z, c.a);
    const glm::vec3 glow = m ? linear_rgb(m->emission) : glm::vec3(0.0f);
    glUniform3fv(p->emission, 1, glm::value_ptr(glow));
    // Blinn-Phong's normalisation, (k + 8) / 8π (8π ≈ 25), keeps a narrow glint as bright.
    const float shininess = std::exp2(2.0f + (m ? m->gloss : 0.3f) * 8.0f);
    // Gloss 0 gives an exponent of 4 and a factor of 0.48; gloss 1 gives 1024 and about 41.
    glUniform1f(p->glint, (m ? m->specular : 0.0f) * (shininess + 8.0f) / 25.0f);
    glUniform1f(p->shininess, shininess);
    const glm::vec3 aimed = highlight_glow(d.highlight, frame.seconds);
    glUniform3fv(p->highlight, 1, glm::value_ptr(aimed));
    glUniform2f(p->tiling, m ? m->tiling.x : 1.0f, m ? m->tiling.y : 1.0f);
    // This is the condition that set key.textured, so a shader that reads a texture has one bound.
    // A picture whose pixels do not match its size becomes white.
    if (m && m->texture) glBindTexture(GL_TEXTURE_2D, textures_->get(m->texture));
    const GpuMesh& g = gpu_mesh(*d.mesh);
    glBindVertexArray(g.vao);
    glDrawElements(GL_TRIANGLES, g.index_count, GL_UNSIGNED_INT, nullptr);
  }
  // Culling, depth testing and blending are left off for whatever draws next, and depth writes on,
  // so that the next depth clear takes effect.
  glBindVertexArray(0);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
}

}  // namespace vx::desktop
