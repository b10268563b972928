#include "game/workshop/inspection/sand_box_camera_volume_controller.h"

#include <algorithm>
#include <cmath>

#include "game/workshop/level/level_scene_controller.h"
#include "platform/core/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "platform/ui/drag_area.h"

using namespace vx;

namespace {
constexpr float kAxisPerPixel = 0.1f;  // the pointer axes' scale (vx::Input::axis)
}  // namespace

vx::RunStatic<float> SandBoxCameraVolumeController::_timeScale{1};
vx::RunStatic<float> SandBoxCameraVolumeController::last_running_scale_{1};

VX_DEFINE_CLASS(SandBoxCameraVolumeController)
void SandBoxCameraVolumeController::describe(ClassBuilder<SandBoxCameraVolumeController>& b) {
  b.field(VX_MEMBER(InitialFov))
      .field(VX_MEMBER(rotationSpeed), kRuntime)
      .field(VX_MEMBER(MaxPanOffset))
      .field(VX_MEMBER(currentMoveSpeed))
      .field(VX_MEMBER(mainCam), kRuntime)
      .field(VX_MEMBER(Fov))
      .field(VX_MEMBER(Vcm), kRuntime)
      .field(VX_MEMBER(InitialCameraPos))
      .field(VX_MEMBER(MaxX))
      .field(VX_MEMBER(MinX))
      .field(VX_MEMBER(MinY))
      .field(VX_MEMBER(MaxY))
      .field(VX_MEMBER(TouchZoomSpeed), kRuntime)
      .field(VX_MEMBER(MouseZoomSpeed), kRuntime)
      .field(VX_MEMBER(orthographicZoomMinBound), kRuntime)
      .field(VX_MEMBER(orthographicZoomMaxBound), kRuntime)
      .field(VX_MEMBER(prespectiveZoomMinBound))
      .field(VX_MEMBER(prespectiveZoomMaxBound))
      .field(VX_MEMBER(panFingerId), kRuntime)
      .field(VX_MEMBER(isZooming), kRuntime)
      .field(VX_MEMBER(rb), kRuntime)
      .field(VX_MEMBER(movePos), kRuntime)
      .static_field(VX_MEMBER(_timeScale))
      .op(VX_MEMBER(BegainDrag))
      .op(VX_MEMBER(EndDrag))
      .op(VX_MEMBER(OnEventDragorTouch))
      .op(VX_MEMBER(setCameraToPrespectiveMode))
      .op(VX_MEMBER(setCameraToOrthographicMode));
}

void SandBoxCameraVolumeController::on_create() {
  mainCam = Camera::main_camera();
  Vcm = component<VirtualCamera>();
  rb = component<RigidBody>();
  InitialFov = mainCam->field_of_view;
  initialPosition = transform().position();
  initialRotation = transform().rotation();
  initialCameraFOV = mainCam->orthographic_size;
  initialScale = transform().local_scale();
}

void SandBoxCameraVolumeController::on_frame() {
  if (!LevelSceneController::instance->begaindrag) {
    Zoom(Input::axis("Mouse ScrollWheel"), MouseZoomSpeed);
    return;
  }
  if (!LevelSceneController::instance->IsRotate) pan();
  touch_input();
}

void SandBoxCameraVolumeController::OnEventDragorTouch() { touch_input(); }

void SandBoxCameraVolumeController::touch_input() {
  switch (Input::touch_count()) {
    case 2:
      pinchZoom();
      break;
    case 1:
      if (!isZooming) touchPhaseAction(Input::touch(0));
      break;
    default:
      isZooming = false;
  }
}

void SandBoxCameraVolumeController::BegainDrag() {
  LevelSceneController::instance->begaindrag = true;
  // The touch area starts a drag only once the pointer has left the press by its threshold; the
  // whole way from the press is panned in the frame the drag begins, so that a short drag moves
  // the view as far as it moved the pointer. That frame's own pointer movement is not read: it
  // may hold the jump of a pointer pressed somewhere else than where it was last seen.
  const PointerEvent& e = DragArea::current_event(engine());
  begin_move_ = (e.position - e.press_position) * kAxisPerPixel;
  has_begin_move_ = true;
}

