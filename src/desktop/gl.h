#pragma once

// The OpenGL declarations in one place: epoxy loads them on the desktop; in the browser WebGL 2
// is GLES 3.0, declared by emscripten's own headers.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
// The extensions' names need the types above.
#include <GLES2/gl2ext.h>
// Named only on paths the desktop's OpenGL takes, never passed to WebGL.
#define GL_CLAMP_TO_BORDER 0x812D
#define GL_TEXTURE_BORDER_COLOR 0x1004
#else
#include <epoxy/gl.h>
#endif

namespace vx::desktop {

// Whether the context offers the extension (its GL_ name).
bool has_gl_extension(const char* name);

}  // namespace vx::desktop
