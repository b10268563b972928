#pragma once

#include <filesystem>

#include "platform/content/content_error.h"

namespace vx {

class AssetLibrary;

// Reads everything the game will read, without waking any of it: the settings, every scene of
// their build list and every template file. The game starts only when the list is empty (the
// application exits with code 2 otherwise). Assets are looked up through `assets`, whose root
// should be `root`.
ContentErrors validate_content(const std::filesystem::path& root, AssetLibrary& assets);
ContentErrors validate_content(const std::filesystem::path& root);  // AssetLibrary::current()

}  // namespace vx
