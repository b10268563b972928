/*
 * Turns the bytes of a .glb file into one Mesh, or into a refusal that names the glTF object and
 * field at fault. Data goes through fixed stages: size limits, the header and JSON check on raw
 * bytes, parsing by tinygltf with file access and picture decoding switched off, then ModelReader,
 * which walks the nodes and appends triangles to the output. Each stage relies on what the earlier
 * ones established, so their order matters. A refusal travels up as an optional and becomes one
 * line of text, which the two logging entry points also send to the log.
 */
#include "platform/render/mesh_gltf.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "platform/content/content_json.h"
#include "platform/core/log.h"

namespace vx {
namespace {

// The one name read() accepts in extensionsRequired. It needs no code path of its own, because
// component() already reads the byte and short forms it allows.
constexpr char kQuantization[] = "KHR_mesh_quantization";
// Far beyond any room, and far within a float: the physics' boxes stay finite.
constexpr double kMaxCoordinate = 1e6;

// A refusal: the glTF object and field it is about ("meshes[0].primitives[1].indices") and why.
struct Refusal {
  std::string where, why;
};

// Built from single bytes, so the result depends neither on the machine's byte order nor on p
// being aligned: 02 00 00 00 gives 2.
std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

// The container's claims, checked on the bytes before the library reads them.
std::optional<Refusal> header_problem(const unsigned char* bytes, std::size_t size,
                                      const GltfLimits& limits) {
  // Twenty bytes are the 12-byte file header plus the length and type of the first chunk. Testing
  // the size first keeps every fixed offset read below inside the buffer.
  if (size < 20 || std::memcmp(bytes, "glTF", 4) != 0) return Refusal{"header", "not a glb file"};
  if (le32(bytes + 4) != 2)
    return Refusal{"header", "version " + std::to_string(le32(bytes + 4)) + ", not 2"};
  // This equality also ties size to a 32-bit number, which read_mesh_glb_quietly relies on when it
  // narrows size for the library.
  if (le32(bytes + 8) != size)
    return Refusal{"header", "claims " + std::to_string(le32(bytes + 8)) + " bytes; the file has " +
                                 std::to_string(size)};
  // The chunk length is compared with what is left after the 20 bytes rather than added to them,
  // so a huge claim cannot wrap round. In a 100-byte file the JSON may take at most 80.
  const std::uint32_t json = le32(bytes + 12);
  if (std::memcmp(bytes + 16, "JSON", 4) != 0 || json > size - 20)
    return Refusal{"header", "the first chunk is not JSON within the file"};
  if (json > limits.max_json_bytes)
    return Refusal{"JSON", "larger than " + std::to_string(limits.max_json_bytes) + " bytes"};
  std::string why;
  // Scans the text in place, without a copy, and before tinygltf parses it. The range is known to
  // lie within the file by now.
  if (!json_within_limits(std::string_view(reinterpret_cast<const char*>(bytes) + 20, json),
                          JsonLimits{}, why))
    return Refusal{"JSON", why};
  return std::nullopt;
}

// Filled in as the file asks; nothing outside it is ever opened.
bool no_file(const std::string&, void*) { return false; }
// The path comes back unchanged, so nothing in it is expanded.
std::string same_path(const std::string& path, void*) { return path; }
bool no_read(std::vector<unsigned char>*, std::string* err, const std::string& path, void*) {
  // The line break ends the message as the library's own messages do; read_mesh_glb_quietly trims
  // it from the end of the text.
  if (err) *err += "\"" + path + "\" is outside the file; a glb holds its own data\n";
  return false;
}
bool no_write(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
  return false;
}
// Pictures come from the game's own materials.
bool skip_image(tinygltf::Image*, const int, std::string*, std::string*, int, int,
                const unsigned char*, int, void*) {
  // True tells the library the picture was dealt with. False would make the whole model fail over
  // a picture that the mesh does not use.
  return true;
}

// One element of an accessor as a number, dequantized as glTF says for normalized integers.
double component(const unsigned char* p, int type, bool normalized) {
  // Values are copied out with memcpy because p may not be aligned for its type. Integers that are
  // not normalized keep their plain value, which is how indices come through.
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
      float f;
      std::memcpy(&f, p, 4);
      return f;
    }
    case TINYGLTF_COMPONENT_TYPE_BYTE: {
      const auto c = static_cast<std::int8_t>(*p);
      // The signed range has one more negative step than positive: -128 / 127 is about -1.008, so
      // it is clamped to -1. The short case does the same for -32768.
      return normalized ? std::max(c / 127.0, -1.0) : c;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return normalized ? *p / 255.0 : *p;
    case TINYGLTF_COMPONENT_TYPE_SHORT: {
      std::int16_t c;
      std::memcpy(&c, p, 2);
      return normalized ? std::max(c / 32767.0, -1.0) : c;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
      std::uint16_t c;
      std::memcpy(&c, p, 2);
      return normalized ? c / 65535.0 : c;
    }
    // Only unsigned int arrives here, since read_accessor refuses int, double and unknown types
    // beforehand. A new type let through there needs its own case here, or its bytes are read as
    // an unsigned int.
    default: {
      std::uint32_t c;
      std::memcpy(&c, p, 4);
      return c;
    }
  }
}

// Walks one parsed model and appends its triangles to out. It keeps references to the model, the
// limits and the mesh, so all three must outlive it. The limits are totals for the whole mesh:
// they are measured against what out already holds, and out is expected to be empty at the start.
class ModelReader {
 public:
  ModelReader(const tinygltf::Model& model, const GltfLimits& limits, Mesh& out)
      : model_(model), limits_(limits), out_(out) {}

