#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vx {

class Sprite;  // the interface's picture asset

// Pictures the game loads by path at run time, e.g. "Promos/0Ad" for
// <root>/Promos/0Ad.png. The root defaults to the project's content/resources. The picture
// loader comes from whoever owns pictures; without one, or without the file, the answer is null.
// A path is loaded once and then shared, as the same picture for every caller.
class SpriteResources {
 public:
  using SpriteLoader = std::function<std::shared_ptr<const Sprite>(
      const std::filesystem::path& file, const std::string& name)>;

  static void set_root(const std::filesystem::path& root);
  static const std::filesystem::path& root();
  static void set_sprite_loader(SpriteLoader loader);

  static std::shared_ptr<const Sprite> load_sprite(std::string_view path);
};

}  // namespace vx
