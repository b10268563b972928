#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/const_asset_type.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_shape.h"
#include "platform/scene/component.h"

namespace vx {

class World;

// Draws its mesh with a material while enabled. The mesh is also what the object's mesh collider
// collides with. One that does not cast a shadow still receives them (a room's floor and walls,
// which stand between no light and anything it lights).
class MeshRenderer : public Component, public MeshShapeSource {
  VX_CLASS(MeshRenderer, Component)

 public:
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<const Material> material;
  // 0 to 1: how much the renderer lights the mesh up to show it is the one aimed at.
  float highlight = 0;
  bool casts_shadow = true;

  const TriangleMesh* collision_mesh() const override {
    return mesh ? mesh->collision().get() : nullptr;
  }
};

// One mesh to draw this frame: valid until the world changes.
struct MeshDraw {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;  // null: the renderer's default (white, opaque)
  glm::mat4 local_to_world{1.0f};
  float highlight = 0;
  bool casts_shadow = true;
};

// Every enabled MeshRenderer on an object active in the tree with a mesh, in scene order:
// opaque first, then transparent (the renderer sorts those by distance from its camera).
std::vector<MeshDraw> build_mesh_draw_list(const World& world);

}  // namespace vx
