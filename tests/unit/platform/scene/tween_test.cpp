/*
 * Checks the ease curves as plain functions, then runs tweens through engine frames of 1/60 s and
 * compares the target's value with the one worked out by hand. A tween call returns a Tween handle
 * on which ease, delay, loops and callbacks are chained; the engine's frames advance it, and the
 * handle turns inactive once the tween completes, is killed or loses its target. The fixture
 * shares one engine and one object within a test, while table tests that need a clock starting at
 * zero build a fresh Engine for each row.
 */
#include "platform/scene/tween.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/tween_component.h"
#include "platform/core/fault.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace vx {
namespace {

// Stands in for an interface image: something with an alpha and a fill amount.
class Panel : public Component, public AlphaTarget, public FillTarget {
  VX_CLASS(Panel, Component)

 public:
  // The starting values leave a whole unit to cover in either direction: a linear one-second fade
  // to 0 and fill to 1 both read 0.5 halfway.
  float alpha = 1;
  float fill = 0;
  float tween_alpha() const override { return alpha; }
  void set_tween_alpha(float a) override { alpha = a; }
  float tween_fill() const override { return fill; }
  void set_tween_fill(float f) override { fill = f; }
};
VX_DEFINE_CLASS(Panel)
void Panel::describe(ClassBuilder<Panel>&) {}

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { clear_faults(); }
  // Frames of 1/60 s until `seconds` of real time have passed since the start of the test.
  void run_to(double seconds) {
    // The argument is a time since the start of the test, not a duration, so successive calls must
    // not go back: run_to(0.25) runs 15 frames and run_to(1) after it runs 45 more. Frames run
    // directly on the engine are not counted here.
    const int target = static_cast<int>(std::lround(seconds * 60));
    engine.run_frames(target - frames_);
    frames_ = target;
  }
  float x() const { return object.transform().position().x; }

  Engine engine;
  // Made from engine, so it must be declared after it; members are initialised in order of
  // declaration.
  SceneObject& object = engine.world().create_object("mover");
  const glm::vec3 end{10, 0, 0};

 private:
  int frames_ = 0;
};

constexpr float kTolerance = 1e-4f;

TEST(EaseTest, KnownValuesAndExactEnds) {
  struct Case {
    Ease ease;
    float quarter, half;
  };
  for (const Case& c : {Case{Ease::Linear, 0.25f, 0.5f}, Case{Ease::OutQuad, 0.4375f, 0.75f},
                        Case{Ease::OutBounce, 0.47265625f, 0.765625f}}) {
    EXPECT_FLOAT_EQ(ease(c.ease, 0.25f), c.quarter) << static_cast<int>(c.ease);
    EXPECT_FLOAT_EQ(ease(c.ease, 0.5f), c.half) << static_cast<int>(c.ease);
  }
  // The ends are compared exactly for each named curve, because a finished tween has to land on
  // its end value without rounding error.
  for (const auto& [value, name] : enum_names(Ease{})) {
    EXPECT_EQ(ease(value, 0), 0) << name;
    EXPECT_EQ(ease(value, 1), 1) << name;
  }
}

TEST(EaseTest, ScenesNameEveryCurve) {
  const TypeDesc& type = type_of<Ease>();
  EXPECT_EQ(type.name, "Ease");
  // Holds only while the enumerators run without gaps from 0 and InOutBounce is the last, so a
  // curve added without a name, or added after it, shows up here.
  ASSERT_EQ(type.enumerators.size(), static_cast<std::size_t>(Ease::InOutBounce) + 1);
  EXPECT_STREQ(type.enum_name(static_cast<int>(Ease::OutQuad)), "OutQuad");
  EXPECT_STREQ(type.enum_name(static_cast<int>(Ease::InOutElastic)), "InOutElastic");
  EXPECT_STREQ(type.enum_name(static_cast<int>(Ease::InOutBounce)), "InOutBounce");
}

