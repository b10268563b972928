/*
 * Checks a script's commands without running them. Placement of `player` is tested first; then,
 * for a script that opens with it, the commands are walked in order with one `started` flag that
 * is carried into repeat bodies and out again. The first breach throws a ScriptError with the file
 * and line.
 */
#include "driver/player_mode.h"

#include <array>
#include <string_view>

#include "driver/script_error.h"

namespace vx::driver {
namespace {

constexpr std::array kReachIn = {"call", "set", "goto", "aim"};
constexpr std::array kBeforeStartOnly = {"pref", "random"};

bool listed(std::string_view name, const auto& list) {
  for (const char* n : list)
    if (name == n) return true;
  return false;
}

bool starts_game(const std::vector<Command>& list) {
  for (const Command& c : list)
    if (c.name == "start" || c.name == "restart" || starts_game(c.body)) return true;
  return false;
}

// The first command of the list, repeats opened, that only the phone before the first start may
// use.
const Command* first_before_start_only(const std::vector<Command>& list) {
  for (const Command& c : list) {
    const Command* inner = c.name == "repeat" ? first_before_start_only(c.body) : nullptr;
    if (inner) return inner;
    // A `try` is judged by its first argument, so `try pref` counts as `pref`; a repeat counts
    // only through its body.
    if (c.name != "repeat" &&
        listed(c.name == "try" && !c.args.empty() ? c.args[0].text : c.name, kBeforeStartOnly))
      return &c;
  }
  return nullptr;
}

void check(const Script& script, const std::vector<Command>& list, bool& started) {
  for (const Command& listed_command : list) {
    if (listed_command.name == "repeat") {
      // With a body of `pref` then `start`, this pass accepts both. The lookup below then finds
      // `pref` again, now with `started` true, and it is refused.
      check(script, listed_command.body, started);
      // A second time round, everything in the body comes after the body's start; only the
      // before-start commands can be refused that were not refused the first time.
      if (starts_game(listed_command.body))
        if (const Command* late = first_before_start_only(listed_command.body))
          check_player_command(script.file, *late, started);
      continue;
    }
    check_player_command(script.file, listed_command, started);
  }
}

void check_placement(const Script& script, const std::vector<Command>& list) {
  for (const Command& c : list) {
    // Compares addresses, so only the script's very first command qualifies; a `player` that opens
    // a nested body is refused.
    if (c.name == "player" && &c != &script.commands.front())
      throw ScriptError(where(script.file, c.line) + "player is the first command or none");
    if (c.name == "player" && !c.args.empty())
      throw ScriptError(where(script.file, c.line) + "player takes nothing");
    check_placement(script, c.body);
  }
}

}  // namespace

void check_player_command(const std::string& file, const Command& command, bool& started) {
  // Unwrapped first, so `try set` is refused just as `set` is.
  const Command c = command.name == "try" ? tried_command(command) : command;
  if (listed(c.name, kReachIn))
    throw ScriptError(where(file, c.line) + c.name +
                      " reaches into the game: a player script may not use it");
  if (started && listed(c.name, kBeforeStartOnly))
    throw ScriptError(where(file, c.line) + c.name +
                      (c.name == "pref" && !c.args.empty() ? " " + c.args[0].text : "") +
                      " after start reaches into the game: a player script sets it before "
                      "the first start only");
  // Set after the tests above and never cleared here, so one start closes the before-start stage
  // for good.
  if (c.name == "start" || c.name == "restart") started = true;
}

bool is_player_script(const Script& script) {
  return !script.commands.empty() && script.commands.front().name == "player";
}

void check_player_script(const Script& script) {
  // Runs ahead of the mode test, so a misplaced `player` is refused in other scripts too.
  check_placement(script, script.commands);
  if (!is_player_script(script)) return;
  bool started = false;
  check(script, script.commands, started);
}

}  // namespace vx::driver
