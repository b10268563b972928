/*
 * Chooses full or reduced smoothing by searching the renderer string for the names of software
 * renderers, with case counting; an explicit Full or Fast choice is taken without reading that
 * string.
 */
#include "desktop/picture_quality.h"

namespace vx::desktop {

bool is_software_renderer(std::string_view renderer) {
  for (std::string_view name : {"llvmpipe", "softpipe", "SwiftShader", "swrast", "Software"})
    if (renderer.find(name) != std::string_view::npos) return true;
  return false;
}

PictureQuality choose_quality(QualityChoice choice, std::string_view renderer) {
  const bool fast = choice == QualityChoice::Fast ||
                    (choice == QualityChoice::Auto && is_software_renderer(renderer));
  return fast ? PictureQuality{0, 1, false, false} : PictureQuality{};
}

}  // namespace vx::desktop
