#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/component.h"
#include "platform/scene/run_static.h"

// The inspection camera at the repair table: a drag pans it in move mode within the authored
// bounds, a pinch or the wheel zooms its lens, and the touch area's drag start and end mark a drag
// for the whole level.
class SandBoxCameraVolumeController : public vx::Component {
  VX_CLASS(SandBoxCameraVolumeController, vx::Component)

 public:
  float InitialFov = 0;
  float MaxPanOffset = 10;
  float currentMoveSpeed = 10;
  vx::Ref<vx::Camera> mainCam;
  float Fov = 0;
  vx::Ref<vx::VirtualCamera> Vcm;
  glm::vec3 InitialCameraPos{0.0f};
  float MaxX = 0;
  float MinX = 0;
  float MinY = 0;  // bounds world z, as MaxY does
  float MaxY = 0;
  float prespectiveZoomMinBound = 10;
  float prespectiveZoomMaxBound = 30;
  vx::Ref<vx::RigidBody> rb;
  static vx::RunStatic<float> _timeScale;

  void on_create() override;
  void on_frame() override;

  void BegainDrag();
  void EndDrag();
  void OnEventDragorTouch();
  void setCameraToPrespectiveMode();
  void setCameraToOrthographicMode();

  static float timeScale() { return _timeScale; }
  // Rescales the inspection camera's body by the change of scale. A scale of 0 is stored without
  // touching the body (its state would be divided by nothing), and the next scale above 0 is
  // measured against the last one above 0, so 1 -> 0 -> 1 leaves the body as it was.
  static void set_timeScale(float value);

 private:
  float rotationSpeed = 5;
  float TouchZoomSpeed = 0.05f;
  float MouseZoomSpeed = 5;
  float orthographicZoomMinBound = 25;
  float orthographicZoomMaxBound = 125;
  int panFingerId = 0;
  bool isZooming = false;
  glm::vec3 initialPosition{0.0f};
  glm::quat initialRotation{1, 0, 0, 0};
  float initialCameraFOV = 0;
  glm::vec3 initialScale{1.0f};
  glm::vec3 movePos{0.0f};
  float vertical = 0;
  float horizontal = 0;
  glm::vec2 begin_move_{0.0f};  // pointer axis units from the press to where the drag began
  bool has_begin_move_ = false;
  std::uint64_t panned_frame_ = ~std::uint64_t{0};

  void touch_input();
  void pan();
  void touchPhaseAction(const vx::Touch& touch);
  void pinchZoom();
  void Zoom(float deltaMagnitudeDiff, float speed);
  void ZoomOrPan() {}
  void rescale_body(float ratio);

  static vx::RunStatic<float> last_running_scale_;
};
