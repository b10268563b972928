#include "platform/animation/tween_component.h"

#include "platform/core/class_info.h"
#include "platform/scene/scene_object.h"
#include "platform/core/log.h"
#include "platform/scene/transform.h"

namespace vx {

std::vector<std::pair<std::string, int>> enum_values(TweenAnimation) {
  static const char* const names[] = {"Move",   "LocalMove", "Rotate", "Scale",
                                      "ScaleY", "Fade",      "Fill"};
  std::vector<std::pair<std::string, int>> out;
  for (int i = 0; i < static_cast<int>(std::size(names)); ++i) out.emplace_back(names[i], i);
  return out;
}

VX_DEFINE_CLASS(TweenComponent)
void TweenComponent::describe(ClassBuilder<TweenComponent>& b) {
  b.field("kind", &TweenComponent::kind)
      .field("end_vector", &TweenComponent::end_vector)
      .field("end_value", &TweenComponent::end_value)
      .field("duration", &TweenComponent::duration)
      .field("delay", &TweenComponent::delay)
      .field("ease", &TweenComponent::ease)
      .field("loops", &TweenComponent::loops)
      .field("loop_mode", &TweenComponent::loop_mode)
      .field("rotate_mode", &TweenComponent::rotate_mode)
      .field("play_on_start", &TweenComponent::play_on_start)
      .field("restart_on_enable", &TweenComponent::restart_on_enable)
      .field("playing", &TweenComponent::playing_, kRuntime)
      .op("play", &TweenComponent::play)
      .op("pause", &TweenComponent::pause)
      .op("restart", &TweenComponent::restart)
      .op("rewind", &TweenComponent::rewind);
}

void register_tween_classes() { ClassRegistry::add(TweenComponent::class_desc()); }

namespace {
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
        log::error("TweenComponent on " + name() + ": no component with " +
                   (fade ? "an alpha" : "a fill amount") + " to tween");
        return {};
      }
      return fade ? tween::fade(*c, end_value, duration)
                  : tween::fill(*c, end_value, duration);
    }
  }
  return {};
}

void TweenComponent::create() {
  created_ = true;
  tween_ = make().set_ease(ease).set_delay(delay).set_loops(loops, loop_mode).set_kill_on_complete(false);
  tween_.pause();
}

void TweenComponent::on_start() {
  if (!created_) {
    create();
    if (play_on_start) tween_.play();
  }
  playing_ = playing();
}

void TweenComponent::on_enable() {
  // The first showing is Start's; later ones restart the tween that Start made.
  if (restart_on_enable && created_) restart();
}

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
  tween_.rewind();
  playing_ = false;
}

}  // namespace vx
