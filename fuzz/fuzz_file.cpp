/*
 * Gives fuzz targets a real path for their bytes and puts a loaded mesh to work. The first input
 * creates one folder for the process, and each later input overwrites the file of the same name
 * there. A returned path therefore holds its bytes only until the next call with that name.
 */
#include "fuzz_file.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/core/bvh.h"
#include "platform/core/log.h"
#include "platform/render/mesh.h"

namespace vx::fuzz {
namespace {

// Removed when the process ends normally; a crash leaves it for a look.
struct Folder {
  std::filesystem::path path;
  Folder() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    // The process id keeps fuzzers running side by side from overwriting each other's inputs.
    path = base / ("vx-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path, ec);
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

const std::filesystem::path& folder() {
  static const Folder f;
  return f.path;
}

}  // namespace

std::string input_file(const std::uint8_t* data, std::size_t size, std::string_view file_name) {
  const std::filesystem::path file = folder() / file_name;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  // The stream closes as the function returns, so the bytes are flushed before the caller opens
  // the path.
  return file.string();
}

void quiet_log() {
  static const bool done = [] {
    log::set_stderr(false);
    return true;
  }();
  (void)done;
}

void exercise_mesh(const Mesh& mesh) {
  (void)mesh.bounds();
  const auto& triangles = mesh.collision();
  if (!triangles) return;
  const Aabb box = triangles->local_bounds();
  // The added 0.001 keeps the direction from being zero: a box centred at (0, 0, -10) coincides
  // with the first origin, and normalizing a zero vector would give NaN.
  for (const glm::vec3 from : {glm::vec3(0, 0, -10), glm::vec3(3, 5, 7), box.center() - 1.0f})
    (void)triangles->cast_ray({from, glm::normalize(box.center() - from + 0.001f)}, glm::mat4(1),
                              100);
}

}  // namespace vx::fuzz
