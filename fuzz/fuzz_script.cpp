// Arbitrary bytes as a scenario script: the whole script is checked before it runs (its limits,
// its nesting, the player-mode rules), then each command's words are read as the runner reads
// them (conditions, controls, values). Inputs go up to fuzz/script.options' length, past the
// longest line a script may have.
#include <string_view>
#include <vector>

#include "driver/conditions.h"
#include "driver/control_parse.h"
#include "driver/path_resolver.h"
#include "driver/player_mode.h"
#include "driver/script_error.h"
#include "driver/script_parser.h"
#include "driver/value_parse.h"
#include "fuzz_target.h"

namespace {

using namespace vx::driver;

template <class F>
void refused_or_read(F&& read) {
  try {
    read();
  } catch (const ScriptError&) {
    // A wrong script is told as such; anything else escaping is what the fuzzer looks for.
  }
}

void read_words(const std::vector<Command>& commands) {
  for (const Command& c : commands) {
    refused_or_read([&] { (void)parse_condition(c.args); });
    refused_or_read([&] { (void)parse_whole_path(c.args); });
    for (std::size_t at = 0; at < c.args.size(); ++at) {
      refused_or_read([&] { (void)parse_control(c.args, at); });
      refused_or_read([&] { (void)literal_value(c.args[at], vx::driver::Observed{}); });
    }
    read_words(c.body);
  }
}

}  // namespace

VX_FUZZ_TARGET(script) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  refused_or_read([&] {
    const Script script = parse_script(text, "fuzz.vs");
    refused_or_read([&] { check_player_script(script); });
    read_words(script.commands);
  });
  return 0;
}
