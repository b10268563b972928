#pragma once

#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "platform/core/bvh.h"
#include "platform/core/geometry.h"
#include "platform/scene/component.h"

namespace vx {

class Physics;
class RigidBody;

// Where a ray met a collider's surface.
struct SurfaceHit {
  float distance = 0;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};  // unit, world space
};

// A shape the physics queries see while the collider is enabled on an object active in the tree.
class Collider : public Component {
  VX_CLASS(Collider, Component)

 public:
  ~Collider() override;

  bool is_trigger = false;

  // World-space bounds as things stand now; empty when there is nothing to hit.
  Aabb bounds() const;
  // Queries follow the collider's moves by themselves; a change of its shape (center, size, the
  // mesh) made while it is enabled is seen once this is called, or once it moves or is enabled
  // again.
  void shape_changed();
  // Nearest hit within max_distance of a ray with a unit direction. A ray that starts inside a
  // box does not hit that box.
  virtual std::optional<SurfaceHit> cast_ray(const Ray& ray, float max_distance) const = 0;
  // The rigid body this collider moves with: on its object or the nearest ancestor.
  RigidBody* body() const;

  void on_enable() override;
  void on_disable() override;

 protected:
  // Bounds in the object's local space.
  virtual Aabb local_bounds() const = 0;

 private:
  friend class Physics;
  Physics* physics_ = nullptr;
  std::size_t physics_index_ = 0;
};

class BoxCollider final : public Collider {
  VX_CLASS(BoxCollider, Collider)

 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  std::optional<SurfaceHit> cast_ray(const Ray& ray, float max_distance) const override;
  // The box in the object's local space (a negative size counts as its magnitude).
  Aabb local_box() const;

 protected:
  Aabb local_bounds() const override { return local_box(); }
};

// Collides with the triangles of a mesh: custom_mesh when set in code, otherwise the mesh of the
// first component on the object that offers one (see mesh_shape.h).
class MeshCollider final : public Collider {
  VX_CLASS(MeshCollider, Collider)

 public:
  std::shared_ptr<const TriangleMesh> custom_mesh;

  std::optional<SurfaceHit> cast_ray(const Ray& ray, float max_distance) const override;
  // Null when there is no mesh (warned about once per collider).
  const TriangleMesh* mesh() const;

 protected:
  Aabb local_bounds() const override;

 private:
  mutable bool warned_ = false;
};

// Separating-axis test between two boxes under any affine transform (rotation, scale, shear).
bool boxes_overlap(const BoxCollider& a, const BoxCollider& b);

}  // namespace vx
