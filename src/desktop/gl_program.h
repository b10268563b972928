#pragma once

#include <cstdint>

namespace vx::desktop {

// The first lines of every shader: GLSL 330 core, or GLSL ES 300 when only a GLES 3.0 context
// could be had; the bodies are written to build as both.
const char* glsl_header(bool gles);

// A linked program from a vertex and a fragment shader body; 0 (and an error line with the
// compiler's message) when they do not build.
unsigned link_program(bool gles, const char* vertex, const char* fragment);

// How a picture is kept as a texture: `srgb`, its colours are sRGB and are read back in linear
// light; `repeat`, it tiles beyond its edges (else they clamp); at most `anisotropy` filtering of
// surfaces seen at a slant (1: none; the caller knows what the driver allows); `blend_sizes`,
// read from the two mipmaps nearest in size and blended (trilinear), else from the nearest one.
struct TextureUse {
  bool srgb = false;
  bool repeat = false;
  float anisotropy = 1;
  bool blend_sizes = true;
};

// A texture of RGBA rows with its mipmaps; bound to GL_TEXTURE_2D.
unsigned upload_texture(int width, int height, const std::uint8_t* rgba, TextureUse use);

// A uniform's location in the program (-1 when the program has none of that name).
int uniform_location(unsigned program, const char* name);

}  // namespace vx::desktop
