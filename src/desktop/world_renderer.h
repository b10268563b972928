#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "desktop/frame_lists.h"
#include "desktop/picture_quality.h"
#include "desktop/world_shaders.h"
#include "platform/core/geometry.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"

namespace vx {
class World;
class Material;
class Mesh;
class Sprite;
}  // namespace vx

namespace vx::desktop {

class SpriteTextures;

// Draws the meshes of the world from the main camera, lit by the scene's lights and its ambient
// light (a plain light from above when the scene has none), with the shadow of one of them: the
// one build_light_list chooses for the view. Opaque meshes first, then the transparent ones back
// to front. Needs a current context for its whole life.
class WorldRenderer {
 public:
  // quality: the texture filtering and the shadows' edges (multisampling is the target's).
  WorldRenderer(bool gles, const PictureQuality& quality);
  ~WorldRenderer();
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  bool ok() const { return ok_; }
  // Into the bound framebuffer, `size` pixels; the shadow pass binds its own and then that one
  // again.
  void draw(const FrameLists& frame, glm::ivec2 size);
  // Shadow maps drawn so far (a map is kept while nothing it shows moves).
  int shadow_passes() const { return shadow_passes_; }

 private:
  struct GpuMesh {
    unsigned vao = 0, vbo = 0, ebo = 0;
    int index_count = 0;
    std::size_t vertex_count = 0;
  };
  struct Program {
    unsigned id = 0;
    int clip_from_local, world_from_local, normal_to_world, color, emission, glint, shininess,
        tiling, texture, eye, sky, ground, fill_position, fill_direction, fill_color, key_position,
        key_direction, key_color, key_cos, shadow_from_world, shadow_map, shadow_lift, highlight;
    int lit_frame = -1;  // the frame whose lights it has
  };
  // The lights of a frame as the shaders take them.
  struct FrameLights {
    WorldShaderKey shader;
    LightDraw key;
    std::vector<LightDraw> fill;
    glm::vec3 sky{0.0f}, ground{0.0f};
  };

  const GpuMesh& gpu_mesh(const Mesh& mesh);
  FrameLights frame_lights(LightList list);
  // The program for these lights, built the first time they are asked for; null when it does
  // not build.
  Program* program(const WorldShaderKey& key);
  // The program's lights, the eye and the shadow, once a frame.
  void set_frame(Program& p, const FrameLights& lights, glm::vec3 eye, const glm::mat4& lookup);
  // Binds the program for the key and what the material needs (its glint, its texture); null
  // when it does not build.
  Program* use_program(WorldShaderKey key, const Material* m, const FrameLights& lights,
                       glm::vec3 eye, const glm::mat4& lookup);
  // Draws the casters into the map unless they and the light are as last time; the matrix that
  // looks the map up.
  glm::mat4 shadow_pass(const FrameLists& frame, const LightDraw& light);
  void make_shadow_map(bool soft_edges);

  bool gles_ = false, ok_ = false;
  std::map<WorldShaderKey, Program> programs_;
  unsigned depth_program_ = 0;
  int depth_clip_ = -1;
  unsigned shadow_framebuffer_ = 0, shadow_map_ = 0;
  std::uint64_t shadow_key_ = 0;
  glm::mat4 shadow_lookup_{1.0f};
  float shadow_texel_world_ = 0;
  int shadow_passes_ = 0;
  int frame_ = 0;
  Program* bound_ = nullptr;
  float anisotropy_ = 1;
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
  std::unique_ptr<SpriteTextures> textures_;
};

}  // namespace vx::desktop
