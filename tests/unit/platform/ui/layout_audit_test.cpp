// The layout audit on small screens made for it: a clean one passes, and each fault it knows is
// found on a screen that has that fault and nothing else.
#include "layout_audit.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/render/screen.h"
#include "platform/scene/engine.h"
#include "platform/setup.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace vx::test {
namespace {

// By the WCAG formula dark ink on the accent colour reaches about 10.5:1 and white on it only
// about 1.7:1, so changing the caption's colour is enough to turn a passing screen into a faulty
// one.
constexpr Color kPanel{0.12f, 0.15f, 0.2f, 1};
constexpr Color kAccent{1.0f, 0.72f, 0.15f, 1};
constexpr Color kInk{0.1f, 0.08f, 0.05f, 1};

class LayoutAudit : public ::testing::Test {
 protected:
  // Tests also call this by hand after engine.discard(), so it has to build the whole clean screen
  // again and reassign the pointers below.
  void SetUp() override {
    register_engine_classes();
    Screen::set_size(1280, 720);
    root = &engine.world().create_object("UI");
    root->add_component<UiRect>();
    root->add_component<Canvas>();
    // A solid panel with a title and a button captioned in dark ink: nothing wrong.
    panel = &element(*root, "Panel", {640, 360}, {600, 400});
    panel->add_component<Image>().color = kPanel;
    // The panel's lower left corner is at (340, 160) on a 1280 x 720 screen, so the title covers y
    // 470 to 530 there. The modal tests depend on that height.
    title = text(*panel, "Title", {300, 340}, {500, 60}, "ORDERS");
    button = &control(*panel, "Ok", {300, 80}, {200, 100});
    caption = text(*button, "Caption", {0, 0}, {0, 0}, "OK");
    caption->color = kInk;
    caption->object().component<UiRect>()->set_anchors({0, 0}, {1, 1});  // fills the button
  }
  void TearDown() override { Screen::set_size(1280, 720); }

  // Anchored at the parent's bottom-left corner, centred on `at`.
  SceneObject& element(SceneObject& parent, const char* name, glm::vec2 at, glm::vec2 size) {
    SceneObject& o = engine.world().create_object(name);
    o.transform().set_parent(&parent.transform(), false);
    auto& rt = o.add_component<UiRect>();
    rt.set_anchors({0, 0}, {0, 0});
    rt.position = at;
    rt.size = size;
    return o;
  }
  Label* text(SceneObject& parent, const char* name, glm::vec2 at, glm::vec2 size,
              const char* value) {
    Label& l = element(parent, name, at, size).add_component<Label>();
    l.text = value;
    l.font_size = 32;
    l.alignment = TextAlignment::Center;
    return &l;
  }
  SceneObject& control(SceneObject& parent, const char* name, glm::vec2 at, glm::vec2 size) {
    SceneObject& o = element(parent, name, at, size);
    Image& im = o.add_component<Image>();
    im.color = kAccent;
    o.add_component<Button>().target_image = &im;
    return o;
  }
  // Resizes, runs a frame, then gathers the boxes and judges them against the same size, so the
  // world has been stepped at the new size before it is read.
  std::vector<AuditFault> audit(glm::vec2 screen = {1280, 720}) {
    Screen::set_size(static_cast<int>(screen.x), static_cast<int>(screen.y));
    engine.run_frames(1);
    return audit_layout(audit_boxes(engine.world()), screen);
  }

  Engine engine;
  SceneObject* root = nullptr;
  SceneObject* panel = nullptr;
  SceneObject* button = nullptr;
  Label* title = nullptr;
  Label* caption = nullptr;
};

std::string listing(const std::vector<AuditFault>& faults) {
  std::string out;
  for (const AuditFault& f : faults) out += std::string(name_of(f.kind)) + ": " + f.message + "\n";
  return out;
}

TEST_F(LayoutAudit, ACleanScreenPassesAtEveryShape) {
  for (glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(1600, 720), glm::vec2(960, 720)}) {
    const auto faults = audit(screen);
    EXPECT_TRUE(faults.empty()) << screen.x << ": " << listing(faults);
  }
  // These are the boxes of the last shape tried. The canvas root draws nothing and has no box,
  // which leaves panel, title, button and caption; `parent` is an index into the same list, here
  // the button's.
  const auto boxes = audit_boxes(engine.world());
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[3].name, "UI/Panel/Ok/Caption");
  EXPECT_EQ(boxes[3].parent, 2);
}

