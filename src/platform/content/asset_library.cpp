#include "platform/content/asset_library.h"

#include <algorithm>
#include <exception>

#include "platform/content/content_error.h"
#include "platform/content/file_kind.h"

namespace vx {

AssetLibrary::Loader AssetLibrary::reporting(Reader read) {
  return [read = std::move(read)](const std::filesystem::path& file, const std::string& name) {
    std::string why;
    std::shared_ptr<Asset> asset = read(file.string(), name, &why);
    if (!asset) throw std::runtime_error(why);
    return asset;
  };
}
namespace {

void set_error(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

}  // namespace

AssetLibrary& AssetLibrary::current() {
  static AssetLibrary library;
  return library;
}

std::filesystem::path AssetLibrary::root() const { return root_.empty() ? content_root() : root_; }

void AssetLibrary::set_root(std::filesystem::path root) {
  root_ = std::move(root);
  cache_.clear();
}

void AssetLibrary::add_loader(std::string kind, std::string folder, std::string extension,
                              Loader loader) {
  kinds_[std::move(kind)] = {std::move(folder), std::move(extension), std::move(loader)};
}

void AssetLibrary::add_builtin(std::string kind, std::string name, std::shared_ptr<Asset> asset) {
  if (asset) asset->name = name;
  builtins_[{std::move(kind), std::move(name)}] = std::move(asset);
}

bool AssetLibrary::has_kind(std::string_view kind) const {
  if (kinds_.find(kind) != kinds_.end()) return true;
  for (const auto& [key, asset] : builtins_)
    if (key.first == kind) return true;
  return false;
}

std::shared_ptr<Asset> AssetLibrary::get(std::string_view kind, std::string_view name,
                                         std::string* error) {
  Key key{std::string(kind), std::string(name)};
  if (auto it = builtins_.find(key); it != builtins_.end()) return it->second;
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto k = kinds_.find(kind);
  if (k == kinds_.end()) {
    set_error(error, has_kind(kind) ? "unknown " + key.first + " \"" + key.second + "\""
                                    : "no loader for assets of kind " + key.first);
    return nullptr;
  }
  if (!safe_content_name(name)) {
    set_error(error, "bad " + key.first + " name \"" + key.second + "\"");
    return nullptr;
  }
  const std::filesystem::path file = root() / k->second.folder / (key.second + k->second.extension);
  if (std::string problem = file_kind_problem(file); !problem.empty()) {
    set_error(error, problem == "no such file" ? "unknown " + key.first + " \"" + key.second + "\""
                                               : key.first + " \"" + key.second + "\": '" +
                                                     file.string() + "' is " + problem);
    return nullptr;
  }
  std::shared_ptr<Asset> asset;
  try {
    asset = k->second.loader(file, key.second);
  } catch (const std::exception& e) {
    set_error(error, "cannot read " + key.first + " \"" + key.second + "\": " + e.what());
    return nullptr;
  }
  if (!asset) {
    set_error(error, "cannot read " + key.first + " \"" + key.second + "\"");
    return nullptr;
  }
  asset->name = key.second;
  cache_.emplace(std::move(key), asset);
  return asset;
}

void AssetLibrary::clear_cache() { cache_.clear(); }

}  // namespace vx
