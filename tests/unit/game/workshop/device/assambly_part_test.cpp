/*
 * Drives a piece's take-out and put-back routines frame by frame and checks where the piece is,
 * whether its tool shows, what sounded and whether the device vibrated. The fixture builds one
 * part and one hidden tool under a device by hand, and listeners collect the sounds and
 * vibrations. A test sets the piece's tool fields first, then start() hands a routine to the host
 * from inside a frame, and the test steps the engine by counted frames. That starting frame
 * already moves the piece, so the counts in the tests include it.
 */
#include "game/workshop/device/assambly_part.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include "game/workshop/level/button_client_script.h"
#include "game/workshop/level/level_scene_controller.h"
#include "game/workshop/level_ui/level_ui_controller.h"
#include "platform/audio/audio.h"
#include "platform/core/fault.h"
#include "platform/scene/engine.h"
#include "platform/services/trace.h"
#include "platform/setup.h"
#include "platform/ui/label.h"

namespace {

using namespace vx;

// Runs an action inside the next frame's on_frame pass, where clicks and the routines they start
// live.
class InFrame : public Component {
  VX_CLASS(InFrame, Component)

 public:
  std::function<void()> action;
  void on_frame() override {
    // The action is emptied before it is called, so it runs once, and an action that sets a new
    // one keeps it for a later frame.
    if (action) std::exchange(action, {})();
  }
};
VX_DEFINE_CLASS(InFrame)
void InFrame::describe(ClassBuilder<InFrame>&) {}

bool near(const glm::vec3& a, const glm::vec3& b) {
  return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

// A level controller and interface that never wake (their object stays inactive), holding just
// what the move routines read: the lock flag and the two tool sounds.
class MoveRoutines : public ::testing::Test {
 protected:
  void SetUp() override {
    register_engine_classes();
    clear_faults();
    World& w = engine.world();
    SceneObject& level = w.create_object("level");
    level.set_active(false);
    ui = &level.add_component<LevelUIController>();
    controller = &level.add_component<LevelSceneController>();
    // Set by hand, as a controller on an inactive object does not wake to do it.
    LevelSceneController::instance = controller;
    controller->LeveluiController = ui;
    screw_sound = &w.create_object("screw sound").add_component<AudioSource>();
    solder_sound = &w.create_object("solder sound").add_component<AudioSource>();
    auto clip = std::make_shared<SoundClip>();
    clip->length = 1;
    screw_sound->clip = solder_sound->clip = clip;
    ui->ScrewOpenSound = screw_sound;
    ui->SolderingSound = solder_sound;
    // Records the source's name rather than its clip: both sources share one clip, so the name is
    // what tells the two sounds apart.
    AudioSource::set_play_listener([this](const AudioSource& s) { played.push_back(s.name()); });
    // The listener captures this fixture, so its id is kept and TearDown removes it before the
    // fixture goes.
    vibrations = Trace::add_listener([this](const TraceEvent& e) {
      if (e.kind == "vibrate") ++vibrated;
    });

    controller->HintTXT = &w.create_object("hint").add_component<Label>();

    SceneObject& device = w.create_object("device");
    host = &device.add_component<ButtonClientScript>();  // any component can host
    SceneObject& part = w.create_object("part");
    part.transform().set_parent(&device.transform());
    part.transform().set_local_position({0, 0, 0});
    SceneObject& tool = w.create_object("tool");
    tool.transform().set_parent(&device.transform());
    tool.set_active(false);
    piece = &part.add_component<AssamblyPart>();
    // One unit above its home at 0, so the local y reads directly as the share of the way out.
    piece->FinalPos = {0, 1, 0};
    piece->Tool = &tool;
    piece->Offset_Rot = {0, 90, 0};
    in_frame = &w.create_object("driver").add_component<InFrame>();
    engine.frame(Engine::kHeadlessFrame);
  }
  void start(Routine routine) {
    // std::function needs a copyable callable, so the routine travels in a shared pointer and is
    // moved out when the action runs.
    auto holder = std::make_shared<Routine>(std::move(routine));
    in_frame->action = [this, holder] { host->start_routine(std::move(*holder)); };
    engine.frame(Engine::kHeadlessFrame);
  }
  void TearDown() override {
    AudioSource::set_play_listener({});
    Trace::remove_listener(vibrations);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(faults().empty()) << faults().front().what;
  }

  Engine engine;
  LevelUIController* ui = nullptr;
  LevelSceneController* controller = nullptr;
  AudioSource* screw_sound = nullptr;
  AudioSource* solder_sound = nullptr;
  Component* host = nullptr;
  InFrame* in_frame = nullptr;
  AssamblyPart* piece = nullptr;
  std::vector<std::string> played;
  int vibrated = 0;
  int vibrations = 0;
};

struct ToolCase {
  const char* name;
  bool required;
  Tools tool;
  const char* sound;  // null: none
};

class TakeOut : public MoveRoutines, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(TakeOut, TravelsOutForOneSecondThenIsBackInPlace) {
  const ToolCase& c = GetParam();
  piece->is_tool_Required = c.required;
  piece->Assemblytool = c.tool;
  start(piece->DisassambleAnimation());
  SceneObject& tool = *piece->Tool;
  EXPECT_EQ(tool.active_flag(), c.required);
  EXPECT_EQ(vibrated, c.required ? 1 : 0);
  EXPECT_EQ(played, c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
  // With the starting frame this makes 30 of 60 frames. OutQuad at half time gives 1 - 0.5 * 0.5 =
  // 0.75, between the two limits.
  engine.run_frames(29);
  const float y = piece->transform().local_position().y;
  EXPECT_GT(y, 0.5f) << "on its way out (default ease OutQuad is past half at half time)";
  EXPECT_LT(y, 1.0f);
  engine.run_frames(31);
  EXPECT_TRUE(near(piece->transform().local_position(), piece->initialPos))
      << "back at its place, not at FinalPos";
  EXPECT_FALSE(tool.active_flag());
}

// A tool without a kind still shows and vibrates but is silent. The last case keeps the Screw kind
// to show that is_tool_Required decides, not the kind.
INSTANTIATE_TEST_SUITE_P(
    Tools, TakeOut,
    ::testing::Values(ToolCase{"Screwdriver", true, Tools::Screw, "screw sound"},
                      ToolCase{"SolderingIron", true, Tools::Solder, "solder sound"},
                      ToolCase{"ToolWithoutKind", true, Tools::None, nullptr},
                      ToolCase{"NoToolNeeded", false, Tools::Screw, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveRoutines, PutBackJumpsToFinalPosTravelsHomeAndReleasesTheLock) {
  piece->is_tool_Required = true;
  piece->Assemblytool = Tools::Screw;
  // Raised here because the routine is expected to lower it at its end: still set after 60 frames,
  // clear after 61.
  controller->IsPreforming = true;
  start(piece->AssemblingAnimation());
  // One frame in: it jumped to FinalPos and has begun its way home, the tool with it.
  EXPECT_GT(piece->transform().local_position().y, 0.9f);
  EXPECT_LT(piece->transform().local_position().y, 1.0f);
  EXPECT_NEAR(piece->Tool->transform().local_position().y, piece->transform().local_position().y,
              1e-5f);
  EXPECT_EQ(played, std::vector<std::string>{"screw sound"}) << "the opening sound, also here";
  engine.run_frames(59);
  EXPECT_TRUE(controller->IsPreforming);
  engine.run_frames(1);
  EXPECT_FALSE(controller->IsPreforming);
  EXPECT_TRUE(near(piece->transform().local_position(), {0, 0, 0}));
  EXPECT_FALSE(piece->Tool->active_flag());
}

TEST_F(MoveRoutines, CreationCapturesThePlaceAndTheLooksSwitchMaterials) {
  EXPECT_TRUE(near(piece->initialPos, {0, 0, 0}));
  EXPECT_TRUE(piece->IsmeshEnabled);
  piece->transform().set_local_position({2, 0, 0});
  // Takes the present local place as FinalPos, replacing the {0, 1, 0} of the setup.
  piece->BuildObject();
  EXPECT_TRUE(near(piece->FinalPos, {2, 0, 0}));
  // No renderer on the piece: each look change faults and the game goes on.
  piece->HasPropes = true;
  // Called directly and not from a frame, so the fault reaches the test as an exception.
  EXPECT_THROW(piece->Actual_Color(), Fault);
}

}  // namespace
