#include "game/workshop/inspection/object_transform.h"

#include <glm/gtc/quaternion.hpp>

#include "game/workshop/device/electronics.h"
#include "game/workshop/level/level_scene_controller.h"
#include "game/workshop/walking/first_person_controller.h"
#include "platform/input/input.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "platform/scene/tween.h"

using namespace vx;

VX_DEFINE_CLASS(ObjectTransform)
void ObjectTransform::describe(ClassBuilder<ObjectTransform>& b) {
  b.field(VX_MEMBER(rotSpeed))
      .field(VX_MEMBER(FixedjoyStc), kRuntime)
      .field(VX_MEMBER(smooth))
      .field(VX_MEMBER(InitialRoattion))
      .op(VX_MEMBER(ResetRoation));
}

void ObjectTransform::on_create() {
  for (FirstPersonController* walker :
       object().world().find_components<FirstPersonController>(true))
    if (walker->joystick) {
      FixedjoyStc = walker->joystick;
      break;
    }
}

void ObjectTransform::on_frame() {
  const LevelSceneController& level = *LevelSceneController::instance;
  if (level.IsPreforming || !level.IsRotate || !level.begaindrag) return;
  const float a = Input::axis("Mouse X");
  const float b = Input::axis("Mouse Y");
  // The factor is the degrees-to-radians one, applied to an angle taken in degrees: a few
  // hundredths of a degree per unit of pointer movement, which rotSpeed makes up for. A drag
  // across turns the device about the world's up axis and one up or down tips it about the
  // world's right axis, its front following the pointer as if held: turned about the line of
  // sight instead, the device would only roll in front of the player.
  const float spin = a * rotSpeed * -0.017453292f;
  const float tilt = b * rotSpeed * 0.017453292f;
  Transform& t = transform();
  const glm::quat turn = glm::angleAxis(glm::radians(tilt), glm::vec3(1, 0, 0)) *
                         glm::angleAxis(glm::radians(spin), glm::vec3(0, 1, 0));
  t.set_rotation(glm::normalize(turn * t.rotation()));
}

void ObjectTransform::ResetRoation() {
  if (LevelSceneController::instance->IsPreforming) return;
  // A turn toward a part, running or about to start, would otherwise win over the reset.
  if (Electronics* device = component<Electronics>())
    device->stop_turning();
  else
    tween::kill_all(transform());
  tween::rotate(transform(), InitialRoattion, 1, RotateMode::Shortest);
}
