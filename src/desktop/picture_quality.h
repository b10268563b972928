#pragma once

#include <string_view>

namespace vx::desktop {

// What smooths the picture: samples a pixel for the edges of models (0: none), the most
// anisotropic filtering of textures (1: none), textures blended between their two nearest sizes
// (else read from the nearest one) and shadow edges blended over four texels of the map.
struct PictureQuality {
  int samples = 4;
  float anisotropy = 8;
  bool blend_texture_sizes = true;
  bool soft_shadow_edges = true;
};

// "full": all of it. "fast": none of it; a renderer that draws with the processor (Mesa's
// llvmpipe under a virtual X server, SwiftShader) pays for every texel it reads, and these cost
// more than a frame's budget allows. "auto": fast on such a renderer, full on any other.
enum class QualityChoice { Auto, Full, Fast };

// renderer: GL_RENDERER's string.
bool is_software_renderer(std::string_view renderer);
PictureQuality choose_quality(QualityChoice choice, std::string_view renderer);

}  // namespace vx::desktop
