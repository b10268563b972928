#pragma once

#include <string>

#include "platform/services/prefs_store.h"

namespace vx {

// The game's entry to its preferences: forwards to the store the engine bound. Unbound, every
// call logs an error and acts on an empty store (reads give the default, writes are dropped).
struct Prefs {
  static void bind(PrefsStore* store);
  static PrefsStore* bound();
  static bool has(const std::string& key);
  static int get_int(const std::string& key);
  static int get_int(const std::string& key, int fallback);
  static float get_float(const std::string& key);
  static float get_float(const std::string& key, float fallback);
  static void set_int(const std::string& key, int value);
  // The store's add_int: a counter changed by a step, never written back from an earlier read.
  static int add_int(const std::string& key, int delta, int fallback = 0);
  // False while the stored progress could not be read (or no store is bound): a balance read now
  // is not the player's.
  static bool values_known();
  static void set_float(const std::string& key, float value);
  static void remove(const std::string& key);
  static void save();
};

}  // namespace vx
