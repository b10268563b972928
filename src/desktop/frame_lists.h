#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/geometry.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_draw_list.h"

namespace vx {
class Camera;
class Image;
class Sprite;
class World;
}  // namespace vx

namespace vx::desktop {

// What one frame draws, gathered from the world once: the signature that tells whether the
// frame must be drawn and the renderer that draws it read the same lists at the same instant.
struct FrameLists {
  const Camera* camera = nullptr;  // the main camera; null: no world is drawn
  glm::mat4 clip_from_world{1.0f};
  // Every draw in scene order, with its bounds in the world beside it: what is out of view
  // still throws its shadow into it.
  std::vector<MeshDraw> draws;
  std::vector<Aabb> world_boxes;
  std::vector<MeshDraw> in_view;  // the draws that can show, in scene order
  LightList lights;
  std::vector<UiDrawItem> interface;
  const Image* pressed = nullptr;  // the held button's graphic, drawn darker
  double seconds = 0;              // the clock the aim's glow breathes by
};

// The pictures the frame draws: its interface's images and the textures of what is in view.
std::unordered_set<const Sprite*> shown_pictures(const FrameLists& frame);

// Gathers the frame's lists, keeping each mesh's bounds from frame to frame.
class FrameGatherer {
 public:
  // pressed: the graphic of the button the interface would click on release (UiModule's
  // held_button), drawn darker; the interface alone decides it, so the look never disagrees.
  FrameLists gather(const World& world, const Image* pressed = nullptr);

 private:
  struct Bounds {
    const glm::vec3* positions = nullptr;  // with the count: a mesh rebuilt at the same address
    std::size_t count = 0;                 // is measured again
    Aabb box;
  };
  const Aabb& local_bounds(const Mesh& mesh);

  std::unordered_map<const Mesh*, Bounds> bounds_;
};

}  // namespace vx::desktop
