// Models in binary glTF: what an outside tool writes drops in, and a broken or hostile file is
// refused with the glTF object and field it is about.
#include "platform/render/mesh_gltf.h"

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include "platform/services/prefs_test_files.h"

namespace vx {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// Copies the raw bytes of the values, 4 for each float, so they come out in the host's byte order.
// glTF buffers are little-endian, which this matches on a little-endian machine.
std::vector<unsigned char> floats(std::initializer_list<float> values) {
  std::vector<unsigned char> out(values.size() * 4);
  std::memcpy(out.data(), std::data(values), out.size());
  return out;
}

void append(std::vector<unsigned char>& to, const std::vector<unsigned char>& bytes) {
  to.insert(to.end(), bytes.begin(), bytes.end());
}

// A model as a glTF library writes one: a parent node moved up by 1, a child turned half round
// y holding one triangle of float positions, no normals and 32-bit indices.
std::string written_by_the_library() {
  tinygltf::Model m;
  tinygltf::Buffer buffer;
  append(buffer.data, floats({0, 0, 0, 1, 0, 0, 0, 1, 0}));
  const std::uint32_t idx[] = {0, 1, 2};
  // The buffer has to grow before the memcpy, which writes into existing bytes only. Three
  // positions of three 4-byte floats fill bytes 0 to 35, so the indices take bytes 36 to 47, and
  // the two views below must say the same.
  buffer.data.resize(buffer.data.size() + sizeof idx);
  std::memcpy(buffer.data.data() + 36, idx, sizeof idx);
  m.buffers.push_back(buffer);
  tinygltf::BufferView positions, indices;
  positions.buffer = indices.buffer = 0;
  positions.byteLength = 36;
  positions.target = TINYGLTF_TARGET_ARRAY_BUFFER;
  indices.byteOffset = 36;
  indices.byteLength = 12;
  indices.target = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
  m.bufferViews = {positions, indices};
  tinygltf::Accessor pos, ind;
  pos.bufferView = 0;
  pos.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
  pos.count = 3;
  pos.type = TINYGLTF_TYPE_VEC3;
  // glTF requires the smallest and largest values on a POSITION accessor, so a model without them
  // would not be a valid example.
  pos.minValues = {0, 0, 0};
  pos.maxValues = {1, 1, 0};
  ind.bufferView = 1;
  ind.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
  ind.count = 3;
  ind.type = TINYGLTF_TYPE_SCALAR;
  m.accessors = {pos, ind};
  tinygltf::Primitive prim;
  prim.attributes["POSITION"] = 0;
  prim.indices = 1;
  prim.mode = TINYGLTF_MODE_TRIANGLES;
  tinygltf::Mesh mesh;
  mesh.primitives.push_back(prim);
  m.meshes.push_back(mesh);
  tinygltf::Node parent, child;
  parent.translation = {0, 1, 0};
  parent.children = {1};
  child.mesh = 0;
  // glTF orders a quaternion x, y, z, w, so the 1 is y and w is 0.
  child.rotation = {0, 1, 0, 0};  // half a turn about y
  m.nodes = {parent, child};
  m.scenes.push_back({});
  m.scenes[0].nodes = {0};
  m.defaultScene = 0;
  m.asset.version = "2.0";
  std::ostringstream out;
  tinygltf::TinyGLTF writer;
  // The last two arguments turn pretty printing off and the binary container on. Glb below can
  // only take apart the binary form.
  EXPECT_TRUE(writer.WriteGltfSceneToStream(&m, out, false, true));
  return out.str();
}

// Goes through memcpy because the offset into the string need not be aligned for a 32-bit read.
// The caller must make sure that 4 bytes exist at that offset.
std::uint32_t le32(const std::string& s, std::size_t at) {
  std::uint32_t v;
  std::memcpy(&v, s.data() + at, 4);
  return v;
}

// The file's JSON and binary chunks, and a file made of them again.
struct Glb {
  json doc;
  std::string bin;
  // A glb starts with a 12-byte header, then the JSON chunk's length at 12, its type at 16 and its
  // text at 20. The next chunk's length and type take 8 bytes more, so with 600 bytes of JSON the
  // binary data starts at 628. Without a second chunk, bin stays empty.
  explicit Glb(const std::string& file) {
    const std::uint32_t n = le32(file, 12);
    doc = json::parse(file.substr(20, n));
    if (file.size() > 20 + n) bin = file.substr(28 + n);
  }
  // Works the lengths out afresh from doc and bin, so a test can change either and still get a
  // well-framed file. The reader then has to object to the change itself and not to a wrong chunk
  // length.
  std::string bytes() const {
    std::string text = doc.dump();
    // Chunks must end on a multiple of 4, and the JSON one is filled up with spaces: 101
    // characters become 104.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    auto u32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    std::string body = u32(static_cast<std::uint32_t>(text.size())) + "JSON" + text;
    // The explicit length 4 keeps the zero byte that ends the chunk type. The data gets no padding
    // because the model's 48 bytes are already a multiple of 4.
    if (!bin.empty())
      body += u32(static_cast<std::uint32_t>(bin.size())) + std::string("BIN\0", 4) + bin;
    return "glTF" + u32(2) + u32(static_cast<std::uint32_t>(12 + body.size())) + body;
  }
};

std::shared_ptr<Mesh> read(const std::string& bytes, std::string* error) {
  return read_mesh_glb(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       "meshes/Knob.glb", "Knob", error);
}

TEST(MeshGltfTest, AModelWrittenByAGltfLibraryIsPlacedByItsNodesInTheGamesSpace) {
  std::string error;
  const auto mesh = read(written_by_the_library(), &error);
  ASSERT_NE(mesh, nullptr) << error;
  ASSERT_EQ(mesh->vertex_count(), 3u);
  // Half a turn about y takes x to -x and z to -z; the parent lifts it by 1; the game's z is
  // glTF's -z.
  const glm::vec3 want[] = {{0, 1, 0}, {-1, 1, 0}, {0, 2, 0}};
  // Vertex 1 traced: (1, 0, 0) turns to (-1, 0, 0), and the lift makes it (-1, 1, 0).
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(mesh->positions[i].x, want[i].x, 1e-6);
    EXPECT_NEAR(mesh->positions[i].y, want[i].y, 1e-6);
    EXPECT_NEAR(mesh->positions[i].z, want[i].z, 1e-6);
  }
  EXPECT_EQ(mesh->indices, (std::vector<std::uint32_t>{0, 2, 1})) << "the mirror turns the winding";
  // Counter-clockwise in glTF faces its +z, which is after the turn its -z, the game's +z: the
  // normals it computes from the game's winding must agree.
  for (const glm::vec3& n : mesh->normals) EXPECT_NEAR(n.z, 1.0f, 1e-6);
  // The source has no texture coordinates, yet the mesh must carry one for each vertex.
  EXPECT_EQ(mesh->uvs.size(), 3u);
}

