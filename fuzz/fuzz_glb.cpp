// Arbitrary bytes as a binary glTF model; what loads is also made into the triangles a mesh
// collider casts rays against.
#include "fuzz_target.h"
#include "fuzz_file.h"
#include "platform/core/bvh.h"
#include "platform/render/mesh_gltf.h"

VX_FUZZ_TARGET(glb) {
  vx::fuzz::quiet_log();
  std::string why;
  auto mesh = vx::read_mesh_glb(data, size, "Fuzz.glb", "Fuzz", &why);
  if (!mesh) return 0;
  (void)mesh->bounds();
  const auto& triangles = mesh->collision();
  if (!triangles) return 0;
  const vx::Aabb box = triangles->local_bounds();
  for (const glm::vec3 from : {glm::vec3(0, 0, -10), glm::vec3(3, 5, 7), box.center() - 1.0f})
    (void)triangles->cast_ray({from, glm::normalize(box.center() - from + 0.001f)}, glm::mat4(1),
                              100);
  return 0;
}