  // Goes through the chosen scene's root nodes, or, in a file without scenes, through each mesh
  // once with no transform. On a refusal out may hold part of the model, so the caller must drop
  // it.
  std::optional<Refusal> read() {
    for (const std::string& e : model_.extensionsRequired)
      if (e != kQuantization) return Refusal{"extensionsRequired", e + " is not read"};
    if (model_.scenes.empty()) {
      for (std::size_t m = 0; m < model_.meshes.size(); ++m)
        if (auto r = add_mesh(static_cast<int>(m), glm::dmat4(1.0), "meshes")) return r;
    } else {
      // A negative defaultScene means the file names none, and the first scene is taken.
      const int scene = model_.defaultScene >= 0 ? model_.defaultScene : 0;
      if (scene >= static_cast<int>(model_.scenes.size()))
        return Refusal{"scene", "no scene " + std::to_string(scene)};
      for (int node : model_.scenes[static_cast<std::size_t>(scene)].nodes)
        if (auto r = add_node(node, glm::dmat4(1.0), "scenes[" + std::to_string(scene) + "]"))
          return r;
    }
    // Catches a model that is well formed but yields nothing, such as a scene whose nodes hold no
    // mesh.
    if (out_.indices.empty()) return Refusal{"meshes", "no triangles in the scene"};
    return std::nullopt;
  }

 private:
  // Depth first with a stack of its own: a hostile file may nest nodes as deep as it likes.
  std::optional<Refusal> add_node(int root, const glm::dmat4& parent, const std::string& from) {
    struct Pending {
      int index;
      glm::dmat4 parent;
      std::string from;
    };
    // Each entry carries its parent's finished world matrix, so nothing has to be undone when the
    // walk leaves a branch, and the path text that a bad index is reported under.
    std::vector<Pending> pending{{root, parent, from}};
    while (!pending.empty()) {
      Pending p = std::move(pending.back());
      pending.pop_back();
      if (p.index < 0 || p.index >= static_cast<int>(model_.nodes.size()))
        return Refusal{p.from + ".nodes", "no node " + std::to_string(p.index)};
      // The count runs over all roots of the scene and is also what ends a walk through nodes that
      // form a loop. With a limit of 4096 the 4097th visit is refused.
      if (++nodes_walked_ > limits_.max_nodes)
        return Refusal{"nodes", "more than " + std::to_string(limits_.max_nodes) +
                                    " reached from the scene (a node among its own children?)"};
      const tinygltf::Node& node = model_.nodes[static_cast<std::size_t>(p.index)];
      const std::string where = "nodes[" + std::to_string(p.index) + "]";
      glm::dmat4 local(1.0);
      if (auto r = local_transform(node, where, local)) return r;
      const glm::dmat4 world = p.parent * local;
      if (node.mesh >= 0)
        if (auto r = add_mesh(node.mesh, world, where + ".mesh")) return r;
      // Pushed last to first, so that they are popped in the file's order: children 4, 7 go on as
      // 7, 4, and 4 is walked first. This keeps the order of the mesh's vertices predictable.
      for (auto child = node.children.rbegin(); child != node.children.rend(); ++child)
        pending.push_back({*child, world, where + ".children"});
    }
    return std::nullopt;
  }

