/*
 * Finds, reads and remembers assets by kind and content name. A get asks the built-ins, the cache
 * and the remembered refusals in that order, and only then goes to disk. Preloading fills the same
 * cache from several threads: each worker writes only to the jobs it takes, and the calling thread
 * stores the results once all have joined. The maps have no lock, so nothing else may use a
 * library while a call changes it.
 */
#include "platform/content/asset_library.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

#include "platform/content/content_error.h"
#include "platform/content/file_kind.h"

namespace vx {

// Turns a null result into an exception carrying the reason; get() catches it and appends that
// reason to its own message.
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
  // Keys hold no root, so entries read under the old one would answer for the new. Built-ins have
  // no file and stay.
  cache_.clear();
  failed_.clear();
}

void AssetLibrary::add_loader(std::string kind, std::string folder, std::string extension,
                              Loader loader) {
  // The first call for a kind creates it; a later one also replaces the folder for the formats
  // already added.
  Kind& k = kinds_[std::move(kind)];
  k.folder = std::move(folder);
  for (Format& f : k.formats)
    if (f.extension == extension) {
      // Replaced in place, so the format keeps its turn in the order get() tries them.
      f.loader = std::move(loader);
      return;
    }
  k.formats.push_back({std::move(extension), std::move(loader)});
}

void AssetLibrary::add_builtin(std::string kind, std::string name, std::shared_ptr<Asset> asset) {
  if (asset) asset->name = name;
  builtins_[{std::move(kind), std::move(name)}] = std::move(asset);
}

bool AssetLibrary::has_kind(std::string_view kind) const {
  // A kind can exist through built-ins alone, without a loader; get() uses this to tell an unknown
  // name from an unknown kind.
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
  // A refusal lasts until clear_cache() or set_root(), unless a preload puts the asset in the
  // cache, which is asked first.
  if (auto it = failed_.find(key); it != failed_.end()) {
    set_error(error, it->second);
    return nullptr;
  }
  auto k = kinds_.find(kind);
  if (k == kinds_.end()) {
    set_error(error, has_kind(kind) ? "unknown " + key.first + " \"" + key.second + "\""
                                    : "no loader for assets of kind " + key.first);
    return nullptr;
  }
  // Checked before the name becomes part of a path; built-ins were found above and need not pass.
  if (!safe_content_name(name)) {
    set_error(error, "bad " + key.first + " name \"" + key.second + "\"");
    return nullptr;
  }
  const Format* format = nullptr;
  std::filesystem::path file;
  for (const Format& f : k->second.formats) {
    file = root() / k->second.folder / (key.second + f.extension);
    const std::string problem = file_kind_problem(file);
    // Only this exact text moves on to the next format. Any other problem ends the search, so it
    // is reported and not hidden by a file of a later extension.
    if (problem == "no such file") continue;
    if (!problem.empty()) {
      set_error(error,
                key.first + " \"" + key.second + "\": '" + file.string() + "' is " + problem);
      return nullptr;
    }
    format = &f;
    break;
  }
  if (!format) {
    // Not remembered as a refusal, so a file added later is found by the next get.
    set_error(error, "unknown " + key.first + " \"" + key.second + "\"");
    return nullptr;
  }
  std::shared_ptr<Asset> asset;
  std::string why = "cannot read " + key.first + " \"" + key.second + "\"";
  try {
    asset = format->loader(file, key.second);
  } catch (const std::exception& e) {
    why += std::string(": ") + e.what();
  }
  if (!asset) {
    // Every later reference gets the same answer without the file being read (and its
    // refusal logged) again.
    set_error(error, why);
    failed_.emplace(std::move(key), std::move(why));
    return nullptr;
  }
  // Must come before the next line, which moves the key away.
  asset->name = key.second;
  cache_.emplace(std::move(key), asset);
  return asset;
}

void AssetLibrary::clear_cache() {
  cache_.clear();
  failed_.clear();
}

namespace {

// The content names of the files of `folder` ending in `extension`, subfolders included.
std::vector<std::string> names_in(const std::filesystem::path& folder,
                                  const std::string& extension) {
  std::vector<std::string> names;
  std::error_code ec;
  // A missing folder gives an empty list, and an error on the way ends the walk with the names
  // found so far.
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string rel = std::filesystem::relative(it->path(), folder, ec).generic_string();
    // A file named by the extension alone would leave an empty name and is skipped. With ".ogg",
    // "ui/Click.ogg" becomes "ui/Click".
    if (ec || rel.size() <= extension.size() ||
        rel.compare(rel.size() - extension.size(), extension.size(), extension) != 0)
      continue;
    rel.resize(rel.size() - extension.size());
    if (safe_content_name(rel)) names.push_back(std::move(rel));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

void AssetLibrary::set_preloader(std::string_view kind, Reader read) {
  // Has no effect until add_loader has created the kind.
  if (auto k = kinds_.find(kind); k != kinds_.end()) k->second.preloader = std::move(read);
}

std::vector<std::shared_ptr<Asset>> AssetLibrary::cached(std::string_view kind) const {
  std::vector<std::shared_ptr<Asset>> out;
  for (const auto& [key, asset] : cache_)
    if (key.first == kind) out.push_back(asset);
  return out;
}

std::size_t AssetLibrary::preload(std::string_view kind, unsigned threads) {
  // The braces choose the initializer_list overload; a bare kind would call this function again.
  return preload({kind}, threads);
}

std::size_t AssetLibrary::preload(std::initializer_list<std::string_view> kinds, unsigned threads) {
  struct Job {
    std::string kind, name, file;
    // Points into kinds_, which must not change while the workers run.
    const Reader* reader;
    std::shared_ptr<Asset> asset;
  };
  std::vector<Job> jobs;
  for (std::string_view kind : kinds) {
    auto k = kinds_.find(kind);
    if (k == kinds_.end() || !k->second.preloader || k->second.formats.empty()) continue;
    const std::filesystem::path folder = root() / k->second.folder;
    // Only the first format is preloaded. It is also the first that get() tries, so the cache
    // holds the file get() would have picked.
    const std::string& extension = k->second.formats.front().extension;
    for (std::string& name : names_in(folder, extension)) {
      std::string file = (folder / (name + extension)).string();
      jobs.push_back(
          {std::string(kind), std::move(name), std::move(file), &k->second.preloader, {}});
    }
  }
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // The atomic counter gives each index to one worker, and `jobs` no longer grows, so the writes
    // need no lock. With 3 jobs and 2 workers it ends at 5, one extra step per worker to see the
    // end.
    for (std::size_t i; (i = next++) < jobs.size();) {
      // One that fails is read again by get() where content names it, which reports why.
      std::string why;
      // The reader must report failure by returning null: an exception leaving a pool thread ends
      // the program.
      jobs[i].asset = (*jobs[i].reader)(jobs[i].file, jobs[i].name, &why);
    }
  };
  // 8 threads for 3 jobs make 3; no jobs or 0 threads still make 1, the calling thread, which is
  // why the pool starts at 1.
  const unsigned count = std::max(1u, std::min<unsigned>(threads, jobs.size()));
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < count; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  std::size_t loaded = 0;
  for (Job& job : jobs) {
    if (!job.asset) continue;
    job.asset->name = job.name;
    // Replaces an asset cached earlier; whoever holds the old one keeps it alive.
    cache_.insert_or_assign(Key{job.kind, job.name}, std::move(job.asset));
    ++loaded;
  }
  return loaded;
}

}  // namespace vx
