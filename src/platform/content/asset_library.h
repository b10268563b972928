#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.h"

namespace vx {

// Assets by kind ("Sprite", "Material", "Mesh", "SoundClip", ...) and content name, each read
// once and shared. A kind's loader reads ROOT/FOLDER/NAME+EXTENSION; a kind may have loaders of
// several extensions (a model as .glb or .json), tried in the order they were added; names may
// contain folders ("Promos/0Ad") but never leave the content root.
class AssetLibrary {
 public:
  using Loader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file,
                                                      const std::string& name)>;

  // A loader from a reader that gives null and a reason when it cannot read a file: the library's
  // error then names the reason.
  using Reader = std::function<std::shared_ptr<Asset>(const std::string& file,
                                                      const std::string& name, std::string* why)>;
  static Loader reporting(Reader read);

  // The game's library; it follows content_root() unless given a root of its own.
  static AssetLibrary& current();

  AssetLibrary() = default;
  explicit AssetLibrary(std::filesystem::path root) : root_(std::move(root)) {}
  std::filesystem::path root() const;
  void set_root(std::filesystem::path root);

  void add_loader(std::string kind, std::string folder, std::string extension, Loader loader);
  // Assets that have no file (built-in meshes such as "Cube"); found before any file.
  void add_builtin(std::string kind, std::string name, std::shared_ptr<Asset> asset);
  bool has_kind(std::string_view kind) const;

  // Null when there is no such asset; the reason goes to *error when given.
  std::shared_ptr<Asset> get(std::string_view kind, std::string_view name,
                             std::string* error = nullptr);
  template <class T>
  std::shared_ptr<T> get(std::string_view name, std::string* error = nullptr) {
    return std::dynamic_pointer_cast<T>(get(T::asset_kind(), name, error));
  }

  void clear_cache();  // built-ins stay

  // A reader of the kind that touches nothing shared and logs nothing, so that preload can run
  // it on several threads at once.
  void set_preloader(std::string_view kind, Reader read);
  // Reads every file of the kind's folder on up to `threads` threads into the cache, so that
  // later gets find them read; only kinds given a preloader. A file that cannot be read is left
  // for get() to report where content names it. Returns how many were read.
  std::size_t preload(std::string_view kind, unsigned threads);
  // What the cache holds of a kind, in name order.
  std::vector<std::shared_ptr<Asset>> cached(std::string_view kind) const;
  // Every kind given, in one pool of threads.
  std::size_t preload(std::initializer_list<std::string_view> kinds, unsigned threads);

 private:
  struct Format {
    std::string extension;
    Loader loader;
  };
  struct Kind {
    std::string folder;
    std::vector<Format> formats;
    Reader preloader;
  };
  using Key = std::pair<std::string, std::string>;
  std::filesystem::path root_;
  std::map<std::string, Kind, std::less<>> kinds_;
  std::map<Key, std::shared_ptr<Asset>> builtins_;
  std::map<Key, std::shared_ptr<Asset>> cache_;
  std::map<Key, std::string> failed_;  // why each file that could not be read was refused
};

}  // namespace vx
