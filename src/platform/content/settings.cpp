/*
 * Turns settings.json into a Settings value, collecting problems in a list instead of stopping at
 * the first bad field. read_settings starts from the defaults and, for each object, has
 * SettingsReader check the set of keys before the fields are copied out one by one. The predicates
 * beside it judge package ids and the page scheme, whose rules go beyond being a string.
 * load_settings ties this to the running engine, whose state holds the current settings.
 */
#include "platform/content/settings.h"

#include "platform/content/content_json.h"
#include "platform/scene/engine.h"

namespace vx {

using nlohmann::json;

namespace {

// The running engine's: read at each start.
Settings& current_settings() { return Engine::current().state<Settings>(); }

class SettingsReader {
 public:
  SettingsReader(ContentErrors& errors) : errors_(errors) {}
  const std::string file = "settings.json";

  void error(const std::string& field, std::string reason) {
    errors_.push_back({file, "", field, std::move(reason)});
  }
  // Every key is required and none may be unknown: a typo in an address must not go unseen.
  bool keys(const json& obj, const std::string& where, std::initializer_list<const char*> names) {
    if (!obj.is_object()) {
      error(where, std::string("expected object, got ") + json_kind(obj));
      return false;
    }
    for (const char* n : names)
      if (!obj.contains(n)) error(prefix(where) + n, "missing");
    // A misspelt key gives two errors: "store_ur" is reported as unknown here, and "store_url" as
    // missing above.
    for (const auto& [key, value] : obj.items()) {
      bool known = false;
      for (const char* n : names) known |= key == n;
      if (!known) error(prefix(where) + key, "unknown key");
    }
    // True even after missing or unknown keys were reported: only a non-object stops the caller,
    // so the good fields still get read.
    return true;
  }
  void text(const json& obj, const std::string& where, const char* key, std::string& out) {
    auto it = obj.find(key);
    // keys() has already reported a missing key; out keeps the value it had.
    if (it == obj.end()) return;
    if (it->is_string())
      out = it->get<std::string>();
    else
      error(prefix(where) + key, std::string("expected string, got ") + json_kind(*it));
  }
  static std::string prefix(const std::string& where) { return where.empty() ? "" : where + "."; }

