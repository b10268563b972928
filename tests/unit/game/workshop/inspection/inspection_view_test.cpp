// The repair view's hands: the inspection camera's pan and zoom, the device's turn by drag and its
// reset, and the camera body's time scale.
#include <cmath>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "game/workshop/inspection/device_framing.h"
#include "game/workshop/inspection/object_transform.h"
#include "game/workshop/inspection/sand_box_camera_volume_controller.h"
#include "game/workshop/level/level_scene_controller.h"
#include "game/workshop/level_ui/level_ui_controller.h"
#include "platform/core/fault.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/tween.h"
#include "platform/setup.h"

namespace vx::test::inspection_view {
namespace {

// A level controller that never wakes (only its flags are read), the main camera, the inspection
// camera with its controller and body, and a device that a drag turns.
class InspectionView : public ::testing::Test {
 protected:
  InspectionView() {
    install_world_services(engine);
    World& w = engine.world();
    SceneObject& manager = w.create_object("level");
    manager.set_active(false);
    manager.add_component<LevelUIController>();
    level = &manager.add_component<LevelSceneController>();
    LevelSceneController::instance = level;

    main = &w.create_object("main").add_component<Camera>();
    main->is_main = true;

    SceneObject& view = w.create_object("Camera2nd");
    view.set_active(false);
    view.transform().set_pose({0, 1.4f, 2.7f}, quat_from_euler({30, 0, 0}));
    lens = &view.add_component<VirtualCamera>();
    lens->field_of_view = 40;
    body = &view.add_component<RigidBody>();
    body->kinematic = true;  // as in the workshop: it moves only as it is moved
    camera = &view.add_component<SandBoxCameraVolumeController>();
    camera->currentMoveSpeed = 0.6f;
    camera->MinX = -0.2f;
    camera->MaxX = 0.2f;
    camera->MinY = 2.5f;
    camera->MaxY = 2.9f;
    camera->prespectiveZoomMinBound = 20;
    camera->prespectiveZoomMaxBound = 55;
    view.set_active(true);

    device = &w.create_object("device").add_component<ObjectTransform>();
    device->rotSpeed = 80;
    clear_faults();
  }
  ~InspectionView() override {}

  // The mouse pressed at the middle and moved by `step` pixels each frame.
  void drag(glm::vec2 step, int frames) {
    InputState& input = *InputState::current();
    glm::vec2 at{640, 360};
    input.push(InputEvent::down(0, at));
    engine.run_frames(1);
    for (int i = 0; i < frames; ++i) {
      at += step;
      input.push(InputEvent::move(0, at));
      engine.run_frames(1);
    }
    input.push(InputEvent::up(0, at));
    engine.run_frames(1);
  }

  void wheel(float notches) {
    InputState::current()->push(InputEvent::wheel(notches));
    engine.run_frames(1);
  }

  glm::vec3 view_position() const { return camera->transform().position(); }

