#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/content/content_error.h"

namespace vx {

// One of the maker's other apps. Its tile picture is the resource "Promos/<index>Ad", by its
// place in the list.
struct PromotedApp {
  std::string name;
  std::string package_id;  // reverse-domain, lowercase, first word "com"
};

struct AdUnits {
  std::string banner, interstitial, rewarded_interstitial, rewarded_video, app_open;
};

// ROOT/settings.json: what the product says about itself and the outside addresses it uses.
struct Settings {
  std::string product_name = "Voltaryx";
  std::string version = "0.1.0";
  std::string package_id;
  std::string store_url;
  std::string maker_facebook_url;  // a Facebook app deep link, in maker_page_scheme
  std::string maker_web_url;
  // The one scheme besides http, https and market that addresses may use (the page link's).
  std::string maker_page_scheme;
  AdUnits ad_units;
  std::vector<PromotedApp> promoted_apps;
  std::vector<std::string> scenes = {"MainMenu", "Level"};  // the build list, index 0 first

  // The settings the running engine loaded last (the defaults above until then).
  static const Settings& current();
  static void set_current(Settings settings);
};

// Reads a settings file; every problem is reported, and the fields that were good are kept.
Settings read_settings(const std::filesystem::path& file, ContentErrors& errors);
// Reads ROOT/settings.json and makes it current when it has no errors.
ContentErrors load_settings(const std::filesystem::path& root = content_root());

}  // namespace vx