  static std::optional<Refusal> local_transform(const tinygltf::Node& node,
                                                const std::string& where, glm::dmat4& local) {
    // A full matrix wins over the separate parts, which are then not looked at. Both glTF and glm
    // store it column by column, so it is taken without a transpose.
    if (node.matrix.size() == 16) {
      local = glm::make_mat4(node.matrix.data());
      return std::nullopt;
    }
    if (!node.translation.empty() && node.translation.size() != 3)
      return Refusal{where + ".translation", "needs 3 numbers"};
    if (!node.rotation.empty() && node.rotation.size() != 4)
      return Refusal{where + ".rotation", "needs 4 numbers"};
    if (!node.scale.empty() && node.scale.size() != 3)
      return Refusal{where + ".scale", "needs 3 numbers"};
    // Each step multiplies on the right, giving translation * rotation * scale: a vertex is scaled
    // first, then turned, then moved. Changing the order would, for example, scale the translation
    // too. An absent part leaves the matrix as it is.
    if (node.translation.size() == 3)
      local = glm::translate(local, glm::make_vec3(node.translation.data()));
    // glTF stores a quaternion as x, y, z, w, while this constructor takes w first.
    if (node.rotation.size() == 4)
      local *= glm::mat4_cast(
          glm::dquat(node.rotation[3], node.rotation[0], node.rotation[1], node.rotation[2]));
    if (node.scale.size() == 3) local = glm::scale(local, glm::make_vec3(node.scale.data()));
    return std::nullopt;
  }

  // Callers pass an index of zero or more, so only the upper bound is tested. A mesh that several
  // nodes use is appended again for each, with that node's transform, and counts against the
  // limits each time.
  std::optional<Refusal> add_mesh(int index, const glm::dmat4& world, const std::string& from) {
    if (index >= static_cast<int>(model_.meshes.size()))
      return Refusal{from, "no mesh " + std::to_string(index)};
    const tinygltf::Mesh& mesh = model_.meshes[static_cast<std::size_t>(index)];
    for (std::size_t p = 0; p < mesh.primitives.size(); ++p) {
      const std::string where =
          "meshes[" + std::to_string(index) + "].primitives[" + std::to_string(p) + "]";
      if (auto r = add_primitive(mesh.primitives[p], world, where)) return r;
    }
    return std::nullopt;
  }

