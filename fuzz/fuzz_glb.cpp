// Arbitrary bytes as a binary glTF model; what loads is also made into the triangles a mesh
// collider casts rays against.
#include "fuzz_file.h"
#include "fuzz_target.h"
#include "platform/render/mesh_gltf.h"

VX_FUZZ_TARGET(glb) {
  vx::fuzz::quiet_log();
  std::string why;
  auto mesh = vx::read_mesh_glb(data, size, "Fuzz.glb", "Fuzz", &why);
  if (!mesh) return 0;
  vx::fuzz::exercise_mesh(*mesh);
  return 0;
}
