#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vx {

class Transform;
struct MoveList;

// What a frame touches when an object moves, in two cache lines: the first holds the local pose,
// the flags and the links a change follows, the second the world matrix.
struct alignas(64) TransformCore {
  glm::vec3 local_position{0.0f};
  bool dirty : 1 = true;
  // Dirty, but only the translation column of world is out of date.
  bool position_only : 1 = false;
  bool inverse_stale : 1 = true;
  // A followed transform that is dirty is marked (see Transform::mark_dirty), so a change that
  // stops at a dirty descendant has nothing left to tell; only a root that just moved may be
  // dirty and unmarked (Transform::take_move_mark), and its next change marks it.
  bool move_marked : 1 = false;
  bool linear_moved : 1 = false;
  bool has_children : 1 = false;
  glm::quat local_rotation{1, 0, 0, 0};
  glm::vec3 local_scale{1.0f};
  std::uint32_t move_id = 0;
  Transform* parent = nullptr;
  MoveList* move_list = nullptr;
  glm::mat4 world{1.0f};
};
static_assert(sizeof(TransformCore) == 128, "two cache lines");

// The cores of one world's transforms, side by side in the order their objects were made, so that
// a pass over the objects walks memory forward. A core keeps its place for its transform's life.
class TransformPool {
 public:
  TransformPool() = default;
  TransformPool(const TransformPool&) = delete;
  TransformPool& operator=(const TransformPool&) = delete;

  TransformCore* take();
  void give_back(TransformCore* core);

 private:
  static constexpr std::size_t kChunkSize = 256;
  struct Chunk {
    TransformCore cores[kChunkSize];
  };
  std::vector<std::unique_ptr<Chunk>> chunks_;
  std::size_t used_in_last_ = kChunkSize;
  std::vector<TransformCore*> free_;
};

}  // namespace vx
