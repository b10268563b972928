#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/ref.h"
#include "platform/scene/tween.h"

namespace vx {

class Clock;
class Transform;

// Runs every tween once per frame in game time (the engine calls update just before the tween
// phase). Records are pooled and reused, so a frame of running tweens allocates nothing. A tween
// made during a frame first advances in the next one. Callbacks may make or kill tweens freely.
class TweenManager {
 public:
  enum class Kind { Move, LocalMove, Rotate, Scale, ScaleY, Float };

  explicit TweenManager(const Clock& clock);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  Tween add_transform(Kind kind, Transform& target, const glm::vec3& to, float duration,
                      RotateMode mode = RotateMode::Shortest);
  Tween add_float(Ref<Object> owner, std::function<float()> get, std::function<void(float)> set,
                  float to, float duration);

  void update();
  void kill_all(Object& target, bool complete = false);
  void clear();
  // Tweens alive (playing, paused or waiting), for tests and the scenario runner.
  std::size_t active_count() const;

 private:
  friend class Tween;
  enum class State { Free, Running, Complete, Dead };
  struct Record;

  Record* find(const Tween& handle);
  const Record* find(const Tween& handle) const;
  Record& record(std::uint32_t index) const;
  Record& allocate(Kind kind, Ref<Object> target, float duration);
  Tween handle(const Record& r) const;
  bool advance_move(Record& r, double dt);
  void advance(Record& r, double dt);
  bool begin(Record& r);
  void apply(Record& r, float eased);
  void set_value(Record& r, const glm::vec3& v);
  void set_end(Record& r, bool at_start);
  void finish(Record& r);
  void complete_now(Record& r);
  void kill(Record& r);
  void rewind(Record& r, bool play);
  bool target_alive(const Record& r) const;
  void recycle();

  static constexpr unsigned kChunkBits = 8;
  static constexpr std::uint32_t kMask = (1u << kChunkBits) - 1;

  const Clock& clock_;
  std::uint32_t serial_;
  double last_time_ = 0;
  std::vector<std::unique_ptr<Record[]>> chunks_;  // stable addresses while callbacks add tweens
  std::uint32_t size_ = 0;
  std::vector<std::uint32_t> live_;  // in creation order
  std::vector<std::uint32_t> free_;
  int depth_ = 0;
  bool has_dead_ = false;
};

}  // namespace vx
