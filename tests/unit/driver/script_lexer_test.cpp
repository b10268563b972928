/*
 * Checks the script lexer and parser from text in to tokens, commands or error messages out. The
 * lexer table goes through shape, which flattens a line's tokens into one string so that a row
 * pins kinds, texts and gluing at once; number values, rejections and quoting have tests of their
 * own. The parser tests feed whole scripts and look at the nested commands and the exact error
 * text.
 */
#include "driver/script_lexer.h"

#include <gtest/gtest.h>

#include "driver/script_error.h"
#include "driver/script_parser.h"

namespace vx::driver {
namespace {

// Each token as kind:text, a '+' prefix marking a token glued to the one before.
std::string shape(std::string_view line) {
  std::string out;
  for (const Token& t : lex_line(line)) {
    // Indexed by the numeric value of TokenKind, so the letters must stay in the enumerators'
    // order; a kind past the fourth would read beyond the array.
    static const char* kinds[] = {"w", "s", "n", "t"};
    if (!out.empty()) out += ' ';
    if (t.glued) out += '+';
    out += std::string(kinds[static_cast<int>(t.kind)]) + ":" + t.text;
    // "frames 3" gives n:3i, while "wait 1e-1" gives n:1e-1 without the i.
    if (t.kind == TokenKind::Number && t.integer) out += "i";
  }
  return out;
}

TEST(ScriptLexer, SplitsLinesIntoTokens) {
  struct Case {
    const char* line;
    const char* tokens;
  } cases[] = {
      {"", ""},
      {"   # only a comment", ""},
      {"frames 3 # trailing comment", "w:frames n:3i"},
      {"expect BenchGadget#1.count >= -2.5", "w:expect w:BenchGadget#1.count w:>= n:-2.5"},
      {"wait 1e-1", "w:wait n:1e-1"},
      {"expect A.s == \"a \\\"b\\\" \\\\ c\\n\"", "w:expect w:A.s w:== s:a \"b\" \\ c\n"},
      {"expect object \"Arm\".active == true", "w:expect w:object s:Arm +w:.active w:== w:true"},
      {"set A.v (1, -2.5,3)", "w:set w:A.v t:(1, -2.5,3)"},
      {"press Menu.Pick(\"a b\")#1", "w:press w:Menu.Pick(\"a b\")#1"},
      {"expect a==b", "w:expect w:a==b"},
      {"expect trace \"x # not a comment\"", "w:expect w:trace s:x # not a comment"},
  };
  for (const auto& c : cases) EXPECT_EQ(shape(c.line), c.tokens) << c.line;
}

TEST(ScriptLexer, TuplesAndNumbersCarryTheirValues) {
  // A leading plus and a bare leading point are both accepted as numbers.
  auto t = lex_line("(0.5, 1, 2, 0.25) 7 +3 .5");
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].numbers, (std::vector<double>{0.5, 1, 2, 0.25}));
  EXPECT_EQ(t[1].number, 7);
  EXPECT_EQ(t[2].number, 3);
  EXPECT_DOUBLE_EQ(t[3].number, 0.5);
  EXPECT_FALSE(t[3].integer);
}

TEST(ScriptLexer, RejectsMalformedTokens) {
  // 1e39 would fit a double but lies above the largest float, about 3.4e38.
  for (const char* line :
       {"print \"open", "wait 1e39", "print \"bad \\t escape\"", "set A.v (1, 2", "set A.v (1)",
        "set A.v (1, x, 3)", "set A.v (1, 2, 3, 4, 5)", "frames 3x", "press A.B(1"})
    EXPECT_THROW(lex_line(line), ScriptError) << line;
}

TEST(ScriptLexer, QuoteReadsBackAsTheSameString) {
  // Holds a quote, a backslash and a newline, the characters that need an escape.
  std::string text = "say \"hi\"\\\nbye";
  auto t = lex_line(quote(text));
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, text);
}

TEST(ScriptParser, NestsRepeatsAndChecksCommands) {
  Script s =
      parse_script("start\nrepeat 2\n  frames 1\n  repeat 3\n    wait 1\n  end\nend\n", "t.vs");
  // start and the outer repeat: end closes a block without adding a command of its own.
  ASSERT_EQ(s.commands.size(), 2u);
  const Command& outer = s.commands[1];
  EXPECT_EQ(outer.repeat_count, 2);
  ASSERT_EQ(outer.body.size(), 2u);
  EXPECT_EQ(outer.body[1].repeat_count, 3);
  EXPECT_EQ(outer.body[1].body[0].line, 5);
}

TEST(ScriptParser, ErrorsNameFileAndLine) {
  // A repeat left open is reported at its own line, not at the end of the text, and blank lines
  // count.
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"start\njump 3\n", "t.vs:2: unknown command jump"},
      {"end\n", "t.vs:1: end without repeat"},
      {"frames 1\nrepeat 2\nframes 1\n", "t.vs:2: repeat without end"},
      {"repeat x\nend\n", "t.vs:1: repeat takes a count: repeat N"},
      {"\n\nprint \"open\n", "t.vs:3: unterminated string"},
  };
  for (const auto& c : cases) {
    try {
      parse_script(c.text, "t.vs");
      // Without this a script that parses would pass the row unnoticed.
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const ScriptError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
}  // namespace vx::driver
