#pragma once

#include <string>

#include "platform/services/prefs_store.h"

namespace vx {

// The game's entry to its preferences: forwards to the store the engine bound. Unbound, every
// call logs an error and acts on an empty store (reads give the default, writes are dropped).
struct PlayerPrefs {
  static void bind(PrefsStore* store);
  static PrefsStore* bound();
  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key);
  static int GetInt(const std::string& key, int defaultValue);
  static float GetFloat(const std::string& key);
  static float GetFloat(const std::string& key, float defaultValue);
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void DeleteKey(const std::string& key);
  static void Save();
};

}  // namespace vx
