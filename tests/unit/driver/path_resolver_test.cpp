/*
 * Checks how path text from a script turns into values, against the bench scene booted in an
 * engine. The text is lexed to tokens, parsed to a path and resolved to nodes, and each node is
 * then read and described, or written. Two outcomes are kept apart: a null reference or an index
 * out of range on the way reads as a value that begins with "nothing", while the paths in the
 * error table throw ScriptError. The control test at the end needs the registered classes but no
 * engine.
 */
#include "driver/path_resolver.h"

#include <gtest/gtest.h>

#include "bench_fixture.h"
#include "driver/conditions.h"
#include "driver/control_parse.h"
#include "driver/script_error.h"

namespace vx::driver {
namespace {

// GoogleTest builds a new fixture for each test, so a field one test writes in its engine is not
// seen by the next. BenchGadget::total is static and belongs to the process instead.
class PathResolverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver_test::register_bench_classes();
    register_core_properties();
    driver_test::bench_hooks().boot(engine, {});
  }
  // A path with [*] resolves to several nodes, whose descriptions are joined by single spaces:
  // values[*] gives "1 2 3". No nodes at all would give an empty string.
  std::string read(std::string_view text) {
    auto tokens = lex_line(text);
    std::string out;
    for (const Node& n : resolver.resolve(parse_whole_path(tokens)))
      out += (out.empty() ? "" : " ") + describe(resolver.read(n));
    return out;
  }
  // Catches ScriptError from any stage of read, be it parsing, resolving or reading. Other
  // exceptions pass through and fail the test.
  std::string error(std::string_view text) {
    try {
      read(text);
    } catch (const ScriptError& e) {
      return e.what();
    }
    return "no error";
  }
  // Must stay declared before resolver, whose initializer calls engine.world(). Both exist before
  // SetUp boots the scenes, so the resolver has to find objects that arrive after it was made.
  Engine engine;
  PathResolver resolver{engine.world()};
};