void SandBoxCameraVolumeController::EndDrag() {
  LevelSceneController::instance->begaindrag = false;
  has_begin_move_ = false;
  isZooming = false;
}

void SandBoxCameraVolumeController::touchPhaseAction(const Touch& touch) {
  if (!Input::pointer_over_interface(touch.finger_id) && touch.phase == TouchPhase::Moved &&
      !LevelSceneController::instance->IsRotate)
    pan();
}

void SandBoxCameraVolumeController::pan() {
  // A moving finger reaches the pan through the touch path as well as the frame's own: followed
  // at once rather than eased, a second pan would double the frame's movement.
  const std::uint64_t frame = GameTime::frame_number();
  if (frame == panned_frame_) return;
  panned_frame_ = frame;
  horizontal = has_begin_move_ ? begin_move_.x : Input::axis("Mouse X");
  vertical = has_begin_move_ ? begin_move_.y : Input::axis("Mouse Y");
  has_begin_move_ = false;
  Transform& t = transform();
  const float k = currentMoveSpeed * Vcm->field_of_view / 100;
  const glm::vec3 up = t.up();
  const glm::vec3 offset = (2.0f * up * vertical + 2.0f * t.right() * horizontal) * k;
  const glm::vec3 p = t.position();
  // min and max rather than a clamp: bounds authored the wrong way round give a bound, not a fault.
  movePos = {std::min(std::max(p.x + offset.x, MinX), MaxX), p.y,
             std::min(std::max(p.z + offset.z, MinY), MaxY)};
  // Up the screen is up the view: the camera keeps to the plane across its line of sight, so a
  // drag up raises it as far as it goes forward and the device stays as near. A level camera
  // has no forward part in its up to go by, and keeps its height.
  if (std::abs(up.z) > 1e-3f) movePos.y = p.y + (movePos.z - p.z) * up.y / up.z;
  // The view follows the drag at once: eased, a pan would go as far as the drag was slow.
  t.set_position(movePos);
}

void SandBoxCameraVolumeController::pinchZoom() {
  const Touch a = Input::touch(0);
  const Touch b = Input::touch(1);
  const float previous = glm::distance(a.position - a.delta, b.position - b.delta);
  const float current = glm::distance(a.position, b.position);
  isZooming = true;
  Zoom(previous - current, TouchZoomSpeed);
}

void SandBoxCameraVolumeController::Zoom(float deltaMagnitudeDiff, float speed) {
  float& fov = Vcm->field_of_view;
  fov += deltaMagnitudeDiff * speed;
  const bool ortho = mainCam->orthographic;
  const float low = ortho ? orthographicZoomMinBound : prespectiveZoomMinBound;
  const float high = ortho ? orthographicZoomMaxBound : prespectiveZoomMaxBound;
  fov = std::min(std::max(fov, low), high);
}

void SandBoxCameraVolumeController::setCameraToPrespectiveMode() { mainCam->orthographic = false; }

void SandBoxCameraVolumeController::setCameraToOrthographicMode() { mainCam->orthographic = true; }

void SandBoxCameraVolumeController::set_timeScale(float value) {
  const float scale = std::abs(value);
  if (!std::isfinite(scale)) {
    log::warning("inspection camera time scale left at " + std::to_string(_timeScale));
    return;
  }
  _timeScale = scale;
  if (scale == 0) {
    log::warning("inspection camera time scale 0: its body is left as it is");
    return;
  }
  const float ratio = scale / last_running_scale_;
  last_running_scale_ = scale;
  for (auto* c : Engine::current().world().find_components<SandBoxCameraVolumeController>())
    c->rescale_body(ratio);
}

void SandBoxCameraVolumeController::rescale_body(float ratio) {
  RigidBody& body = *rb;
  body.mass /= ratio;
  body.velocity *= ratio;
  body.angular_velocity *= ratio;
}
