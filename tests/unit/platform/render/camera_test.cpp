/*
 * Exercises a camera's conversions between screen and world, its projection, the choice of the
 * main camera, and the virtual cameras that steer it. CameraTest owns an engine whose one camera
 * is moved off the origin and turned on two axes, so a dropped offset or rotation shows up in the
 * results. BrainTest puts a MainCameraDriver on that same camera. Its tests change virtual
 * cameras, run frames, and then read the real camera's position and field of view, because the
 * driver's choice only reaches the camera during a frame.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/engine.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/setup.h"

namespace vx {
namespace {

// The tolerance bounds the length of the difference, not each component separately.
void expect_near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(glm::distance(a, b), 0.0f, eps)
      << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    install_world_services(engine);
    SceneObject& o = engine.world().create_object("main");
    o.transform().set_position({1, 2, 3});
    o.transform().set_euler({20, 30, 0});
    camera = &o.add_component<Camera>();
    camera->is_main = true;
  }
  Engine engine;
  // Borrowed: the object in the engine's world owns the component.
  Camera* camera;
};

TEST_F(CameraTest, RayThroughTheCentreIsTheForwardRay) {
  for (bool ortho : {false, true}) {
    camera->orthographic = ortho;
    const Ray r = camera->screen_ray({640, 360});
    const Transform& t = camera->transform();
    // The ray starts on the near plane, not at the eye, in both projections.
    expect_near(r.origin, t.position() + t.forward() * camera->near_plane);
    expect_near(r.direction, t.forward());
  }
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
  for (bool ortho : {false, true}) {
    camera->orthographic = ortho;
    for (glm::vec3 screen :
         {glm::vec3(0, 0, 1), glm::vec3(1280, 720, 50), glm::vec3(100, 600, 7)}) {
      const glm::vec3 world = camera->from_screen(screen);
      // Depth is compared along with the pixel position. The tolerance is wider than the default
      // because neighbouring floats near 1280 are already about 1.2e-4 apart.
      expect_near(camera->to_screen(world), screen, 2e-3f);
    }
  }
  // The top edge of a perspective view is half the field of view above the forward axis.
  camera->orthographic = false;
  const Transform& t = camera->transform();
  const glm::vec3 top = camera->from_screen({640, 720, 10});
  const float angle =
      glm::degrees(std::acos(glm::dot(glm::normalize(top - t.position()), t.forward())));
  // 30 is half of a 60 degree vertical field of view, which the fixture leaves at its default.
  EXPECT_NEAR(angle, 30.0f, 1e-3f);
}

TEST_F(CameraTest, ProjectionMapsNearAndFarToTheGlDepthRange) {
  // With the identity pose, the point (0, 0, z) lies z ahead of the camera, so the plane distances
  // can be passed to ndc_z unchanged.
  camera->transform().set_position({0, 0, 0});
  camera->transform().set_rotation({1, 0, 0, 0});
  for (bool ortho : {false, true}) {
    camera->orthographic = ortho;
    const glm::mat4 clip = camera->projection() * camera->world_to_view();
    auto ndc_z = [&](float z) {
      const glm::vec4 c = clip * glm::vec4(0, 0, z, 1);
      // The divide matters for the perspective case, where w grows with depth; in the orthographic
      // case w is 1.
      return c.z / c.w;
    };
    EXPECT_NEAR(ndc_z(camera->near_plane), -1.0f, 1e-4f);
    EXPECT_NEAR(ndc_z(camera->far_plane), 1.0f, 1e-3f);
  }
}

TEST_F(CameraTest, MainIsTheFirstLiveCameraMarkedMain) {
  EXPECT_EQ(Camera::main_camera(), camera);
  SceneObject& second = engine.world().create_object("second");
  Camera& other = second.add_component<Camera>();
  EXPECT_EQ(Camera::main_camera(), camera) << "not marked";
  other.is_main = true;
  EXPECT_EQ(Camera::main_camera(), camera) << "live first";
  camera->set_enabled(false);
  EXPECT_EQ(Camera::main_camera(), &other);
  camera->set_enabled(true);
  // Order follows the time a camera last went live, not its creation, so switching one off and on
  // sends it behind the others.
  EXPECT_EQ(Camera::main_camera(), &other) << "went live again after the other";
  other.is_main = false;
  EXPECT_EQ(Camera::main_camera(), camera);
  camera->object().set_active(false);
  // An inactive object takes its camera out although the component itself is still enabled, and
  // the other camera is no longer marked.
  EXPECT_EQ(Camera::main_camera(), nullptr);
  other.is_main = true;
  engine.world().destroy(second);
  // Carries out the pending destroy without running a frame.
  engine.world().flush_destroys();
  EXPECT_EQ(Camera::main_camera(), nullptr);
}

class BrainTest : public CameraTest {
 protected:
  BrainTest() { camera->object().add_component<MainCameraDriver>(); }
  VirtualCamera& vcam(const char* name, int priority, glm::vec3 position, float fov) {
    SceneObject& o = engine.world().create_object(name);
    o.transform().set_position(position);
    auto& v = o.add_component<VirtualCamera>();
    v.priority = priority;
    v.field_of_view = fov;
    return v;
  }
  void expect_at(const VirtualCamera& v) {
    // The frame must come first, since it applies the choice. With no blend time set, one frame is
    // enough to arrive.
    engine.frame(Engine::kHeadlessFrame);
    expect_near(camera->transform().position(), v.transform().position());
    EXPECT_EQ(camera->field_of_view, v.field_of_view);
  }
};

TEST_F(BrainTest, HighestPriorityThenMostRecentlyActivatedWins) {
  VirtualCamera& low = vcam("low", 10, {0, 0, 1}, 40);
  VirtualCamera& high = vcam("high", 20, {0, 0, 2}, 50);
  expect_at(high);
  high.set_enabled(false);
  expect_at(low);
  VirtualCamera& tie = vcam("tie", 10, {0, 0, 3}, 70);
  expect_at(tie);
  // Both have priority 10, so going inactive and active again makes this the latest activation and
  // breaks the tie in its favour.
  low.object().set_active(false);
  low.object().set_active(true);
  expect_at(low);
  high.set_enabled(true);
  // Priority outranks recency: the newly enabled camera loses with 5 against 10, then wins with
  // 11, without being activated again.
  high.priority = 5;
  expect_at(low);
  high.priority = 11;
  expect_at(high);
}

TEST_F(BrainTest, BlendTakesTheSetTimeThenHoldsTheTarget) {
  VirtualCamera& a = vcam("a", 10, {0, 0, 0}, 60);
  expect_at(a);
  // Set only after the first camera has taken over, so that the blend applies to the change from a
  // to b.
  engine.module<CameraRig>()->set_blend_seconds(0.5f);
  VirtualCamera& b = vcam("b", 20, {0, 0, 10}, 30);
  // 15 frames at 60 per second are 0.25 s, half of the blend. The loose bounds of 1 and 9 leave
  // the easing curve open.
  engine.run_frames(15);
  const float z = camera->transform().position().z;
  EXPECT_GT(z, 1.0f);
  EXPECT_LT(z, 9.0f);
  EXPECT_GT(camera->field_of_view, 30.0f);
  engine.run_frames(15);
  expect_at(b);
}

}  // namespace
}  // namespace vx
