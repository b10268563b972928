/*
 * Builds tweens on the running engine by passing a target, an end value and a duration to its
 * TweenManager. The transform builders go through add_transform; fade and fill look up an
 * interface on the component and go through to, which ends in add_float. Unusable arguments are
 * logged and answered with an inactive handle, so callers can chain setters on the result
 * regardless.
 */
#include "platform/scene/tween.h"

#include "platform/core/log.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "platform/scene/tween_manager.h"

namespace vx {

namespace tween {
namespace {

using Kind = TweenManager::Kind;

// Looked up on every call, so no reference to a manager outlives its engine here.
TweenManager& tweens() { return Engine::current().tweens(); }

}  // namespace

Tween move(Transform& target, const glm::vec3& to, float duration) {
  return tweens().add_transform(Kind::Move, target, to, duration);
}

Tween local_move(Transform& target, const glm::vec3& to, float duration) {
  return tweens().add_transform(Kind::LocalMove, target, to, duration);
}

Tween rotate(Transform& target, const glm::vec3& euler_to, float duration, RotateMode mode) {
  return tweens().add_transform(Kind::Rotate, target, euler_to, duration, mode);
}

Tween scale(Transform& target, const glm::vec3& to, float duration) {
  return tweens().add_transform(Kind::Scale, target, to, duration);
}

// The end value travels in x, where the manager's ScaleY cases read it.
Tween scale_y(Transform& target, float to, float duration) {
  return tweens().add_transform(Kind::ScaleY, target, glm::vec3(to, 0, 0), duration);
}

Tween to(Ref<Object> owner, std::function<float()> get, std::function<void(float)> set, float end,
         float duration) {
  if (!owner || !get || !set) {
    log::error("tween: no owner, getter or setter given; nothing to tween");
    return {};
  }
  return tweens().add_float(owner, std::move(get), std::move(set), end, duration);
}

Tween fade(Component& c, float end, float duration) {
  // A cross-cast: AlphaTarget is unrelated to Component, so it succeeds only if the object's
  // actual class derives from both.
  auto* target = dynamic_cast<AlphaTarget*>(&c);
  if (!target) {
    log::error("tween: " + c.class_info().name + " on " + c.name() + " has no alpha to fade");
    return {};
  }
  // The raw pointer is safe: the tween dies with c before it would call through it.
  return to(
      Ref<Object>(&c), [target] { return target->tween_alpha(); },
      [target](float v) { target->set_tween_alpha(v); }, end, duration);
}

Tween fill(Component& c, float end, float duration) {
  auto* target = dynamic_cast<FillTarget*>(&c);
  if (!target) {
    log::error("tween: " + c.class_info().name + " on " + c.name() + " has no fill amount");
    return {};
  }
  // The Ref tracks the component, the lambdas its FillTarget side; both belong to the same object
  // and end together.
  return to(
      Ref<Object>(&c), [target] { return target->tween_fill(); },
      [target](float v) { target->set_tween_fill(v); }, end, duration);
}

void kill_all(Object& target, bool complete) { tweens().kill_all(target, complete); }

}  // namespace tween
}  // namespace vx