 private:
  // The caller's list, which must outlive the reader; errors are only appended.
  ContentErrors& errors_;
};

// Lowercase words of letters, digits and underscores, each starting with a letter, joined by dots,
// the first "com": what the store's deep link takes as its id.
bool package_id_ok(const std::string& id) {
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  if (id.rfind("com.", 0) != 0) return false;
  bool word_start = true;
  for (char c : id.substr(4)) {
    if (c == '.') {
      // A dot where a word should start means an empty word, as in "com..app".
      if (word_start) return false;
      word_start = true;
    } else if (word_start ? (c >= 'a' && c <= 'z')
                          : ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
      word_start = false;
    } else {
      return false;
    }
  }
  // Still waiting for a word means the id ended in a dot, as "com." or "com.maker." do.
  return !word_start;
}

// The letters check comes first, so the exact comparisons below need no case folding: "HTTP"
// already fails there.
bool page_scheme_ok(const std::string& scheme) {
  if (scheme.empty()) return false;
  for (char c : scheme)
    if (c < 'a' || c > 'z') return false;
  for (const char* refused : {"file", "data", "javascript", "http", "https", "market"})
    if (scheme == refused) return false;
  return true;
}

}  // namespace

const Settings& Settings::current() { return current_settings(); }
void Settings::set_current(Settings settings) { current_settings() = std::move(settings); }

Settings read_settings(const std::filesystem::path& file, ContentErrors& errors) {
  Settings s;
  SettingsReader r(errors);
  std::string why;
  auto doc = read_json_file(file, JsonLimits{}, why);
  if (!doc) {
    errors.push_back({r.file, "", "", why});
    return s;
  }
  if (!r.keys(*doc, "",
              {"product_name", "version", "package_id", "store_url", "maker", "ad_units",
               "promoted_apps", "scenes"}))
    return s;
  r.text(*doc, "", "product_name", s.product_name);
  r.text(*doc, "", "version", s.version);
  r.text(*doc, "", "package_id", s.package_id);
  r.text(*doc, "", "store_url", s.store_url);
  if (auto it = doc->find("maker");
      it != doc->end() && r.keys(*it, "maker", {"facebook", "web", "page_scheme"})) {
    r.text(*it, "maker", "facebook", s.maker_facebook_url);
    r.text(*it, "maker", "web", s.maker_web_url);
    r.text(*it, "maker", "page_scheme", s.maker_page_scheme);
    // A missing or non-string page_scheme leaves this empty, so it is reported here a second time.
    if (!page_scheme_ok(s.maker_page_scheme)) {
      r.error("maker.page_scheme",
              "expected a scheme of lowercase letters, not file, data, "
              "javascript or one of http, https, market");
      // Unlike other reported values, a refused scheme is not left in the result.
      s.maker_page_scheme.clear();
    } else if (s.maker_facebook_url.rfind(s.maker_page_scheme + "://", 0) != 0) {
      r.error("maker.facebook", "expected an address in the page scheme " + s.maker_page_scheme);
    }
  }
  if (auto it = doc->find("ad_units");
      it != doc->end() &&
      r.keys(*it, "ad_units",
             {"banner", "interstitial", "rewarded_interstitial", "rewarded_video", "app_open"})) {
    AdUnits& a = s.ad_units;
    r.text(*it, "ad_units", "banner", a.banner);
    r.text(*it, "ad_units", "interstitial", a.interstitial);
    r.text(*it, "ad_units", "rewarded_interstitial", a.rewarded_interstitial);
    r.text(*it, "ad_units", "rewarded_video", a.rewarded_video);
    r.text(*it, "ad_units", "app_open", a.app_open);
  }
  if (auto it = doc->find("promoted_apps"); it != doc->end()) {
    if (!it->is_array()) {
      r.error("promoted_apps", std::string("expected array, got ") + json_kind(*it));
    } else {
      for (std::size_t i = 0; i < it->size(); ++i) {
        const std::string where = "promoted_apps[" + std::to_string(i) + "]";
        const json& app = (*it)[i];
        PromotedApp p;
        // Dropping a non-object moves later entries to a lower index.
        if (!r.keys(app, where, {"name", "package_id"})) continue;
        r.text(app, where, "name", p.name);
        r.text(app, where, "package_id", p.package_id);
        if (!package_id_ok(p.package_id))
          r.error(where + ".package_id",
                  "expected a package id such as com.maker.app, got \"" + p.package_id + "\"");
        // An entry with a bad id is still added, so those after it keep their index.
        s.promoted_apps.push_back(std::move(p));
      }
    }
  }
  if (auto it = doc->find("scenes"); it != doc->end()) {
    if (!it->is_array() || it->empty()) {
      r.error("scenes", "expected a non-empty array of scene names");
    } else {
      // The default scenes give way only to a non-empty array; otherwise they stay.
      s.scenes.clear();
      for (std::size_t i = 0; i < it->size(); ++i) {
        const json& n = (*it)[i];
        const std::string where = "scenes[" + std::to_string(i) + "]";
        // The type test must come first, since get throws on a value that is not a string.
        if (!n.is_string() || !safe_content_name(n.get<std::string>())) {
          r.error(where, "expected a scene name");
          continue;
        }
        // Scenes are loaded by name too: a second entry could never be reached by its name.
        std::size_t first = 0;
        while ((*it)[first] != n) ++first;
        // The search stops at entry i at the latest. For ["A", "B", "A"], i = 2 finds first = 0
        // and is reported. Searching the file's array, not s.scenes, keeps that index right when
        // earlier entries were refused.
        if (first < i)
          r.error(where, "\"" + n.get<std::string>() + "\" is already scenes[" +
                             std::to_string(first) + "]");
        else
          s.scenes.push_back(n.get<std::string>());
      }
    }
  }
  return s;
}

ContentErrors load_settings(const std::filesystem::path& root) {
  ContentErrors errors;
  Settings s = read_settings(root / "settings.json", errors);
  // After an error s may mix file values with defaults, so the engine keeps its previous settings
  // whole.
  if (errors.empty()) Settings::set_current(std::move(s));
  return errors;
}

}  // namespace vx
