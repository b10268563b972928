// Arbitrary bytes as the content's settings.json.
#include "fuzz_file.h"
#include "fuzz_target.h"
#include "platform/content/settings.h"

VX_FUZZ_TARGET(settings) {
  vx::fuzz::quiet_log();
  vx::ContentErrors errors;
  const vx::Settings s =
      vx::read_settings(vx::fuzz::input_file(data, size, "settings.json"), errors);
  // Each message is built and thrown away, so that wording an error about odd input is exercised
  // too.
  for (const auto& e : errors) (void)e.text();
  (void)s;
  return 0;
}
