/*
 * Checks that a TimelinePlayer turns a time into object state: activation tracks switch objects on
 * and off, and transform tracks move a door between keys. The fixture builds one two-second
 * timeline, which the tests either sample with set_time or play by running engine frames. Targets
 * belong to the engine's world, so results are read from the objects and not from the player.
 */
#include "platform/animation/timeline.h"

#include <gtest/gtest.h>

#include "platform/scene/engine.h"

namespace vx {
namespace {

class TimelineTest : public ::testing::Test {
 protected:
  TimelinePlayer& make_player(bool play_on_create) {
    SceneObject& o = engine.world().create_object("director");
    // Kept inactive until the duration, flag and tracks are set, so play_on_create takes effect on
    // a complete timeline.
    o.set_active(false);
    auto& p = o.add_component<TimelinePlayer>();
    p.duration = 2;
    p.play_on_create = play_on_create;
    p.activation_tracks = {{lamp, 0.5f, 1.5f}, {sign, 1, 2}};
    // Keys hold time, position and Euler angles, blended linearly: at 0.5 the door is halfway to
    // the second key, x = 1 and yaw = 45.
    p.transform_tracks = {
        {door,
         {{0, {0, 0, 0}, {0, 0, 0}}, {1, {2, 0, 0}, {0, 90, 0}}, {2, {2, 4, 0}, {0, 90, 0}}}}};
    o.set_active(true);
    return p;
  }

  Engine engine;
  // These initialisers use engine, which therefore has to be declared above them.
  SceneObject* lamp = &engine.world().create_object("lamp");
  SceneObject* sign = &engine.world().create_object("sign");
  SceneObject* door = &engine.world().create_object("door");
};

TEST_F(TimelineTest, SamplesTracksAtChosenTimes) {
  TimelinePlayer& p = make_player(false);
  EXPECT_FALSE(p.is_playing());
  struct Case {
    float t;
    bool lamp, sign;
    glm::vec3 position;
    float yaw;
  };
  // A track includes its start and excludes its end: the lamp is on at 0.5 and off at 1.5.
  const Case cases[] = {
      {0, false, false, {0, 0, 0}, 0}, {0.5f, true, false, {1, 0, 0}, 45},
      {1, true, true, {2, 0, 0}, 90},  {1.5f, false, true, {2, 2, 0}, 90},
      {2, false, true, {2, 4, 0}, 90},  // held at the end: a track ending there is inside
  };
  for (const Case& c : cases) {
    p.set_time(c.t);
    EXPECT_EQ(lamp->active_flag(), c.lamp) << c.t;
    EXPECT_EQ(sign->active_flag(), c.sign) << c.t;
    const glm::vec3 pos = door->transform().local_position();
    EXPECT_NEAR(glm::distance(pos, c.position), 0, 1e-4) << c.t;
    EXPECT_NEAR(door->transform().local_euler().y, c.yaw, 1e-3) << c.t;
  }
  // A time past the duration is clamped to it.
  p.set_time(99);
  EXPECT_EQ(p.time(), 2);
}

TEST_F(TimelineTest, PlaysInGameTimeAndStopsHoldingTheLastFrame) {
  TimelinePlayer& p = make_player(true);
  EXPECT_TRUE(p.is_playing());
  EXPECT_FALSE(lamp->active_flag()) << "evaluated at once on play";
  engine.clock().set_time_scale(0.5f);
  // At half speed 1.1 s becomes 0.55 s of timeline, just past the lamp's start at 0.5.
  engine.run_frames(66);  // 1.1 s of real time
  EXPECT_NEAR(p.time(), 0.55f, 1e-4);
  EXPECT_TRUE(lamp->active_flag());
  engine.clock().set_time_scale(1);
  // Two more seconds would reach 2.55, so the player clamps to 2 and stops.
  engine.run_frames(120);
  EXPECT_FALSE(p.is_playing());
  EXPECT_EQ(p.time(), 2);
  EXPECT_TRUE(sign->active_flag());
  EXPECT_NEAR(door->transform().local_position().y, 4, 1e-4);

  p.play();  // finished: from the start again
  EXPECT_TRUE(p.is_playing());
  EXPECT_EQ(p.time(), 0);
  EXPECT_FALSE(sign->active_flag());
  engine.run_frames(30);
  // Stopping rewinds the time to 0 without sampling again, so the door stays at x = 1, where 0.5 s
  // of play had put it.
  p.stop();
  EXPECT_FALSE(p.is_playing());
  engine.run_frames(30);
  EXPECT_EQ(p.time(), 0);
  EXPECT_NEAR(door->transform().local_position().x, 1, 1e-3) << "targets keep the stopped frame";
}

// A light that blinks while its track is inside: on for the first half of each period.
TEST_F(TimelineTest, APeriodBlinksTheTargetInsideItsTrack) {
  TimelinePlayer& p = make_player(false);
  p.activation_tracks = {{lamp, 0.5f, 1.5f, 0.4f}};
  // The phase counts from the track's start, not from zero: 1.2 is 0.7 s in, 0.3 into the second
  // period and so off, while 1.4 is 0.1 into the third and on. At 1.5 the track has ended.
  const std::pair<float, bool> cases[] = {{0.4f, false}, {0.5f, true}, {0.6f, true},
                                          {0.8f, false}, {1.0f, true}, {1.2f, false},
                                          {1.4f, true},  {1.5f, false}};
  for (const auto& [t, on] : cases) {
    p.set_time(t);
    EXPECT_EQ(lamp->active_flag(), on) << t;
  }
}

}  // namespace
}  // namespace vx