  // Reads accessor `index` as rows of `width` numbers into `out`, checking it lies within its
  // buffer and within `max_rows` before taking any memory.
  std::optional<Refusal> read_accessor(int index, int width, std::size_t max_rows,
                                       const std::string& where, std::vector<double>& out) {
    if (index < 0 || index >= static_cast<int>(model_.accessors.size()))
      return Refusal{where, "no accessor " + std::to_string(index)};
    const tinygltf::Accessor& a = model_.accessors[static_cast<std::size_t>(index)];
    const std::string at = "accessors[" + std::to_string(index) + "]";
    if (a.sparse.isSparse) return Refusal{at + ".sparse", "sparse accessors are not read"};
    // The width must match exactly: a POSITION with two or four components is refused rather than
    // padded or cut.
    if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type)) != width)
      return Refusal{at + ".type", "needs " + std::to_string(width) + " components for " + where};
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
    if (size <= 0 || a.componentType == TINYGLTF_COMPONENT_TYPE_INT ||
        a.componentType == TINYGLTF_COMPONENT_TYPE_DOUBLE)
      return Refusal{at + ".componentType", "unknown type " + std::to_string(a.componentType)};
    // Tested before the sizes below are multiplied and before out grows, so that a huge count
    // costs no memory.
    if (a.count > max_rows)
      return Refusal{at + ".count", std::to_string(a.count) + " is more than the " +
                                        std::to_string(max_rows) + " a model may have"};
    // An accessor without a view has a negative index here and is refused, not read as zeros.
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(model_.bufferViews.size()))
      return Refusal{at + ".bufferView", "no buffer view " + std::to_string(a.bufferView)};
    const tinygltf::BufferView& view = model_.bufferViews[static_cast<std::size_t>(a.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model_.buffers.size()))
      return Refusal{at + ".bufferView", "its view names no buffer"};
    const std::vector<unsigned char>& data =
        model_.buffers[static_cast<std::size_t>(view.buffer)].data;
    const std::size_t element = static_cast<std::size_t>(size) * static_cast<std::size_t>(width);
    // A stride of zero means the elements are packed. A larger one skips over interleaved data:
    // positions of 12 bytes with a stride of 32 start at 0, 32 and 64.
    const std::size_t stride = view.byteStride ? view.byteStride : element;
    if (stride < element)
      return Refusal{at + ".bufferView", "its stride is shorter than an element"};
    // The offset is checked first, so the subtraction cannot go below zero, and no sum is formed
    // that could overflow.
    if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset)
      return Refusal{at + ".bufferView", "its view runs past the end of its buffer"};
    const std::size_t room = a.byteOffset <= view.byteLength ? view.byteLength - a.byteOffset : 0;
    // The last element needs only its own size, not a full stride. With room 36, element 12 and
    // stride 12, (36 - 12) / 12 = 2, so a count of 3 passes and 4 is refused.
    if (a.count > 0 && (room < element || (a.count - 1) > (room - element) / stride))
      return Refusal{at + ".count",
                     std::to_string(a.count) + " elements run past the end of their view"};
    const unsigned char* base = data.data() + view.byteOffset + a.byteOffset;
    out.resize(a.count * static_cast<std::size_t>(width));
    for (std::size_t i = 0; i < a.count; ++i)
      for (int c = 0; c < width; ++c) {
        const double v = component(base + i * stride + static_cast<std::size_t>(c * size),
                                   a.componentType, a.normalized);
        // Values are held as doubles but end up in floats, so one that a float cannot hold is
        // refused here. NaN and infinity fail the first test.
        if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<float>::max())
          return Refusal{at, "element " + std::to_string(i) + " is not a finite float"};
        out[i * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)] = v;
      }
    return std::nullopt;
  }

  // Reads and checks everything the primitive refers to, builds it as a separate part in the
  // game's space, and appends that part to out_ at the end. Positions, normals and uvs stay the
  // same length, which is what lets one index serve all three.
  std::optional<Refusal> add_primitive(const tinygltf::Primitive& prim, const glm::dmat4& world,
                                       const std::string& where) {
    // A mode of -1 means none was set, and is taken as a triangle list.
    if (prim.mode != -1 && prim.mode != TINYGLTF_MODE_TRIANGLES)
      return Refusal{where + ".mode", std::to_string(prim.mode) + ": only triangle lists are read"};
    auto attribute = [&](const char* key) {
      auto it = prim.attributes.find(key);
      return it == prim.attributes.end() ? -1 : it->second;
    };
    // The vertices left of the whole model's budget. It cannot wrap below zero, because earlier
    // primitives were held to the room that was left for them.
    const std::size_t room = limits_.max_vertices - out_.positions.size();
    std::vector<double> pos, nrm, uv, idx;
    if (attribute("POSITION") < 0) return Refusal{where + ".attributes", "no POSITION"};
    if (auto r = read_accessor(attribute("POSITION"), 3, room, where + ".attributes.POSITION", pos))
      return r;
    const std::size_t n = pos.size() / 3;
    if (attribute("NORMAL") >= 0) {
      if (auto r = read_accessor(attribute("NORMAL"), 3, room, where + ".attributes.NORMAL", nrm))
        return r;
      if (nrm.size() != pos.size())
        return Refusal{where + ".attributes.NORMAL", "not one per position"};
    }
    if (attribute("TEXCOORD_0") >= 0) {
      if (auto r =
              read_accessor(attribute("TEXCOORD_0"), 2, room, where + ".attributes.TEXCOORD_0", uv))
        return r;
      if (uv.size() / 2 != n)
        return Refusal{where + ".attributes.TEXCOORD_0", "not one per position"};
    }
    if (prim.indices >= 0) {
      // An index beyond the accessors gets type 0, which passes the test below, and read_accessor
      // then refuses it with its own message.
      const int type = prim.indices < static_cast<int>(model_.accessors.size())
                           ? model_.accessors[static_cast<std::size_t>(prim.indices)].componentType
                           : 0;
      if (type == TINYGLTF_COMPONENT_TYPE_FLOAT || type == TINYGLTF_COMPONENT_TYPE_BYTE ||
          type == TINYGLTF_COMPONENT_TYPE_SHORT)
        return Refusal{where + ".indices", "indices must be unsigned integers"};
      if (auto r = read_accessor(prim.indices, 1, limits_.max_indices - out_.indices.size(),
                                 where + ".indices", idx))
        return r;
    } else {
      // Without indices the vertices are taken three at a time in order, so they count against the
      // index limit as well.
      if (n > limits_.max_indices - out_.indices.size())
        return Refusal{where, "more than " + std::to_string(limits_.max_indices) + " indices"};
      for (std::size_t i = 0; i < n; ++i) idx.push_back(static_cast<double>(i));
    }
    if (idx.size() % 3 != 0) return Refusal{where + ".indices", "not whole triangles"};
    // Checked while the values are still relative to this primitive. A double holds each 32-bit
    // index exactly, so the comparison and the later cast lose nothing.
    for (double i : idx)
      if (i >= static_cast<double>(n))
        return Refusal{where + ".indices", std::to_string(static_cast<std::uint64_t>(i)) +
                                               " is not below the " + std::to_string(n) +
                                               " vertices"};

    Mesh part;
    // Normals need the inverse transpose to stay at right angles to a surface under uneven scale.
    // With x scaled by 2, a normal along (1, 1, 0) becomes (0.5, 1, 0) before it is brought back
    // to length 1.
    const glm::dmat3 normal_matrix = glm::transpose(glm::inverse(glm::dmat3(world)));
    // A negative determinant means the node turns the shape inside out, as a scale of (-1, 1, 1)
    // does, and that reverses the winding.
    const bool mirrored = glm::determinant(glm::dmat3(world)) < 0;
    // glTF is right-handed: the game's z is its -z, and its texture rows run the other way.
    for (std::size_t i = 0; i < n; ++i) {
      const glm::dvec4 p = world * glm::dvec4(pos[3 * i], pos[3 * i + 1], pos[3 * i + 2], 1.0);
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z) ||
          std::abs(p.x) > kMaxCoordinate || std::abs(p.y) > kMaxCoordinate ||
          std::abs(p.z) > kMaxCoordinate)
        return Refusal{where + ".attributes.POSITION",
                       "vertex " + std::to_string(i) + " placed by its nodes lies beyond " +
                           std::to_string(static_cast<int>(kMaxCoordinate)) + " m"};
      // z is flipped after the node transforms, which are all in glTF's space. Without texture
      // coordinates each vertex still gets a zero pair, to keep the arrays level; otherwise v is
      // turned over, so 0.25 becomes 0.75.
      part.positions.push_back(glm::vec3(glm::dvec3(p.x, p.y, -p.z)));
      part.uvs.push_back(uv.empty() ? glm::vec2(0.0f)
                                    : glm::vec2(glm::dvec2(uv[2 * i], 1.0 - uv[2 * i + 1])));
    }
    for (std::size_t t = 0; t < idx.size(); t += 3) {
      const auto a = static_cast<std::uint32_t>(idx[t]), b = static_cast<std::uint32_t>(idx[t + 1]),
                 c = static_cast<std::uint32_t>(idx[t + 2]);
      // Mirroring z turns the winding round; a node that mirrors turns it back.
      if (mirrored)
        part.indices.insert(part.indices.end(), {a, b, c});
      else
        part.indices.insert(part.indices.end(), {a, c, b});
    }
    if (nrm.empty()) {
      // Works on positions and winding that are already in the game's space, so unlike the file's
      // own normals these get no z flip.
      part.recalculate_normals();
    } else {
      for (std::size_t i = 0; i < n; ++i) {
        glm::dvec3 v = normal_matrix * glm::dvec3(nrm[3 * i], nrm[3 * i + 1], nrm[3 * i + 2]);
        const double len = glm::length(v);
        // A normal of length zero has no direction to keep, and points up instead of being divided
        // by zero.
        v = len > 0 ? v / len : glm::dvec3(0, 1, 0);
        part.normals.push_back(glm::vec3(glm::dvec3(v.x, v.y, -v.z)));
      }
    }
    // Indices in the part start at zero and are shifted past the vertices already there: after 24
    // vertices, index 0 becomes 24. The value must be taken before the positions are appended.
    const auto first = static_cast<std::uint32_t>(out_.positions.size());
    out_.positions.insert(out_.positions.end(), part.positions.begin(), part.positions.end());
    out_.normals.insert(out_.normals.end(), part.normals.begin(), part.normals.end());
    out_.uvs.insert(out_.uvs.end(), part.uvs.begin(), part.uvs.end());
    for (std::uint32_t i : part.indices) out_.indices.push_back(first + i);
    return std::nullopt;
  }

  const tinygltf::Model& model_;
  const GltfLimits& limits_;
  Mesh& out_;
  std::size_t nodes_walked_ = 0;
};

