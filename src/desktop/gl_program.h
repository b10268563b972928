#pragma once

namespace vx::desktop {

// The first lines of every shader: GLSL 330 core, or GLSL ES 300 when only a GLES 3.0 context
// could be had; the bodies are written to build as both.
const char* glsl_header(bool gles);

// A linked program from a vertex and a fragment shader body; 0 (and an error line with the
// compiler's message) when they do not build.
unsigned link_program(bool gles, const char* vertex, const char* fragment);

// A uniform's location in the program (-1 when the program has none of that name).
int uniform_location(unsigned program, const char* name);

}  // namespace vx::desktop