TEST(EaseTest, FamiliesAreMirrorImages) {
  // Each family is laid out In, Out, InOut; In(t) = 1 - Out(1 - t), InOut passes through 0.5.
  for (int in = static_cast<int>(Ease::InSine); in <= static_cast<int>(Ease::InBounce); in += 3) {
    const auto e_in = static_cast<Ease>(in), e_out = static_cast<Ease>(in + 1),
               e_in_out = static_cast<Ease>(in + 2);
    for (float t : {0.1f, 0.3f, 0.7f, 0.9f})
      EXPECT_NEAR(ease(e_in, t), 1 - ease(e_out, 1 - t), 1e-5f) << in << " at " << t;
    EXPECT_NEAR(ease(e_in_out, 0.5f), 0.5f, 1e-5f) << in;
  }
}

TEST_F(TweenTest, EasedPositionAtChosenTimesAndExactEnd) {
  for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::OutBounce}) {
    object.transform().set_position({0, 0, 0});
    // The engine is shared by the three eases, so sample times are measured from the clock's value
    // when this tween is made.
    const double start = engine.clock().time();
    Tween t = tween::move(object.transform(), end, 1).set_ease(e);
    for (float at : {0.25f, 0.5f}) {
      // Runs only the frames still missing: 15 to reach 0.25 s, then 15 more to reach 0.5 s. The
      // 30 frames after the loop complete the second.
      engine.run_frames(static_cast<int>(std::lround((start + at - engine.clock().time()) * 60)));
      EXPECT_NEAR(x(), 10 * ease(e, at), kTolerance) << static_cast<int>(e) << " at " << at;
    }
    engine.run_frames(30);
    EXPECT_EQ(object.transform().position(), end);
    EXPECT_FALSE(t.is_active());
  }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  tween::local_move(object.transform(), end, 1);
  run_to(0.25);
  EXPECT_NEAR(object.transform().local_position().x, 10 * 0.4375f, kTolerance);
}

TEST_F(TweenTest, DelayWaitsThenTakesTheStartValue) {
  tween::move(object.transform(), end, 1).set_ease(Ease::Linear).set_delay(0.5f);
  run_to(0.25);
  EXPECT_EQ(x(), 0);
  // Moves the object while the delay is still running. The tween reads its start when the delay
  // ends, so at 1.0 s it is halfway from 2 to 10, which is 6; a start read at creation would give
  // 5.
  object.transform().set_position({2, 0, 0});
  run_to(1.0);
  EXPECT_NEAR(x(), 6, kTolerance);
  run_to(1.5);
  EXPECT_EQ(x(), 10);
}

TEST_F(TweenTest, Loops) {
  struct Case {
    int count;
    LoopMode type;
    double at;
    float expected_x;
    bool active;
  };
  // With one-second linear loops, 1.25 s is a quarter into the second loop: 2.5 when it restarts,
  // 7.5 when it runs back. An even count of back-and-forth loops ends at the start, an odd one at
  // the end. A count of -1 never completes, and 3.25 s lies in a backward loop, giving 7.5.
  const Case cases[] = {
      {2, LoopMode::Restart, 1.25, 2.5f, true},       {2, LoopMode::Restart, 2.0, 10, false},
      {2, LoopMode::BackAndForth, 1.25, 7.5f, true},  {2, LoopMode::BackAndForth, 2.0, 0, false},
      {3, LoopMode::BackAndForth, 3.0, 10, false},    {-1, LoopMode::Restart, 10.25, 2.5f, true},
      {-1, LoopMode::BackAndForth, 3.25, 7.5f, true},
  };
  for (const Case& c : cases) {
    Engine fresh;
    SceneObject& o = fresh.world().create_object();
    int completed = 0;
    Tween t = tween::move(o.transform(), end, 1)
                  .set_ease(Ease::Linear)
                  .set_loops(c.count, c.type)
                  .on_complete([&] { ++completed; });
    fresh.run_frames(static_cast<int>(std::lround(c.at * 60)));
    const std::string label = std::to_string(c.count) +
                              (c.type == LoopMode::BackAndForth ? " yoyo" : "") + " at " +
                              std::to_string(c.at);
    EXPECT_NEAR(o.transform().position().x, c.expected_x, kTolerance) << label;
    EXPECT_EQ(t.is_active(), c.active) << label;
    // Completion is counted for the tween as a whole, not per loop.
    EXPECT_EQ(completed, c.active ? 0 : 1) << label;
  }
}

