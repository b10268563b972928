#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/fault.h"

namespace vx {

// The application as the game sees it: who it is, opening an address, vibrating.
//
// open_address accepts only the http, https and market schemes and the one page scheme of the
// settings (the maker's page in its own app); anything else is refused with a log line, and an
// empty address does nothing. Headless, an accepted address is only traced
// (`url open "<address>"`); on desktop it goes to the desktop's opener (xdg-open; a market
// address as the store's web page, which a desktop can open), started
// directly with an argument vector and never through a shell, so the address is one argument
// whatever it holds. It says whether the address went on to be opened: one refused, or whose
// opener could not be started, is also handed to the unopened handler, so that the game can tell
// the player rather than only the log.
class Application {
 public:
  // Starts a program from an argument vector (argv[0] is the program, looked up in PATH).
  // Returns false when it could not be started.
  using Spawner = std::function<bool(const std::vector<std::string>& argv)>;
  using UnopenedHandler = std::function<void(std::string_view address)>;

  static void configure(std::string product_name, std::string version, std::string package_id);
  static const std::string& product_name();
  static const std::string& version();
  static const std::string& identifier();

  static bool open_address(std::string_view address);
  static void set_unopened_handler(UnopenedHandler handler);  // empty: none
  static void vibrate();

  // Engine side: headless traces only; desktop starts the opener through the spawner.
  static void set_headless(bool headless);
  static void set_spawner(Spawner spawner);         // empty: fork and exec
  static void set_page_scheme(std::string scheme);  // lowercase; empty: none
  // The outside world of scripts: from now on the opener cannot be started (headless too).
  static void set_opener_fails(bool fails);
  static bool allowed_address(std::string_view address);
  static std::vector<std::string> opener_command(std::string_view address);
  static bool spawn_detached(const std::vector<std::string>& argv);
};

// Thrown by every Android bridge call away from Android. It is a Fault, so an unguarded call is
// caught by the engine like any fault, while the game's guarded sequence catches it and takes
// its fallback:
//   try { ...bridge calls... } catch (const vx::AndroidError&) { ...fallback... }
class AndroidError : public Fault {
 public:
  AndroidError() : Fault("not on Android") {}
};

// A Java object reached through the bridge. Only Android hands out real ones; every call here
// throws AndroidError.
class AndroidObject {
 public:
  using Argument = std::variant<int, std::string>;
  AndroidObject call_object(std::string_view method, std::vector<Argument> args = {}) const;
  int call_int(std::string_view method, std::vector<Argument> args = {}) const;
  std::string get_string_field(std::string_view field) const;
};

struct AndroidBridge {
  static AndroidObject current_activity();
};

}  // namespace vx
