/*
 * Walks a first-person player through small worlds made of box colliders and checks where the body
 * and the eye end up. Input comes in three ways: keys pushed into the input state, drags delivered
 * straight to the stick's area, and direct calls of look(). Key and stick movement takes effect as
 * frames run, 60 to the second, so distances follow from moveSpeed times the time held, while
 * look() shows its result at once.
 */
#include "game/workshop/walking/first_person_controller.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/fault.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/engine.h"
#include "platform/setup.h"

namespace vx::test::walking {
namespace {

class WalkingTest : public ::testing::Test {
 protected:
  WalkingTest() {
    install_world_services(engine);
    SceneObject& body = engine.world().create_object("Player");
    // Kept inactive while it is put together, so the controller has its eye and its stick by the
    // time it is switched on.
    body.set_active(false);
    SceneObject& eye = engine.world().create_object("Eye");
    eye.transform().set_parent(&body.transform(), false);
    player = &body.add_component<FirstPersonController>();
    player->eye = &eye.transform();
    player->joystick = &engine.world().create_object("Stick").add_component<DragArea>();
    body.set_active(true);
    clear_faults();
  }

  // The box is given by its middle: a depth of 0.2 at z 1.6 puts the near face at 1.5.
  void wall(glm::vec3 centre, glm::vec3 size) {
    SceneObject& o = engine.world().create_object("Wall");
    o.transform().set_position(centre);
    o.add_component<BoxCollider>().size = size;
  }

  // Holds the keys for the given seconds (60 frames each).
  void hold(std::initializer_list<const char*> keys, float seconds) {
    for (const char* k : keys) InputState::current()->push(InputEvent::key_down(k));
    engine.run_frames(static_cast<int>(seconds * 60));
    for (const char* k : keys) InputState::current()->push(InputEvent::key_up(k));
    // One more frame takes in the releases, so the keys do not carry over into the next step.
    engine.run_frames(1);
  }

  glm::vec3 position() const { return player->transform().position(); }