TEST_F(TweenTest, RunsInGameTime) {
  for (float scale : {0.5f, 2.0f}) {
    Engine fresh;
    SceneObject& o = fresh.world().create_object();
    fresh.clock().set_time_scale(scale);
    tween::move(o.transform(), end, 1).set_ease(Ease::Linear);
    // Half a second of game time takes 60 frames at scale 0.5 and 15 at scale 2, so both runs stop
    // at x = 5.
    fresh.run_frames(static_cast<int>(std::lround(0.5 / scale * 60)));
    EXPECT_NEAR(o.transform().position().x, 5, kTolerance) << scale;
  }
}

TEST_F(TweenTest, CompletionCallbackRunsOnceAtTheEnd) {
  std::vector<float> seen;
  tween::move(object.transform(), end, 0.5f).on_complete([&] { seen.push_back(x()); });
  run_to(2);
  // The recorded 10 shows that the end value is already set when the callback runs; running on to
  // 2 s would reveal a second call.
  EXPECT_EQ(seen, std::vector<float>{10});
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
  for (bool complete : {false, true}) {
    object.transform().set_position({0, 0, 0});
    int completed = 0;
    Tween t = tween::move(object.transform(), end, 1).set_ease(Ease::Linear).on_complete([&] {
      ++completed;
    });
    engine.run_frames(15);
    // After 15 frames x is 2.5. A plain kill leaves it there and skips the callback, while
    // kill(true) jumps to 10 and runs the callback once.
    t.kill(complete);
    EXPECT_FALSE(t.is_active());
    engine.run_frames(60);
    EXPECT_NEAR(x(), complete ? 10 : 2.5f, kTolerance) << complete;
    EXPECT_EQ(completed, complete ? 1 : 0) << complete;
  }
}

TEST_F(TweenTest, KillAllOfAnObjectReachesItsTransformAndComponents) {
  auto& panel = object.add_component<Panel>();
  Tween move = tween::move(object.transform(), end, 1);
  Tween fade = tween::fade(panel, 0, 1);
  SceneObject& other = engine.world().create_object("other");
  Tween elsewhere = tween::move(other.transform(), end, 1);
  // The two tweens target the transform and the panel, not the object itself, so the object's
  // parts have to be matched as well.
  tween::kill_all(object);
  EXPECT_FALSE(move.is_active());
  EXPECT_FALSE(fade.is_active());
  EXPECT_TRUE(elsewhere.is_active());
}

TEST_F(TweenTest, DestroyedTargetEndsTheTweenSilently) {
  auto& panel = object.add_component<Panel>();
  int completed = 0;
  int sets = 0;
  Tween move = tween::move(object.transform(), end, 1).on_complete([&] { ++completed; });
  Tween fade = tween::fade(panel, 0, 1).on_complete([&] { ++completed; });
  SceneObject& owner = engine.world().create_object("owner");
  // The getter and setter say nothing about whose value they change, so the Ref names the owner
  // whose destruction ends the tween.
  Tween any = tween::to(
      Ref<Object>(&owner), [] { return 0.0f; }, [&](float) { ++sets; }, 1, 1);
  run_to(0.25);
  engine.world().destroy(object);
  engine.world().destroy(owner);
  const int sets_before = sets;
  run_to(2);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(sets, sets_before + 1) << "only the frame of the destroy request still sets";
  EXPECT_TRUE(faults().empty());
  EXPECT_FALSE(move.is_active());
  EXPECT_FALSE(fade.is_active());
  EXPECT_FALSE(any.is_active());
  EXPECT_EQ(engine.tweens().active_count(), 0u);
}

TEST_F(TweenTest, RotateFastTakesTheShortWayBeyond360Unwraps) {
  struct Case {
    RotateMode mode;
    float to_y;
    double at;
    float expected_y;
  };
  // From 0 to 270 the short way goes back by 90, so halfway is -45, read as 315; unwrapped,
  // halfway is 135. Unwrapped to 720 passes 72 at 0.1 s and again at 0.6 s, where 432 less a full
  // turn is 72. The short way to 720 has nothing to turn.
  const Case cases[] = {
      {RotateMode::Shortest, 270, 0.5, 315}, {RotateMode::Unwrapped, 270, 0.5, 135},
      {RotateMode::Shortest, 270, 1.0, 270}, {RotateMode::Unwrapped, 270, 1.0, 270},
      {RotateMode::Unwrapped, 720, 0.1, 72}, {RotateMode::Unwrapped, 720, 0.6, 72},
      {RotateMode::Shortest, 720, 0.5, 0},
  };
  for (const Case& c : cases) {
    Engine fresh;
    SceneObject& o = fresh.world().create_object();
    tween::rotate(o.transform(), {0, c.to_y, 0}, 1, c.mode).set_ease(Ease::Linear);
    fresh.run_frames(static_cast<int>(std::lround(c.at * 60)));
    const float y = o.transform().euler().y;
    // 0 and 360 are the same angle.
    EXPECT_NEAR(std::fmod(y + 360 - c.expected_y + 180, 360.0f) - 180, 0, 1e-2f)
        << static_cast<int>(c.mode) << " to " << c.to_y << " at " << c.at << ": " << y;
  }
}

