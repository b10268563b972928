// Writes a model the way another tool would: through a glTF library, not the game's generator.
// A knob 5 cm across and 2 cm tall, an octagonal prism with its texture coordinates, its node
// turned and moved under a parent, float positions, no normals, 32-bit indices.
//
// Usage: vx_outside_model FILE.glb
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <numbers>
#include <vector>

#include <tiny_gltf.h>

namespace {

struct Vertex {
  float x, y, z, u, v;
};

// Appends size bytes to the buffer and records the view that covers them. The offset is read
// before the insert, so it marks where these bytes begin. Views are numbered in call order, and
// the accessors name them by those numbers. No padding is added: the blocks passed in main are
// made of 4-byte values, so the offsets stay multiples of 4.
void add_view(tinygltf::Model& m, std::vector<unsigned char>& data, const void* bytes,
              std::size_t size, int target) {
  tinygltf::BufferView view;
  view.buffer = 0;
  view.byteOffset = data.size();
  view.byteLength = size;
  view.target = target;
  const auto* p = static_cast<const unsigned char*>(bytes);
  data.insert(data.end(), p, p + size);
  m.bufferViews.push_back(view);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vx_outside_model FILE.glb\n");
    return 1;
  }
  constexpr int kSides = 8;
  constexpr float kRadius = 0.025f, kHalf = 0.01f;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  // A glTF face is counter-clockwise seen from outside: its cross product points out.
  auto triangle = [&](Vertex a, Vertex b, Vertex c, float ox, float oy, float oz) {
    const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    // The outward direction needs only the right sign, not unit length. For the first top triangle
    // the edges run from the centre along x and then towards z, so the cross product has a
    // negative y against an outward y of 1, and b and c are swapped.
    if (nx * ox + ny * oy + nz * oz < 0) std::swap(b, c);
    // Corners are not shared between triangles, so the indices simply count up: 8 sides of 4
    // triangles give 96 vertices and 96 indices.
    for (const Vertex& v : {a, b, c}) {
      indices.push_back(static_cast<std::uint32_t>(vertices.size()));
      vertices.push_back(v);
    }
  };
  for (int s = 0; s < kSides; ++s) {
    const float a0 = 2 * std::numbers::pi_v<float> * s / kSides;
    const float a1 = 2 * std::numbers::pi_v<float> * (s + 1) / kSides;
    // The last side ends at u = 8/8 = 1 instead of going back to 0, so the texture does not run
    // backwards across the seam.
    const Vertex t0{kRadius * std::cos(a0), kHalf, kRadius * std::sin(a0), s / 8.0f, 0};
    const Vertex t1{kRadius * std::cos(a1), kHalf, kRadius * std::sin(a1), (s + 1) / 8.0f, 0};
    const Vertex b0{t0.x, -kHalf, t0.z, t0.u, 1}, b1{t1.x, -kHalf, t1.z, t1.u, 1};
    const float ox = std::cos((a0 + a1) / 2), oz = std::sin((a0 + a1) / 2);
    triangle(t0, b0, b1, ox, 0, oz);
    triangle(t0, b1, t1, ox, 0, oz);
    triangle({0, kHalf, 0, 0.5f, 0.5f}, t0, t1, 0, 1, 0);
    triangle({0, -kHalf, 0, 0.5f, 0.5f}, b0, b1, 0, -1, 0);
  }
  std::vector<float> positions, uvs;
  // glTF requires a minimum and maximum on the POSITION accessor, so the bounds are gathered while
  // the vertices are split into separate arrays.
  float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
  for (const Vertex& v : vertices) {
    const float p[3] = {v.x, v.y, v.z};
    for (int i = 0; i < 3; ++i) {
      positions.push_back(p[i]);
      lo[i] = std::min(lo[i], p[i]);
      hi[i] = std::max(hi[i], p[i]);
    }
    uvs.push_back(v.u);
    uvs.push_back(v.v);
  }

  tinygltf::Model m;
  m.asset.version = "2.0";
  m.asset.generator = "a glTF library (tinygltf)";
  m.buffers.emplace_back();
  std::vector<unsigned char>& data = m.buffers[0].data;
  add_view(m, data, positions.data(), positions.size() * 4, TINYGLTF_TARGET_ARRAY_BUFFER);
  add_view(m, data, uvs.data(), uvs.size() * 4, TINYGLTF_TARGET_ARRAY_BUFFER);
  add_view(m, data, indices.data(), indices.size() * 4, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
  auto accessor = [&](int view, int component, int type, std::size_t count) {
    tinygltf::Accessor a;
    a.bufferView = view;
    a.componentType = component;
    a.type = type;
    a.count = count;
    m.accessors.push_back(a);
  };
  // Accessors are made in the order of the views, so 0, 1 and 2 number both. The bounds are set
  // afterwards, on the copy stored in the model.
  accessor(0, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, vertices.size());
  m.accessors[0].minValues = {lo[0], lo[1], lo[2]};
  m.accessors[0].maxValues = {hi[0], hi[1], hi[2]};
  accessor(1, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2, vertices.size());
  accessor(2, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR, indices.size());
  tinygltf::Primitive prim;
  prim.attributes = {{"POSITION", 0}, {"TEXCOORD_0", 1}};
  prim.indices = 2;
  prim.mode = TINYGLTF_MODE_TRIANGLES;
  m.meshes.emplace_back();
  m.meshes[0].name = "Knob";
  m.meshes[0].primitives.push_back(prim);
  // The knob stands on the face it turns about: its axis along z, as the game's knobs are.
  tinygltf::Node holder, knob;
  holder.name = "Holder";
  holder.children = {1};
  knob.name = "Knob";
  knob.mesh = 0;
  // The components are in glTF's order x, y, z, w; the turn carries the prism's y axis onto z.
  knob.rotation = {std::sqrt(0.5), 0, 0, std::sqrt(0.5)};  // a quarter turn about x
  // The order fixes the node numbers: holder is 0, the root named by the scene, and knob is 1, the
  // child named by holder.
  m.nodes = {holder, knob};
  m.scenes.emplace_back();
  m.scenes[0].nodes = {0};
  m.defaultScene = 0;

  std::ofstream out(argv[1], std::ios::binary);
  tinygltf::TinyGLTF writer;
  if (!writer.WriteGltfSceneToStream(&m, out, false, true) || !out) {
    std::fprintf(stderr, "vx_outside_model: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