  Engine engine;
  LevelSceneController* level = nullptr;
  Camera* main = nullptr;
  VirtualCamera* lens = nullptr;
  RigidBody* body = nullptr;
  SandBoxCameraVolumeController* camera = nullptr;
  ObjectTransform* device = nullptr;
};

TEST_F(InspectionView, PansWithTheDragAcrossItsLineOfSightWithinItsBounds) {
  const glm::vec3 start = view_position();
  drag({10, 0}, 20);
  EXPECT_EQ(view_position(), start) << "no drag under way: the pointer pans nothing";

  // 2 × 0.6 × 40 / 100 = 0.48 per unit of axis, 10 pixels: as far whether slow or fast.
  level->begaindrag = true;
  drag({1, 0}, 1);
  EXPECT_NEAR(view_position().x - start.x, 0.048f, 1e-4f) << "a 1-pixel drag";
  camera->transform().set_position(start);
  drag({1, 0}, 4);
  const float slow = view_position().x - start.x;
  camera->transform().set_position(start);
  drag({4, 0}, 1);
  EXPECT_NEAR(view_position().x - start.x, slow, 1e-4f) << "the same drag, ten times as fast";
  EXPECT_FLOAT_EQ(view_position().y, start.y);

  // Up the screen: up the view, which is tilted 30 degrees down, so up and forward together.
  camera->transform().set_position(start);
  drag({0, 1}, 2);
  const glm::vec3 up = view_position() - start;
  EXPECT_NEAR(up.z, 0.096f * 0.5f, 1e-4f);
  EXPECT_NEAR(up.y, 0.096f * 0.866f, 1e-3f);
  EXPECT_NEAR(up.x, 0, 1e-6f);

  drag({40, 0}, 600);  // far more than the bounds allow
  EXPECT_FLOAT_EQ(view_position().x, camera->MaxX);
  drag({0, 40}, 600);
  EXPECT_FLOAT_EQ(view_position().z, camera->MaxY);
  EXPECT_NEAR(view_position().y, start.y + (camera->MaxY - start.z) * std::sqrt(3.0f), 1e-4f)
      << "the height follows the view's plane";

  level->IsRotate = true;
  const glm::vec3 before = view_position();
  drag({-40, -40}, 30);
  EXPECT_EQ(view_position(), before) << "rotate mode turns the device instead";
  EXPECT_TRUE(faults().empty());
}

TEST_F(InspectionView, BoundsLeftAtZeroHoldThePanAtZero) {
  camera->MinX = camera->MaxX = camera->MinY = camera->MaxY = 0;
  level->begaindrag = true;
  drag({40, 40}, 600);
  EXPECT_NEAR(view_position().x, 0, 1e-3);
  EXPECT_NEAR(view_position().z, 0, 1e-2) << "the pan target is held at z 0";
}

TEST_F(InspectionView, TheWheelZoomsWithoutADragAndTheLensKeepsItsBounds) {
  wheel(10);  // 10 notches: 1 unit of the axis, 5 degrees
  EXPECT_FLOAT_EQ(lens->field_of_view, 45);
  wheel(-4);
  EXPECT_FLOAT_EQ(lens->field_of_view, 43);
  wheel(1000);
  EXPECT_FLOAT_EQ(lens->field_of_view, 55);
  wheel(-1000);
  EXPECT_FLOAT_EQ(lens->field_of_view, 20);
  lens->field_of_view = 35;  // as the completion view sets it
  engine.run_frames(5);
  EXPECT_FLOAT_EQ(lens->field_of_view, 35) << "inside the bounds it is left alone";

  level->begaindrag = true;
  wheel(10);
  EXPECT_FLOAT_EQ(lens->field_of_view, 35) << "a drag under way: the wheel does nothing";
  level->begaindrag = false;

  camera->setCameraToOrthographicMode();
  EXPECT_TRUE(main->orthographic);
  wheel(2000);
  EXPECT_FLOAT_EQ(lens->field_of_view, 125) << "an orthographic main camera: 25..125";
  wheel(-4000);
  EXPECT_FLOAT_EQ(lens->field_of_view, 25);
  camera->setCameraToPrespectiveMode();
  EXPECT_FALSE(main->orthographic);
}

TEST_F(InspectionView, APinchZoomsInRotateModeToo) {
  level->begaindrag = true;
  level->IsRotate = true;
  InputState& input = *InputState::current();
  input.push(InputEvent::down(0, {600, 360}));
  input.push(InputEvent::down(1, {680, 360}));
  engine.run_frames(1);
  for (int i = 1; i <= 10; ++i) {  // the fingers spread: a closer view
    input.push(InputEvent::move(0, {600.0f - i * 10, 360}));
    input.push(InputEvent::move(1, {680.0f + i * 10, 360}));
    engine.run_frames(1);
  }
  EXPECT_LT(lens->field_of_view, 40);
  EXPECT_GE(lens->field_of_view, 20);
  input.push(InputEvent::up(0, {500, 360}));
  input.push(InputEvent::up(1, {780, 360}));
  engine.run_frames(1);
}

TEST_F(InspectionView, TheDragsStartAndEndForTheWholeLevel) {
  camera->BegainDrag();
  EXPECT_TRUE(level->begaindrag);
  camera->EndDrag();
  EXPECT_FALSE(level->begaindrag);
}

// A time scale of 0 would divide the body's state by nothing; it is kept apart instead, and the
// way back is measured from the last scale the body ran at.
TEST_F(InspectionView, ATimeScaleOfZeroLeavesTheBodyAsItIs) {
  body->mass = 2;
  body->velocity = {1, 0, 0};
  SandBoxCameraVolumeController::set_timeScale(0.5f);
  EXPECT_FLOAT_EQ(body->mass, 4);
  EXPECT_FLOAT_EQ(body->velocity.x, 0.5f);
  SandBoxCameraVolumeController::set_timeScale(0);
  EXPECT_EQ(SandBoxCameraVolumeController::timeScale(), 0);
  EXPECT_FLOAT_EQ(body->mass, 4);
  EXPECT_FLOAT_EQ(body->velocity.x, 0.5f);
  SandBoxCameraVolumeController::set_timeScale(-1);  // taken as its size
  EXPECT_EQ(SandBoxCameraVolumeController::timeScale(), 1);
  EXPECT_FLOAT_EQ(body->mass, 2);
  EXPECT_FLOAT_EQ(body->velocity.x, 1);
  EXPECT_TRUE(std::isfinite(body->mass));
}

bool same_turn(const glm::quat& a, const glm::quat& b) {
  return std::abs(glm::dot(a, b)) > 1 - 1e-5f;
}

TEST_F(InspectionView, ADragInRotateModeTurnsTheDeviceAboutTheWorldAxes) {
  level->begaindrag = true;
  drag({20, 0}, 5);
  EXPECT_TRUE(same_turn(device->transform().rotation(), glm::quat(1, 0, 0, 0))) << "move mode";

  level->IsRotate = true;
  drag({100, 0}, 1);  // 10 units of "Mouse X": about the world's up axis, the front to the right
  const float angle = 10 * 80 * 0.017453292f;
  EXPECT_TRUE(same_turn(device->transform().rotation(),
                        glm::angleAxis(glm::radians(-angle), glm::vec3(0, 1, 0))));

  device->transform().set_rotation(glm::quat(1, 0, 0, 0));
  drag({0, 100}, 1);  // up the screen: about the world's right axis, the front tipped up
  EXPECT_TRUE(same_turn(device->transform().rotation(),
                        glm::angleAxis(glm::radians(angle), glm::vec3(1, 0, 0))));
  EXPECT_GT((device->transform().rotation() * glm::vec3(0, 0, -1)).y, 0);

  // A full-width drag turns it about half a turn.
  device->transform().set_rotation(glm::quat(1, 0, 0, 0));
  drag({128, 0}, 10);
  const float turned = glm::degrees(glm::angle(device->transform().rotation()));
  EXPECT_NEAR(turned, 180, 5);

  level->IsPreforming = true;
  const glm::quat held = device->transform().rotation();
  drag({100, 100}, 3);
  EXPECT_TRUE(same_turn(device->transform().rotation(), held)) << "a piece is moving";
}

// The turn toward a part is ended before the reset starts, so the device ends at rest.
TEST_F(InspectionView, ResetEndsAPartTurnStillUnderWayAndWaitsForAMovingPiece) {
  device->InitialRoattion = {0, 0, 0};
  tween::rotate(device->transform(), {0, 180, 0}, 3);
  engine.run_frames(60);
  device->ResetRoation();
  engine.run_frames(4 * 60);
  EXPECT_TRUE(same_turn(device->transform().rotation(), glm::quat(1, 0, 0, 0)));

  level->IsPreforming = true;
  device->transform().set_euler({0, 90, 0});
  device->ResetRoation();
  engine.run_frames(90);
  EXPECT_TRUE(same_turn(device->transform().rotation(), quat_from_euler({0, 90, 0})));
}

// With a lens of 90 degrees a slope of 1 reaches the top of a 720-pixel screen: the distance a
// camera moves back is set by the side whose room is least for the device.
TEST(DeviceFraming, MovesBackForTheTightestSideAndNotAtAllWithoutRoom) {
  const glm::vec2 screen{1280, 720};
  const ScreenRect all{{0, 0}, screen};
  const std::vector<glm::vec3> box{{-0.5f, -0.2f, 1}, {0.5f, 0.2f, 1}};
  // The half-width 640 px is a slope of 16/9: 0.5 / (16/9) = 0.28 m ahead at the least.
  EXPECT_NEAR(framing_distance(box, all, screen, 90), 0.28125f - 1, 1e-5f);
  const ScreenRect narrow{{540, 0}, {1280, 720}};  // 100 px left of the middle
  EXPECT_NEAR(framing_distance(box, narrow, screen, 90), 0.5f / (100.0f / 360) - 1, 1e-4f);
  EXPECT_EQ(framing_distance({}, all, screen, 90), 0);
  EXPECT_EQ(framing_distance(box, {{700, 0}, {1280, 720}}, screen, 90), 0) << "the middle covered";
  EXPECT_EQ(framing_distance(box, all, {0, 0}, 90), 0) << "no screen";
}

}  // namespace
}  // namespace vx::test::inspection_view
