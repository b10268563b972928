/*
 * Checks a parsed script before it runs: first that `player` stands only at the head, then, for a
 * script that opens with it, that no command touches the game directly. The walk follows the order
 * in which commands would run and carries one flag, `started`, so that what may be used before the
 * first start is refused after it. The first offence ends the check with a ScriptError that names
 * its line.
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

void check(const Script& script, const std::vector<Command>& list, bool& started) {
  for (const Command& c : list) {
    if (c.name == "repeat") {
      // A second time round, everything in the body comes after the body's start.
      check(script, c.body, started);
      // With `pref` and then `start` in the body, the first pass accepts `pref` and sets started;
      // this second pass then refuses it.
      if (starts_game(c.body)) check(script, c.body, started);
      continue;
    }
    if (listed(c.name, kReachIn))
      throw ScriptError(where(script.file, c.line) + c.name +
                        " reaches into the game: a player script may not use it");
    if (started && listed(c.name, kBeforeStartOnly))
      throw ScriptError(where(script.file, c.line) + c.name +
                        (c.name == "pref" && !c.args.empty() ? " " + c.args[0].text : "") +
                        " after start reaches into the game: a player script sets it before "
                        "the first start only");
    if (c.name == "start" || c.name == "restart") started = true;
  }
}

void check_placement(const Script& script, const std::vector<Command>& list) {
  for (const Command& c : list) {
    // Compares addresses, so a second `player`, or one inside a repeat body, is refused even when
    // the script opens with one.
    if (c.name == "player" && &c != &script.commands.front())
      throw ScriptError(where(script.file, c.line) + "player is the first command or none");
    if (c.name == "player" && !c.args.empty())
      throw ScriptError(where(script.file, c.line) + "player takes nothing");
    check_placement(script, c.body);
  }
}

}  // namespace

bool is_player_script(const Script& script) {
  return !script.commands.empty() && script.commands.front().name == "player";
}

void check_player_script(const Script& script) {
  check_placement(script, script.commands);
  if (!is_player_script(script)) return;
  bool started = false;
  check(script, script.commands, started);
}

}  // namespace vx::driver
