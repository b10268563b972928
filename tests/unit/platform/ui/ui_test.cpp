/*
 * Exercises interface elements in a live engine world: layout, hit testing, drawing, clicks, keys,
 * sliders, drags, pulses and stacked rows. The fixture builds canvases and elements in reference
 * pixels on a 1280 x 720 screen, where one reference pixel is one screen pixel. Pointer and key
 * input goes through the engine's modules to a button, slider or drag area, whose bindings call
 * operations by name on a recording component; the tests then compare its list of calls. Screen
 * size and the fault list are global state, so the fixture resets both before a test.
 */
#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/content/asset_library.h"
#include "platform/content/scene_file.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/tween.h"
#include "platform/setup.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control_keys.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_picture.h"
#include "platform/ui/vertical_layout.h"
#include "probe.h"

namespace vx::test {

// Receives the operations that interface bindings call.
class UiTarget : public Component {
  VX_CLASS(UiTarget, Component)

 public:
  // One entry for each recorded call, the operation's name followed by its argument as text, so a
  // single comparison checks which operations ran, in what order and with what values.
  std::vector<std::string> calls;
  void Hit() { calls.push_back("Hit"); }
  void SetLevel(int n) { calls.push_back("SetLevel " + std::to_string(n)); }
  void Say(std::string s) { calls.push_back("Say " + s); }
  // std::to_string writes a float with six decimals, so 4.5 is recorded as "Volume 4.500000".
  void Volume(float v) { calls.push_back("Volume " + std::to_string(v)); }
  void Show(Ref<SceneObject> o) { calls.push_back("Show " + (o ? o->name() : "null")); }
  // A binding stores a scene object, while this takes one of its components: the call has to look
  // up the UiRect on that object. Show takes the object itself.
  void Frame(Ref<UiRect> r) { calls.push_back("Frame " + (r ? r->name() : "null")); }
  void Picture(std::shared_ptr<const Sprite> s) {
    calls.push_back(s ? "Picture " + s->name : "Picture none");
  }
  // Faults without recording anything. It stands in the middle of a binding list to show that the
  // bindings after it still run.
  void Break() { fault("broken on purpose"); }
  // A binding carries one argument at most, so two parameters make this an operation that
  // validation must refuse.
  void Pair(int, int) {}
  // The part before co_await runs during the click itself, the rest when the engine steps the next
  // frame. A test therefore has to run a frame before it looks for "Later ends".
  Routine Later() {
    calls.push_back("Later begins");
    co_await next_frame();
    calls.push_back("Later ends");
  }
};

VX_DEFINE_CLASS(UiTarget)
void UiTarget::describe(ClassBuilder<UiTarget>& b) {
  // Bindings find operations by the names listed here. "Missing" and "Nope" in the tests below are
  // names left out of this list, so looking them up must fail.
  b.op(VX_MEMBER(Hit))
      .op(VX_MEMBER(SetLevel))
      .op(VX_MEMBER(Say))
      .op(VX_MEMBER(Volume))
      .op(VX_MEMBER(Show))
      .op(VX_MEMBER(Frame))
      .op(VX_MEMBER(Picture))
      .op(VX_MEMBER(Break))
      .op(VX_MEMBER(Pair))
      .op(VX_MEMBER(Later));
}

namespace {

using Calls = std::vector<std::string>;

class UiTest : public ::testing::Test {
 protected:
  // Several tests count the faults exactly, so those of an earlier test must be gone before the
  // first click.
  void SetUp() override {
    Screen::set_size(1280, 720);
    clear_faults();
  }
  void TearDown() override { Screen::set_size(1280, 720); }

  // Each call adds another canvas to the same world. With equal draw orders the later one in the
  // scene lies on top, so a test that builds several has to remove or deactivate the old ones.
  SceneObject& canvas(const char* name = "Canvas", int order = 0) {
    SceneObject& o = engine.world().create_object(name);
    o.add_component<UiRect>();
    o.add_component<Canvas>().draw_order = order;
    return o;
  }
  // An element of the given size (reference pixels) centred on `at`, anchored bottom-left.
  SceneObject& element(SceneObject& parent, const char* name, glm::vec2 at, glm::vec2 size) {
    SceneObject& o = engine.world().create_object(name);
    o.transform().set_parent(&parent.transform(), false);
    auto& rt = o.add_component<UiRect>();
    rt.set_anchors({0, 0}, {0, 0});
    rt.position = at;
    rt.size = size;
    return o;
  }
  // Returns the graphic, not its object: use object() to add a Button to it or to make it a
  // parent.
  Image& image(SceneObject& parent, const char* name, glm::vec2 at, glm::vec2 size) {
    return element(parent, name, at, size).add_component<Image>();
  }
  // Leaves the argument kind at its default, which passes none. Tests that need an argument set
  // both `argument` and the field that goes with it.
  Binding bind(const char* op) {
    Binding b;
    b.target = target;
    b.operation = op;
    return b;
  }

