/*
 * Looks up an extension by exact name, walking the context's list under Emscripten and asking
 * epoxy elsewhere.
 */
#include "desktop/gl.h"

#include <cstring>

namespace vx::desktop {

bool has_gl_extension(const char* name) {
#ifdef __EMSCRIPTEN__
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const char* e = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
    if (e && std::strcmp(e, name) == 0) return true;
  }
  return false;
#else
  return epoxy_has_gl_extension(name);
#endif
}

}  // namespace vx::desktop
