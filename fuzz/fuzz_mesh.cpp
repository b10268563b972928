// Arbitrary bytes as a mesh file; what loads is also made into the triangles a mesh collider
// casts rays against.
#include "fuzz_file.h"
#include "fuzz_target.h"
#include "platform/render/mesh.h"

VX_FUZZ_TARGET(mesh) {
  vx::fuzz::quiet_log();
  std::string why;
  auto mesh = vx::load_mesh_json(vx::fuzz::input_file(data, size, "Fuzz.json"), "Fuzz", &why);
  if (!mesh) return 0;
  vx::fuzz::exercise_mesh(*mesh);
  return 0;
}
