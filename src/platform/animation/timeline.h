#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref_type.h"
#include "platform/scene/component.h"

namespace vx {

class SceneObject;

// While the timeline plays, the target is active inside [start, end) and inactive outside. With
// a period above 0 it blinks inside: on for the first half of each period, counted from start.
struct ActivationTrack {
  VX_RECORD(ActivationTrack);

  Ref<SceneObject> target;
  float start = 0;
  float end = 0;
  float period = 0;

  bool shows_at(float t, bool holding_end) const;
};

struct TransformKey {
  VX_RECORD(TransformKey);

  float time = 0;
  glm::vec3 position{0.0f};  // local
  glm::vec3 euler{0.0f};     // local, degrees
};

// Keys in ascending time. Between two keys position and angles are interpolated linearly (angles
// as authored, so 350 → 10 turns the long way); before the first and after the last the end key
// holds.
struct TransformTrack {
  VX_RECORD(TransformTrack);

  Ref<SceneObject> target;
  std::vector<TransformKey> keys;
};

// Plays authored tracks in game time. It evaluates every frame while playing; at duration it
// stops and holds that last frame (there an activation whose end is at or past the duration
// counts as inside).
class TimelinePlayer : public Component {
  VX_CLASS(TimelinePlayer, Component)

 public:
  float duration = 0;
  bool play_on_create = true;
  std::vector<ActivationTrack> activation_tracks;
  std::vector<TransformTrack> transform_tracks;

  // From the start when stopped or finished, else from where it is; evaluates at once.
  void play();
  // Targets keep their state; the next play starts from the beginning.
  void stop();
  bool is_playing() const { return playing_; }
  float time() const { return time_; }
  // Jumps to t (clamped to [0, duration]) and shows that frame.
  void set_time(float t);
  void evaluate() const;

  void on_create() override;
  void on_frame() override;

 private:
  void evaluate_at(float t, bool holding_end) const;

  float time_ = 0;
  bool playing_ = false;
};

}  // namespace vx