TEST_F(TweenTest, ScaleYFadeFillAndAnyFloat) {
  auto& panel = object.add_component<Panel>();
  float value = 4;
  object.transform().set_local_scale({2, 1, 2});
  tween::scale_y(object.transform(), 3, 1).set_ease(Ease::Linear);
  tween::fade(panel, 0, 1).set_ease(Ease::Linear);
  tween::fill(panel, 1, 1).set_ease(Ease::Linear);
  tween::to(
      Ref<Object>(&object), [&] { return value; }, [&](float v) { value = v; }, 8, 1)
      .set_ease(Ease::Linear);
  run_to(0.5);
  EXPECT_NEAR(object.transform().local_scale().y, 2, kTolerance);
  // Compared exactly, because scale_y must write back the other axes as they were.
  EXPECT_EQ(object.transform().local_scale().x, 2);
  EXPECT_NEAR(panel.alpha, 0.5f, kTolerance);
  EXPECT_NEAR(panel.fill, 0.5f, kTolerance);
  EXPECT_NEAR(value, 6, kTolerance);
  run_to(1);
  EXPECT_EQ(panel.alpha, 0);
  EXPECT_EQ(value, 8);
}

TEST_F(TweenTest, FadeOnAComponentWithoutAlphaGivesAnInactiveHandle) {
  Tween t = tween::fade(object.transform(), 0, 1);
  EXPECT_FALSE(t.is_active());
  // Chained calls on an inactive handle have no effect and do not bring a tween into being.
  t.set_ease(Ease::Linear).play();
  EXPECT_EQ(engine.tweens().active_count(), 0u);
}

TEST_F(TweenTest, PausedTweenDoesNotAdvance) {
  Tween t = tween::move(object.transform(), end, 1).set_ease(Ease::Linear);
  run_to(0.25);
  t.pause();
  EXPECT_FALSE(t.is_playing());
  run_to(1);
  EXPECT_NEAR(x(), 2.5f, kTolerance);
  t.play();
  EXPECT_TRUE(t.is_playing());
  run_to(1.5);
  EXPECT_NEAR(x(), 7.5f, kTolerance);
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweens) {
  SceneObject& other = engine.world().create_object("other");
  Tween later = tween::move(other.transform(), end, 5);
  std::vector<Tween> made;
  // Declared before it is assigned so that the callback can capture it by reference and find the
  // finished handle when it runs.
  Tween self;
  self = tween::move(object.transform(), end, 0.25f).on_complete([&] {
    // Kills the very tween whose completion is being handled, which must neither run the callback
    // again nor disturb the frame's loop.
    self.kill();
    later.kill();
    // Enough to grow the pool by a chunk while the frame's loop is running.
    for (int i = 0; i < 300; ++i)
      made.push_back(tween::local_move(other.transform(), glm::vec3(i), 1));
    throw Fault("a faulting callback is reported and the game goes on");
  });
  run_to(0.5);
  EXPECT_FALSE(later.is_active());
  ASSERT_EQ(made.size(), 300u);
  EXPECT_TRUE(made.back().is_active());
  EXPECT_EQ(faults().size(), 1u);
  run_to(2);
  // The 300 tweens share one target and finish together, so the position left is that of the last
  // to write, here the last one made.
  EXPECT_EQ(other.transform().local_position(), glm::vec3(299));
  EXPECT_EQ(engine.tweens().active_count(), 0u);
}