TEST_F(PathResolverTest, ReadsEveryPathForm) {
  struct Case {
    const char* path;
    const char* value;
  } cases[] = {
      {"Lamp.level", "0.5"},
      {"BenchGadget#0.label", "\"root\""},
      {"BenchGadget#1.label", "\"arm\""},
      {"BenchGadget#0.values[1]", "2"},
      {"BenchGadget#0.values.count", "3"},
      {"BenchGadget#0.values[*]", "1 2 3"},
      {"BenchGadget#0.slots[0].amount", "5"},
      {"BenchGadget#0.slots[0].part.name", "\"Arm\""},
      {"BenchGadget#0.peer.label", "\"arm\""},
      {"BenchGadget#0.target.BenchGadget.label", "\"arm\""},
      {"BenchGadget#0.target", "object \"Arm\""},
      {"BenchGadget#0.peer", "BenchGadget on object \"Arm\""},
      {"BenchGadget#1.peer", "null"},
      {"BenchGadget#0.mode", "Idle"},
      {"BenchGadget#0.tint", "(1, 1, 1, 1)"},
      {"static BenchGadget.total", "0"},
      {"object \"Arm\".local_position", "(1, 2, 3)"},
      {"object \"Arm\".parent.name", "\"Root\""},
      {"object \"Root\".parent", "null"},
      {"object \"Root\".child_count", "2"},
      {"object \"Root\".child[1].name", "\"Hidden\""},
      {"object \"Root\".child[*].active_in_tree", "true false"},
      {"object \"Hidden\".active", "false"},
      {"tag \"Player\".BenchGadget.label", "\"arm\""},
      {"tag \"Player\".tag", "\"Player\""},
      {"BenchGadget#1.position", "(1, 2, 3)"},
      {"BenchGadget#1.enabled", "true"},
      {"Lamp.Lamp.lit", "false"},
      {"scene", "\"Bench\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(read(c.path), c.value);
  }
}

// The reason names the step that failed, not the whole path: for peer.label it is peer that is
// null. With three values the valid indices are 0 to 2, so [5] gives the reason and the count
// instead of an exception.
TEST_F(PathResolverTest, StateOnTheWayReadsAsNothing) {
  EXPECT_EQ(read("BenchGadget#1.peer.label"), "nothing (BenchGadget#1.peer is null)");
  EXPECT_EQ(read("BenchGadget#0.values[5]"),
            "nothing (index 5 out of range, BenchGadget#0.values.count is 3)");
  EXPECT_EQ(read("object \"Root\".child[4].name"),
            "nothing (object \"Root\".child has 2 children, no [4])");
}

TEST_F(PathResolverTest, ScriptErrorsSayWhatIsWrong) {
  struct Case {
    const char* path;
    const char* message;
  } cases[] = {
      {"Nope.x", "Nope.x: unknown class Nope"},
      {"BenchGadget.count",
       "BenchGadget.count is ambiguous: 2 live BenchGadget:\n  BenchGadget#0 on object \"Root\"\n  "
       "BenchGadget#1 on "
       "object \"Root/Arm\""},
      {"BenchGadget#5.count", "BenchGadget#5.count: there are 2 live BenchGadget"},
      {"Lamp.colour",
       "Lamp.colour: Lamp has no field or property colour (fields: level, lit, shade, enabled), "
       "and "
       "there is no class colour"},
      {"BenchGadget#0.values.size",
       "BenchGadget#0.values.size: BenchGadget#0.values is a List<int>, it has no size"},
      {"BenchGadget#0.count[0]", "BenchGadget#0.count[0]: BenchGadget#0.count is not a list"},
      {"static BenchGadget.count",
       "static BenchGadget.count: BenchGadget has no static field count (static fields: total)"},
      {"object \"Nobody\".name", "no object named \"Nobody\""},
      {"tag \"Ghost\".name", "no active object tagged \"Ghost\""},
      {"object \"Hidden\".Lamp", "object \"Hidden\".Lamp: object \"Root/Hidden\" has no Lamp"},
      {"BenchGadget#0.values", "BenchGadget#0.values is a list of 3: use [i], [*] or .count"},
      {"BenchGadget#0.slots[0]", "BenchGadget#0.slots[0] is a Slot record: name one of its fields"},
      {"Lamp.level.x", "Lamp.level.x: Lamp.level is a float, it has no x"},
      {"Lamp..level", "bad path Lamp..level: a name is missing"},
      {"Lamp.values[x]", "bad path Lamp.values[x]: expected a number at Lamp.values[x]"},
  };
  // Whole messages are compared, so a new field on Lamp or a third BenchGadget in the scene
  // changes the expected text here too.
  for (const auto& c : cases) EXPECT_EQ(error(c.path), c.message);
}

TEST_F(PathResolverTest, PropertiesRegisteredLaterAreFound) {
  // The cast relies on the getter being registered under "Lamp" and so being handed only Lamps.
  // With level at 0.5 it returns 1.
  register_property("Lamp", "brightness", [](Object& o) -> Value {
    return static_cast<driver_test::Lamp&>(o).level * 2;
  });
  // A lookup is asked by name and answers nullopt for names it does not know, which leaves them to
  // be reported as unknown.
  register_property_lookup("Lamp", [](Object&, std::string_view name) -> std::optional<Property> {
    if (name != "glow") return std::nullopt;
    return Property{[](Object&) -> Value { return std::string("warm"); }, {}, nullptr};
  });
  EXPECT_EQ(read("Lamp.brightness"), "1");
  EXPECT_EQ(read("object \"Lamp\".Lamp.glow"), "\"warm\"");
}

TEST_F(PathResolverTest, WritesFieldsAndPropertiesThroughEveryElement) {
  // The value is parsed again for each node, with the node's current value passed along to tell
  // what type is wanted. That is how the same kind of text can end up as a number, a reference or
  // another path's value.
  auto set = [&](std::string_view path, std::string_view value) {
    auto value_tokens = lex_line(value);
    for (const Node& n : resolver.resolve(parse_whole_path(lex_line(path))))
      resolver.write(n, operand_value(value_tokens, resolver.read(n), resolver), {});
  };
  set("BenchGadget#0.values[*]", "7");
  EXPECT_EQ(read("BenchGadget#0.values[*]"), "7 7 7");
  set("BenchGadget#1.peer", "BenchGadget#0");
  EXPECT_EQ(read("BenchGadget#1.peer.label"), "\"root\"");
  set("BenchGadget#1.target", "Lamp");  // a component stands for its object in a SceneObject slot
  EXPECT_EQ(read("BenchGadget#1.target.name"), "\"Lamp\"");
  set("object \"Hidden\".active", "true");
  EXPECT_EQ(read("object \"Hidden\".active_in_tree"), "true");
  set("Lamp.position", "(0, 5, 0)");
  EXPECT_EQ(read("object \"Lamp\".position"), "(0, 5, 0)");
  set("BenchGadget#0.count", "BenchGadget#0.slots[0].amount");
  // The value was itself a path: slots[0].amount is 5, and that number was stored, not the path.
  EXPECT_EQ(read("BenchGadget#0.count"), "5");
  // A Lamp is no BenchGadget, so it cannot fill peer; child_count below can be read but not
  // written.
  EXPECT_THROW(set("BenchGadget#0.peer", "Lamp"), ScriptError);
  EXPECT_THROW(set("object \"Root\".child_count", "3"), ScriptError);
}

// An index may follow the class or the operation, and both end up in Control::index; -1 means none
// was given. A missing argument is accepted even for Add, which takes one. Busy is kept as a
// string, hence the quotes in the expected text.
TEST(ControlParse, NamesTheBoundOperationItsArgumentAndIndex) {
  driver_test::register_bench_classes();
  struct Case {
    const char* text;
    const char* operation;
    const char* argument;
    int index;
  } cases[] = {
      {"BenchGadget.Add", "Add", "", -1},
      {"BenchGadget.Add(3)", "Add", "3", -1},
      {"BenchGadget.Rename(\"a b\")#1", "Rename", "\"a b\"", 1},
      {"BenchGadget#2.SetMode(Busy)", "SetMode", "\"Busy\"", 2},
      {"BenchGadget.Bump#0", "Bump", "", 0},
  };
  for (const auto& c : cases) {
    Control control = parse_control(lex_line(c.text), 0);
    EXPECT_EQ(control.class_name, "BenchGadget") << c.text;
    EXPECT_EQ(control.operation, c.operation) << c.text;
    EXPECT_EQ(control.argument ? describe(Observed(*control.argument)) : "", c.argument) << c.text;
    EXPECT_EQ(control.index, c.index) << c.text;
  }
  // In order: no operation, an unknown operation, an unknown class, two arguments for one
  // parameter, an index given twice, an index that is no number, and a name with too many parts.
  for (const char* bad : {"BenchGadget", "BenchGadget.Fly", "Nope.Add", "BenchGadget.Add(1 2)",
                          "BenchGadget#1.Add#2", "BenchGadget.Add#x", "a.b.c"})
    EXPECT_THROW(parse_control(lex_line(bad), 0), ScriptError) << bad;
}

}  // namespace
}  // namespace vx::driver
