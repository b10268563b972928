// Draws and synthesises the game's pictures and sounds into content/, then reads every file back
// to make sure it is what the game expects. `--check` compares instead of writing, so a stale or
// hand-edited file is caught.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "catalog.h"
#include "encode.h"

namespace fs = std::filesystem;
using namespace vx::assetgen;

namespace {

struct Output {
  std::string path;  // relative to the content folder
  std::string size;
  std::string description;
  Bytes bytes;
};

Bytes read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string picture_problem(const Picture& p, const Bytes& file) {
  auto header = read_png_header(file);
  if (!header) return "not a well-formed PNG";
  if (header->width != p.width || header->height != p.height)
    return "is " + std::to_string(header->width) + "x" + std::to_string(header->height);
  if (header->bit_depth != 8 ||
      (header->colour_type != 2 && header->colour_type != 3 && header->colour_type != 6))
    return "not 8-bit RGB, RGBA or palette";
  if (p.width > 256 || p.height > 256) return "larger than 256 px";
  return {};
}

std::string sound_problem(const Sound& s, const Bytes& file) {
  auto header = read_ogg_header(file);
  if (!header) return "not a well-formed Ogg Vorbis stream";
  if (header->channels != 1 || header->sample_rate != kSampleRate) return "not mono 22050 Hz";
  double seconds = static_cast<double>(header->samples) / kSampleRate;
  if (seconds <= 0 || seconds > s.max_seconds)
    return "lasts " + std::to_string(seconds) + " s, at most " + std::to_string(s.max_seconds);
  return {};
}

std::vector<Output> generate(const Catalog& catalog) {
  std::vector<Output> out;
  for (const Picture& p : catalog.pictures) {
    Canvas canvas(p.width, p.height);
    p.draw(canvas);
    out.push_back({p.folder + "/" + p.name + ".png",
                   std::to_string(p.width) + "×" + std::to_string(p.height), p.description,
                   encode_png(canvas.rgba8(), p.width, p.height)});
  }
  for (const Sound& s : catalog.sounds) {
    std::vector<float> samples = s.make();
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f s", samples.size() / double(kSampleRate));
    out.push_back(
        {"sounds/" + s.name + ".ogg", seconds, s.description, encode_ogg(samples, kSampleRate)});
  }
  return out;
}

Bytes listing(const std::vector<Output>& files) {
  std::ostringstream md;
  md << "# Pictures and sounds\n\n"
        "Made by `tools/assetgen` (run `scripts/assets`); do not edit these files by hand.\n"
        "Pictures are 8-bit PNG (a palette where they have at most 256 colours, RGB where nothing "
        "is "
        "see-through, else RGBA); sounds are mono 22,050 Hz Ogg Vorbis (quality 0.4).\n\n"
        "| file | size | bytes | what it shows or sounds like |\n"
        "|---|---|---|---|\n";
  for (const Output& f : files)
    md << "| " << f.path << " | " << f.size << " | " << f.bytes.size() << " | " << f.description
       << " |\n";
  std::string text = md.str();
  return Bytes(text.begin(), text.end());
}

}  // namespace

int main(int argc, char** argv) {
  bool check = argc == 3 && std::string(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::fprintf(stderr, "usage: vx_assetgen [--check] <content folder>\n");
    return 2;
  }
  fs::path root = argv[argc - 1];

  Catalog catalog;
  add_portraits(catalog);
  add_parts(catalog);
  add_devices(catalog);
  add_interface(catalog);
  add_textures(catalog);
  add_surfaces(catalog);
  add_menu_art(catalog);
  add_promos(catalog);
  add_sounds(catalog);
  add_device_test(catalog);

  std::vector<Output> files = generate(catalog);
  files.push_back({"assets.md", "", "", listing(files)});

  int failures = 0;
  auto fail = [&](const std::string& path, const std::string& why) {
    std::fprintf(stderr, "assetgen: %s: %s\n", path.c_str(), why.c_str());
    ++failures;
  };
  for (const Output& f : files) {
    fs::path path = root / f.path;
    if (!check) {
      fs::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary)
          .write(reinterpret_cast<const char*>(f.bytes.data()),
                 static_cast<std::streamsize>(f.bytes.size()));
    }
    Bytes on_disk = read_file(path);
    if (on_disk != f.bytes)
      fail(f.path, check ? "differs from what the generator makes" : "write failed");
  }
  for (size_t i = 0; i < catalog.pictures.size(); ++i) {
    std::string why = picture_problem(catalog.pictures[i], read_file(root / files[i].path));
    if (!why.empty()) fail(files[i].path, why);
  }
  for (size_t i = 0; i < catalog.sounds.size(); ++i) {
    const Output& f = files[catalog.pictures.size() + i];
    std::string why = sound_problem(catalog.sounds[i], read_file(root / f.path));
    if (!why.empty()) fail(f.path, why);
  }
  if (failures > 0) {
    std::fprintf(stderr, "assetgen: %d problem(s)\n", failures);
    return 1;
  }
  std::printf("assetgen: %zu files %s in %s\n", files.size(), check ? "match" : "written",
              root.string().c_str());
  return 0;
}
