#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/core/value.h"
#include "platform/ui/label.h"

typedef struct _TTF_Font TTF_Font;

namespace vx::desktop {

// A rendered block of text as an OpenGL texture (white on clear rows from the top: the colour is
// the draw's, so a fade does not render the text again).
struct TextTexture {
  unsigned texture = 0;
  int width = 0;
  int height = 0;
};

// Renders labels through SDL2_ttf with DejaVu Sans and keeps each result while it is drawn: a text
// that does not change is rendered once. Entries not drawn for a while are dropped.
class TextCache {
 public:
  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  TextCache();
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  bool ready() const { return ready_; }
  // Null for empty text or when the font is missing. Lines break at line feeds only: the
  // engine's text layout decides where (platform/ui/text_layout.h); alignment aligns the lines
  // with each other.
  const TextTexture* get(const std::string& text, int px, Color color, TextAlignment alignment);
  // Call once per frame: forgets what has not been drawn for a while.
  void end_frame();

  std::size_t size() const { return entries_.size(); }
  std::size_t renders() const { return renders_; }

 private:
  using Key = std::tuple<std::string, int, std::uint32_t, int>;
  struct Entry {
    TextTexture texture;
    std::uint64_t last_used = 0;
  };
  TTF_Font* font(int px);

  bool ready_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::map<Key, Entry> entries_;
  std::uint64_t frame_ = 0;
  std::size_t renders_ = 0;
};

}  // namespace vx::desktop
