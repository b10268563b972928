#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/module.h"

namespace vx {

class Camera;
class CameraRig;
class World;

// A place the main camera can be put: its object's position and rotation, and a lens.
class VirtualCamera final : public Component {
  VX_CLASS(VirtualCamera, Component)

 public:
  ~VirtualCamera() override;

  int priority = 10;
  float field_of_view = 60;

  // When it was last activated, in the order of activations (higher is later).
  std::uint64_t activation() const { return activation_; }

  void on_enable() override;
  void on_disable() override;

 private:
  friend class CameraRig;
  CameraRig* rig_ = nullptr;
  std::uint64_t activation_ = 0;
};

// On the main camera's object: each frame the camera takes position, rotation and field of view
// from the live virtual camera, the active and enabled one of highest priority (ties: the one
// activated last). A change of live camera is a cut, or a blend when the rig has a blend time.
class MainCameraDriver final : public Component {
  VX_CLASS(MainCameraDriver, Component)

 public:
  ~MainCameraDriver() override;

  VirtualCamera* live() const { return live_.get(); }
  bool blending() const { return blend_left_ > 0; }

  void on_enable() override;
  void on_disable() override;

 private:
  friend class CameraRig;
  void drive(VirtualCamera* best, float blend_seconds, float dt);

  // The object's camera, looked up again only once it is gone.
  Camera* camera();

  CameraRig* rig_ = nullptr;
  Ref<Camera> camera_;
  Ref<VirtualCamera> live_;
  float blend_left_ = 0, blend_total_ = 0;
  glm::vec3 from_position_{0.0f};
  glm::quat from_rotation_{1, 0, 0, 0};
  float from_fov_ = 60;
};

// Runs the main camera drivers after on_late_frame.
class CameraRig : public Module {
 public:
  ~CameraRig() override;
  static CameraRig* current();

  // Length of a blend between virtual cameras; 0 (the default) cuts.
  void set_blend_seconds(float seconds) { blend_seconds_ = seconds > 0 ? seconds : 0; }
  float blend_seconds() const { return blend_seconds_; }
  // The active and enabled virtual camera of highest priority, or null.
  VirtualCamera* best() const;
  void adopt(World& world);

  void on_phase(Phase phase) override;
  Phases phases() const override { return phase_bit(Phase::Camera); }

 private:
  friend class VirtualCamera;
  friend class MainCameraDriver;
  void add(VirtualCamera& v);
  void add(MainCameraDriver& b);

  std::vector<VirtualCamera*> cameras_;
  std::vector<MainCameraDriver*> drivers_;
  std::uint64_t activations_ = 0;
  float blend_seconds_ = 0;
};

}  // namespace vx