// Puts the parts into one line, such as "mesh crate: crate.glb: nodes[3].mesh: no mesh 7", and
// returns null so that callers can refuse in a single return statement.
std::shared_ptr<Mesh> refuse(const std::string& name, const std::string& label, const Refusal& r,
                             std::string* error) {
  const std::string text = "mesh " + name + ": " + label + ": " + r.where + ": " + r.why;
  if (error) *error = text;
  return nullptr;
}

}  // namespace

std::shared_ptr<Mesh> read_mesh_glb_quietly(const unsigned char* bytes, std::size_t size,
                                            const std::string& label, const std::string& name,
                                            std::string* error, const GltfLimits& limits) {
  if (size > limits.max_bytes)
    return refuse(name, label,
                  {"file", "larger than " + std::to_string(limits.max_bytes) + " bytes"}, error);
  if (auto r = header_problem(bytes, size, limits)) return refuse(name, label, *r, error);
  tinygltf::TinyGLTF gltf;
  // Must be set before loading, as must the image loader: these are what the library calls for a
  // buffer or picture kept outside the glb.
  gltf.SetFsCallbacks({&no_file, &same_path, &no_read, &no_write, nullptr});
  gltf.SetImageLoader(&skip_image, nullptr);
  tinygltf::Model model;
  std::string err, warn;
  // The cast loses nothing, because header_problem has matched size against the header's 32-bit
  // length.
  if (!gltf.LoadBinaryFromMemory(&model, &err, &warn, bytes, static_cast<unsigned>(size))) {
    while (!err.empty() && err.back() == '\n') err.pop_back();
    return refuse(name, label, {"glTF", err.empty() ? "cannot be read" : err}, error);
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name;
  // The mesh is handed out only after the whole model has been read; on a refusal the half-filled
  // one is freed here.
  if (auto r = ModelReader(model, limits, *mesh).read()) return refuse(name, label, *r, error);
  return mesh;
}

std::shared_ptr<Mesh> read_mesh_glb_file(const std::string& path, const std::string& name,
                                         std::string* error, const GltfLimits& limits) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return refuse(name, path, {"file", "no such file"}, error);
  // The size is asked for before the buffer is allocated, so an oversized file is neither loaded
  // nor given memory.
  if (size > limits.max_bytes)
    return refuse(name, path,
                  {"file", "larger than " + std::to_string(limits.max_bytes) + " bytes"}, error);
  std::vector<unsigned char> bytes(size);
  std::ifstream in(path, std::ios::binary);
  // Reading fewer bytes than asked for counts as a failure, which covers a file that shrank since
  // its size was taken. An empty file passes here and is refused by the header check.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
    return refuse(name, path, {"file", "cannot read the file"}, error);
  return read_mesh_glb_quietly(bytes.data(), bytes.size(), path, name, error, limits);
}

namespace {

// Writes to the log and to *error on failure only; after a success *error keeps whatever it held.
std::shared_ptr<Mesh> logged(std::shared_ptr<Mesh> mesh, const std::string& why,
                             std::string* error) {
  if (!mesh) log::error(why);
  if (!mesh && error) *error = why;
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> read_mesh_glb(const unsigned char* bytes, std::size_t size,
                                    const std::string& label, const std::string& name,
                                    std::string* error, const GltfLimits& limits) {
  std::string why;
  // why is passed by reference, so logged() sees the text the reader stored in it, whichever
  // argument is evaluated first.
  return logged(read_mesh_glb_quietly(bytes, size, label, name, &why, limits), why, error);
}

std::shared_ptr<Mesh> load_mesh_glb(const std::string& path, const std::string& name,
                                    std::string* error, const GltfLimits& limits) {
  std::string why;
  return logged(read_mesh_glb_file(path, name, &why, limits), why, error);
}

}  // namespace vx
