#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/class_info.h"
#include "platform/core/enum_names.h"
#include "platform/scene/component.h"
#include "platform/scene/ease.h"
#include "platform/scene/tween.h"

namespace vx {

enum class TweenAnimation { Move, LocalMove, Rotate, Scale, ScaleY, Fade, Fill };
VX_ENUM_NAMES(TweenAnimation, {TweenAnimation::Move, "Move"},
              {TweenAnimation::LocalMove, "LocalMove"}, {TweenAnimation::Rotate, "Rotate"},
              {TweenAnimation::Scale, "Scale"}, {TweenAnimation::ScaleY, "ScaleY"},
              {TweenAnimation::Fade, "Fade"}, {TweenAnimation::Fill, "Fill"})

// A tween set up in a scene on its own object (Fade / Fill: the first component of the object
// that implements AlphaTarget / FillTarget). The tween is made at on_start and kept after it
// completes, so Restart and Rewind work on a finished tween; it dies with the object.
class TweenComponent : public Component {
  VX_CLASS(TweenComponent, Component)

 public:
  TweenAnimation kind = TweenAnimation::Move;
  glm::vec3 end_vector{0.0f};  // Move, LocalMove, Rotate (Euler degrees), Scale
  float end_value = 0;         // ScaleY, Fade, Fill
  float duration = 1;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1 loops forever
  LoopMode loop_mode = LoopMode::Restart;
  RotateMode rotate_mode = RotateMode::Shortest;
  bool play_on_start = true;
  // Plays again from the start each time the object is shown again (an overlay that fades).
  bool restart_on_enable = false;

  void on_start() override;
  void on_enable() override;
  void on_late_frame() override;
  void on_destroy() override;

  // Plays; the first play starts the tween; a completed tween stays complete.
  void play();
  void pause();
  // From the start value and the beginning of the delay, playing.
  void restart();
  // Back to the start value, paused.
  void rewind();
  bool playing() const { return tween_.is_playing(); }
  const Tween& tween() const { return tween_; }

 private:
  void create();
  Tween make() const;

  Tween tween_;
  bool created_ = false;
  // Mirrors playing() for scripts reading fields; refreshed by the operations and after the
  // tween phase of every frame.
  bool playing_ = false;
};

}  // namespace vx