TEST_F(TweenTest, SetterMayKillItsOwnTween) {
  float value = 0;
  Tween t;
  t = tween::to(
          Ref<Object>(&object), [&] { return value; },
          [&](float v) {
            value = v;
            // With steps of 1/60 the first value above 0.5 is 31/60, about 0.517. The upper bound
            // of 0.6 below proves that no later frame called the setter to carry the value on.
            if (v > 0.5f) t.kill();
          },
          1, 1)
          .set_ease(Ease::Linear)
          .on_complete([] { FAIL() << "a killed tween does not complete"; });
  run_to(2);
  EXPECT_GT(value, 0.5f);
  EXPECT_LT(value, 0.6f);
  EXPECT_FALSE(t.is_active());
}

TEST_F(TweenTest, ComponentPlaysPausesAndRestarts) {
  auto& c = object.add_component<TweenComponent>();
  c.end_vector = end;
  c.ease = Ease::Linear;
  c.play_on_start = false;
  const ClassInfo& cls = c.class_info();
  // Runs operations by name through the class description, the same way the playing field is read
  // below, so the names themselves are under test too.
  auto call = [&](const char* op) { cls.find_op(op)->run(c, {}); };
  auto playing_field = [&] { return *static_cast<bool*>(cls.find_field("playing")->get(&c)); };

  run_to(0.5);  // on_start made the tween, paused
  EXPECT_EQ(x(), 0);
  EXPECT_FALSE(c.playing());
  call("play");
  EXPECT_TRUE(c.playing());
  EXPECT_TRUE(playing_field());
  run_to(0.75);
  EXPECT_NEAR(x(), 2.5f, kTolerance);
  call("pause");
  run_to(1.5);
  EXPECT_NEAR(x(), 2.5f, kTolerance);
  EXPECT_FALSE(playing_field());
  call("play");
  // A quarter of the tween was done before the pause, so the remaining 0.75 s ends at about 2.25 s
  // and the component is finished well before 3 s.
  run_to(3);
  EXPECT_EQ(x(), 10);
  EXPECT_FALSE(c.playing());
  EXPECT_FALSE(playing_field()) << "refreshed after the tween phase";
  call("play");
  run_to(3.25);
  EXPECT_EQ(x(), 10) << "a completed tween stays complete";
  // Unlike play, this starts a completed tween over, and the position is back at the start at
  // once, without waiting for a frame.
  call("restart");
  EXPECT_EQ(x(), 0);
  run_to(3.5);
  EXPECT_NEAR(x(), 2.5f, kTolerance);
  // Goes back to the start value and leaves the tween paused.
  call("rewind");
  EXPECT_EQ(x(), 0);
  EXPECT_FALSE(c.playing());
}

TEST_F(TweenTest, ComponentWithRestartOnEnablePlaysAgainEachTimeItIsShown) {
  auto& c = object.add_component<TweenComponent>();
  c.kind = TweenAnimation::Fade;
  c.end_value = 0;
  c.duration = 1;
  c.ease = Ease::Linear;
  c.restart_on_enable = true;
  // May be added after the tween component because the tween is made in on_start, during the first
  // frame, when the panel is already there.
  auto& panel = object.add_component<Panel>();
  engine.run_frames(70);
  EXPECT_EQ(panel.alpha, 0);
  // Switching off and on with no frame between is enough to trigger the restart. The fade must go
  // back to its first start value, 1; read afresh, alpha would be 0 and the fade would have
  // nothing to do.
  object.set_active(false);
  object.set_active(true);
  engine.run_frames(15);
  EXPECT_NEAR(panel.alpha, 0.75f, kTolerance) << "from the start value again";
}

TEST_F(TweenTest, ComponentAutoPlaysFromStartAndDiesWithItsObject) {
  auto& c = object.add_component<TweenComponent>();
  c.kind = TweenAnimation::Fade;
  c.end_value = 0;
  c.ease = Ease::Linear;
  c.loops = -1;
  c.loop_mode = LoopMode::BackAndForth;
  auto& panel = object.add_component<Panel>();
  engine.run_frames(15);  // made at on_start in the first frame, it takes that frame's step too
  EXPECT_NEAR(panel.alpha, 0.75f, kTolerance);
  EXPECT_TRUE(c.playing());
  engine.world().destroy(object);
  engine.run_frames(1);
  EXPECT_EQ(engine.tweens().active_count(), 0u);
}

}  // namespace
}  // namespace vx
