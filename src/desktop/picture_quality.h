#pragma once

#include <string_view>

namespace vx::desktop {

// What smooths the picture: samples a pixel for the edges of models (0: none) and the most
// anisotropic filtering of textures (1: none).
struct PictureQuality {
  int samples = 4;
  float anisotropy = 8;
};

// "full": multisampling and anisotropic filtering. "fast": neither; a renderer that draws with
// the processor (Mesa's llvmpipe under a virtual X server, SwiftShader) pays more for them than
// a frame's budget. "auto": fast on such a renderer, full on any other.
enum class QualityChoice { Auto, Full, Fast };

// renderer: GL_RENDERER's string.
bool is_software_renderer(std::string_view renderer);
PictureQuality choose_quality(QualityChoice choice, std::string_view renderer);

}  // namespace vx::desktop
