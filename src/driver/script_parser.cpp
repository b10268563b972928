/*
 * Turns script text into a tree of commands. load_script reads the file up to the size limit and
 * hands the text to parse_script, which cuts it into lines and has parse_line lex and name-check
 * them. A stack of open blocks decides which list a command joins, so what stands between repeat
 * and end lands in that repeat's body. The lexer and tried_command throw without a position, and
 * parse_line puts the file and line in front.
 */
#include "driver/script_parser.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "driver/script_error.h"

namespace vx::driver {
namespace {

constexpr std::array kCommands = {
    "start", "restart", "frames",    "wait", "until",  "press",    "tap",   "walk",   "steer",
    "key",   "call",    "set",       "goto", "aim",    "drag",     "pinch", "scroll", "pointer",
    "app",   "ads",     "share",     "pref", "random", "expect",   "print", "allow",  "repeat",
    "end",   "player",  "framerate", "try",  "shot",   "remember", "finger"};

// A block still open: the list that takes the commands being read, and the repeat owning it, kept
// so that a missing end can be reported at the repeat's own line.
struct Frame {
  Command* repeat;  // null for the top level
  std::vector<Command>* list;
};

}  // namespace

bool is_command(std::string_view name) {
  for (const char* c : kCommands)
    if (name == c) return true;
  return false;
}

std::string where(const std::string& file, int line) {
  return file + ":" + std::to_string(line) + ": ";
}

std::optional<Command> parse_line(std::string_view text, int line, const std::string& file) {
  try {
    std::vector<Token> tokens = lex_line(text);
    if (tokens.empty()) return std::nullopt;
    const Token& head = tokens.front();
    if (head.kind != TokenKind::Word || !is_command(head.text))
      throw ScriptError("unknown command " + token_text(head));
    Command cmd;
    cmd.line = line;
    cmd.name = head.text;
    cmd.args.assign(tokens.begin() + 1, tokens.end());
    // Called for its throw alone, so that a bad try is refused while parsing; the command it
    // builds is dropped here.
    if (cmd.name == "try") tried_command(cmd);
    return cmd;
  } catch (const ScriptError& e) {
    throw ScriptError(where(file, line) + e.what());
  }
}

Script parse_script(std::string_view text, const std::string& file) {
  Script script{file, {}};
  std::vector<Frame> stack{{nullptr, &script.commands}};
  int line_no = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t nl = text.find('\n', pos);
    std::string_view line =
        text.substr(pos, nl == std::string_view::npos ? text.size() - pos : nl - pos);
    // Going one past the size ends the loop after a last line without a newline. In "a\nb" the
    // lines start at 0 and 2, then pos becomes 4, beyond the size of 3.
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++line_no;
    if (line.size() > kScriptLimits.max_line)
      throw ScriptError(where(file, line_no) + "a line longer than " +
                        std::to_string(kScriptLimits.max_line) + " characters");
    std::optional<Command> parsed = parse_line(line, line_no, file);
    if (!parsed) continue;
    Command& cmd = *parsed;
    if (cmd.name == "end") {
      if (stack.size() == 1 || !cmd.args.empty())
        throw ScriptError(where(file, line_no) +
                          (cmd.args.empty() ? "end without repeat" : "end takes nothing"));
      stack.pop_back();
      continue;
    }
    auto& list = *stack.back().list;
    list.push_back(std::move(cmd));
    // The stack may keep pointers into this list: until the matching end, new commands go to the
    // body, so the list holding the repeat does not grow and move it.
    Command& added = list.back();
    if (added.name == "repeat") {
      // The 1e9 bound keeps the cast to int in range. A count of 0 is accepted.
      if (added.args.size() != 1 || added.args[0].kind != TokenKind::Number ||
          !added.args[0].integer || added.args[0].number < 0 || added.args[0].number > 1e9)
        throw ScriptError(where(file, line_no) + "repeat takes a count: repeat N");
      added.repeat_count = static_cast<int>(added.args[0].number);
      // The stack also holds the top level, so its size before the push is the new repeat's depth:
      // the first sees 1, and the 65th sees 65 and is refused at a limit of 64.
      if (stack.size() > kScriptLimits.max_depth)
        throw ScriptError(where(file, line_no) + "repeats nested deeper than " +
                          std::to_string(kScriptLimits.max_depth));
      stack.push_back({&added, &added.body});
    }
  }
  if (stack.size() > 1)
    throw ScriptError(where(file, stack.back().repeat->line) + "repeat without end");
  return script;
}

Command tried_command(const Command& attempt) {
  const std::vector<Token>& a = attempt.args;
  if (a.empty() || a[0].kind != TokenKind::Word || !is_command(a[0].text))
    throw ScriptError("usage: try COMMAND ...");
  const std::string& name = a[0].text;
  // Starting the game and the script's structure cannot fall short of anything.
  for (const char* refused : {"try", "repeat", "end", "player", "start", "restart"})
    if (name == refused) throw ScriptError("try takes a command that can fall short, not " + name);
  Command inner;
  inner.line = attempt.line;
  inner.name = name;
  inner.args.assign(a.begin() + 1, a.end());
  return inner;
}

Script load_script(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScriptError(file.string() + ": cannot read the script");
  // Read by the limit, not by the size the file claims: a device or a pipe claims none.
  const std::size_t limit = kScriptLimits.max_bytes;
  std::string text;
  char chunk[1 << 16];
  // The last chunk is usually short, which makes read fail, so gcount decides whether there is
  // something to append.
  while (text.size() <= limit && in.read(chunk, sizeof chunk).gcount() > 0)
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
  if (text.size() > limit) {
    text.resize(limit);
    const long lines = std::count(text.begin(), text.end(), '\n');
    throw ScriptError(where(file.string(), static_cast<int>(lines + 1)) +
                      "the script is larger than " + std::to_string(limit) + " bytes");
  }
  // Reaching the end sets eof and fail but not bad, so this catches real read errors.
  if (in.bad()) throw ScriptError(file.string() + ": cannot read the script");
  return parse_script(text, file.string());
}

}  // namespace vx::driver