  // Members are initialised in the order they are declared, and both `ui` and `target` are made
  // from the engine, so it has to stay first.
  Engine engine;
  UiModule& ui = install_ui(engine);
  UiTarget* target = &engine.world().create_object("target").add_component<UiTarget>();
};

TEST_F(UiTest, RectanglesFollowAnchorsPivotAndCanvasScale) {
  struct Case {
    glm::ivec2 screen;
    glm::vec2 anchor_min, anchor_max, pivot, position, size;
    ScreenRect want;
  };
  // The size is added to the span between the anchors, and the pivot point is placed at the anchor
  // plus the position. In the second case the anchors span 1280 and the size is -20, giving 1260
  // px from 10 to 1270. In the third the pivot is the lower right corner, at 1280 - 10 = 1270, and
  // the left edge is 200 less, 1070.
  const Case cases[] = {
      {{1280, 720},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {100, 50},
       {{590, 335}, {690, 385}}},
      {{1280, 720}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {{10, 10}, {1270, 710}}},
      {{1280, 720}, {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {200, 100}, {{1070, 10}, {1270, 110}}},
      // Twice the reference size: authored pixels double.
      {{2560, 1440},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {10, 0},
       {100, 50},
       {{1300, 720}, {1500, 820}}},
      // A wider screen scales with its smaller side.
      {{2560, 720}, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {100, 50}, {{0, 670}, {100, 720}}},
  };
  for (const Case& c : cases) {
    Screen::set_size(c.screen.x, c.screen.y);
    SceneObject& root = canvas();
    SceneObject& o = element(root, "e", {0, 0}, {0, 0});
    auto* rt = o.component<UiRect>();
    rt->set_anchors(c.anchor_min, c.anchor_max);
    rt->pivot = c.pivot;
    rt->position = c.position;
    rt->size = c.size;
    // No frame has run since the fields were set: the rectangle is worked out from their present
    // values when asked for.
    const ScreenRect r = rt->screen_rect();
    EXPECT_EQ(r.min, c.want.min) << c.screen.x << "x" << c.screen.y;
    EXPECT_EQ(r.max, c.want.max) << c.screen.x << "x" << c.screen.y;
    engine.world().destroy(root);
    // destroy() only marks the canvas; the flush removes it, so the next case starts without it.
    engine.world().flush_destroys();
  }
}

TEST_F(UiTest, ChildLaysOutInsideScaledParent) {
  SceneObject& root = canvas();
  SceneObject& panel = element(root, "panel", {200, 200}, {200, 100});
  panel.transform().set_local_scale({2, 2, 1});
  SceneObject& child = element(panel, "child", {0, 0}, {10, 10});
  // With the pivot at its own corner the child starts exactly at the panel's lower left corner
  // instead of being centred there.
  child.component<UiRect>()->pivot = {0, 0};
  // The panel doubles about its centre: (0,100)-(400,300); the child's 10 px become 20.
  const ScreenRect r = child.component<UiRect>()->screen_rect();
  EXPECT_EQ(r.min, glm::vec2(0, 100));
  EXPECT_EQ(r.max, glm::vec2(20, 120));
  // rect_size() stays in authored pixels and leaves the scale out, unlike screen_rect() above: 10
  // against 20 for the child, 200 against 400 for the panel's width.
  EXPECT_EQ(child.component<UiRect>()->rect_size(), glm::vec2(10, 10));
  EXPECT_EQ(panel.component<UiRect>()->rect_size(), glm::vec2(200, 100));
}

TEST_F(UiTest, TopMostBlockingElementWins) {
  SceneObject& root = canvas();
  Image& back = image(root, "back", {100, 100}, {100, 100});
  Image& front = image(root, "front", {120, 120}, {100, 100});
  Image& ghost = image(root, "ghost", {120, 120}, {100, 100});
  // The ghost covers the same area as the front image and is drawn after it. If it blocked the
  // pointer it would win the first check below.
  ghost.blocks_pointer = false;
  SceneObject& label = element(front.object(), "label", {10, 10}, {20, 20});
  label.add_component<Label>().blocks_pointer = false;

  // The point (125, 125) is inside all three images. (60, 60) is inside the back one only, which
  // covers 50 to 150 while the front one starts at 70.
  EXPECT_EQ(find_top_element({125, 125}), &front.object()) << "later sibling is on top";
  EXPECT_EQ(find_top_element({60, 60}), &back.object());
  EXPECT_EQ(find_top_element({400, 400}), nullptr);

  front.object().set_active(false);
  EXPECT_EQ(find_top_element({125, 125}), &back.object()) << "inactive is not hit";
  front.object().set_active(true);
  front.set_enabled(false);
  EXPECT_EQ(find_top_element({125, 125}), &back.object()) << "disabled graphic is not hit";
  front.set_enabled(true);
  // Index 2 is the last place among back, front and ghost, so the back image is now drawn above
  // the front one.
  back.object().transform().set_sibling_index(2);
  EXPECT_EQ(find_top_element({125, 125}), &back.object()) << "sibling order decides";

  // A later canvas in scene order is drawn above unless its sorting order is lower.
  SceneObject& overlay = canvas("overlay", -1);
  // The cover spans 100 to 150 and so contains (125, 125), where both canvases now compete. Its
  // draw order of -1 puts it below although its canvas was created later.
  Image& cover = image(overlay, "cover", {125, 125}, {50, 50});
  EXPECT_EQ(find_top_element({125, 125}), &back.object());
  overlay.component<Canvas>()->draw_order = 0;
  EXPECT_EQ(find_top_element({125, 125}), &cover.object()) << "equal orders: scene order";
  // With equal draw orders the place among the scene's roots decides, and the first root is drawn
  // lowest.
  overlay.transform().set_sibling_index(0);
  EXPECT_EQ(find_top_element({125, 125}), &back.object());
  overlay.component<Canvas>()->set_enabled(false);
  EXPECT_EQ(find_top_element({150, 150}), &back.object()) << "a disabled canvas hides";
  overlay.component<Canvas>()->set_enabled(true);
  // The overlay is still the first root, so winning here shows that the draw order counts before
  // the scene order.
  overlay.component<Canvas>()->draw_order = 1;
  EXPECT_EQ(find_top_element({125, 125}), &cover.object());
  EXPECT_TRUE(ui.is_over_interface({125, 125}));
  EXPECT_FALSE(ui.is_over_interface({1000, 600}));
}

TEST_F(UiTest, DrawListIsBackToFrontWithButtonTint) {
  SceneObject& root = canvas();
  Image& a = image(root, "a", {100, 100}, {50, 50});
  Image& b = image(root, "b", {200, 100}, {50, 50});
  b.color = {1, 0.5f, 1, 1};
  Label& t = element(b.object(), "t", {0, 0}, {10, 10}).add_component<Label>();
  t.font_size = 20;
  auto& button = b.object().add_component<Button>();
  button.target_image = &b;
  // The tint is multiplied into the image's colour channel by channel: (1, 0.5, 1, 1) times 0.5
  // gives the (0.5, 0.25, 0.5, 0.5) expected below. It applies because the button is not
  // interactable.
  button.disabled_color = {0.5f, 0.5f, 0.5f, 0.5f};
  button.interactable = false;
  image(root, "hidden", {0, 0}, {5, 5}).object().set_active(false);
  // Folded flat, as a panel is before it grows open: neither it nor its text is drawn.
  Image& folded = image(root, "folded", {300, 300}, {100, 100});
  // A zero height on the panel folds its children as well, so the caption is left out of the list
  // although its own scale is untouched.
  folded.object().transform().set_local_scale({1, 0, 1});
  element(folded.object(), "caption", {50, 50}, {80, 40}).add_component<Label>().text = "PAUSED";
  // Twice the reference size gives a canvas scale of 2, which turns the label's font size of 20
  // into 40 px.
  Screen::set_size(2560, 1440);

  const auto list = build_ui_draw_list(engine.world());
  // The three entries are a, b and the label inside b: a parent comes before its children, and the
  // next sibling after them.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].image, &a);
  EXPECT_EQ(list[1].image, &b);
  EXPECT_EQ(list[1].color, (Color{0.5f, 0.25f, 0.5f, 0.5f}));
  EXPECT_EQ(list[2].label, &t);
  EXPECT_FLOAT_EQ(list[2].font_px, 40);
}

TEST_F(UiTest, ClickPathReachesBoundOperationsWithTheirArguments) {
  SceneObject& root = canvas();
  Image& face = image(root, "face", {100, 100}, {100, 100});
  auto& button = face.object().add_component<Button>();
  SceneObject& icon = element(face.object(), "icon", {50, 50}, {20, 20});
  icon.add_component<Image>();

  // `argument` selects which of the typed fields is handed over; the others are ignored.
  Binding level = bind("SetLevel");
  level.argument = BindingArgument::Int;
  level.int_argument = 3;
  Binding say = bind("Say");
  say.argument = BindingArgument::String;
  say.string_argument = "hello";
  Binding show = bind("Show");
  show.argument = BindingArgument::Object;
  show.object_argument = &icon;
  Binding frame = bind("Frame");
  frame.argument = BindingArgument::Object;
  // The same object is given to Show and Frame. Show receives it as it is, Frame receives its
  // UiRect.
  frame.object_argument = &icon;
  // Eight bindings with a faulting one third and a missing one seventh: the six others must still
  // run in this order, and the code listener after them.
  button.on_click = {bind("Hit"), level, bind("Break"),   say,
                     show,        frame, bind("Missing"), bind("Later")};
  int code_clicks = 0;
  button.add_listener([&] { ++code_clicks; });

  // Pressing the icon inside the button clicks the button.
  EXPECT_TRUE(ui_click_at({50, 50}));
  EXPECT_EQ(target->calls,
            (Calls{"Hit", "SetLevel 3", "Say hello", "Show icon", "Frame icon", "Later begins"}));
  EXPECT_EQ(code_clicks, 1) << "code listeners run after faulting bindings";
  EXPECT_EQ(faults().size(), 2u) << "the faulting and the missing operation are logged";
  engine.run_frames(1);
  EXPECT_EQ(target->calls.back(), "Later ends");
}

TEST_F(UiTest, ABindingWithoutArgumentGivesNoneToAReferenceOrPicture) {
  SceneObject& root = canvas();
  auto& button = image(root, "face", {100, 100}, {100, 100}).object().add_component<Button>();
  // An empty reference and an empty picture pointer can both stand for no argument, but an int has
  // no such value, so SetLevel is not called and a fault is logged instead.
  button.on_click = {bind("Show"), bind("Picture"), bind("SetLevel")};
  EXPECT_TRUE(ui_click_at({100, 100}));
  EXPECT_EQ(target->calls, (Calls{"Show null", "Picture none"}));
  ASSERT_EQ(faults().size(), 1u) << "an int cannot be none";
  EXPECT_NE(faults()[0].what.find("expected int"), std::string::npos) << faults()[0].what;
}

// Software drawing, for the headless screen: rectangles with their colours, sprites, fills, text
// as blocks, in drawing order over the background.
TEST_F(UiTest, TheInterfaceIsDrawnInSoftware) {
  SceneObject& root = canvas();
  image(root, "red", {160, 160}, {320, 320}).color = {1, 0, 0, 1};
  Image& half = image(root, "half", {640, 160}, {320, 320});
  // The image covers x 480 to 800, so half a fill ends at 640: the pixel at 520 is white and the
  // one at 760 shows the background.
  half.type = ImageType::Filled;
  half.fill_amount = 0.5f;  // the left half shows
  auto picture = std::make_shared<Sprite>();
  picture->width = 2;
  picture->height = 1;
  // Four bytes a pixel, red first and alpha last. Stretched over x 880 to 1200 the two pixels meet
  // at 1040, so 920 is blue and 1160 green.
  picture->pixels() = {0, 0, 255, 255, 0, 255, 0, 255};  // blue left, green right
  image(root, "sprite", {1040, 160}, {320, 320}).sprite = picture;
  // This lies over the middle of the red image. Half white over red keeps red at 255 and raises
  // green and blue to 127.5, rounded to 128.
  image(root, "glass", {160, 160}, {80, 80}).color = {1, 1, 1, 0.5f};
  Label& text = element(root, "text", {640, 480}, {1200, 280}).add_component<Label>();
  text.text = "HI";
  text.font_size = 100;
  text.alignment = TextAlignment::Center;
  text.color = {1, 1, 0, 1};

  auto shot = draw_ui_picture(engine.world(), 1280, 720, {0, 0, 0, 1});
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width, 1280);
  // The picture's rows run from the top down while interface coordinates run upwards, so row 0 is
  // y 719. The factor 4 is the bytes of a pixel.
  auto at = [&](int x, int y_up) {
    const std::size_t i = (static_cast<std::size_t>(719 - y_up) * 1280 + x) * 4;
    return std::vector<int>{shot->pixels()[i], shot->pixels()[i + 1], shot->pixels()[i + 2]};
  };
  EXPECT_EQ(at(40, 40), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(at(160, 160), (std::vector<int>{255, 128, 128})) << "half-transparent white over red";
  EXPECT_EQ(at(520, 160), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(at(760, 160), (std::vector<int>{0, 0, 0})) << "beyond the fill";
  EXPECT_EQ(at(920, 160), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(at(1160, 160), (std::vector<int>{0, 255, 0}));
  EXPECT_EQ(at(0, 719), (std::vector<int>{0, 0, 0}));
  int yellow = 0;
  for (int x = 0; x < 1280; ++x)
    for (int y = 340; y < 620; ++y) yellow += at(x, y) == std::vector<int>{255, 255, 0};
  // The scan covers the label's height, y 340 to 620, over the whole width. The bounds are loose,
  // 4800 to 24000 pixels, because letters drawn as blocks only approximate the glyphs of a 100 px
  // font.
  EXPECT_GT(yellow, 2 * 40 * 60) << "two letters as blocks";
  EXPECT_LT(yellow, 2 * 100 * 120);

  // Installed with the interface, it is what the headless screen shows.
  auto screen = Screen::read_pixels(0, 0, 1280, 720);
  ASSERT_TRUE(screen);
  // The first byte belongs to the top left corner, which no element covers; the lower left corner
  // would be red with 255. 0.08 x 255 = 20.4, stored as 20.
  EXPECT_EQ(screen->pixels()[0], 20) << "the default background, 0.08 of full red";
}

TEST_F(UiTest, BindingsAreDescribedForContentAndFollowTemplateCopies) {
  const FieldDesc* on_click = Button::class_desc().find_field("on_click");
  ASSERT_TRUE(on_click);
  ASSERT_EQ(on_click->type->kind, TypeKind::List);
  const TypeDesc& binding = *on_click->type->element;
  EXPECT_EQ(binding.name, "Binding");
  for (const char* f : {"target", "operation", "argument", "int_argument", "float_argument",
                        "string_argument", "object_argument"})
    EXPECT_TRUE(binding.find_field(f)) << f;
  // Content names an argument kind by its text, such as "Int" in the scene further down, so names
  // and enumerator values have to stay matched.
  EXPECT_STREQ(binding.find_field("argument")->type->enum_name(4), "String");

  // A template's button bound to a component inside it calls the copy's component.
  SceneObject& root = canvas();
  Image& face = image(root, "face", {100, 100}, {50, 50});
  auto& own = face.object().add_component<UiTarget>();
  auto& button = face.object().add_component<Button>();
  Binding b = bind("Hit");
  // This target lies inside the object being copied, so the copy's binding must point at the
  // copy's own UiTarget. The second binding points outside and keeps its target.
  b.target = &own;
  button.on_click = {b, bind("Hit")};
  SceneObject& copy = engine.world().copy(face.object(), &root.transform());
  // Both have the same parent and would lie on top of each other; moving the copy makes the click
  // hit it alone.
  copy.component<UiRect>()->position = {300, 100};
  EXPECT_TRUE(ui_click_at({300, 100}));
  EXPECT_TRUE(own.calls.empty());
  EXPECT_EQ(copy.component<UiTarget>()->calls, Calls{"Hit"});
  EXPECT_EQ(target->calls, Calls{"Hit"}) << "a target outside the template is kept";
}

TEST_F(UiTest, ContentValidationChecksBindings) {
  // A bare object without a UiRect, which is what makes the Frame case fail.
  SceneObject& icon = engine.world().create_object("icon");
  struct Case {
    const char* op;
    BindingArgument argument;
    const char* problem;  // empty: fine
  };
  // An int is accepted where a float is wanted, and an operation without parameters accepts a
  // binding that carries an argument.
  const Case cases[] = {
      {"SetLevel", BindingArgument::Int, ""},
      {"Volume", BindingArgument::Int, ""},
      {"Volume", BindingArgument::None, ""},  // a slider passes its value
      {"Hit", BindingArgument::String, ""},
      {"Show", BindingArgument::Object, ""},
      {"Nope", BindingArgument::None, "UiTarget has no operation \"Nope\""},
      {"Pair", BindingArgument::Int, "takes 2 arguments"},
      {"Say", BindingArgument::Int, "UiTarget.Say takes string, the binding gives Int"},
      {"Frame", BindingArgument::Object, "takes UiRect; icon has none"},
  };
  for (const Case& c : cases) {
    Binding b = bind(c.op);
    b.argument = c.argument;
    b.object_argument = &icon;
    const std::string problem = binding_problem(b);
    // The empty case needs its own comparison: find("") succeeds in any string, so the check below
    // would pass for it even when a problem was reported.
    if (*c.problem == 0)
      EXPECT_EQ(problem, "") << c.op;
    else
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.op << ": " << problem;
  }

  register_engine_classes();
  register_engine_classes();  // twice changes nothing
  // The scene text names UiTarget as a component type, so the loader has to find it in the
  // registry.
  ClassRegistry::add(UiTarget::class_desc());
  AssetLibrary assets{::testing::TempDir()};
  ContentLoader loader{engine.world(), assets, ::testing::TempDir()};
  // The first binding is valid and the second names an operation that does not exist. Exactly one
  // error shows that bindings are checked on loading, before anything is clicked.
  const ContentErrors errors = loader.load_scene_text("scenes/Test.json", R"({"objects": [
    {"name": "T", "components": [{"type": "UiTarget"}]},
    {"name": "B", "components": [{"type": "UiRect"}, {"type": "Button", "fields": {
      "on_click": [
        {"target": {"path": "/T", "component": "UiTarget"}, "operation": "SetLevel",
         "argument": "Int", "int_argument": 2},
        {"target": {"path": "/T", "component": "UiTarget"}, "operation": "Nope"}]}}]}]})",
                                                      engine.world().create_scene("Test", -1));
  ASSERT_EQ(errors.size(), 1u) << to_text(errors);
  EXPECT_NE(errors[0].text().find("no operation \"Nope\""), std::string::npos) << errors[0].text();
}

TEST_F(UiTest, ClickNeedsAnInteractableActiveButtonAndReleaseOverIt) {
  SceneObject& root = canvas();
  Image& face = image(root, "face", {100, 100}, {100, 100});
  image(root, "other", {400, 100}, {100, 100});
  auto& button = face.object().add_component<Button>();
  button.on_click = {bind("Hit")};

  button.interactable = false;
  EXPECT_FALSE(ui_click_at({100, 100}));
  EXPECT_FALSE(ui_click_button(button));
  EXPECT_EQ(find_top_element({100, 100}), &face.object()) << "still blocks the pointer";

  button.interactable = true;
  EXPECT_TRUE(ui.pointer_down(1, {100, 100}));
  // The other image covers x 350 to 450, so the release lands on an element that is not the
  // pressed one, and the click is dropped.
  ui.pointer_up(1, {400, 100});
  EXPECT_TRUE(target->calls.empty()) << "released over another element";

  EXPECT_TRUE(ui.pointer_down(1, {100, 100}));
  // The press was accepted, so this shows that the button's state is looked at again on release.
  button.interactable = false;
  ui.pointer_up(1, {100, 100});
  EXPECT_TRUE(target->calls.empty()) << "became non-interactable while pressed";

  button.interactable = true;
  face.object().set_active(false);
  EXPECT_FALSE(ui_click_button(button));
  face.object().set_active(true);
  EXPECT_TRUE(ui_click_button(button));
  // Of the six tries above only the last one clicked.
  EXPECT_EQ(target->calls, Calls{"Hit"});
}

// What is drawn pressed is what a release would click: the same hit test decides both, so a
// button under a backdrop or a blocking panel never looks pressed.
TEST_F(UiTest, TheHeldButtonIsTheOneAReleaseWouldClick) {
  struct Case {
    const char* cover;  // what lies over the button: nothing, a backdrop, a panel
    bool held;
  };
  for (const Case& c : {Case{"nothing", true}, Case{"backdrop", false}, Case{"panel", false}}) {
    SceneObject& root = canvas();
    Image& face = image(root, "face", {100, 100}, {100, 100});
    Button& button = face.object().add_component<Button>();
    button.target_image = &face;
    const std::string cover = c.cover;
    // Anchors from corner to corner with a size of zero make the backdrop fill the canvas. As a
    // later sibling of the button it lies on top of it.
    if (cover == "backdrop")
      image(root, "backdrop", {0, 0}, {0, 0})
          .object()
          .component<UiRect>()
          ->set_anchors({0, 0}, {1, 1});
    // The panel covers 20 to 220 both ways and so hides the whole button, which covers 50 to 150.
    if (cover == "panel") image(root, "panel", {120, 120}, {200, 200});
    UiModule& module = ui;
    module.pointer_down(1, {110, 110});
    EXPECT_EQ(module.held_button() == &button, c.held) << c.cover;
    // Leaving the button ends the pressed look but not the press: moving back below makes the
    // button held again, and the release there still clicks it.
    module.pointer_move(1, {500, 500}, {390, 390});
    EXPECT_EQ(module.held_button(), nullptr) << c.cover << ": moved off";
    module.pointer_move(1, {110, 110}, {-390, -390});
    EXPECT_EQ(module.release(1, {110, 110}) == &button, c.held) << c.cover << ": the click agrees";
    EXPECT_EQ(module.held_button(), nullptr) << c.cover << ": released";
    // The next round builds its canvas over this one; switched off, the old button and cover take
    // no part in its hit tests.
    root.set_active(false);
  }
}

// A key bound to a control clicks the enabled button of that role, in the frame it goes down, as
// a tap would: not through a button that cannot be clicked or is covered, not for another key.
TEST_F(UiTest, AKeyClicksTheButtonBoundToItsControl) {
  // The key binding reads its events from the input module, and a second one must not be installed
  // if the engine already has it.
  if (!engine.module<InputState>()) install_input(engine);
  SceneObject& root = canvas();
  auto& other = image(root, "other", {400, 100}, {100, 100}).object().add_component<Button>();
  other.on_click = {bind("Say")};
  other.role = "back";
  EXPECT_EQ(button_with_role(engine.world(), "pause"), nullptr);
  auto& pause = image(root, "pause", {100, 100}, {100, 100}).object().add_component<Button>();
  pause.on_click = {bind("Show"), bind("Hit")};
  pause.role = "pause";
  EXPECT_EQ(button_with_role(engine.world(), "pause"), &pause);
  bind_key_to_control(engine, "Escape", "pause");
  // Down and up get a frame each, so the engine sees the key go down by itself and finds it
  // released before the next press.
  auto press = [&](const char* key) {
    engine.module<InputState>()->push(InputEvent::key_down(key));
    engine.frame(1.0 / 60);
    engine.module<InputState>()->push(InputEvent::key_up(key));
    engine.frame(1.0 / 60);
  };
  press("Escape");
  EXPECT_EQ(target->calls, (Calls{"Show null", "Hit"}));
  press("Space");
  pause.interactable = false;
  press("Escape");
  pause.interactable = true;
  // Under a pop-up's backdrop the key is as far from the control as a finger is.
  SceneObject& backdrop = image(root, "backdrop", {0, 0}, {2000, 2000}).object();
  EXPECT_FALSE(within_reach(engine.world(), pause));
  press("Escape");
  backdrop.set_active(false);
  EXPECT_TRUE(within_reach(engine.world(), pause));
  pause.object().set_active(false);
  EXPECT_EQ(button_with_role(engine.world(), "pause"), nullptr);
  press("Escape");
  // The list is the same as after the first Escape: the wrong key, the disabled button, the
  // covered one and the inactive one added nothing.
  EXPECT_EQ(target->calls, (Calls{"Show null", "Hit"}));
}

TEST_F(UiTest, FilledImageClampsFillAndTweensItsFillAndAlpha) {
  Image& img = image(canvas(), "bar", {0, 0}, {10, 10});
  for (auto [set, want] : {std::pair{0.25f, 0.25f}, {-1.0f, 0.0f}, {2.0f, 1.0f}}) {
    img.set_fill_amount(set);
    EXPECT_EQ(img.shown_fill(), want);
  }
  // Writing the field directly goes past the clamp in set_fill_amount(), so shown_fill() has to
  // limit the value again when it is read.
  img.fill_amount = 7;  // as a scene file may store it
  EXPECT_EQ(img.shown_fill(), 1);

  tween::fill(img, 0.25f, 0.5f).set_ease(Ease::Linear);
  tween::fade(img, 0.0f, 0.5f).set_ease(Ease::Linear);
  // 15 frames are 0.25 s of 0.5 s. The fill tween starts from the shown 1, not the stored 7, and
  // is at 1 - 0.75 / 2 = 0.625. A frame moves it by 0.025 and the alpha by 0.033, within the
  // tolerance.
  engine.run_frames(15);  // half way, give or take the frame a tween starts in
  EXPECT_NEAR(img.shown_fill(), 0.625f, 0.05f);
  EXPECT_NEAR(img.alpha(), 0.5f, 0.05f);
  engine.run_frames(30);
  EXPECT_EQ(img.shown_fill(), 0.25f);
  EXPECT_EQ(img.alpha(), 0);
}

TEST_F(UiTest, SliderClampsRoundsAndNotifiesOnlyOnChange) {
  SceneObject& root = canvas();
  SceneObject& o = element(root, "slider", {640, 100}, {200, 20});
  o.add_component<Image>();
  auto& slider = o.add_component<Slider>();
  slider.min_value = 0;
  slider.max_value = 10;
  slider.on_value_changed = {bind("Volume"), bind("Hit")};
  SceneObject& fill = element(o, "fill", {0, 0}, {0, 0});
  slider.fill_rect = fill.component<UiRect>();
  std::vector<float> seen;
  slider.add_listener([&](float v) { seen.push_back(v); });

  struct Step {
    float set;
    bool whole;
    float want;
  };
  // Six settings give four notices: the second repeats 4.5, and the last rounds 7.2 to the 7
  // already there. -3 and 99 are clamped to the ends of the range before the comparison.
  for (const Step& s : {Step{4.5f, false, 4.5f},
                        {4.5f, false, 4.5f},
                        {-3, false, 0},
                        {99, false, 10},
                        {6.6f, true, 7},
                        {7.2f, true, 7}}) {
    slider.whole_numbers = s.whole;
    slider.set_value(s.set);
    EXPECT_EQ(slider.value, s.want) << s.set;
  }
  EXPECT_EQ(seen, (std::vector<float>{4.5f, 0, 10, 7})) << "repeats do not notify";
  EXPECT_EQ(target->calls.front(), "Volume 4.500000") << "the value reaches an op taking one";
  EXPECT_EQ(target->calls[1], "Hit");
  // The fill's right anchor is the value's share of the range, 7 / 10 = 0.7.
  EXPECT_FLOAT_EQ(fill.component<UiRect>()->anchor_max.x, 0.7f) << "fill follows";

  // Pressing along the slider sets the value from the pointer.
  slider.whole_numbers = false;
  // The slider covers x 540 to 740, so 590 is 50 / 200 of the way: 0.25 x 10 = 2.5. Moving to 740
  // gives the full 10.
  EXPECT_TRUE(ui.pointer_down(2, {590, 100}));
  EXPECT_FLOAT_EQ(slider.value, 2.5f);
  ui.pointer_move(2, {740, 100}, {150, 0});
  EXPECT_FLOAT_EQ(slider.value, 10);
  ui.pointer_up(2, {740, 100});
}

TEST_F(UiTest, DragAreaBeginsPastThresholdAndCancelsTheClickInside) {
  SceneObject& root = canvas();
  SceneObject& area_object = element(root, "look", {640, 360}, {1280, 720});
  auto& area = area_object.add_component<DragArea>();
  area.on_drag_start = {bind("Hit")};
  Image& knob = image(area_object, "knob", {640, 360}, {100, 100});
  knob.object().add_component<Button>().on_click = {bind("Say")};
  std::vector<std::string> seen;
  for (DragPhase p : {DragPhase::Begin, DragPhase::Drag, DragPhase::End})
    area.add_listener(p, [&seen, p](const PointerEvent& e) {
      seen.push_back(std::to_string(static_cast<int>(p)) + ":" + std::to_string(int(e.delta.x)));
    });

  EXPECT_TRUE(ui.pointer_down(0, {640, 360})) << "a bare drag area still takes the pointer";
  ui.pointer_move(0, {645, 360}, {5, 0});
  EXPECT_TRUE(seen.empty()) << "under the threshold";
  // The pointer is now 20 px from the press, past the threshold. This one move yields both the
  // begin and the first drag, each with its delta of 15.
  ui.pointer_move(0, {660, 360}, {15, 0});
  ui.pointer_move(0, {670, 360}, {10, 0});
  EXPECT_EQ(DragArea::current_event(engine).position, glm::vec2(670, 360));
  EXPECT_EQ(DragArea::current_event(engine).press_position, glm::vec2(640, 360));
  // The release is still over the knob, which covers x 590 to 690, so without the cancelling its
  // button would be clicked.
  ui.pointer_up(0, {670, 360});
  EXPECT_EQ(seen, (std::vector<std::string>{"0:15", "1:15", "1:10", "2:0"}));
  EXPECT_EQ(target->calls, Calls{"Hit"}) << "the knob's click was cancelled by the drag";

  // A slider inside the area takes its own drags.
  SceneObject& bar = element(area_object, "bar", {200, 100}, {200, 20});
  bar.add_component<Image>();
  auto& slider = bar.add_component<Slider>();
  // The bar covers x 100 to 300 inside the area. The drag ends at 250, 150 / 200 = 0.75 of the
  // way, and no range was set, so the value is that share itself.
  ui.pointer_down(0, {150, 100});
  ui.pointer_move(0, {250, 100}, {100, 0});
  ui.pointer_up(0, {250, 100});
  EXPECT_FLOAT_EQ(slider.value, 0.75f);
  EXPECT_EQ(seen.size(), 4u) << "the area saw nothing of it";
}

// A panel drawn over the view that takes no drags of its own (a list of buttons beside the view's
// drag area, not inside it) lets a drag that starts on it move the view; a tap still presses it.
// A screen-wide layer, grown fully or still growing, keeps the view behind out of reach.
TEST_F(UiTest, ADragStartedOnAPanelWithoutDragsReachesTheAreaBeneath) {
  SceneObject& root = canvas();
  auto& area = element(root, "look", {640, 360}, {1280, 720}).add_component<DragArea>();
  area.on_drag_start = {bind("Hit")};
  // The row is a sibling of the drag area, not a child, so the drag cannot reach the area by
  // walking up the parents.
  Image& row = image(root, "row", {200, 500}, {300, 50});
  Binding say = bind("Say");
  say.argument = BindingArgument::String;
  say.string_argument = "row";
  row.object().add_component<Button>().on_click = {say};

  // A move of 60 px is past the threshold: the area's drag start is called, and the release,
  // though still over the row, is no click.
  ui.pointer_down(0, {200, 500});
  ui.pointer_move(0, {260, 500}, {60, 0});
  ui.pointer_up(0, {260, 500});
  EXPECT_EQ(target->calls, Calls{"Hit"}) << "the drag moved the view, and clicked nothing";
  ui.pointer_down(0, {200, 500});
  ui.pointer_up(0, {200, 500});
  EXPECT_EQ(target->calls, (Calls{"Hit", "Say row"})) << "a tap on the row still presses it";

  struct Case {
    glm::vec3 scale;
    const char* what;
  };
  // At a height scale of 0.3 the layer shrinks about its centre to 216 px, y 252 to 468, and still
  // lies under the press at 360.
  for (const Case& c :
       {Case{{1, 1, 1}, "a pop-up's backdrop"}, Case{{1, 0.3f, 1}, "one opening"}}) {
    SCOPED_TRACE(c.what);
    Image& backdrop = image(root, "backdrop", {640, 360}, {1280, 720});
    backdrop.transform().set_local_scale(c.scale);
    // The press lands on this card, a child of the backdrop without drags of its own, like the row
    // above; here the layer it belongs to has to stop the drag.
    image(backdrop.object(), "card", {640, 360}, {400, 300});
    target->calls.clear();
    ui.pointer_down(0, {640, 360});
    ui.pointer_move(0, {700, 360}, {60, 0});
    ui.pointer_up(0, {700, 360});
    EXPECT_TRUE(target->calls.empty()) << "the view behind turned";
    engine.world().destroy(backdrop.object());
    engine.world().flush_destroys();
  }
}

TEST_F(UiTest, AnimatorPulsesScaleWhileItsBoolIsTrue) {
  SceneObject& o = element(canvas(), "badge", {0, 0}, {10, 10});
  // A base scale other than 1 shows that the pulse multiplies the scale the object had instead of
  // replacing it.
  o.transform().set_local_scale({2, 2, 2});
  auto& anim = o.add_component<Animator>();
  anim.parameters = {{"scale", false}};
  engine.run_frames(3);
  EXPECT_EQ(o.transform().local_scale(), glm::vec3(2));

  anim.set_bool("scale", true);
  EXPECT_TRUE(anim.get_bool("scale"));
  engine.run_frames(24);  // half of 0.8 s: the peak
  // The peak is 1.15 times the base, 2.3. After 24 more frames the 0.8 s are over and the scale is
  // back at 2; another 12 are 0.2 s into the next pulse, which shows that it repeats.
  EXPECT_NEAR(o.transform().local_scale().x, 2 * 1.15f, 1e-4);
  engine.run_frames(24);
  EXPECT_NEAR(o.transform().local_scale().x, 2, 1e-4);
  engine.run_frames(12);
  EXPECT_GT(o.transform().local_scale().x, 2.1f);

  anim.set_bool("scale", false);
  // No frame runs in between: clearing the flag puts the base scale back at once, even in the
  // middle of a pulse.
  EXPECT_EQ(o.transform().local_scale(), glm::vec3(2));
  engine.run_frames(10);
  EXPECT_EQ(o.transform().local_scale(), glm::vec3(2));
  EXPECT_FALSE(anim.get_bool("unknown"));
}

}  // namespace
}  // namespace vx::test

