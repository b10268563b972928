/*
 * Moves a clock through authored tracks and applies them to their targets. Playing, jumping and
 * frames all end in one evaluation, which switches activation targets first and then places
 * transform targets. The evaluation depends only on the time and the end flag, so frames can be
 * shown in any order. The end flag closes the half-open activation spans at the final frame.
 */
#include "platform/animation/timeline.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace vx {

void ActivationTrack::describe(RecordBuilder<ActivationTrack>& b) {
  b.field(VX_MEMBER(target)).field(VX_MEMBER(start)).field(VX_MEMBER(end)).field(VX_MEMBER(period));
}

bool ActivationTrack::shows_at(float t, bool holding_end) const {
  const bool inside = t >= start && (t < end || (holding_end && t <= end));
  if (!inside || period <= 0) return inside;
  // A start of 1 and a period of 0.4 give 0.1 at t = 1.1, which shows, and 0.3 at t = 1.3, which
  // hides.
  return std::fmod(t - start, period) < period * 0.5f;
}

void TransformKey::describe(RecordBuilder<TransformKey>& b) {
  b.field(VX_MEMBER(time)).field(VX_MEMBER(position)).field(VX_MEMBER(euler));
}

void TransformTrack::describe(RecordBuilder<TransformTrack>& b) {
  b.field(VX_MEMBER(target)).field(VX_MEMBER(keys));
}

VX_DEFINE_CLASS(TimelinePlayer)
void TimelinePlayer::describe(ClassBuilder<TimelinePlayer>& b) {
  b.unique();
  b.field(VX_MEMBER(duration))
      .field(VX_MEMBER(play_on_create))
      .field(VX_MEMBER(activation_tracks))
      .field(VX_MEMBER(transform_tracks))
      .op(VX_MEMBER(play))
      .op(VX_MEMBER(stop));
}

namespace {

void sample(const TransformTrack& track, float t) {
  SceneObject* target = track.target.get();
  if (!target || track.keys.empty()) return;
  const auto& keys = track.keys;
  // The first key later than t; when several keys share a time, the last of them becomes the left
  // end of the span. The search relies on the ascending order.
  auto after =
      std::find_if(keys.begin(), keys.end(), [t](const TransformKey& k) { return k.time > t; });
  glm::vec3 position, euler;
  if (after == keys.begin() || after == keys.end()) {
    const TransformKey& k = after == keys.begin() ? keys.front() : keys.back();
    position = k.position;
    euler = k.euler;
  } else {
    const TransformKey& a = *(after - 1);
    const TransformKey& b = *after;
    const float u = (t - a.time) / (b.time - a.time);  // b.time > t >= a.time, so no zero span
    position = glm::mix(a.position, b.position, u);
    euler = glm::mix(a.euler, b.euler, u);
  }
  Transform& tr = target->transform();
  tr.set_local_position(position);
  tr.set_local_euler(euler);
}

}  // namespace

void TimelinePlayer::evaluate_at(float t, bool holding_end) const {
  for (const ActivationTrack& a : activation_tracks) {
    SceneObject* target = a.target.get();
    if (!target) continue;
    const bool inside = a.shows_at(t, holding_end);
    if (target->active_flag() != inside) target->set_active(inside);
  }
  for (const TransformTrack& track : transform_tracks) sample(track, t);
}

void TimelinePlayer::evaluate() const { evaluate_at(time_, time_ >= duration); }

void TimelinePlayer::set_time(float t) {
  // The inner max keeps the upper limit from falling below the lower one, which std::clamp does
  // not allow.
  time_ = std::clamp(t, 0.0f, std::max(duration, 0.0f));
  evaluate();
}

void TimelinePlayer::play() {
  if (playing_) return;
  if (time_ >= duration) time_ = 0;
  playing_ = true;
  // With no length there is nothing to advance, so the single end frame is shown and the player
  // stays stopped.
  if (duration <= 0) {
    playing_ = false;
    evaluate_at(0, true);
    return;
  }
  evaluate_at(time_, false);
}

void TimelinePlayer::stop() {
  playing_ = false;
  time_ = 0;
}

void TimelinePlayer::on_create() {
  if (play_on_create) play();
}

void TimelinePlayer::on_frame() {
  if (!playing_) return;
  time_ += GameTime::frame_time();
  if (time_ >= duration) {
    // A long frame can overshoot; pulling the time back to duration makes the held frame the same
    // at any frame rate.
    time_ = duration;
    playing_ = false;
    evaluate_at(time_, true);
    return;
  }
  evaluate_at(time_, false);
}

}  // namespace vx
