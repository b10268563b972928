// Checks the named shots of scripts played in the window: each picture and its layout (written
// beside it by `shot`) are there, the picture is not one flat colour, every interface graphic
// lies on the screen, and a shot's target (the device in the repair view) covers a fair share of
// it. Arguments: the shots folder, the least share of the screen a target covers (0..1), then the
// names expected. Exit 0 when all holds, 1 listing every problem.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace {

struct Rect {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  double area() const { return std::max(0.0, x1 - x0) * std::max(0.0, y1 - y0); }
};

struct Layout {
  double width = 0, height = 0;
  std::vector<std::pair<Rect, std::string>> elements;
  bool has_target = false, target_seen = false;
  Rect target;
  std::string target_name;
};

bool read_layout(const std::string& path, Layout& out) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "screen") {
      words >> out.width >> out.height;
    } else if (kind == "element" || kind == "target") {
      Rect r;
      std::string first;
      words >> first;
      const bool seen = first != "none";
      if (seen) {
        r.x0 = std::stod(first);
        words >> r.y0 >> r.x1 >> r.y1;
      }
      std::string name;
      std::getline(words >> std::ws, name);
      if (kind == "element") {
        out.elements.emplace_back(r, name);
      } else {
        out.has_target = true;
        out.target_seen = seen;
        out.target = r;
        out.target_name = name;
      }
    }
  }
  return out.width > 0 && out.height > 0;
}

// Distinct colours on a grid and the spread of brightness: a picture that failed to draw is one
// colour (or two: a clear colour and the interface's).
std::string flatness(const unsigned char* px, int w, int h) {
  std::set<unsigned> colours;
  int darkest = 255, brightest = 0;
  for (int y = 3; y < h; y += 9)
    for (int x = 3; x < w; x += 9) {
      const unsigned char* c = px + (static_cast<long>(y) * w + x) * 4;
      colours.insert(static_cast<unsigned>(c[0] << 16 | c[1] << 8 | c[2]));
      const int grey = (c[0] * 3 + c[1] * 6 + c[2]) / 10;
      darkest = std::min(darkest, grey);
      brightest = std::max(brightest, grey);
    }
  if (colours.size() < 64) return std::to_string(colours.size()) + " colours: nearly flat";
  if (brightest - darkest < 48)
    return "a brightness spread of only " + std::to_string(brightest - darkest);
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: named_shots_check FOLDER LEAST_SHARE NAME...\n");
    return 1;
  }
  const std::string folder = argv[1];
  const double least_share = std::stod(argv[2]);
  std::vector<std::string> problems;
  for (int i = 3; i < argc; ++i) {
    const std::string name = argv[i];
    const std::string base = folder + "/" + name;
    int w = 0, h = 0, channels = 0;
    unsigned char* px = stbi_load((base + ".png").c_str(), &w, &h, &channels, 4);
    Layout layout;
    if (!px || !read_layout(base + ".layout", layout)) {
      problems.push_back(name + ": no picture or no layout");
      if (px) stbi_image_free(px);
      continue;
    }
    std::string summary = name + ": " + std::to_string(w) + "x" + std::to_string(h);
    if (w != static_cast<int>(layout.width) || h != static_cast<int>(layout.height))
      problems.push_back(name + ": the picture is not the screen's size");
    if (std::string flat = flatness(px, w, h); !flat.empty())
      problems.push_back(name + ": " + flat);
    stbi_image_free(px);
    for (const auto& [r, element] : layout.elements) {
      if (r.area() <= 0) continue;  // folded away: nothing shows
      constexpr double slack = 1.0;
      if (r.x0 < -slack || r.y0 < -slack || r.x1 > layout.width + slack ||
          r.y1 > layout.height + slack) {
        char text[160];
        std::snprintf(text, sizeof text, " reaches off the screen (%.0f, %.0f)-(%.0f, %.0f)", r.x0,
                      r.y0, r.x1, r.y1);
        problems.push_back(name + ": " + element + text);
      }
    }
    summary += ", " + std::to_string(layout.elements.size()) + " interface graphics";
    if (layout.has_target) {
      if (!layout.target_seen) {
        problems.push_back(name + ": " + layout.target_name + " is not in view");
      } else {
        const Rect clipped{std::max(0.0, layout.target.x0), std::max(0.0, layout.target.y0),
                           std::min(layout.width, layout.target.x1),
                           std::min(layout.height, layout.target.y1)};
        const double share = clipped.area() / (layout.width * layout.height);
        summary += ", " + layout.target_name + " covers " +
                   std::to_string(static_cast<int>(share * 100)) + "%";
        if (share < least_share)
          problems.push_back(name + ": " + layout.target_name + " covers only " +
                             std::to_string(static_cast<int>(share * 100)) + "% of the screen");
      }
    }
    std::puts(summary.c_str());
  }
  for (const std::string& p : problems) std::fprintf(stderr, "named shots: %s\n", p.c_str());
  if (!problems.empty()) return 1;
  std::printf("named shots: %d pictures ok\n", argc - 3);
  return 0;
}