namespace vx::test {
namespace {

TEST_F(UiTest, VerticalLayoutStacksActiveRowsFromTheTop) {
  SceneObject& c = canvas();
  SceneObject& list = element(c, "Rows", {640, 360}, {300, 400});
  list.add_component<VerticalLayout>();
  auto& layout = *list.component<VerticalLayout>();
  layout.padding_top = 4;
  layout.spacing = 2;
  std::vector<UiRect*> rows;
  for (int i = 0; i < 3; ++i) {
    SceneObject& row = element(list, "Row", {0, 0}, {300, 50});
    auto* rt = row.component<UiRect>();
    // The rows hang from the list's top edge, so their positions count down from it and are
    // negative.
    rt->set_anchors({0.5f, 1}, {0.5f, 1});
    rows.push_back(rt);
  }
  rows[1]->object().set_active(false);
  // The rows are placed when a frame runs, not when a field is set, so the positions are read
  // after it.
  engine.frame(1.0 / 60);
  EXPECT_FLOAT_EQ(rows[0]->position.y, -4 - 25);
  // Padding 4, the first row's 50, spacing 2 and half of this row, 25, make 81. Had the hidden row
  // kept its place, another 52 would be added.
  EXPECT_FLOAT_EQ(rows[2]->position.y, -4 - 50 - 2 - 25) << "the hidden row takes no room";
}

}  // namespace
}  // namespace vx::test

namespace vx::test {
namespace {

TEST_F(UiTest, APanelFoldedToZeroHeightTakesNoPress) {
  SceneObject& c = canvas();
  Image& panel = image(c, "Folded", {640, 360}, {400, 300});
  panel.transform().set_local_scale({1, 0, 1});
  // Neither check runs a frame first: the hit test reads the scale as it is now, so a panel stops
  // and starts taking presses as soon as it folds or opens.
  EXPECT_EQ(find_top_element(engine.world(), {640, 360}), nullptr);
  panel.transform().set_local_scale({1, 1, 1});
  EXPECT_EQ(find_top_element(engine.world(), {640, 360}), &panel.object());
}

}  // namespace
}  // namespace vx::test
