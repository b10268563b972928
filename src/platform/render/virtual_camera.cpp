/*
 * Moves the main camera to the pose of the best virtual camera once per frame. Virtual cameras and
 * drivers enter themselves in the current engine's rig when enabled and leave it when disabled or
 * destroyed. In the camera phase the rig picks one virtual camera and passes it to its live
 * drivers, which cut or blend towards it. The rig holds raw pointers and each member points back,
 * so whichever side ends first must undo the link.
 */
#include "platform/render/virtual_camera.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace vx {

VX_DEFINE_CLASS(VirtualCamera)
void VirtualCamera::describe(ClassBuilder<VirtualCamera>& b) {
  b.unique();
  b.field(VX_MEMBER(priority)).field(VX_MEMBER(field_of_view));
}

VirtualCamera::~VirtualCamera() {
  if (rig_) std::erase(rig_->cameras_, this);
}

// The test of rig_ prevents a second entry for a camera already adopted. Without a current rig
// nothing is registered, and adopt can pick the camera up later.
void VirtualCamera::on_enable() {
  if (CameraRig* r = CameraRig::current(); r && !rig_) r->add(*this);
}

void VirtualCamera::on_disable() {
  if (rig_) std::erase(rig_->cameras_, this);
  // Clearing the link lets the next on_enable register the camera again, with a newer activation
  // number.
  rig_ = nullptr;
}

VX_DEFINE_CLASS(MainCameraDriver)
void MainCameraDriver::describe(ClassBuilder<MainCameraDriver>& b) { b.unique(); }

MainCameraDriver::~MainCameraDriver() {
  if (rig_) std::erase(rig_->drivers_, this);
}

void MainCameraDriver::on_enable() {
  if (CameraRig* r = CameraRig::current(); r && !rig_) r->add(*this);
}

void MainCameraDriver::on_disable() {
  if (rig_) std::erase(rig_->drivers_, this);
  rig_ = nullptr;
}

Camera* MainCameraDriver::camera() {
  Camera* c = camera_.get();
  if (!c || c->is_destroying()) {
    c = component<Camera>();
    camera_ = c ? Ref<Camera>(*c) : Ref<Camera>();
  }
  return c;
}

void MainCameraDriver::drive(VirtualCamera* best, float blend_seconds, float dt) {
  // With no candidate the camera keeps its present pose. Forgetting the live one makes the next
  // virtual camera arrive by a cut.
  if (!best) {
    live_.reset();
    blend_left_ = 0;
    return;
  }
  Transform& t = transform();
  Camera* camera = this->camera();
  if (best != live_.get()) {
    const bool had_live = live_.get() != nullptr;
    live_ = Ref<VirtualCamera>(best);
    blend_left_ = had_live ? blend_seconds : 0;
    blend_total_ = blend_left_;
    // The blend starts from where the camera is now, not from the old virtual camera, so a change
    // in the middle of a blend does not jump.
    from_position_ = t.position();
    from_rotation_ = t.rotation();
    from_fov_ = camera ? camera->field_of_view : best->field_of_view;
  }
  glm::vec3 position = best->transform().position();
  glm::quat rotation = best->transform().rotation();
  float fov = best->field_of_view;
  // blend_total_ was set along with blend_left_, so it is above zero here. With a total of 2 s and
  // a first dt of 0.5, u is 0.25 and eases to 0.15625. The target pose is read anew each frame, so
  // a blend also follows a moving virtual camera.
  if (blend_left_ > 0) {
    blend_left_ = std::max(0.0f, blend_left_ - dt);
    float u = 1.0f - blend_left_ / blend_total_;
    u = u * u * (3.0f - 2.0f * u);  // eases in and out
    position = glm::mix(from_position_, position, u);
    rotation = glm::slerp(from_rotation_, rotation, u);
    fov = from_fov_ + (fov - from_fov_) * u;
  }
  // A camera that stays where it is is not moved again, so nothing that follows it is told.
  if (position != t.position() || rotation != t.rotation()) t.set_pose(position, rotation);
  if (camera) camera->field_of_view = fov;
}

// Components may outlive the rig; with the link cleared, their destructors do not reach into it.
CameraRig::~CameraRig() {
  for (VirtualCamera* v : cameras_) v->rig_ = nullptr;
  for (MainCameraDriver* b : drivers_) b->rig_ = nullptr;
}

CameraRig* CameraRig::current() {
  Engine* e = Engine::current_or_null();
  return e ? e->module<CameraRig>() : nullptr;
}

void CameraRig::add(VirtualCamera& v) {
  v.rig_ = this;
  v.activation_ = ++activations_;
  cameras_.push_back(&v);
}

void CameraRig::add(MainCameraDriver& b) {
  b.rig_ = this;
  drivers_.push_back(&b);
}

// Picks up live components that were enabled while there was no rig. They are numbered in the
// order visited, so among equal priorities the last one visited wins.
void CameraRig::adopt(World& world) {
  world.for_each_in_scene_order(
      [&](SceneObject& o) {
        for (const auto& comp : o.components()) {
          if (!comp->is_live()) continue;
          if (auto* v = dynamic_cast<VirtualCamera*>(comp.get()); v && !v->rig_) add(*v);
          if (auto* b = dynamic_cast<MainCameraDriver*>(comp.get()); b && !b->rig_) add(*b);
        }
      },
      false);
}

// With priorities 10, 10 and 5 and activations 1, 3 and 4, the second wins: activation only
// decides between equal priorities. Cameras in the template scene do not compete.
VirtualCamera* CameraRig::best() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : cameras_) {
    if (!v->is_live() || v->object().scene() == kTemplateScene) continue;
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->activation_ > best->activation_))
      best = v;
  }
  return best;
}

void CameraRig::on_phase(Phase phase) {
  if (phase != Phase::Camera || drivers_.empty()) return;
  VirtualCamera* live = best();
  // Unscaled time lets a blend go on while the game's time scale is 0.
  const float dt = Engine::current().clock().unscaled_frame_time();
  // Driving moves transforms only; no driver comes or goes meanwhile.
  for (MainCameraDriver* b : drivers_)
    if (b->is_live()) b->drive(live, blend_seconds_, dt);
}

}  // namespace vx
