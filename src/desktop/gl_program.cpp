/*
 * Builds shader programs and textures, handing the caller raw OpenGL names to own. link_program
 * compiles both stages with the header for the context's GLSL dialect, then links them; a failure
 * at either step is logged, its object deleted and 0 returned. upload_texture sends the full image
 * and its smaller levels, then sets filtering and wrapping.
 */
#include "desktop/gl_program.h"

#include <string>

#include "desktop/gl.h"
#include "desktop/mipmaps.h"
#include "platform/core/log.h"

namespace vx::desktop {
namespace {

// Whether the object built; when not, an error line with the driver's message, and the object
// is deleted.
template <class Status, class Log, class Remove>
bool built(unsigned object, GLenum status, Status get_status, Log get_log, Remove remove,
           const char* what) {
  int ok = 0;
  get_status(object, status, &ok);
  if (ok) return true;
  // Zeroed so that the message is an empty string if the driver writes nothing.
  char message[1024] = {};
  get_log(object, sizeof message, nullptr, message);
  log::error(std::string(what) + message);
  remove(object);
  return false;
}

unsigned compile(GLenum kind, bool gles, const char* body) {
  const std::string source = std::string(glsl_header(gles)) + body;
  // Points into source, which must live until glShaderSource has copied the text.
  const char* text = source.c_str();
  unsigned s = glCreateShader(kind);
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  return built(s, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader,
               "shader does not compile: ")
             ? s
             : 0;
}

}  // namespace

const char* glsl_header(bool gles) {
  // Shadow coordinates and world positions need more than mediump's ten bits.
  return gles ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n"
              : "#version 330 core\n";
}

unsigned link_program(bool gles, const char* vertex, const char* fragment) {
  const unsigned vs = compile(GL_VERTEX_SHADER, gles, vertex);
  const unsigned fs = compile(GL_FRAGMENT_SHADER, gles, fragment);
  // Both stages are compiled before this test, so one run logs the errors of both. The stage that
  // did compile is deleted here.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return 0;
  }
  unsigned p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Still attached, the shaders are only flagged for deletion and go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  return built(p, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram,
               "shaders do not link: ")
             ? p
             : 0;
}

unsigned upload_texture(int width, int height, const std::uint8_t* rgba, TextureUse use) {
  unsigned t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const GLint format = use.srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8;
  glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  int level = 0;
  // The full image is level 0, so the increment comes first and the first smaller picture becomes
  // level 1. The levels must run down to 1x1: the mipmap filters below treat a texture with
  // missing levels as incomplete.
  for (const MipLevel& m : smaller_levels(width, height, rgba, use.srgb))
    glTexImage2D(GL_TEXTURE_2D, ++level, format, m.width, m.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 m.rgba.data());
  // Blending mixes the two nearest levels; otherwise one level is picked, which is cheaper but can
  // show a step between sizes.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  use.blend_sizes ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = use.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // This parameter comes from an extension, so it is left alone at 1, the default.
  if (use.anisotropy > 1)
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, use.anisotropy);
  return t;
}

// Gives -1 for a name the linked program does not use, and glUniform calls ignore that location.
int uniform_location(unsigned program, const char* name) {
  return glGetUniformLocation(program, name);
}

}  // namespace vx::desktop
