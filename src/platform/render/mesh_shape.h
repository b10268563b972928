#pragma once

#include "platform/core/bvh.h"

namespace vx {

// What a mesh collider collides with: implemented by the component that holds the object's mesh,
// so that physics needs nothing from rendering.
class MeshShapeSource {
 public:
  // Null while there is no mesh. The mesh stays valid until the source's mesh is replaced.
  virtual const TriangleMesh* collision_mesh() const = 0;

 protected:
  ~MeshShapeSource() = default;
};

}  // namespace vx
