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
  b.field("animationType", &TweenComponent::animationType)
      .field("endValueV3", &TweenComponent::endValueV3)
      .field("endValueFloat", &TweenComponent::endValueFloat)
      .field("duration", &TweenComponent::duration)
      .field("delay", &TweenComponent::delay)
      .field("ease", &TweenComponent::ease)
      .field("loops", &TweenComponent::loops)
      .field("loopType", &TweenComponent::loopType)
      .field("rotateMode", &TweenComponent::rotateMode)
      .field("autoPlay", &TweenComponent::autoPlay)
      .field("restartOnEnable", &TweenComponent::restartOnEnable)
      .field("isPlaying", &TweenComponent::playing_, kRuntime)
      .op("Play", &TweenComponent::Play)
      .op("Pause", &TweenComponent::Pause)
      .op("Restart", &TweenComponent::Restart)
      .op("Rewind", &TweenComponent::Rewind);
}

void register_tween_classes() { ClassRegistry::add(TweenComponent::static_class()); }

namespace {
template <class Target>
Component* first_implementing(const GameObject& o) {
  for (const auto& c : o.components())
    if (dynamic_cast<Target*>(c.get()) && !c->is_destroying()) return c.get();
  return nullptr;
}
}  // namespace

Tween TweenComponent::make() const {
  Transform& t = transform();
  switch (animationType) {
    case TweenAnimation::Move:
      return tween::move(t, endValueV3, duration);
    case TweenAnimation::LocalMove:
      return tween::local_move(t, endValueV3, duration);
    case TweenAnimation::Rotate:
      return tween::rotate(t, endValueV3, duration, rotateMode);
    case TweenAnimation::Scale:
      return tween::scale(t, endValueV3, duration);
    case TweenAnimation::ScaleY:
      return tween::scale_y(t, endValueFloat, duration);
    case TweenAnimation::Fade:
    case TweenAnimation::Fill: {
      const bool fade = animationType == TweenAnimation::Fade;
      Component* c = fade ? first_implementing<AlphaTarget>(game_object())
                          : first_implementing<FillTarget>(game_object());
      if (!c) {
        log::error("TweenComponent on " + name() + ": no component with " +
                   (fade ? "an alpha" : "a fill amount") + " to tween");
        return {};
      }
      return fade ? tween::fade(*c, endValueFloat, duration)
                  : tween::fill(*c, endValueFloat, duration);
    }
  }
  return {};
}

void TweenComponent::create() {
  created_ = true;
  tween_ = make().set_ease(ease).set_delay(delay).set_loops(loops, loopType).set_auto_kill(false);
  tween_.pause();
}

void TweenComponent::Start() {
  if (!created_) {
    create();
    if (autoPlay) tween_.play();
  }
  playing_ = isPlaying();
}

void TweenComponent::OnEnable() {
  // The first showing is Start's; later ones restart the tween that Start made.
  if (restartOnEnable && created_) Restart();
}

void TweenComponent::LateUpdate() { playing_ = isPlaying(); }

void TweenComponent::OnDestroy() { tween_.kill(); }

void TweenComponent::Play() {
  if (!created_) create();
  tween_.play();
  playing_ = isPlaying();
}

void TweenComponent::Pause() {
  tween_.pause();
  playing_ = false;
}

void TweenComponent::Restart() {
  if (!created_) create();
  tween_.restart();
  playing_ = isPlaying();
}

void TweenComponent::Rewind() {
  tween_.rewind();
  playing_ = false;
}

}  // namespace vx
