#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/asset.h"
#include "platform/core/geometry.h"

namespace vx {

class TriangleMesh;

// Triangles in the object's local space. Winding: cross(b - a, c - a) points out of the
// surface (clockwise seen from outside, the left-handed convention); the renderer flips it when
// it converts to OpenGL's space. normals and uvs are per vertex, as many as positions.
class Mesh : public Asset {
 public:
  static const char* asset_kind() { return "Mesh"; }

  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<std::uint32_t> indices;

  std::size_t vertex_count() const { return positions.size(); }
  std::size_t triangle_count() const { return indices.size() / 3; }
  Aabb bounds() const;
  // Area-weighted vertex normals from the triangles.
  void recalculate_normals();
  // The triangles for mesh colliders, made on first use: edit the mesh before that.
  const std::shared_ptr<const TriangleMesh>& collision() const;

 private:
  mutable std::shared_ptr<const TriangleMesh> collision_;
};

// The primitives, sized as the content expects them: "Cube" 1 m on each side, "Sphere" 1 m
// across, "Cylinder" and "Capsule" 1 m across and 2 m tall (along y), "Plane" 10 × 10 m in x-z
// facing +y; all centred on the origin. The same shared instance on every call (do not edit);
// null for an unknown name.
std::shared_ptr<Mesh> builtin_mesh(std::string_view name);

// A small JSON mesh: {"positions": [x, y, z, ...], "indices": [...]}, optionally "normals"
// (computed when absent) and "uvs". Numbers may be flat or grouped ([[x, y, z], ...]). Null
// when the file is unreadable or inconsistent; the reason is logged and stored in *error.
std::shared_ptr<Mesh> load_mesh_json(const std::string& path, const std::string& name,
                                     std::string* error = nullptr);

}  // namespace vx
