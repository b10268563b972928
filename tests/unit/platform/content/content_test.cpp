/*
 * Tests how JSON content becomes live objects, and which exact error each broken file gives. Small
 * test classes cover the kinds of field content can set; the fixture registers them, then loads
 * scene text into a fresh scene through a loader that shares one world and one asset library. Good
 * files are checked by the objects and references they produce, bad ones by comparing the error
 * text, so wording and order of errors are part of what is fixed here. Later tests cover
 * templates, whole-folder validation, settings and the asset library, with temporary folders for
 * files that must be broken.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/content/asset_library.h"
#include "platform/content/content_validation.h"
#include "platform/content/scene_file.h"
#include "platform/content/settings.h"
#include "platform/core/enum_names.h"
#include "platform/core/ref_type.h"
#include "platform/scene/engine.h"
#include "probe.h"
#include "temp_folder.h"

namespace vx::test::content_files {

// Busy is 5 and not 1, so code that took a name's position in the list for its value would give
// the wrong mode.
enum class Dial { Idle, Busy = 5 };
VX_ENUM_NAMES(Dial, {Dial::Idle, "Idle"}, {Dial::Busy, "Busy"})

struct Glyph : Asset {
  // Must be the same word as the kind the loader is registered under in SetUp, and it also appears
  // in the messages, as in unknown Glyph "Moon".
  static const char* asset_kind() { return "Glyph"; }
  std::string text;
};

// A plain record and not a component: it has no type name in the file and is read as an entry of
// `slots`, with errors such as Contraption.slots[1].pins.
struct Socket {
  VX_RECORD(Socket) {
    // The range belongs to the field named just before it, `pins`, and both ends are allowed: 8
    // passes, -1 does not.
    b.field(VX_MEMBER(label)).field(VX_MEMBER(where)).field(VX_MEMBER(pins)).within(0, 8);
  }
  std::string label;
  Ref<SceneObject> where;
  int pins = 0;
};

// One field of every kind content can set.
class Contraption : public Component {
  VX_CLASS(Contraption, Component)

 public:
  bool on = false;
  int count = 0;
  float speed = 0;
  std::string title;
  glm::vec2 size{0};
  glm::vec3 offset{0};
  Color tint;
  Dial mode = Dial::Idle;
  Ref<SceneObject> target;
  // Optional: a scene may leave it out. When present it must lead to a Probe, whether given as a
  // bare path or with the component's name.
  Ref<Probe> buddy;
  // Entry i goes with entry i of `clients`, so the two lists must have equal lengths.
  std::vector<Ref<SceneObject>> buttons;
  std::vector<std::string> clients;
  std::vector<Socket> slots;
  std::shared_ptr<Glyph> icon;
  // Described as runtime state, so a file that sets it gets the same "unknown field" as a misspelt
  // name.
  int runtime_only = 0;
};

VX_DEFINE_CLASS(Contraption)
void Contraption::describe(ClassBuilder<Contraption>& b) {
  // within and entries apply to the field named just before them: -5..100 to `count`, 0..3 entries
  // to `slots`. `target` lacks kOptional, so leaving it out is an error. parallel takes the names
  // as strings, which the compiler does not check against the members if one is renamed.
  b.field(VX_MEMBER(on))
      .field(VX_MEMBER(count))
      .within(-5, 100)
      .field(VX_MEMBER(speed))
      .field(VX_MEMBER(title))
      .field(VX_MEMBER(size))
      .field(VX_MEMBER(offset))
      .field(VX_MEMBER(tint))
      .field(VX_MEMBER(mode))
      .field(VX_MEMBER(target))
      .field(VX_MEMBER(buddy), kSerialized | kOptional)
      .field(VX_MEMBER(buttons))
      .field(VX_MEMBER(clients))
      .field(VX_MEMBER(slots))
      .entries(0, 3)
      .field(VX_MEMBER(icon))
      .field(VX_MEMBER(runtime_only), kRuntime)
      .parallel("buttons", "clients");
}

// One per object, and so is anything made from it.
class Plate : public Component {
  VX_CLASS(Plate, Component)
};
VX_DEFINE_CLASS(Plate)
void Plate::describe(ClassBuilder<Plate>& b) { b.unique(); }

// Adds no rule of its own: a Badge beside a Plate is refused through what Plate declares, and the
// message names Plate as the limit.
class Badge : public Plate {
  VX_CLASS(Badge, Plate)
};
VX_DEFINE_CLASS(Badge)
void Badge::describe(ClassBuilder<Badge>&) {}

namespace {

// Holds what the tests name without creating it: the Menu and Workshop scenes, the Radio and
// Battery templates, the Star icon and settings.json.
const std::filesystem::path kFixtures = std::filesystem::path(VX_TEST_FIXTURES) / "content";

// googletest builds a new fixture for each test, so world, library, loader and read count start
// afresh; class registration and the event record are reached outside the fixture and are handled
// in SetUp.
class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Files name components by class name, so the classes have to be registered before a scene is
    // read; otherwise the loader reports an unknown component class.
    ClassRegistry::add(Probe::class_desc());
    ClassRegistry::add(Contraption::class_desc());
    ClassRegistry::add(Plate::class_desc());
    ClassRegistry::add(Badge::class_desc());
    // Tests count the on_create events or expect none, so whatever an earlier test left in the
    // record would spoil them.
    events().clear();
    // Reads kFixtures/icons/NAME.txt. The lambda counts its calls in the fixture, which lets a
    // test tell a cached icon from one read again.
    assets.add_loader("Glyph", "icons", ".txt",
                      [this](const std::filesystem::path& file, const std::string&) {
                        ++icon_reads;
                        auto icon = std::make_shared<Glyph>();
                        // Takes the first word of the file; the stream is a temporary and closes
                        // at the end of the statement.
                        std::ifstream(file) >> icon->text;
                        return icon;
                      });
  }
  ContentErrors load(const std::string& text) {
    // A new scene for each call, so one test can load many texts in a row. The last "Test" is the
    // name the file must agree with, which is why a text naming itself "Other" is refused.
    scene = engine.world().create_scene("Test", -1);
    return loader.load_scene_text("scenes/Test.json", text, scene, "Test");
  }
  SceneObject* object(std::string_view name) { return engine.world().find(name); }

  Engine engine;
  AssetLibrary assets{kFixtures};
  // Built from `engine` and `assets`, so it must stay declared after both: members are constructed
  // in the order they are declared.
  ContentLoader loader{engine.world(), assets, kFixtures};
  SceneId scene = kNoScene;
  int icon_reads = 0;
};

TEST_F(ContentTest, SceneFileSetsEveryKindOfField) {
  const ContentErrors errors = load(R"({"name": "Test", "objects": [
    {"name": "A", "components": [{"type": "Probe"}],
     "children": [{"name": "B"}, {"name": "B", "tag": "Second"}]},
    {"name": "G", "components": [{"type": "Contraption", "fields": {
      "on": true, "count": -3, "speed": 2.5, "title": "hi", "size": [1, 2], "offset": [1, 2, 3],
      "tint": [0.5, 0.25, 0], "mode": "Busy", "target": "/A/B[1]", "buddy": {"path": "/A", "component": "Probe"},
      "buttons": ["/A/B", "/A"], "clients": ["x", "y"],
      "slots": [{"label": "s0", "where": "/G"}], "icon": "Star"}}]}]})");
  // Stops the test here with the messages printed, before the lines below follow pointers that a
  // failed load would leave null.
  ASSERT_EQ(to_text(errors), "");
  auto* g = object("G")->component<Contraption>();
  SceneObject* a = object("A");
  EXPECT_TRUE(g->on);
  EXPECT_EQ(g->count, -3);
  EXPECT_FLOAT_EQ(g->speed, 2.5f);
  EXPECT_EQ(g->title, "hi");
  EXPECT_EQ(g->size, glm::vec2(1, 2));
  EXPECT_EQ(g->offset, glm::vec3(1, 2, 3));
  // The file gives three numbers, and the fourth, alpha, becomes 1.
  EXPECT_EQ(g->tint, (Color{0.5f, 0.25f, 0, 1}));
  EXPECT_EQ(g->mode, Dial::Busy);
  EXPECT_EQ(g->target->tag(), "Second") << "[1] picks the second sibling of that name";
  EXPECT_EQ(g->buddy.get(), a->component<Probe>()) << "a component-typed reference";
  ASSERT_EQ(g->buttons.size(), 2u);
  // A path without an index takes the first sibling of that name, while "/A/B[1]" above takes the
  // next one: the index counts from zero.
  EXPECT_EQ(g->buttons[0].get(), &a->transform().child(0)->object());
  EXPECT_EQ(g->buttons[1].get(), a);
  ASSERT_EQ(g->slots.size(), 1u);
  EXPECT_EQ(g->slots[0].where.get(), object("G"));
  ASSERT_TRUE(g->icon);
  EXPECT_EQ(g->icon->text, "a");
  // The loader in SetUp does not set a name, so this one comes from the library.
  EXPECT_EQ(g->icon->name, "Star");
}

TEST_F(ContentTest, ObjectPropertiesAndHierarchyFollowTheFile) {
  scene = engine.world().create_scene("Menu", 0);
  // Unlike load() of the fixture, this reads scenes/Menu.json from the content root, so the values
  // below must match that file.
  ASSERT_EQ(to_text(loader.load("Menu", scene)), "");
  SceneObject* root = object("Root");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->tag(), "Respawn");
  EXPECT_EQ(root->layer(), 5);
  EXPECT_EQ(root->transform().local_position(), glm::vec3(1, 2, 3));
  EXPECT_NEAR(root->transform().local_euler().y, 90.0f, 1e-3f);
  EXPECT_EQ(root->transform().local_scale(), glm::vec3(2));
  ASSERT_EQ(root->transform().child_count(), 2u);
  SceneObject& hidden = root->transform().child(1)->object();
  EXPECT_FALSE(hidden.active_flag());
  // A reference may lead to an object that is switched off.
  EXPECT_EQ(root->component<Probe>()->target.get(), &hidden);
  EXPECT_FALSE(object("Other")->component<Probe>()->enabled());
  EXPECT_EQ(root->component<Probe>()->count, 7);
}

// Each broken file gives exactly these errors, all of them at once.
TEST_F(ContentTest, BrokenFilesGiveOneClearErrorEach) {
  // Puts the components under test on G, beside an A with a child B. So "/A" and "/A/B" resolve,
  // and "/A/C" fails at its last step, with the message naming where the search stopped.
  auto scene_with = [](const std::string& components) {
    return R"({"objects": [{"name": "A", "children": [{"name": "B"}]},
                           {"name": "G", "components": [)" +
           components + "]}]}";
  };
  // Fields that are right by themselves, so that the one added after them is the sole cause of the
  // error. Callers append text that starts with a comma.
  const std::string gadget_ok = R"("target": "/A", "buttons": [], "clients": [])";
  // Seventy levels against a limit of 64. The brackets are balanced, so depth is the one thing
  // wrong with the text.
  std::string deep = std::string(70, '[') + std::string(70, ']');
  struct Case {
    std::string text;
    std::vector<std::string> errors;
  };
  // The lists are compared in order, and fields come sorted by name and not as written: the case
  // that breaks seven fields writes count, speed, mode but expects count, icon, mode. A new wrong
  // field has to go into its sorted place.
  const std::vector<Case> cases = {
      {"{\"objects\": [",
       {"scenes/Test.json: not JSON: at line 1, column 14: syntax error while "
        "parsing value - unexpected end of input; expected '[', '{', or a "
        "literal"}},
      {deep, {"scenes/Test.json: nested deeper than 64 levels"}},
      {"[]", {"scenes/Test.json: expected a scene object, got array"}},
      {R"({"objects": [], "extra": 1})", {"scenes/Test.json: unknown key \"extra\""}},
      {R"({"name": "Other", "objects": []})",
       {"scenes/Test.json: name: scene \"Other\" does not match its file name \"Test\""}},
      {scene_with(R"({"type": "Nope"})"), {"scenes/Test.json: /G: Nope: unknown component class"}},
      {scene_with(R"({"type": "Contraption", "fields": {)" + gadget_ok + R"(, "colour": 1}})"),
       {"scenes/Test.json: /G: Contraption.colour: unknown field"}},
      {scene_with(R"({"type": "Contraption", "fields": {)" + gadget_ok +
                  R"(, "runtime_only": 1}})"),
       {"scenes/Test.json: /G: Contraption.runtime_only: unknown field"}},
      {scene_with(R"({"type": "Contraption", "fields": {"buttons": [], "clients": []}})"),
       {"scenes/Test.json: /G: Contraption.target: missing required reference"}},
      {scene_with(
           R"({"type": "Contraption", "fields": {"target": "/A/C", "buttons": [], "clients": []}})"),
       {"scenes/Test.json: /G: Contraption.target: bad path \"/A/C\": no object \"C\" under /A"}},
      {scene_with(
           R"({"type": "Contraption", "fields": {"target": "A", "buttons": [], "clients": []}})"),
       {"scenes/Test.json: /G: Contraption.target: bad path \"A\": paths start with \"/\" and the "
        "name "
        "of a root object"}},
      {scene_with(R"({"type": "Contraption", "fields": {)" + gadget_ok + R"(, "buddy": "/A"}})"),
       {"scenes/Test.json: /G: Contraption.buddy: \"/A\" has no Probe"}},
      {scene_with(R"({"type": "Contraption", "fields": {)" + gadget_ok +
                  R"(, "buddy": {"path": "/G", "component": "Contraption"}}})"),
       {"scenes/Test.json: /G: Contraption.buddy: Contraption is not a Probe"}},
      {scene_with(R"({"type": "Contraption", "fields": {)" + gadget_ok +
                  R"(, "buddy": {"path": "/G", "template": "Radio"}}})"),
       {"scenes/Test.json: /G: Contraption.buddy: expected a path, {\"path\": P, \"component\": C} "
        "or {\"template\": NAME}, got object"}},
      {scene_with(R"({"type": "Contraption", "fields": {"target": "/A", "buttons": ["/A"],
                      "clients": ["x", "y"]}})"),
       {"scenes/Test.json: /G: Contraption.buttons: 1 entries, not the 2 of clients: they are "
        "indexed together"}},
      {scene_with(R"({"type": "Contraption", "fields": {"target": "/A", "buttons": ["/A", "/A"],
                      "clients": ["x"]}})"),
       {"scenes/Test.json: /G: Contraption.buttons: 2 entries, not the 1 of clients: they are "
        "indexed together"}},
      {scene_with(R"({"type": "Plate"}, {"type": "Probe"}, {"type": "Plate"}, {"type": "Badge"})"),
       {"scenes/Test.json: /G: Plate: only one Plate per object; it already has a Plate",
        "scenes/Test.json: /G: Badge: only one Plate per object; it already has a Plate"}},
      {R"({"objects": [{"name": "A", "colour": 1, "children": [{"colour": 2}]}]})",
       {"scenes/Test.json: /A: unknown key \"colour\"",
        "scenes/Test.json: /A/SceneObject: unknown key \"colour\""}},
      {scene_with(R"({"type": "Contraption", "fields": {)" + gadget_ok +
                  R"(, "count": "3", "speed": 1e300, "mode": "Fast", "offset": [1, 2],
                      "tint": "red", "slots": [{"label": 1}], "icon": "Moon"}})"),
       {"scenes/Test.json: /G: Contraption.count: expected int, got string",
        "scenes/Test.json: /G: Contraption.icon: unknown Glyph \"Moon\"",
        "scenes/Test.json: /G: Contraption.mode: unknown value \"Fast\" of Dial",
        "scenes/Test.json: /G: Contraption.offset: expected [x, y, z], got array",
        "scenes/Test.json: /G: Contraption.slots[0].label: expected string, got integer",
        "scenes/Test.json: /G: Contraption.speed: number out of range of float: 1e+300",
        "scenes/Test.json: /G: Contraption.tint: expected [r, g, b, a], got string"}},
      {R"({"objects": [{"name": "T", "template": "Nope"}, {"name": "U", "layer": 40},
                       {"name": "V", "transform": {"position": [0, 0]}}, 3]})",
       {"scenes/Test.json: /T: template: no template \"Nope\"",
        "scenes/Test.json: /U: layer: expected an integer 0..31, got integer",
        "scenes/Test.json: /V: transform.position: expected [x, y, z], got array",
        "scenes/Test.json: objects[3]: expected object, got integer"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (const auto& e : load(c.text)) got.push_back(e.text());
    EXPECT_EQ(got, c.errors) << c.text;
  }
}

// Errors found while parsing must still say which object and field they belong to, by path once
// the object has a name and by position, such as /objects[0], when it has none.
TEST_F(ContentTest, NumbersAndKeysAreCheckedWhereTheyStand) {
  // Left open on purpose: each case adds its fields and then closes the fields, the component, the
  // object and the scene with "}}]}]}".
  const std::string gadget = R"({"objects": [{"name": "G", "components": [{"type": "Contraption",
      "fields": {"target": "/G", "buttons": [], "clients": [], )";
  struct Case {
    std::string text;
    std::string errors;
  };
  // Columns count from 1 within their line: in the second line of the layer case, two spaces and
  // {"layer": take twelve characters, so 1e400 stands at column 13. The range cases sit at the
  // edges: count 101 fails against 100, while -5 and pins 8 pass.
  const Case cases[] = {
      {"\xEF\xBB\xBF{\"objects\": []}", ""},
      {R"({"objects": [], "objects": []})",
       "scenes/Test.json: duplicate key \"objects\" in the top object\n"},
      {R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "Contraption",
          "fields": {"count": 1, "count": 2}}]}]})",
       "scenes/Test.json: /B: Contraption.count: duplicate key \"count\"\n"},
      {"{\"objects\": [\n  {\"layer\": 1e400}]}",
       "scenes/Test.json: /objects[0]: layer: not JSON: number out of range at line 2, column 13: "
       "1e400\n"},
      {R"({"objects": [{"name": "Shelf", "children": [{"name": "Radio",
          "transform": {"position": [0, 1e400, 0]}}]}]})",
       "scenes/Test.json: /Shelf/Radio: transform.position: not JSON: number out of range at line "
       "2, column 41: 1e400\n"},
      {R"({"objects": [{"name": "Shelf", "children": [{"name": "Radio", "components": [
          {"type": "Contraption", "fields": {"slots": [{"pins": 1, "pins": 2}]}}]}]}]})",
       "scenes/Test.json: /Shelf/Radio: Contraption.slots.pins: duplicate key \"pins\"\n"},
      {R"({"objects": [{"name": "A", "tag": "x", "tag": "y"}]})",
       "scenes/Test.json: /A: tag: duplicate key \"tag\"\n"},
      {gadget + R"("count": 101}}]}]})",
       "scenes/Test.json: /G: Contraption.count: 101 is outside -5..100\n"},
      {gadget +
           R"("count": -5, "slots": [{"where": "/G", "pins": 8}, {"where": "/G", "pins": -1}]}}]}]})",
       "scenes/Test.json: /G: Contraption.slots[1].pins: -1 is outside 0..8\n"},
      {gadget +
           R"("slots": [{"where": "/G"}, {"where": "/G"}, {"where": "/G"}, {"where": "/G"}]}}]}]})",
       "scenes/Test.json: /G: Contraption.slots: 4 entries, outside 0..3\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(to_text(load(c.text)), c.errors) << c.text;
}

TEST_F(ContentTest, ChecksOfOtherAreasRunOnEveryValueOfTheirType) {
  // The check is handed to a free function and not to the fixture, so the flag makes sure it is
  // added once in a process, even when the test is repeated.
  static bool added = false;
  if (!added) {
    // Registered under the record's name, so the pointer it receives is a Socket and the cast must
    // match that name. An empty string means the value is accepted; other text becomes the reason
    // after the field's path.
    add_content_check("Socket", [](const void* v) -> std::string {
      return static_cast<const Socket*>(v)->label.empty() ? "a slot needs a label" : "";
    });
    added = true;
  }
  // The first slot has a label and passes; the message points to the second by its index,
  // slots[1].
  EXPECT_EQ(to_text(load(R"({"objects": [{"name": "G", "components": [{"type": "Contraption",
      "fields": {"target": "/G", "buttons": [], "clients": [],
                 "slots": [{"label": "a", "where": "/G"}, {"label": "", "where": "/G"}]}}]}]})")),
            "scenes/Test.json: /G: Contraption.slots[1]: a slot needs a label\n");
}

// The limits are lowered one after another and stay lowered, so each later text has to keep within
// the earlier ones to reach the limit it is meant for.
TEST_F(ContentTest, SizeLimitsHoldAgainstHostileFiles) {
  ContentLimits limits;
  limits.max_objects = 3;
  limits.max_container = 4;
  loader.set_limits(limits);
  EXPECT_THAT(to_text(load(R"({"objects": [{}, {}, {}, {}, {}]})")),
              ::testing::HasSubstr("an array or object with more than 4 entries"));
  // Children count too: the unnamed parent and its two children make three, so X is the fourth and
  // is the one reported.
  EXPECT_EQ(to_text(load(R"({"objects": [{"children": [{}, {}]}, {"name": "X"}]})")),
            "scenes/Test.json: /X: more than 3 objects\n");
  // Three objects are wrong; two errors are listed and the third is replaced by the closing line.
  limits.max_errors = 2;
  loader.set_limits(limits);
  EXPECT_EQ(to_text(load(R"({"objects": [{"layer": "a"}, {"tag": 1}, {"active": 0}]})")),
            "scenes/Test.json: /SceneObject: layer: expected an integer 0..31, got string\n"
            "scenes/Test.json: /SceneObject: tag: expected string, got integer\n"
            "scenes/Test.json: too many errors; the rest are not listed\n");
  limits.max_bytes = 10;
  loader.set_limits(limits);
  // Sixteen bytes of valid JSON against a limit of ten, so size alone is the reason.
  EXPECT_EQ(to_text(load(R"({"objects": []} )")), "scenes/Test.json: larger than 10 bytes\n");
}

// Copying a template has to move references that point inside it over to the copy, and leave those
// that point elsewhere as they are; otherwise two copies would act on each other's parts.
TEST_F(ContentTest, TemplateCopiesRemapInsideReferencesAndKeepOutsideOnes) {
  scene = engine.world().create_scene("Menu", 0);
  ASSERT_EQ(to_text(loader.load("Menu", scene)), "");
  SceneObject* radio_template = loader.find_template("Radio");
  SceneObject* battery = loader.find_template("Battery");
  ASSERT_TRUE(radio_template && battery);
  EXPECT_EQ(loader.find_template("Radio"), radio_template) << "read once, then cached";

  SceneObject* copy = object("Radio1");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->scene(), scene);
  EXPECT_EQ(copy->tag(), "Device");
  EXPECT_EQ(copy->transform().local_position(), glm::vec3(0, 0, 5));
  // Taken from the copy's own hierarchy and not by name, so the comparisons below tell the copy's
  // knob from the template's.
  SceneObject& knob = copy->transform().child(0)->object();
  auto* p = copy->component<Probe>();
  EXPECT_EQ(p->target.get(), &knob) << "inside the template: the copy's own child";
  EXPECT_EQ(p->peer.get(), knob.component<Probe>());
  EXPECT_EQ(knob.component<Probe>()->target.get(), battery) << "outside: kept";
  EXPECT_EQ(object("Root")->component<Probe>()->items[1].get(), &knob)
      << "scene paths reach into template copies";

  // Templates are never woken, never found; copying one from code remaps the same way.
  EXPECT_FALSE(radio_template->component<Probe>()->is_live());
  // Reading the template has made no event of its own; a count of two here would mean that the
  // template had been woken as well.
  EXPECT_THAT(events(), ::testing::Contains("radio.on_create").Times(1)) << "the scene's copy only";
  EXPECT_EQ(engine.world().find_all_by_tag("Power").size(), 0u);
  SceneObject& again = engine.world().copy(*radio_template);
  EXPECT_EQ(again.component<Probe>()->target.get(), &again.transform().child(0)->object());
  // One from the scene's copy and one from the copy made just above.
  EXPECT_THAT(events(), ::testing::Contains("radio.on_create").Times(2));
}

TEST_F(ContentTest, OverridesAdjustObjectsInsideACopy) {
  // Paths start at the copy: "." is its root and "./Knob" a child. A component listed under a path
  // sets fields on the one the template already gave the object.
  ASSERT_EQ(to_text(load(R"({"objects": [{"name": "R", "template": "Radio", "overrides": {
      ".": {"layer": 3},
      "./Knob": {"tag": "Turned", "transform": {"position": [0, 1, 0]},
                 "components": [{"type": "Probe", "fields": {"count": 4}}]}}}]})")),
            "");
  SceneObject* copy = object("R");
  SceneObject& knob = copy->transform().child(0)->object();
  EXPECT_EQ(copy->layer(), 3);
  EXPECT_EQ(knob.tag(), "Turned");
  EXPECT_EQ(knob.transform().local_position(), glm::vec3(0, 1, 0));
  EXPECT_EQ(knob.components_of<Probe>().size(), 1u) << "fields set on the copy's own Probe";
  EXPECT_EQ(knob.component<Probe>()->count, 4);
  // An override changes just the fields it names: `count` is new, and the reference from the
  // template still leads to the battery.
  EXPECT_EQ(knob.component<Probe>()->target.get(), loader.find_template("Battery"));

  // The "./Knob" error comes before the one for "./Nope", although the file has them the other way
  // round: the paths are visited in sorted order.
  EXPECT_EQ(to_text(load(R"({"objects": [{"name": "A", "overrides": {}},
      {"name": "R", "template": "Radio", "overrides": {"./Nope": {}, "./Knob": {"size": 1}}}]})")),
            "scenes/Test.json: /A: overrides: only a template copy has overrides\n"
            "scenes/Test.json: /R/Knob: unknown key \"size\"\n"
            "scenes/Test.json: /R: overrides: bad path \"./Nope\": no object \"Nope\" under .\n");
}

TEST_F(ContentTest, TemplateErrorsNameTheTemplateFileOnce) {
  const test::TempFolder temp("content");
  const std::filesystem::path& dir = temp.path();
  std::filesystem::create_directories(dir / "templates");
  // The template's child asks for the template itself, which would expand without end if the
  // loader did not notice. The stream is a temporary, so the file is closed and complete before it
  // is read.
  std::ofstream(dir / "templates/Loop.json") << R"({"children": [{"template": "Loop"}]})";
  std::ofstream(dir / "templates/Bad.json") << "{nope";
  // From here on templates are looked up in the temporary folder, which holds these two files.
  loader.set_root(dir);
  // The parse error of Bad.json appears once, though two objects use it, and each use then adds
  // its own line. For Loop the error stands in the template's file, at the child that repeats it.
  EXPECT_EQ(
      to_text(load(R"({"objects": [{"template": "Bad"}, {"template": "Bad"},
                                         {"template": "Loop"}]})")),
      "templates/Bad.json: not JSON: at line 1, column 3: syntax error while parsing "
      "object key - invalid literal; last read: '{no'; expected string literal\n"
      "scenes/Test.json: /SceneObject: template: template \"Bad\" did not load\n"
      "scenes/Test.json: /SceneObject: template: template \"Bad\" did not load\n"
      "templates/Loop.json: /Loop/SceneObject: template: template \"Loop\" contains itself\n");
}

TEST_F(ContentTest, ValidationReadsEverySceneAndTemplateWithoutWakingThem) {
  // The fixtures themselves must be valid, or the errors expected from the altered copy below
  // would be mixed with theirs.
  EXPECT_EQ(to_text(validate_content(kFixtures, assets)), "");
  EXPECT_TRUE(events().empty());

  const test::TempFolder temp("content");
  const std::filesystem::path& dir = temp.path();
  // The damage is done to a copy, so the fixtures that other tests read stay whole.
  std::filesystem::copy(kFixtures, dir, std::filesystem::copy_options::recursive);
  // A null entry in a list of references is reported as missing, with its index, and is not
  // skipped.
  std::ofstream(dir / "templates/Broken.json") << R"({"components": [{"type": "Probe",
    "fields": {"items": [null]}}]})";
  // Settings still list Workshop after its file is gone, which is what brings the "no such file"
  // line.
  std::filesystem::remove(dir / "scenes/Workshop.json");
  // Replaces the copied settings by a file with nothing but scenes, hence the seven "missing"
  // lines. Errors come by area: settings, then scenes, then templates.
  std::ofstream(dir / "settings.json") << R"({"scenes": ["Menu", "Workshop"]})";
  EXPECT_EQ(to_text(validate_content(dir, assets)),
            "settings.json: product_name: missing\n"
            "settings.json: version: missing\n"
            "settings.json: package_id: missing\n"
            "settings.json: store_url: missing\n"
            "settings.json: maker: missing\n"
            "settings.json: ad_units: missing\n"
            "settings.json: promoted_apps: missing\n"
            "scenes/Workshop.json: no such file\n"
            "templates/Broken.json: /Broken: Probe.items[0]: missing required reference\n");
  EXPECT_TRUE(events().empty());
}

TEST_F(ContentTest, SettingsFileFillsTheSettings) {
  ContentErrors errors;
  const Settings s = read_settings(kFixtures / "settings.json", errors);
  EXPECT_EQ(to_text(errors), "");
  EXPECT_EQ(s.product_name, "Voltaryx");
  EXPECT_EQ(s.version, "1.2.3");
  EXPECT_EQ(s.maker_facebook_url, "fb://page/100000000000001");
  EXPECT_EQ(s.ad_units.rewarded_interstitial, "unit-rewarded-interstitial");
  ASSERT_EQ(s.promoted_apps.size(), 1u);
  EXPECT_EQ(s.promoted_apps[0].package_id, "com.example.other");
  EXPECT_EQ(s.maker_page_scheme, "fb");
  EXPECT_EQ(s.scenes, (std::vector<std::string>{"Menu", "Workshop"}));

  // A scene listed twice could never be reached by its name the second time.
  const test::TempFolder temp("settings");
  // Starts from the valid settings and changes one key, so that the errors can come from the scene
  // list alone.
  nlohmann::json doc;
  std::ifstream(kFixtures / "settings.json") >> doc;
  // Entry 1 is not a name and entry 3 repeats entry 0. Both are dropped and reported by their
  // place in the file, and the rest keep their order.
  doc["scenes"] = {"Menu", 3, "Workshop", "Menu"};
  std::ofstream(temp.path() / "settings.json") << doc.dump();
  errors.clear();
  EXPECT_EQ(read_settings(temp.path() / "settings.json", errors).scenes,
            (std::vector<std::string>{"Menu", "Workshop"}));
  EXPECT_EQ(to_text(errors),
            "settings.json: scenes[1]: expected a scene name\n"
            "settings.json: scenes[3]: \"Menu\" is already scenes[0]\n");

  Engine run;  // the settings loaded are the run's
  // Takes the content folder, where read_settings takes the file itself.
  EXPECT_EQ(to_text(load_settings(kFixtures)), "");
  EXPECT_EQ(Settings::current().package_id, "com.example.voltaryx");
}

TEST_F(ContentTest, SettingsRefuseAPageSchemeThatOpensTooMuchAndBadPackageIds) {
  struct Case {
    const char* maker;
    const char* package_id;
    const char* errors;
  };
  // Each refused case breaks one rule. The "file" address agrees with its scheme, so the scheme
  // alone is at fault, and after a bad scheme such as "f b" the address is not also reported.
  // Package ids fail for not starting with "com.", for a capital and an empty part, and for having
  // nothing after "com."; digits and underscores pass.
  const Case cases[] = {
      {R"({"facebook": "fb://page/1", "web": "https://w", "page_scheme": "fb"})", "com.a.b_2", ""},
      {R"({"facebook": "file:///etc", "web": "https://w", "page_scheme": "file"})", "com.a",
       "settings.json: maker.page_scheme: expected a scheme of lowercase letters, not file, data, "
       "javascript or one of http, https, market\n"},
      {R"({"facebook": "fb://page/1", "web": "https://w", "page_scheme": "f b"})", "com.a",
       "settings.json: maker.page_scheme: expected a scheme of lowercase letters, not file, data, "
       "javascript or one of http, https, market\n"},
      {R"({"facebook": "https://fb/page", "web": "https://w", "page_scheme": "fb"})", "com.a",
       "settings.json: maker.facebook: expected an address in the page scheme fb\n"},
      {R"({"facebook": "fb://page/1", "web": "https://w", "page_scheme": "fb"})", "org.a",
       "settings.json: promoted_apps[0].package_id: expected a package id such as com.maker.app, "
       "got \"org.a\"\n"},
      {R"({"facebook": "fb://page/1", "web": "https://w", "page_scheme": "fb"})", "com.A..b",
       "settings.json: promoted_apps[0].package_id: expected a package id such as com.maker.app, "
       "got \"com.A..b\"\n"},
      {R"({"facebook": "fb://page/1", "web": "https://w", "page_scheme": "fb"})", "com.",
       "settings.json: promoted_apps[0].package_id: expected a package id such as com.maker.app, "
       "got \"com.\"\n"},
  };
  const test::TempFolder temp("settings");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maker + std::string(" ") + c.package_id);
    // `maker` goes in as raw JSON and `package_id` inside quotes. The other keys are filled in so
    // that they add no errors of their own.
    std::ofstream(temp / "settings.json")
        << R"({"product_name": "V", "version": "1", "package_id": "com.v", "store_url": "https://s",
              "maker": )"
        << c.maker << R"(, "ad_units": {"banner": "", "interstitial": "",
              "rewarded_interstitial": "", "rewarded_video": "", "app_open": ""},
              "promoted_apps": [{"name": "A", "package_id": ")"
        << c.package_id << R"("}],
              "scenes": ["Menu"]})";
    ContentErrors errors;
    read_settings(temp / "settings.json", errors);
    EXPECT_EQ(to_text(errors), c.errors);
  }
}

TEST_F(ContentTest, AssetLibraryReadsOnceAndStaysInsideItsRoot) {
  std::string why;
  auto star = assets.get<Glyph>("Star");
  ASSERT_TRUE(star);
  // The same pointer, and one read in the count below, show that the second request was answered
  // from memory.
  EXPECT_EQ(assets.get<Glyph>("Star"), star);
  EXPECT_EQ(icon_reads, 1);
  EXPECT_FALSE(assets.get("Glyph", "Moon", &why));
  EXPECT_EQ(why, "unknown Glyph \"Moon\"");
  // The name is refused for its form, as the wording shows: "bad" here, "unknown" for a
  // well-formed name without a file.
  EXPECT_FALSE(assets.get("Glyph", "../content/icons/Star", &why));
  EXPECT_EQ(why, "bad Glyph name \"../content/icons/Star\"");
  EXPECT_FALSE(assets.get("Sound", "Beep", &why));
  EXPECT_EQ(why, "no loader for assets of kind Sound");
  // A built-in asset needs no file: the library hands back this very object, and the name it was
  // added under has been written into it.
  auto cube = std::make_shared<Glyph>();
  assets.add_builtin("Glyph", "Cube", cube);
  EXPECT_EQ(assets.get("Glyph", "Cube"), cube);
  EXPECT_EQ(cube->name, "Cube");
}

}  // namespace
}  // namespace vx::test::content_files
