/*
 * Turns text into OpenGL textures through SDL_ttf and keeps them by text, size, colour and
 * alignment. A call to get() either finds the entry and marks it as used in this frame, or
 * renders, uploads and stores it. end_frame() moves the frame count on, and that count decides
 * which entries have been idle too long. Uploads and deletions need the OpenGL context current, in
 * the destructor too.
 */
#include "desktop/text_cache.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "desktop/gl.h"
#include "platform/core/log.h"

namespace vx::desktop {

namespace {

constexpr std::uint64_t kKeepFrames = 120;

// Alpha is left out, so texts that differ only in alpha share one texture. Channels are cut, not
// rounded: 0.5 becomes 127.
std::uint32_t rgb_key(Color c) {
  auto byte = [](float v) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f);
  };
  return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

// Only the remainder by 3 picks the side, so 1, 4 and 7 all centre the lines; get() reduces its
// key in the same way.
int wrapped_align(TextAlignment a) {
  switch (static_cast<int>(a) % 3) {
    case 1:
      return TTF_WRAPPED_ALIGN_CENTER;
    case 2:
      return TTF_WRAPPED_ALIGN_RIGHT;
    default:
      return TTF_WRAPPED_ALIGN_LEFT;
  }
}

unsigned upload(SDL_Surface* rgba) {
  unsigned tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // SDL may pad its rows, so the row length comes from the pitch, in pixels of 4 bytes. It is
  // global state and goes back to 0 below, or later uploads would read their rows wrongly.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return tex;
}

}  // namespace

TextCache::TextCache() {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    log::error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    return;
  }
  ready_ = true;
}

TextCache::~TextCache() {
  for (auto& [key, e] : entries_) glDeleteTextures(1, &e.texture.texture);
  // Fonts must be closed before TTF_Quit.
  for (auto& [px, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ready_) TTF_Quit();
}

TTF_Font* TextCache::font(int px) {
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(kFontPath, px);
  if (!f) log::error(std::string("cannot open the interface font: ") + TTF_GetError());
  // Unrounded advances, as the engine measures them (platform/ui/text_metrics.h).
  if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT_SUBPIXEL);
  // A failed open is stored as null too, so it is logged once per size and not tried again.
  fonts_[px] = f;
  return f;
}

const TextTexture* TextCache::get(const std::string& text, int px, Color color,
                                  TextAlignment alignment) {
  if (!ready_ || text.empty() || px <= 0) return nullptr;
  const std::uint32_t rgb = rgb_key(color);
  const Key key{text, px, rgb, static_cast<int>(alignment) % 3};
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.last_used = frame_;
    return &it->second.texture;
  }
  TTF_Font* f = font(px);
  if (!f) return nullptr;
  TTF_SetFontWrappedAlign(f, wrapped_align(alignment));
  const SDL_Color fg{static_cast<Uint8>((rgb >> 16) & 255), static_cast<Uint8>((rgb >> 8) & 255),
                     static_cast<Uint8>(rgb & 255), 255};
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), fg, 0);
  if (!s) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(s);
  if (!rgba) return nullptr;
  Entry e;
  e.texture = {upload(rgba), rgba->w, rgba->h};
  e.last_used = frame_;
  SDL_FreeSurface(rgba);
  ++renders_;
  // The pointer leads into the map: it holds until end_frame() drops the entry, and adding others
  // does not move it.
  return &entries_.emplace(key, e).first->second.texture;
}

void TextCache::end_frame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // With a sweep every 60 frames, an entry goes 121 to 180 frames after its last use: last used
    // at 59 it goes at 180, at 60 it stays until 240.
    if (frame_ - it->second.last_used > kKeepFrames) {
      glDeleteTextures(1, &it->second.texture.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace vx::desktop
