#include "desktop/gl_program.h"

#include <string>

#include <epoxy/gl.h>

#include "platform/core/log.h"

namespace vx::desktop {
namespace {

unsigned compile(GLenum kind, bool gles, const char* body) {
  const std::string source = std::string(glsl_header(gles)) + body;
  const char* text = source.c_str();
  unsigned s = glCreateShader(kind);
  glShaderSource(s, 1, &text, nullptr);
  glCompileShader(s);
  int ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char message[1024] = {};
    glGetShaderInfoLog(s, sizeof message, nullptr, message);
    log::error(std::string("shader does not compile: ") + message);
    glDeleteShader(s);
    return 0;
  }
  return s;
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
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return 0;
  }
  unsigned p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  glDeleteShader(vs);
  glDeleteShader(fs);
  int ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char message[1024] = {};
    glGetProgramInfoLog(p, sizeof message, nullptr, message);
    log::error(std::string("shaders do not link: ") + message);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

int uniform_location(unsigned program, const char* name) {
  return glGetUniformLocation(program, name);
}

}  // namespace vx::desktop
