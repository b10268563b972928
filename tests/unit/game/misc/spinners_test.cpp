/*
 * Checks two components that turn their object by a fixed angle each frame: the fan without end,
 * the tool for a set time after each activation. The tests step the engine by hand and compare the
 * resulting rotation with one built from the same number of steps. The fixture also fails any test
 * that leaves an engine fault behind.
 */
#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include "game/misc/fan_rotate.h"
#include "game/part_holder/tool_rotator.h"
#include "platform/core/fault.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/setup.h"

namespace vx {
namespace {

// The turn that n per-frame steps of `step` degrees about the object's own axes add up to.
glm::quat turned(glm::vec3 step, int n) {
  // Starts from no turn, w first. Multiplying on the right applies each step about the axes
  // already turned.
  glm::quat q{1, 0, 0, 0};
  for (int i = 0; i < n; ++i) q = q * quat_from_euler(step);
  return q;
}

// q and -q are the same turn, hence the absolute value. The limit lets through about half a degree
// of difference.
bool same_turn(glm::quat a, glm::quat b) { return std::abs(glm::dot(a, b)) > 1 - 1e-5f; }

class Spinners : public ::testing::Test {
 protected:
  Spinners() {
    register_engine_classes();
    clear_faults();
  }
  void TearDown() override { EXPECT_TRUE(faults().empty()); }
  void frames(int n, double dt = Engine::kHeadlessFrame) {
    for (int i = 0; i < n; ++i) engine.frame(dt);
  }
  Engine engine;
};

// frame_seconds times frames_per_second is one second in each case.
struct FanCase {
  double frame_seconds;
  int frames_per_second;
  glm::vec3 axis;
  float degrees_per_second;
};

class FanRate : public Spinners, public ::testing::WithParamInterface<FanCase> {};

TEST_P(FanRate, TurnsTheSameAmountEveryFrameWhateverTheFrameRate) {
  const FanCase& c = GetParam();
  SceneObject& fan = engine.world().create_object("fan");
  fan.transform().set_euler({0, 0, 30});  // about its own axes, not the world's
  const glm::quat start = fan.transform().rotation();
  fan.add_component<fan_rotate>().RotationAxis = c.axis;
  frames(c.frames_per_second, c.frame_seconds);
  // RotationAxis is in degrees per frame, not per second: 60 steps of 2 make 120 degrees, 30 steps
  // only 60.
  EXPECT_TRUE(same_turn(fan.transform().rotation(), start * turned(c.axis, c.frames_per_second)));
  const glm::quat one_second =
      glm::angleAxis(glm::radians(c.degrees_per_second), glm::vec3(0, 1, 0));
  EXPECT_TRUE(same_turn(fan.transform().rotation(), start * one_second));
}

INSTANTIATE_TEST_SUITE_P(Rates, FanRate,
                         ::testing::Values(FanCase{1.0 / 60, 60, {0, 2, 0}, 120},
                                           FanCase{1.0 / 30, 30, {0, 2, 0}, 60},
                                           FanCase{1.0 / 60, 60, {0, 0, 0}, 0}));

TEST_F(Spinners, ToolSpinsForItsTimeAfterEachActivation) {
  SceneObject& tool = engine.world().create_object("tool");
  // Inactive while the fields are filled in, so that the activation below starts the spin with
  // them set.
  tool.set_active(false);
  auto& spin = tool.add_component<ToolRotator>();
  spin.RotTime = 2;
  spin.RotationAxis = {0, 0, 10};
  tool.set_active(true);
  EXPECT_TRUE(spin.doRoate);
  frames(1);
  EXPECT_TRUE(same_turn(tool.transform().rotation(), turned({0, 0, 10}, 1)));
  // 131 frames in all, but the 2 seconds are used up after 120, so the turn stops at 120 steps.
  frames(130);
  EXPECT_FALSE(spin.doRoate);
  EXPECT_TRUE(same_turn(tool.transform().rotation(), turned({0, 0, 10}, 120)));

  // Put away in the middle of a spin and taken out again: a whole new spin.
  tool.transform().set_rotation({1, 0, 0, 0});
  tool.set_active(false);
  tool.set_active(true);
  // 60 steps before it is put away, none during the 30 inactive frames, then a full 120: 180.
  // Resuming the old spin would give only 120.
  frames(60);
  tool.set_active(false);
  EXPECT_TRUE(spin.doRoate);
  frames(30);
  tool.set_active(true);
  frames(130);
  EXPECT_TRUE(same_turn(tool.transform().rotation(), turned({0, 0, 10}, 180)));
}

}  // namespace
}  // namespace vx
