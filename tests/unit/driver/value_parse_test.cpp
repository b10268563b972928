/*
 * Runs script values through reading, comparing, describing and writing. A literal goes through
 * lex_line and literal_value, which also gets the value it will meet, so that a word such as Busy
 * can be read as an enumerator. The result then goes to compare, or to write_slot for a field of a
 * BenchGadget. Comparisons that hold or fail are kept apart from those that make no sense and
 * throw.
 */
#include "driver/value_parse.h"

#include <gtest/gtest.h>

#include "bench_fixture.h"
#include "driver/script_error.h"

namespace vx::driver {
namespace {

// Reads the first token of text as a literal, with `like` as the value that decides how a bare
// word is taken. Text without a token makes at(0) throw, and a token that is no literal throws
// runtime_error, so a mistyped row can't pass as a null value.
Observed lit(std::string_view text, const Observed& like = Observed()) {
  auto tokens = lex_line(text);
  auto v = literal_value(tokens.at(0), like);
  if (!v) throw std::runtime_error("not a literal: " + std::string(text));
  return *v;
}

TEST(ScriptValues, ComparesWithinTolerances) {
  const Observed mode(1, &type_of<driver_test::Mode>());
  // Equality has a tolerance and the ordering operators respect it: 3 against 3.00005 is equal, so
  // < fails and <= holds. For 0.1 a difference of 0.00009 is equal and 0.0002 is not; for the
  // vector 0.0009 passes and 0.002 fails. A colour written with three numbers gets alpha 1.
  struct Case {
    Observed actual;
    const char* op;
    const char* expected;
    bool holds;
  } cases[] = {
      {Observed(3), "==", "3", true},
      {Observed(3), "==", "3.00005", true},
      {Observed(3), "<", "3.00005", false},
      {Observed(3), "<=", "3.00005", true},
      {Observed(0.1f), "==", "0.10009", true},
      {Observed(0.1f), "==", "0.1002", false},
      {Observed(0.1f), "!=", "0.1002", true},
      {Observed(2), ">", "1", true},
      {Observed(2), ">=", "3", false},
      {Observed(glm::vec3(1, 2, 3)), "==", "(1.0009, 2, 2.9991)", true},
      {Observed(glm::vec3(1, 2, 3)), "==", "(1.002, 2, 3)", false},
      {Observed(Color{1, 0, 0, 1}), "==", "(1, 0, 0)", true},
      {Observed(Color{1, 0, 0, 0.5f}), "==", "(1, 0, 0, 0.5005)", true},
      {Observed(std::string("abc")), "==", "\"abc\"", true},
      {Observed(std::string("abc")), "<", "\"abd\"", true},
      {Observed(true), "==", "true", true},
      {Observed(true), "!=", "false", true},
      {mode, "==", "Busy", true},
      {mode, "==", "1", true},
      {mode, "==", "\"Busy\"", true},
      {mode, "!=", "Idle", true},
      {Observed(), "==", "null", true},
      {Observed(static_cast<Object*>(nullptr)), "==", "null", true},
      {Observed(std::string("sprite")), "!=", "null", true},
      {Observed(std::string("sprite")), "==", "null", false},
  };
  for (const auto& c : cases) {
    Observed e = lit(c.expected, c.actual);
    // The result of compare_op is dereferenced unchecked, so each row needs an operator it knows.
    EXPECT_EQ(compare(c.actual, *compare_op(c.op), e), c.holds)
        << describe(c.actual) << " " << c.op << " " << c.expected;
  }
}

TEST(ScriptValues, MissingValuesNeverHold) {
  // A default Observed equals null, as the table above shows; the reason in `missing` is what
  // makes both == and != fail here.
  Observed gone;
  gone.missing = "Root.peer is null";
  EXPECT_FALSE(compare(gone, CompareOp::Eq, Observed()));
  EXPECT_FALSE(compare(gone, CompareOp::Ne, Observed()));
  EXPECT_EQ(describe(gone), "nothing (Root.peer is null)");
}

TEST(ScriptValues, RefusesComparisonsThatMakeNoSense) {
  // A string against a number, an order between booleans, vectors or nulls, and vectors of
  // different lengths are errors rather than false.
  struct Case {
    Observed actual;
    const char* op;
    const char* expected;
  } cases[] = {
      {Observed(std::string("3")), "==", "3"},
      {Observed(true), "<", "false"},
      {Observed(glm::vec3(1)), "<", "(1, 1, 1)"},
      {Observed(glm::vec3(1)), "==", "(1, 1)"},
      {Observed(), "<", "null"},
  };
  // The literal is read inside the expectation too, so a ScriptError from either step satisfies
  // it.
  for (const auto& c : cases)
    EXPECT_THROW(compare(c.actual, *compare_op(c.op), lit(c.expected, c.actual)), ScriptError)
        << describe(c.actual) << " " << c.op << " " << c.expected;
}

TEST(ScriptValues, DescribesValuesAsScriptsWriteThem) {
  // 2 has an enumerator and is shown by name; 7 has none and falls back to the number.
  EXPECT_EQ(describe(Observed(2, &type_of<driver_test::Mode>())), "Broken");
  EXPECT_EQ(describe(Observed(7, &type_of<driver_test::Mode>())), "7");
  EXPECT_EQ(describe(Observed(0.1f)), "0.1");
  EXPECT_EQ(describe(Observed(glm::vec3(1, 2.5f, -3))), "(1, 2.5, -3)");
  EXPECT_EQ(describe(Observed(std::string("a \"b\""))), "\"a \\\"b\\\"\"");
  EXPECT_EQ(describe(Observed()), "null");
}

TEST(ScriptValues, WritesConvertToTheSlotKind) {
  driver_test::register_bench_classes();
  driver_test::BenchGadget g;
  const ClassInfo& cls = driver_test::BenchGadget::class_desc();
  auto slot = [&](const char* name) {
    // The result is used without a null check, so the name must be that of a registered field. The
    // gadget is cast to Component first because the getter starts from the base pointer.
    const FieldDesc* f = cls.find_field(name);
    return std::pair{f->type, f->get(static_cast<Component*>(&g))};
  };
  auto write = [&](const char* name, const char* text) {
    // The slot's present value is read first and passed as `like`, which lets "Broken" be taken as
    // a Mode for the mode field.
    auto [type, ptr] = slot(name);
    write_slot(*type, ptr, lit(text, read_slot(*type, ptr)), {});
  };
  write("speed", "4");
  EXPECT_EQ(g.speed, 4.0f);
  write("mode", "Broken");
  EXPECT_EQ(g.mode, driver_test::Mode::Broken);
  write("mode", "1");
  EXPECT_EQ(g.mode, driver_test::Mode::Busy);
  write("tint", "(0, 1, 0)");
  EXPECT_EQ(g.tint, (Color{0, 1, 0, 1}));
  write("offset", "(1, 2, 3)");
  EXPECT_EQ(g.offset, glm::vec3(1, 2, 3));
  write("label", "\"new\"");
  EXPECT_EQ(g.label, "new");
  // Any std::exception will do, since lit throws runtime_error for a text that is no literal,
  // before write_slot is reached.
  for (auto [name, text] : {std::pair{"count", "1.5"},
                            {"count", "\"3\""},
                            {"on", "1"},
                            {"offset", "(1, 2)"},
                            {"mode", "Flying"},
                            {"values", "3"}})
    EXPECT_THROW(write(name, text), std::exception) << name << " = " << text;
}

}  // namespace
}  // namespace vx::driver
