#include "platform/services/prefs.h"

#include <atomic>

#include "platform/core/log.h"

namespace vx {
namespace {

// Atomic because the engine may rebind while another thread still reads.
std::atomic<PrefsStore*> current{nullptr};

PrefsStore* store_for(const char* operation, const std::string* key) {
  PrefsStore* store = current.load();
  if (!store) {
    std::string call = std::string("PlayerPrefs.") + operation + "(";
    if (key) call += "\"" + *key + "\"";
    log::error(call + ") with no preferences store bound");
  }
  return store;
}

}  // namespace

void PlayerPrefs::bind(PrefsStore* store) { current.store(store); }

PrefsStore* PlayerPrefs::bound() { return current.load(); }

bool PlayerPrefs::HasKey(const std::string& key) {
  PrefsStore* store = store_for("HasKey", &key);
  return store && store->has_key(key);
}

int PlayerPrefs::GetInt(const std::string& key) { return GetInt(key, 0); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  PrefsStore* store = store_for("GetInt", &key);
  return store ? store->get_int(key, defaultValue) : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key) { return GetFloat(key, 0.0f); }

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  PrefsStore* store = store_for("GetFloat", &key);
  return store ? store->get_float(key, defaultValue) : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  if (PrefsStore* store = store_for("SetInt", &key)) store->set_int(key, value);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
  if (PrefsStore* store = store_for("SetFloat", &key)) store->set_float(key, value);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  if (PrefsStore* store = store_for("DeleteKey", &key)) store->delete_key(key);
}

void PlayerPrefs::Save() {
  if (PrefsStore* store = store_for("Save", nullptr)) store->save();
}

}  // namespace vx
