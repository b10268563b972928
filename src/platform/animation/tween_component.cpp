/*
 * Builds one tween from authored fields and passes play, pause, restart and rewind on to it. The
 * tween is made once, by on_start or by an earlier play or restart, and the creation flag keeps it
 * from being built twice. A copy of the playing state is kept for field readers, renewed after
 * each operation and late in the frame.
 */
#include "platform/animation/tween_component.h"

#include "platform/core/class_info.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace vx {

VX_DEFINE_CLASS(TweenComponent)
void TweenComponent::describe(ClassBuilder<TweenComponent>& b) {
  b.field(VX_MEMBER(kind))
      .field(VX_MEMBER(end_vector))
      .field(VX_MEMBER(end_value))
      .field(VX_MEMBER(duration))
      .field(VX_MEMBER(delay))
      .field(VX_MEMBER(ease))
      .field(VX_MEMBER(loops))
      .field(VX_MEMBER(loop_mode))
      .field(VX_MEMBER(rotate_mode))
      .field(VX_MEMBER(play_on_start))
      .field(VX_MEMBER(restart_on_enable))
      .field("playing", &TweenComponent::playing_, kRuntime)
      .op(VX_MEMBER(play))
      .op(VX_MEMBER(pause))
      .op(VX_MEMBER(restart))
      .op(VX_MEMBER(rewind));
}

namespace {
// Returns the component itself, as the tween functions are handed a Component, and passes over
// those already being destroyed.
template <class Target>
Component* first_implementing(const SceneObject& o) {
  for (const auto& c : o.components())
    if (dynamic_cast<Target*>(c.get()) && !c->is_destroying()) return c.get();
  return nullptr;
}
}  // namespace

Tween TweenComponent::make() const {
  Transform& t = transform();
  switch (kind) {
    case TweenAnimation::Move:
      return tween::move(t, end_vector, duration);
    case TweenAnimation::LocalMove:
      return tween::local_move(t, end_vector, duration);
    case TweenAnimation::Rotate:
      return tween::rotate(t, end_vector, duration, rotate_mode);
    case TweenAnimation::Scale:
      return tween::scale(t, end_vector, duration);
    case TweenAnimation::ScaleY:
      return tween::scale_y(t, end_value, duration);
    case TweenAnimation::Fade:
    case TweenAnimation::Fill: {
      const bool fade = kind == TweenAnimation::Fade;
      Component* c = fade ? first_implementing<AlphaTarget>(object())
                          : first_implementing<FillTarget>(object());
      if (!c) {
        // The empty tween returned here still counts as created, so the error is logged once and
        // not at each play.
        log::error("TweenComponent on " + name() + ": no component with " +
                   (fade ? "an alpha" : "a fill amount") + " to tween");
        return {};
      }
      return fade ? tween::fade(*c, end_value, duration) : tween::fill(*c, end_value, duration);
    }
  }
  return {};
}

void TweenComponent::create() {
  created_ = true;
  tween_ = make()
               .set_ease(ease)
               .set_delay(delay)
               .set_loops(loops, loop_mode)
               .set_kill_on_complete(false);
  // Starts out paused, so that the caller decides whether it plays.
  tween_.pause();
}

void TweenComponent::on_start() {
  // A play or restart from elsewhere may have come first; then the tween keeps its state and
  // play_on_start has no effect.
  if (!created_) {
    create();
    if (play_on_start) tween_.play();
  }
  playing_ = playing();
}

void TweenComponent::on_enable() {
  // The first showing is on_start's; later ones restart the tween that on_start made.
  if (restart_on_enable && created_) restart();
}

// A tween can finish without any call here, so the copy is read again each frame.
void TweenComponent::on_late_frame() { playing_ = playing(); }

void TweenComponent::on_destroy() { tween_.kill(); }

void TweenComponent::play() {
  if (!created_) create();
  tween_.play();
  playing_ = playing();
}

void TweenComponent::pause() {
  tween_.pause();
  playing_ = false;
}

void TweenComponent::restart() {
  if (!created_) create();
  tween_.restart();
  playing_ = playing();
}

void TweenComponent::rewind() {
  // Does not create a tween, unlike play and restart.
  tween_.rewind();
  playing_ = false;
}

}  // namespace vx
