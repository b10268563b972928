#pragma once

// The readers of content files take a path, as the asset library hands them one: each input is
// written to a file of this process (in memory where /dev/shm exists) and read from there.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vx::fuzz {

// The path of the file now holding the bytes; `file_name` is its last part ("settings.json").
std::string input_file(const std::uint8_t* data, std::size_t size, std::string_view file_name);

// Headless, quiet: readers log every refusal, which would drown the fuzzer's own output.
void quiet_log();

}  // namespace vx::fuzz

namespace vx {
class Mesh;
}

namespace vx::fuzz {

// What the game does with a model it loaded: its bounds, and rays at the triangles a mesh
// collider casts against.
void exercise_mesh(const Mesh& mesh);

}  // namespace vx::fuzz
