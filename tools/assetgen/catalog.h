/*
 * Describes the pictures and sounds to generate. An entry holds its texts and limits beside a
 * callable that does the work, so filling a Catalog draws and synthesises nothing until that
 * callable is run.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "canvas.h"

namespace vx::assetgen {

inline constexpr int kSampleRate = 22050;

struct Picture {
  std::string name;
  std::string description;
  int width, height;
  std::function<void(Canvas&)> draw;
  std::string folder = "sprites";  // under the content folder
};

struct Sound {
  std::string name;
  std::string description;
  // An upper limit, not the length: Ring is listed with 4.0 and makes 3.4 seconds.
  double max_seconds;
  std::function<std::vector<float>()> make;  // mono samples in -1..1 at kSampleRate
};

struct Catalog {
  std::vector<Picture> pictures;
  std::vector<Sound> sounds;
};

void add_portraits(Catalog& catalog);
void add_parts(Catalog& catalog);
void add_devices(Catalog& catalog);
void add_interface(Catalog& catalog);
void add_textures(Catalog& catalog);
void add_surfaces(Catalog& catalog);
void add_menu_art(Catalog& catalog);
void add_promos(Catalog& catalog);
void add_sounds(Catalog& catalog);
void add_device_test(Catalog& catalog);

}  // namespace vx::assetgen
