/*
 * Hands out transform cores, reusing the last one returned before taking a fresh chunk slot.
 */
#include "platform/scene/transform_pool.h"

namespace vx {

TransformCore* TransformPool::take() {
  if (!free_.empty()) {
    TransformCore* core = free_.back();
    free_.pop_back();
    *core = TransformCore{};
    return core;
  }
  // The count starts at kChunkSize, so the first fresh take allocates a chunk.
  if (used_in_last_ == kChunkSize) {
    chunks_.push_back(std::make_unique<Chunk>());
    used_in_last_ = 0;
  }
  return &chunks_.back()->cores[used_in_last_++];
}

void TransformPool::give_back(TransformCore* core) { free_.push_back(core); }

}  // namespace vx