TEST_F(LayoutAudit, EachFaultIsFoundOnAScreenThatHasIt) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
    AuditFaultKind kind;
    const char* names;  // a part of the message
  };
  const Case cases[] = {
      {"a second control on the first",
       [&] {
         // Inside the panel Cancel covers 260 to 460 across and 50 to 150 up, Ok 200 to 400 and 30
         // to 130, so they share 140 x 80 px. The later sibling, drawn on top, is named first.
         control(*panel, "Cancel", {360, 100}, {200, 100});
       },
       AuditFaultKind::Overlap, "UI/Panel/Cancel overlaps UI/Panel/Ok"},
      {"a text that needs more lines than its rectangle holds",
       [&] { title->text = "A TITLE FAR TOO LONG FOR ITS ONE LINE OF ROOM"; },
       AuditFaultKind::OutsideRect, "needs"},
      {"a control that sticks out of its panel",
       [&] {
         button->component<UiRect>()->position = {620, 80};
       },
       AuditFaultKind::OutsideRect, "UI/Panel/Ok leaves UI/Panel"},
      {"a word wider than its rectangle",
       [&] {
         title->text = "BROKEN";
         // A height of 100 leaves ample room for a 32 px line, so the width is the one thing too
         // small.
         title->object().component<UiRect>()->size = {100, 100};
       },
       AuditFaultKind::BrokenWord, "\"BROKEN\" of UI/Panel/Title"},
      {"a control too small to touch",
       [&] {
         button->component<UiRect>()->size = {200, 40};
       },
       AuditFaultKind::SmallTarget, "UI/Panel/Ok is 200 x 40 px"},
      {"white on the accent colour", [&] { caption->color = Color::white(); },
       AuditFaultKind::LowContrast, "\"OK\""},
      {"a see-through panel over the scene", [&] { panel->component<Image>()->color.a = 0.5f; },
       AuditFaultKind::LowContrast, "\"ORDERS\""},
      {"a disabled control whose tint washes it out",
       [&] { button->component<Button>()->interactable = false; }, AuditFaultKind::LowContrast,
       "\"OK\""},
      {"a text straight over the scene",
       [&] {
         text(*root, "Floating", {640, 650}, {400, 60}, "HELLO");
       },
       AuditFaultKind::LowContrast, "UI/Floating"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fault left from the previous case would be counted again, so each case starts from a newly
    // built screen. The lambdas read the fixture's pointers when called, after SetUp has renewed
    // them.
    engine.discard();
    SetUp();
    c.spoil();
    const auto faults = audit();
    // Exactly one, so a case also fails when its change causes a second fault by accident.
    ASSERT_EQ(faults.size(), 1u) << listing(faults);
    EXPECT_EQ(faults[0].kind, c.kind) << listing(faults);
    EXPECT_NE(faults[0].message.find(c.names), std::string::npos) << faults[0].message;
  }
}

TEST_F(LayoutAudit, TargetsAreMeasuredInReferencePixels) {
  // The scale at 960 x 720 is 960 / 1280 = 0.75. The 37.5 px that result are less than the 40 that
  // fail in the test above, so a check in screen pixels would report this button.
  button->component<UiRect>()->size = {200, 50};
  EXPECT_TRUE(audit({1280, 720}).empty());
  // A tablet's 960 × 720 shows it 37.5 px tall: the canvas scale, not a smaller target.
  EXPECT_TRUE(audit({960, 720}).empty());
}