  Engine engine;
  FirstPersonController* player = nullptr;
};

TEST_F(WalkingTest, PutsTheEyeAtEyeHeight) {
  EXPECT_FLOAT_EQ(player->eye->local_position().y, 1.6f);
}

// The yaw is in degrees, and the direction is the expected unit vector in world space.
struct MoveCase {
  std::vector<const char*> keys;
  float yaw;
  glm::vec3 direction;
};

TEST_F(WalkingTest, KeysMoveRelativeToWhereTheBodyFaces) {
  const MoveCase cases[] = {
      {{"w"}, 0, {0, 0, 1}},    {{"Up"}, 0, {0, 0, 1}},
      {{"s"}, 0, {0, 0, -1}},   {{"Down"}, 0, {0, 0, -1}},
      {{"d"}, 0, {1, 0, 0}},    {{"Left"}, 0, {-1, 0, 0}},
      {{"w"}, 90, {1, 0, 0}},   {{"a"}, 90, {0, 0, 1}},
      {{"w"}, 180, {0, 0, -1}}, {{"w", "d"}, 0, {0.7071f, 0, 0.7071f}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(std::string(c.keys[0]) + " at yaw " + std::to_string(c.yaw));
    // Back to the origin for each case, since the position afterwards is read as the distance
    // moved.
    player->transform().set_position({0, 0, 0});
    player->transform().set_euler({0, c.yaw, 0});
    InputState* input = InputState::current();
    for (const char* k : c.keys) input->push(InputEvent::key_down(k));
    engine.run_frames(60);
    for (const char* k : c.keys) input->push(InputEvent::key_up(k));
    engine.run_frames(1);
    const glm::vec3 moved = position();
    // One second at full speed. The diagonal case must cover the same distance, not 1.41 times as
    // much.
    EXPECT_NEAR(glm::length(moved), player->moveSpeed, 0.05f);
    EXPECT_NEAR(glm::dot(glm::normalize(moved), c.direction), 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(moved.y, 0.0f);
  }
  EXPECT_TRUE(faults().empty());
}

TEST_F(WalkingTest, StopsShortOfAWallAndSlidesAlongIt) {
  wall({0, 1.5f, 1.6f}, {10, 3, 0.2f});  // near face at z = 1.5
  hold({"w"}, 2);
  // The body's middle stops one radius before the face.
  EXPECT_NEAR(position().z, 1.5f - player->radius, 0.02f);
  // Starts already against the wall: the forward share of the move is lost and the sideways share
  // stays.
  hold({"w", "d"}, 1);
  EXPECT_NEAR(position().z, 1.5f - player->radius, 0.02f) << "never into the wall";
  EXPECT_GT(position().x, 1.0f) << "slides sideways along it";
}

TEST_F(WalkingTest, ALowObstacleAtKneeHeightBlocksToo) {
  // Its top is at y 0.4, far below the eye at 1.6, so a test for obstacles at eye height alone
  // would miss it.
  wall({0, 0.2f, 1.0f}, {0.6f, 0.4f, 0.4f});  // a crate in the way, front face at z = 0.8
  hold({"w"}, 2);
  EXPECT_LT(position().z, 0.8f - player->radius + 0.02f);
}

TEST_F(WalkingTest, LookTurnsTheBodyAndClampsThePitch) {
  player->look({100, 0});
  EXPECT_NEAR(player->transform().euler().y, 100 * player->lookSpeed, 1e-3f);
  player->look({0, -10000});  // dragging down looks down
  // A positive pitch looks down, so a downward drag ends at maxPitch and an upward one at
  // minPitch.
  EXPECT_FLOAT_EQ(player->pitch(), player->maxPitch);
  player->look({0, 10000});
  EXPECT_FLOAT_EQ(player->pitch(), player->minPitch);
  EXPECT_NEAR(player->eye->forward().y, std::sin(glm::radians(-player->minPitch)), 1e-4f);
  EXPECT_NEAR(player->transform().euler().x, 0, 1e-3f) << "the body stays upright";
}

TEST_F(WalkingTest, ATiltedBodyIsLevelledAndTheTiltGoesToTheEye) {
  player->look({0, 200});  // an earlier look up does not add to the placement
  // The placement puts pitch and yaw into one rotation; the next frame leaves the yaw on the body
  // and makes 28 the whole pitch.
  player->transform().set_euler({28, 90, 0});
  engine.run_frames(1);
  const glm::vec3 body = player->transform().euler();
  EXPECT_NEAR(body.x, 0, 1e-3f);
  EXPECT_NEAR(body.y, 90, 1e-3f);
  EXPECT_NEAR(player->pitch(), 28, 1e-3f);
}

TEST_F(WalkingTest, TheStickMovesUntilReleased) {
  PointerEvent e;
  e.press_position = {200, 200};
  e.position = {200, 600};  // far past the stick's reach: full speed
  player->joystick->deliver(DragPhase::Begin, e);
  EXPECT_NEAR(player->stick().y, 1.0f, 1e-5f);
  // Half a second, hence half of moveSpeed as the distance. No further drag arrives, so the stick
  // keeps its value between events.
  engine.run_frames(30);
  EXPECT_NEAR(position().z, player->moveSpeed * 0.5f, 0.05f);
  player->joystick->deliver(DragPhase::End, e);
  EXPECT_EQ(player->stick(), glm::vec2(0.0f));
  const float stopped = position().z;
  engine.run_frames(10);
  EXPECT_FLOAT_EQ(position().z, stopped);
}

TEST_F(WalkingTest, DragsReachNoPlayerThatIsOffOrGone) {
  PointerEvent e;
  e.press_position = {200, 200};
  e.position = {200, 600};
  player->object().set_active(false);
  player->joystick->deliver(DragPhase::Begin, e);
  EXPECT_EQ(player->stick(), glm::vec2(0.0f));
  // The stick is an object of its own and outlives the player. It is fetched beforehand because
  // the player pointer must not be used after the destroy.
  Ref<DragArea> stick = player->joystick;
  engine.world().destroy(player->object());
  engine.run_frames(1);
  stick->deliver(DragPhase::Drag, e);  // must not touch the destroyed controller
  EXPECT_TRUE(faults().empty());
}

}  // namespace
}  // namespace vx::test::walking
