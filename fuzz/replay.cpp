// The corpus replay: feeds every file of the folders given to one fuzz target, without libFuzzer,
// so that each committed corpus runs in every build (ctests fuzz.replay.<target>). A crash, a
// sanitizer report or an exception other than those the target expects fails the run; the file
// being read is named first, so the failure can be replayed alone.
//
//   vx_fuzz_replay TARGET PATH...   (a PATH is a file or a folder of files)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "fuzz_target.h"

namespace vx::fuzz {

std::map<std::string, TargetFn, std::less<>>& targets() {
  static std::map<std::string, TargetFn, std::less<>> t;
  return t;
}

bool add_target(std::string_view name, TargetFn fn) {
  targets().emplace(std::string(name), fn);
  return true;
}

}  // namespace vx::fuzz

namespace {

std::vector<std::filesystem::path> inputs(int argc, char** argv) {
  std::vector<std::filesystem::path> files;
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path p = argv[i];
    if (std::filesystem::is_directory(p)) {
      for (const auto& e : std::filesystem::recursive_directory_iterator(p))
        if (e.is_regular_file()) files.push_back(e.path());
    } else {
      files.push_back(p);
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  const auto& targets = vx::fuzz::targets();
  const auto target = argc >= 2 ? targets.find(argv[1]) : targets.end();
  if (target == targets.end()) {
    std::fprintf(stderr, "usage: vx_fuzz_replay TARGET PATH...\ntargets:");
    for (const auto& [name, fn] : targets) std::fprintf(stderr, " %s", name.c_str());
    std::fprintf(stderr, "\n");
    return 2;
  }
  const auto files = inputs(argc, argv);
  if (files.empty()) {
    std::fprintf(stderr, "vx_fuzz_replay: no inputs\n");
    return 2;
  }
  for (const auto& file : files) {
    std::fprintf(stderr, "%s\n", file.string().c_str());
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    target->second(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::printf("%s: %zu inputs, no crash\n", target->first.c_str(), files.size());
  return 0;
}
