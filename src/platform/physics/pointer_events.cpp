#include "platform/physics/pointer_events.h"

#include <vector>

#include "platform/core/fault.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/guarded_call.h"

namespace vx {
namespace {

// Like trigger messages, pointer messages reach every component of an active object, enabled or
// not.
void send(SceneObject& o, void (Component::*fn)(), const char* what) {
  if (!o.active_in_tree()) return;
  std::vector<Ref<Component>> targets;
  for (const auto& c : o.components())
    if (!c->is_destroying()) targets.emplace_back(c.get());
  for (auto& ref : targets)
    if (Component* c = ref.get()) guarded_call(*c, what, [&] { (c->*fn)(); });
}

}  // namespace

void PointerEvents::on_phase(Phase phase) {
  if (phase != Phase::Pointer) return;
  const InputState* input = InputState::current();
  if (!input) return;
  // Callbacks may push input; the list is only rebuilt at the next input phase, but copy anyway.
  const std::vector<PointerTransition> transitions = input->pointer_transitions();
  for (const PointerTransition& t : transitions) {
    if (!t.down)
      release();
    else if (t.taken_by_interface)
      pressed_.reset();
    else
      press(t.position);
  }
}

void PointerEvents::press(glm::vec2 position) {
  pressed_.reset();
  const Camera* camera = Camera::main_camera();
  if (!camera) return;
  RayHit hit;
  if (!Physics::cast_ray(camera->screen_ray(position), camera->far_plane, hit)) return;
  pressed_ = Ref<SceneObject>(hit.object);
  send(*hit.object, &Component::on_pointer_down, "on_pointer_down");
}

void PointerEvents::release() {
  SceneObject* o = pressed_.get();
  pressed_.reset();
  if (o) send(*o, &Component::on_pointer_up, "on_pointer_up");
}

}  // namespace vx