TEST_F(LayoutAudit, PicturesAreReadUnderTheText) {
  // Black on the left half, white on the right.
  auto halves = std::make_shared<Sprite>();
  halves->width = 2;
  halves->height = 1;
  halves->pixels() = {0, 0, 0, 255, 255, 255, 255, 255};
  panel->component<Image>()->sprite = halves;
  panel->component<Image>()->color = Color::white();
  caption->text = "";
  // The middle of the 600 px panel is at 300: 130 px either side of 150 is 20 to 280, still on the
  // left half, while the same width around 300 reaches from 170 to 430.
  title->object().component<UiRect>()->position = {150, 340};  // over black only
  title->object().component<UiRect>()->size = {260, 60};
  EXPECT_TRUE(audit().empty()) << listing(audit());
  title->object().component<UiRect>()->position = {300, 340};  // across both halves
  const auto faults = audit();
  ASSERT_EQ(faults.size(), 1u) << listing(faults);
  EXPECT_EQ(faults[0].kind, AuditFaultKind::LowContrast);
}

TEST_F(LayoutAudit, AModalPanelHidesWhatIsBehindIt) {
  // Behind the modal backdrop two controls cross: out of reach, not a fault of this screen.
  control(*panel, "Cancel", {360, 100}, {200, 100});
  SceneObject& modal = element(*root, "Modal", {640, 360}, {1280, 720});
  modal.add_component<Image>().color = {0, 0, 0, 0.8f};
  // At y 320 to 400 the message lies between the title behind, which starts at 470, and the
  // buttons, which end at 310, so it crosses no text showing through the backdrop.
  Label* message = text(modal, "Message", {640, 360}, {600, 80}, "ARE YOU SURE?");
  EXPECT_TRUE(audit().empty()) << listing(audit());
  // What is over the backdrop is checked, its contrast against the backdrop over the scene.
  message->color = {0.3f, 0.3f, 0.3f, 1};
  const auto faults = audit();
  ASSERT_EQ(faults.size(), 1u) << listing(faults);
  EXPECT_EQ(faults[0].kind, AuditFaultKind::LowContrast);
}

TEST_F(LayoutAudit, ATextOverASeeThroughBackdropMayNotCrossATextBehindIt) {
  SceneObject& modal = element(*root, "Modal", {640, 360}, {1280, 720});
  modal.add_component<Image>().color = {0, 0, 0, 0.7f};
  // Level with the panel's title behind the backdrop, which still shows through.
  text(modal, "Message", {640, 500}, {600, 60}, "PAUSED");
  const auto faults = audit();
  ASSERT_EQ(faults.size(), 1u) << listing(faults);
  EXPECT_EQ(faults[0].kind, AuditFaultKind::Overlap);
  EXPECT_NE(faults[0].message.find("over the text \"ORDERS\""), std::string::npos)
      << faults[0].message;
  // On a solid card of its own it hides the title.
  engine.discard();
  SetUp();
  SceneObject& backdrop = element(*root, "Modal", {640, 360}, {1280, 720});
  backdrop.add_component<Image>().color = {0, 0, 0, 0.7f};
  // The card covers y 400 to 560 and x 320 to 960, all of the title's rectangle. The message on
  // it, at y 450 to 510, still crosses the title's height, so it is the card that makes the
  // difference.
  SceneObject& card = element(backdrop, "Card", {640, 480}, {640, 160});
  card.add_component<Image>().color = kPanel;
  text(card, "Message", {320, 80}, {600, 60}, "PAUSED");
  EXPECT_TRUE(audit().empty()) << listing(audit());
}

// The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: 1.05 / 0.05 = 21 for
// white and black, 1.05 / 0.2626, about 4.0, for red and white. Two calls pass the darker colour
// first, so the order of the arguments must not matter.
TEST(ContrastRatio, MatchesTheWcagFigures) {
  EXPECT_NEAR(contrast_ratio(Color::white(), Color::black()), 21.0f, 1e-3f);
  EXPECT_NEAR(contrast_ratio({0.4627f, 0.4627f, 0.4627f, 1}, Color::white()), 4.54f, 0.01f);
  EXPECT_NEAR(contrast_ratio(Color::red(), Color::white()), 4.0f, 0.01f);
}

}  // namespace
}  // namespace vx::test
