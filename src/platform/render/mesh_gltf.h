#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/render/mesh.h"

namespace vx {

// The bounds of a model read from content: a hostile file is refused by its size and by what its
// header and JSON claim before any vertex memory is taken.
struct GltfLimits {
  std::size_t max_bytes = 16u << 20;
  std::size_t max_json_bytes = 1u << 20;
  std::size_t max_vertices = 1u << 20;
  std::size_t max_indices = 3u << 20;
  std::size_t max_nodes = 4096;  // nodes walked, counting a node reached twice twice
};

// Reads a binary glTF 2.0 model (.glb) as one mesh: every triangle list of the default scene
// (or the first), placed by its nodes' transforms, in the game's left-handed space (z and the
// texture's v mirrored). Positions, normals (computed when absent) and the first texture
// coordinates are read, as floats or the integer forms KHR_mesh_quantization allows; materials,
// pictures, skins and animations are left to the game's own files. Nothing outside the file is
// read. Null when it cannot be read; the reason, naming the glTF object and field, is logged and
// stored in *error.
std::shared_ptr<Mesh> load_mesh_glb(const std::string& path, const std::string& name,
                                    std::string* error = nullptr, const GltfLimits& limits = {});
// The same without the error line: safe on any thread (models are read on several at once).
std::shared_ptr<Mesh> read_mesh_glb_file(const std::string& path, const std::string& name,
                                         std::string* error = nullptr,
                                         const GltfLimits& limits = {});
// The same from bytes in memory (`label` names them in errors).
std::shared_ptr<Mesh> read_mesh_glb(const unsigned char* bytes, std::size_t size,
                                    const std::string& label, const std::string& name,
                                    std::string* error = nullptr, const GltfLimits& limits = {});
std::shared_ptr<Mesh> read_mesh_glb_quietly(const unsigned char* bytes, std::size_t size,
                                            const std::string& label, const std::string& name,
                                            std::string* error = nullptr,
                                            const GltfLimits& limits = {});

}  // namespace vx
