/*
 * Finds pictures under a root folder by relative path and caches them by that path. Root, loader
 * and cache share one static state, and changing the root or the loader empties the cache, since
 * its pictures came from the old ones. Pictures already handed out live on through their shared
 * pointers.
 */
#include "platform/content/sprite_resources.h"

#include <map>
#include <system_error>
#include <utility>

#include "platform/core/log.h"

namespace vx {
namespace fs = std::filesystem;
namespace {

struct State {
  fs::path root = fs::path(VX_SOURCE_DIR) / "content" / "resources";
  SpriteResources::SpriteLoader loader;
  // std::less<> allows lookup by string_view without building a string.
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites;
};

State& state() {
  static State instance;
  return instance;
}

// Resource paths name something under the root: no absolute paths, no way up.
bool acceptable(std::string_view path) {
  if (path.empty()) return false;
  fs::path p(path);
  if (p.is_absolute() || p.has_root_name()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

}  // namespace

void SpriteResources::set_root(const fs::path& root) {
  state().root = root;
  state().sprites.clear();
}

const fs::path& SpriteResources::root() { return state().root; }

void SpriteResources::set_sprite_loader(SpriteLoader loader) {
  state().loader = std::move(loader);
  state().sprites.clear();
}

std::shared_ptr<const Sprite> SpriteResources::load_sprite(std::string_view path) {
  State& s = state();
  if (auto it = s.sprites.find(path); it != s.sprites.end()) return it->second;
  if (!acceptable(path)) {
    log::warning("resource path '" + std::string(path) + "' refused");
    return nullptr;
  }
  fs::path file = s.root / path;
  // Appended, not replaced, so a dot in the resource name survives.
  file += ".png";
  // With an error code, a file system failure reads as no file instead of throwing.
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return nullptr;
  if (!s.loader) {
    log::warning("no picture loader is set; resource '" + std::string(path) + "' reads as null");
    return nullptr;
  }
  std::shared_ptr<const Sprite> sprite = s.loader(file, fs::path(path).filename().string());
  // Null results are not cached, so a later call tries again.
  if (sprite) s.sprites.emplace(std::string(path), sprite);
  return sprite;
}

}  // namespace vx
