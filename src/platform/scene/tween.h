#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/enum_names.h"
#include "platform/core/ref.h"
#include "platform/scene/ease.h"

namespace vx {

class Component;
class Transform;
class TweenManager;

enum class LoopMode { Restart, BackAndForth };
VX_ENUM_NAMES(LoopMode, {LoopMode::Restart, "Restart"}, {LoopMode::BackAndForth, "BackAndForth"})

// Shortest takes the shortest way to the target rotation; Unwrapped runs each Euler angle from
// its current value to the given one without wrapping, so 0 -> 720 turns twice.
enum class RotateMode { Shortest, Unwrapped };
VX_ENUM_NAMES(RotateMode, {RotateMode::Shortest, "Shortest"}, {RotateMode::Unwrapped, "Unwrapped"})

// Interface elements whose alpha or fill amount a tween can drive (images implement these).
class AlphaTarget {
 public:
  virtual ~AlphaTarget() = default;
  virtual float tween_alpha() const = 0;
  virtual void set_tween_alpha(float alpha) = 0;
};

class FillTarget {
 public:
  virtual ~FillTarget() = default;
  virtual float tween_fill() const = 0;
  virtual void set_tween_fill(float fill) = 0;
};

// A handle to a tween of the running engine's TweenManager. It reads as inactive once the tween
// is killed, has completed (unless it is kept on completion) or its target is destroyed; every call
// on an inactive handle does nothing. Setters return the handle so they chain.
class Tween {
 public:
  Tween() = default;

  Tween set_ease(Ease ease) const;
  Tween set_delay(float seconds) const;
  // count whole runs (2 = there and back for BackAndForth); -1 loops forever.
  Tween set_loops(int count, LoopMode type = LoopMode::Restart) const;
  Tween on_complete(std::function<void()> callback) const;
  // Off: a completed tween stays at its end, can be restarted, and lives until killed.
  Tween set_kill_on_complete(bool kill) const;

  // complete: jump to the end value and run the completion callback first.
  void kill(bool complete = false) const;
  void pause() const;
  void play() const;
  // Back to the start value and the beginning of the delay; restart plays, rewind pauses.
  void restart() const;
  void rewind() const;

  bool is_active() const;
  bool is_playing() const;

 private:
  friend class TweenManager;
  Tween(std::uint32_t manager, std::uint32_t index, std::uint32_t generation)
      : manager_(manager), index_(index), generation_(generation) {}
  TweenManager* manager() const;

  std::uint32_t manager_ = 0;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

// Builders on the running engine's tweens. The start value is read when the tween starts, after
// its delay; the default ease is OutQuad.
namespace tween {

Tween move(Transform& target, const glm::vec3& to, float duration);  // world position
Tween local_move(Transform& target, const glm::vec3& to, float duration);
Tween rotate(Transform& target, const glm::vec3& euler_to, float duration,
             RotateMode mode = RotateMode::Shortest);                 // world rotation
Tween scale(Transform& target, const glm::vec3& to, float duration);  // local scale
Tween scale_y(Transform& target, float to, float duration);
// Any float; the tween dies with owner.
Tween to(Ref<Object> owner, std::function<float()> get, std::function<void(float)> set, float to,
         float duration);
// c must implement AlphaTarget / FillTarget; otherwise an error line and an inactive handle.
Tween fade(Component& c, float to, float duration);
Tween fill(Component& c, float to, float duration);

// Kills the tweens of target (for a scene object, also those of its transform and components).
void kill_all(Object& target, bool complete = false);

}  // namespace tween

}  // namespace vx