TEST(MeshGltfTest, BrokenOrHostileFilesNameTheObjectAndField) {
  const std::string good = written_by_the_library();
  // Takes the good file apart anew for each case, so that changes never add up.
  auto with = [&](auto change) {
    Glb g(good);
    change(g);
    return g.bytes();
  };
  std::string nested = "{\"asset\": {\"version\": \"2.0\"}, \"extras\": ";
  // The brackets balance, so the test's own parser accepts the text and only the reader's limit of
  // 64 levels can refuse it.
  nested += std::string(70, '[') + std::string(70, ']') + "}";
  struct Case {
    const char* name;
    std::string bytes;
    const char* why;
  };
  // Byte 36 of the binary data is the lowest byte of the first index, so setting it to 9 makes
  // that index 9. In the node case, 0 already lists 1 as its child, so adding 0 under 1 closes a
  // loop that would otherwise be walked without end.
  const Case cases[] = {
      {"not glTF", "GIF89a" + good.substr(6), "header: not a glb file"},
      {"version 1", good.substr(0, 4) + std::string("\1\0\0\0", 4) + good.substr(8),
       "header: version 1"},
      {"claims more than it holds", good.substr(0, good.size() - 4), "header: claims"},
      {"JSON nested too deep", with([&](Glb& g) { g.doc = json::parse(nested); }),
       "JSON: nested deeper than 64 levels"},
      {"an index past the vertices", with([](Glb& g) { g.bin[36] = 9; }),
       "meshes[0].primitives[0].indices: 9 is not below the 3 vertices"},
      {"more elements than the view holds",
       with([](Glb& g) { g.doc["accessors"][0]["count"] = 4; }),
       "accessors[0].count: 4 elements run past"},
      {"a view past its buffer", with([](Glb& g) { g.doc["bufferViews"][0]["byteLength"] = 4000; }),
       ""},
      {"sparse", with([](Glb& g) {
         g.doc["accessors"][0]["sparse"] = {
             {"count", 1},
             {"indices", {{"bufferView", 1}, {"componentType", 5125}}},
             {"values", {{"bufferView", 0}}}};
       }),
       "accessors[0].sparse: sparse accessors are not read"},
      {"a compression it cannot read",
       with([](Glb& g) { g.doc["extensionsRequired"] = {"KHR_draco_mesh_compression"}; }),
       "extensionsRequired: KHR_draco_mesh_compression is not read"},
      {"lines", with([](Glb& g) { g.doc["meshes"][0]["primitives"][0]["mode"] = 1; }),
       "meshes[0].primitives[0].mode: 1: only triangle lists"},
      {"no positions",
       with([](Glb& g) { g.doc["meshes"][0]["primitives"][0]["attributes"].erase("POSITION"); }),
       "meshes[0].primitives[0].attributes: no POSITION"},
      {"positions in twos", with([](Glb& g) { g.doc["accessors"][0]["type"] = "VEC2"; }),
       "accessors[0].type: needs 3 components"},
      {"a node among its own children", with([](Glb& g) { g.doc["nodes"][1]["children"] = {0}; }),
       "nodes: more than 4096"},
      {"data from a file beside it", with([](Glb& g) {
         // With bin empty, bytes() writes no binary chunk, which leaves the uri as the only source
         // for the buffer's data.
         g.doc["buffers"][0]["uri"] = "../../secret.bin";
         g.bin.clear();
       }),
       "glTF: File not found : ../../secret.bin"},
  };
  test::LogCapture quiet;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(read(c.bytes, &error), nullptr);
    EXPECT_THAT(error, HasSubstr("mesh Knob: meshes/Knob.glb: "));
    EXPECT_THAT(error, HasSubstr(c.why));
  }
}

TEST(MeshGltfTest, LargeClaimsAreRefusedBeforeAnyVertexMemoryIsTaken) {
  Glb g(written_by_the_library());
  // 1 << 30 positions of 12 bytes would need 12 GiB, while the file still holds only three. The
  // expected message is about the limit of 1048576, not about running past the view.
  g.doc["accessors"][0]["count"] = 1u << 30;
  GltfLimits limits;
  std::string error;
  test::LogCapture quiet;
  const std::string bytes = g.bytes();
  EXPECT_EQ(read_mesh_glb(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                          "m.glb", "m", &error, limits),
            nullptr);
  EXPECT_THAT(error, HasSubstr("accessors[0].count: 1073741824 is more than the 1048576"));
}

}  // namespace
}  // namespace vx
