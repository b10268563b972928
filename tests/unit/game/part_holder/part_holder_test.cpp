/*
 * Plays the removal and refitting of a holder's parts on a HolderBench and checks counters,
 * colliders, materials and tray along the way. _SelectPart moves INDEX forward until the last
 * part, where IsAssembling turns the direction; a replacement part dragged into the finish zone
 * sends a damaged item to the tray, and fitting the part at its own place steps back. INDEX,
 * tray_index and IsAssembling are static and shared by all holders, so each test builds its own
 * bench to start them afresh. Waits are counted in frames, sixty to the second.
 */
#include <algorithm>

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include "holder_fixture.h"
#include "platform/core/fault.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/tween_manager.h"

namespace vx::test {
namespace {

using Parts = std::vector<int>;

bool near(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
  return glm::all(glm::epsilonEqual(a, b, eps));
}

bool logged(const HolderBench& b, const std::string& line) {
  return std::find(b.log_lines.begin(), b.log_lines.end(), line) != b.log_lines.end();
}

class PartHolder : public ::testing::Test {
 protected:
  // The bench is local to the test body, so faults raised while it is destroyed count too. The
  // message is built only on failure, when front() has an element.
  void TearDown() override { EXPECT_TRUE(faults().empty()) << faults().front().what; }
};

// With three parts INDEX goes 0, 1, 2, stays 2 on the step that turns the direction, then 1, 0, -1
// and -2. Nothing stops it at the low end.
TEST_F(PartHolder, StepsForwardOnePartAtATimeThenTurnsAtTheLast) {
  HolderBench b("SSS");
  EXPECT_EQ(b.enabled_parts(), Parts{0});
  EXPECT_EQ(Damage_part::INDEX, 0);
  b.holder->_SelectPart();
  EXPECT_EQ(b.enabled_parts(), Parts{1});
  b.holder->_SelectPart();
  EXPECT_EQ(b.enabled_parts(), Parts{2});
  EXPECT_FALSE(logged(b, "catch"));
  b.holder->_SelectPart();
  EXPECT_TRUE(Damage_part::IsAssembling);
  EXPECT_EQ(Damage_part::INDEX, 2);
  EXPECT_EQ(b.enabled_parts(), Parts{2});
  EXPECT_TRUE(logged(b, "catch"));
  b.holder->_SelectPart();
  b.holder->_SelectPart();
  EXPECT_EQ(b.enabled_parts(), Parts{0});
  b.holder->_SelectPart();  // past part 0: only the index moves on
  EXPECT_EQ(Damage_part::INDEX, -1);
  EXPECT_EQ(b.enabled_parts(), Parts{0});
  b.holder->_SelectPart();
  EXPECT_EQ(Damage_part::INDEX, -2);
}

TEST_F(PartHolder, DamagedItemsLookDamagedUntilTheFirstStep) {
  HolderBench b("SDDS");
  EXPECT_EQ(b.holder->total_tray_items, 2);
  EXPECT_EQ(b.material(1), b.damage.get());
  EXPECT_EQ(b.material(2), b.damage.get());
  b.holder->_SelectPart();
  EXPECT_EQ(b.material(1), b.actual.get());
  EXPECT_EQ(b.material(2), b.actual.get());
  // A plain screw is given neither look, so its material is still null.
  EXPECT_EQ(b.material(3), nullptr);
}

// A holder made later in the run (a second visit) starts its own sequence, whatever the last
// one left in the shared counters.
TEST_F(PartHolder, ANewHolderStartsAtPartZeroInTheRemovalDirection) {
  {
    HolderBench earlier("SDR", 1);  // a run that leaves the counters elsewhere
    Damage_part::INDEX = -4;
    Damage_part::tray_index = 2;
    Damage_part::IsAssembling = true;
  }
  HolderBench b("SDR", 1);
  EXPECT_EQ(Damage_part::INDEX, 0);
  EXPECT_EQ(Damage_part::tray_index, 0);
  EXPECT_FALSE(Damage_part::IsAssembling);
  // With the direction left reversed this step would take INDEX to -1 and leave part 0 enabled.
  b.holder->_SelectPart();
  EXPECT_EQ(b.enabled_parts(), Parts{1});
}

TEST_F(PartHolder, ScrewTakesTheDriverForOneRealSecondThenStepsAndTurnsSeeThrough) {
  HolderBench b("SS");
  b.engine.clock().set_time_scale(0.25f);  // the wait is real time: a slowed game changes nothing
  b.press(b.place(0));
  Transform& driver = *b.driver;
  EXPECT_TRUE(driver.object().active_flag());
  EXPECT_EQ(driver.parent(), &b.child(0));
  EXPECT_TRUE(near(driver.position(), b.child(0).position()));
  EXPECT_FALSE(b.enabled(0));
  // The press ran one frame, so this makes 59 of the 60 in a second and the next two make 61.
  // Scaled time would need 240.
  b.frames(58);
  EXPECT_TRUE(driver.object().active_flag());
  EXPECT_EQ(Damage_part::INDEX, 0);
  b.frames(2);
  EXPECT_FALSE(driver.object().active_flag());
  EXPECT_EQ(driver.parent(), nullptr);
  EXPECT_EQ(Damage_part::INDEX, 1);
  EXPECT_EQ(b.enabled_parts(), Parts{1});
  EXPECT_EQ(b.material(0), b.clear.get());
  b.release(b.place(0));
}

TEST_F(PartHolder, ThrowFillsTheTrayTurnsTheSequenceAndFittingStepsBack) {
  HolderBench b("SDR", 1);
  b.holder->_SelectPart();
  b.holder->_SelectPart();
  EXPECT_EQ(b.enabled_parts(), Parts{2});
  b.press(b.place(2));
  EXPECT_TRUE(b.replacement(2).isDragging);
  b.seconds(1.1);
  EXPECT_TRUE(near(b.tray->position(), HolderBench::kTrayShown));
  b.move(HolderBench::kFinish);
  b.frames(2);  // the contact is found at the next physics step
  EXPECT_TRUE(near(b.child(1).position(), b.slots[0]->position()));
  EXPECT_EQ(Damage_part::tray_index, 1);
  EXPECT_TRUE(Damage_part::IsAssembling);
  // Part 2 is the last, so the throw turns the direction instead of moving INDEX on.
  EXPECT_EQ(Damage_part::INDEX, 2);
  EXPECT_TRUE(logged(b, "catch"));
  EXPECT_EQ(b.material(1), b.actual.get());
  EXPECT_EQ(b.enabled_parts(), Parts{2});
  EXPECT_FALSE(b.replacement(2).isDragging);
  EXPECT_FALSE(b.replacement(2).throwing());
  EXPECT_TRUE(near(b.child(2).position(), b.place(2)));

  // The pointer is still down; letting go now changes nothing.
  b.release(HolderBench::kFinish);
  EXPECT_TRUE(near(b.child(2).position(), b.place(2)));
  EXPECT_EQ(Damage_part::tray_index, 1);

  // The tray goes back after half a second, rests after one, and shows again after two.
  b.seconds(0.4);
  // Counted from the move into the zone, the checks fall at frames 28, 49, 67, 115 and 187: before
  // the half second, during the slide back, after it, just before two seconds, and over a second
  // later, when the slide up has ended.
  EXPECT_TRUE(near(b.tray->position(), HolderBench::kTrayShown));
  b.seconds(0.35);
  EXPECT_FALSE(near(b.tray->position(), HolderBench::kTrayShown));
  EXPECT_FALSE(near(b.tray->position(), HolderBench::kTrayRest));
  b.seconds(0.3);
  EXPECT_TRUE(near(b.tray->position(), HolderBench::kTrayRest));
  b.seconds(0.8);
  EXPECT_TRUE(near(b.tray->position(), HolderBench::kTrayRest));
  b.seconds(1.2);
  EXPECT_TRUE(near(b.tray->position(), HolderBench::kTrayShown));

  // The press is 0.1 off centre, still on the part and within the 0.2 that a fit allows, so it
  // fits at once without a move.
  b.press(b.place(2) + glm::vec3(0.1f, 0, 0));
  EXPECT_EQ(Damage_part::tray_index, 0);
  EXPECT_EQ(Damage_part::INDEX, 1);
  EXPECT_EQ(b.enabled_parts(), Parts{1});
  EXPECT_TRUE(near(b.child(2).position(), b.place(2)));
  b.release(b.place(2));
  b.seconds(1.05);
  EXPECT_TRUE(near(b.tray->position(), HolderBench::kTrayRest));
  // The end of the return gives the damaged item its look again and frees the fitted part.
  EXPECT_EQ(b.enabled_parts(), (Parts{1, 2}));
}

TEST_F(PartHolder, ThrowWithNoDamagedItemLeftIsRefusedAndTheDragGoesOn) {
  HolderBench b("DRR", 1);
  b.holder->_SelectPart();
  b.press(b.place(1));
  b.move(HolderBench::kFinish);
  b.frames(2);
  b.release(HolderBench::kFinish);
  EXPECT_EQ(Damage_part::INDEX, 2);
  // The throw came while the tray was still sliding up, so the landing place is read here, not
  // worked out from kTrayShown.
  const glm::vec3 thrown = b.child(0).position();

  // The one damaged item is already in the tray, so tray_index stays 1 and INDEX stays 2; the part
  // keeps following the pointer and only the release sends it home.
  b.press(b.place(2));
  b.move(HolderBench::kFinish);
  b.frames(2);
  EXPECT_EQ(Damage_part::tray_index, 1);
  EXPECT_EQ(Damage_part::INDEX, 2);
  EXPECT_TRUE(near(b.child(0).position(), thrown));
  EXPECT_TRUE(b.replacement(2).isDragging);
  EXPECT_TRUE(b.replacement(2).throwing());
  EXPECT_TRUE(near(b.child(2).position(), HolderBench::kFinish));
  b.release(HolderBench::kFinish);
  EXPECT_TRUE(near(b.child(2).position(), b.place(2)));

  b.holder->_RemovePart();  // bound to a control, the same refusal
  EXPECT_EQ(Damage_part::tray_index, 1);
  EXPECT_EQ(Damage_part::INDEX, 2);
}

// Only the selected part throws or fits; another one that happens to be enabled (the recorded
// replacement part is switched on by every step) is dragged, refused and sent back.
TEST_F(PartHolder, PartsThatAreNotSelectedNeitherThrowNorFit) {
  HolderBench b("SDRDR", 2);
  // Recording part 4 makes the step enable it beside part 1, the selected one.
  b.holder->replace_part_script = &b.replacement(4);
  b.holder->_SelectPart();
  EXPECT_EQ(b.enabled_parts(), (Parts{1, 4}));
  b.press(b.place(4));
  b.move(HolderBench::kFinish);
  b.frames(2);
  EXPECT_EQ(Damage_part::tray_index, 0);
  EXPECT_EQ(Damage_part::INDEX, 1);
  EXPECT_TRUE(near(b.child(1).position(), b.place(1)));
  EXPECT_TRUE(b.replacement(4).isDragging);
  b.release(HolderBench::kFinish);
  EXPECT_TRUE(near(b.child(4).position(), b.place(4)));

  b.holder->_SelectPart();
  b.press(b.place(2));
  b.move(HolderBench::kFinish);
  b.frames(2);
  b.release(HolderBench::kFinish);
  ASSERT_EQ(Damage_part::tray_index, 1);
  ASSERT_EQ(Damage_part::INDEX, 3);
  EXPECT_TRUE(b.enabled(2));  // recorded, in its fitting phase, not selected

  // 0.1 from its place is near enough to fit, so what refuses it is INDEX being 3.
  b.press(b.place(2) + glm::vec3(0.1f, 0, 0));
  b.move(b.place(2));
  EXPECT_TRUE(b.replacement(2).isDragging);
  EXPECT_EQ(Damage_part::tray_index, 1);
  EXPECT_EQ(Damage_part::INDEX, 3);
  b.release(b.place(2));
}

// The throw leaves a second showing of the tray due after two seconds. The fit empties the tray
// long before that, and four seconds is time enough for a wrong showing to be seen.
TEST_F(PartHolder, FittingEveryItemWithinTwoSecondsOfTheLastThrowLeavesTheTrayAtRest) {
  HolderBench b("DR", 1);
  b.holder->_SelectPart();
  b.press(b.place(1));
  b.seconds(1.1);
  b.move(HolderBench::kFinish);
  b.frames(2);
  b.release(HolderBench::kFinish);
  b.press(b.place(1));
  ASSERT_EQ(Damage_part::tray_index, 0);
  b.release(b.place(1));
  b.seconds(4);
  EXPECT_TRUE(near(b.tray->position(), HolderBench::kTrayRest));
}

TEST_F(PartHolder, LettingGoAnywhereElseSendsThePartBackAndCountsNothing) {
  HolderBench b("DR", 1);
  b.holder->_SelectPart();
  // Taken after the step and before the press, so the one extra tween is the tray's slide.
  const std::size_t tweens = b.engine.tweens().active_count();
  b.press(b.place(1));
  EXPECT_EQ(b.engine.tweens().active_count(), tweens + 1);
  const glm::vec3 away{0.3f, 0, 2.4f};
  b.move(away);
  EXPECT_TRUE(near(b.child(1).position(), away));
  b.seconds(1.1);
  b.release(away);
  EXPECT_TRUE(near(b.child(1).position(), b.place(1)));
  b.seconds(2);
  EXPECT_TRUE(near(b.tray->position(), HolderBench::kTrayShown));
  EXPECT_EQ(Damage_part::tray_index, 0);
  EXPECT_EQ(Damage_part::INDEX, 1);
  b.press(b.place(1));  // every grab of the throw phase starts a new slide
  // The first slide ended during the waits, so the count is one above the start again, not two.
  EXPECT_EQ(b.engine.tweens().active_count(), tweens + 1);
  b.release(b.place(1));
}

// The part keeps its height while the pointer moves it over the plane at the camera's depth.
TEST_F(PartHolder, DraggedPartFollowsThePointerAtTheCamerasDepthAndKeepsItsHeight) {
  HolderBench b("DR", 1);
  b.holder->_SelectPart();
  Transform& part = b.child(1);
  part.set_position(b.place(1) + glm::vec3(0, 0.25f, 0));
  b.press(b.place(1));
  const glm::vec2 at{900, 500};
  b.pointer(InputEvent::move(0, at));
  const Camera& cam = *Camera::main_camera();
  // The camera stands 2 above the parts and its z is also 2, so a point at that depth lies at
  // height 0. The part takes x and z from it and keeps its own 0.25.
  const glm::vec3 p = cam.from_screen({at, cam.transform().position().z});
  EXPECT_TRUE(near(part.position(), {p.x, 0.25f, p.z}));
  EXPECT_NEAR(p.y, 0, 1e-4f);
  b.release(b.place(1));
}

struct FitCase {
  glm::vec3 offset;
  bool fits;
};

// Deriving from PartHolder runs its fault check after each offset as well.
class FitDistance : public PartHolder, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitDistance, FitsWithinTwoTenthsOfAUnitCountingHeight) {
  HolderBench b("R", 1);
  Replace_Damage_Part& part = b.replacement(0);
  // At x 0 the 0.2 offset is kept exactly; added to the bench's -1.5 it could round past the
  // limit.
  part.Prv_Pos = {0, 0, 2};
  part.transform().set_position(part.Prv_Pos + GetParam().offset);
  part.Place_part();
  EXPECT_EQ(Damage_part::INDEX, GetParam().fits ? -1 : 0);
  EXPECT_EQ(b.enabled(0), !GetParam().fits);
}

// The limit itself still fits. The last case is within 0.2 on each axis but about 0.212 away in
// all, so it is refused.
INSTANTIATE_TEST_SUITE_P(Offsets, FitDistance,
                         ::testing::Values(FitCase{{0.2f, 0, 0}, true},
                                           FitCase{{0.201f, 0, 0}, false},
                                           FitCase{{0, 0.2f, 0}, true},
                                           FitCase{{0.15f, 0.15f, 0}, false}));

TEST_F(PartHolder, ReturnOfAnInactiveTrayDoesNothing) {
  HolderBench b("SD", 1);
  b.tray->object().set_active(false);
  b.holder->_SelectPart();
  // A marker, set after the step because the step would overwrite it. A return that ran would put
  // the Actual material back within the 1.5 seconds waited.
  b.child(1).object().component<MeshRenderer>()->material = b.clear;
  b.holder->_DeActiveTray();
  b.seconds(1.5);
  EXPECT_TRUE(near(b.tray->position(), HolderBench::kTrayRest));
  EXPECT_EQ(b.material(1), b.clear.get());
  b.holder->_ActiveTray();  // showing it wakes it
  EXPECT_TRUE(b.tray->object().active_flag());
}

}  // namespace
}  // namespace vx::test
