/*
 * Passes preference calls to one process-wide store pointer, which is read again at each call.
 * Calls on a key, and save(), get it through store_for(), which logs the call when nothing is
 * bound; they then return a default or do nothing. The pointer is not owned here, so a store must
 * outlive its binding and the calls already using it.
 */
#include "platform/services/prefs.h"

#include <atomic>

#include "platform/core/log.h"

namespace vx {
namespace {

// Atomic because the engine may rebind while another thread still reads.
std::atomic<PrefsStore*> current{nullptr};

PrefsStore* store_for(const char* operation, const std::string* key) {
  // Loaded once, so that the test and the caller's use see the same pointer even if bind() runs in
  // between.
  PrefsStore* store = current.load();
  if (!store) {
    std::string call = std::string("Prefs.") + operation + "(";
    if (key) call += "\"" + *key + "\"";
    log::error(call + ") with no preferences store bound");
  }
  return store;
}

// Adds in a wider type and stops at the ends of int: 2147483647 plus 1 stays 2147483647. The
// lowest int is written as a difference because 2147483648 does not fit an int.
int game_sum(int value, int delta) {
  const long long sum = static_cast<long long>(value) + delta;
  return sum > 2147483647LL    ? 2147483647
         : sum < -2147483648LL ? -2147483647 - 1
                               : static_cast<int>(sum);
}

}  // namespace

void Prefs::bind(PrefsStore* store) { current.store(store); }

PrefsStore* Prefs::bound() { return current.load(); }

bool Prefs::has(const std::string& key) {
  PrefsStore* store = store_for("has", &key);
  return store && store->has_key(key);
}

int Prefs::get_int(const std::string& key) { return get_int(key, 0); }

int Prefs::get_int(const std::string& key, int fallback) {
  PrefsStore* store = store_for("get_int", &key);
  return store ? store->get_int(key, fallback) : fallback;
}

float Prefs::get_float(const std::string& key) { return get_float(key, 0.0f); }

float Prefs::get_float(const std::string& key, float fallback) {
  PrefsStore* store = store_for("get_float", &key);
  return store ? store->get_float(key, fallback) : fallback;
}

void Prefs::set_int(const std::string& key, int value) {
  if (PrefsStore* store = store_for("set_int", &key)) store->set_int(key, value);
}

int Prefs::add_int(const std::string& key, int delta, int fallback) {
  PrefsStore* store = store_for("add_int", &key);
  // Unbound, the answer is that of a store without the key: a step of 5 on a fallback of 10 gives
  // 15, and nothing is kept.
  return store ? store->add_int(key, delta, fallback) : game_sum(fallback, delta);
}

bool Prefs::values_known() {
  // Reads the pointer directly, so asking while unbound logs no error.
  PrefsStore* store = current.load();
  return store && store->values_known();
}

void Prefs::set_float(const std::string& key, float value) {
  if (PrefsStore* store = store_for("set_float", &key)) store->set_float(key, value);
}

void Prefs::remove(const std::string& key) {
  if (PrefsStore* store = store_for("remove", &key)) store->delete_key(key);
}

void Prefs::save() {
  if (PrefsStore* store = store_for("save", nullptr)) store->save();
}

}  // namespace vx
