/*
 * Draws the interface on the CPU, one pixel at a time, into a sprite. The draw list is walked in
 * order and each item is blended over what is already there, so later items cover earlier ones.
 * Images sample their sprite at each pixel centre, while labels take their lines from the shared
 * text layout and paint a block for each letter. Geometry keeps y up as on the screen; rows are
 * flipped when pixels are stored and again when a sprite is read. Colours stay in floating point
 * until the finished picture is converted to bytes.
 */
#include "platform/ui/ui_picture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_draw_list.h"

namespace vx {
namespace {

// Straight-alpha floating-point pixels while drawing; rows from the top.
class Canvas2D {
 public:
  Canvas2D(int width, int height, Color background)
      : width_(width), height_(height), px_(static_cast<std::size_t>(width) * height, background) {}

  int width() const { return width_; }
  int height() const { return height_; }

  // Calls shade(u, v) for each pixel whose centre lies in rect (screen pixels, y up), with u, v
  // the position inside the rectangle (0..1, v = 0 at the bottom); shade returns the colour to
  // blend over, or one with alpha 0 for none.
  template <class Shade>
  void cover(const ScreenRect& rect, Shade shade) {
    const glm::vec2 size = rect.size();
    // Leaves before the divisions by size below, which an empty or inverted rectangle would break.
    if (size.x <= 0 || size.y <= 0) return;
    // The half pixel turns edges into pixel centres: a rectangle from 10.2 to 12.6 gives ceil(9.7)
    // = 10 to floor(12.1) = 12, whose centres 10.5 to 12.5 all lie inside. Clamping to the canvas
    // keeps the row indexing in bounds for elements partly off the screen.
    const int x0 = std::max(0, static_cast<int>(std::ceil(rect.min.x - 0.5f)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::floor(rect.max.x - 0.5f)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(rect.min.y - 0.5f)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::floor(rect.max.y - 0.5f)));
    for (int y = y0; y <= y1; ++y) {
      const float v = (static_cast<float>(y) + 0.5f - rect.min.y) / size.y;
      // Row 0 is stored at the top, so screen y = 0 lands in row height_ - 1.
      Color* row = &px_[static_cast<std::size_t>(height_ - 1 - y) * width_];
      for (int x = x0; x <= x1; ++x) {
        const float u = (static_cast<float>(x) + 0.5f - rect.min.x) / size.x;
        blend(row[x], shade(u, v));
      }
    }
  }

  std::shared_ptr<Sprite> picture() const {
    auto out = std::make_shared<Sprite>();
    out->width = width_;
    out->height = height_;
    out->pixels().resize(px_.size() * 4);
    // Clamps before scaling because tints may leave 0..1, and rounds to nearest: 0.5 becomes
    // 127.5, then 128.
    auto byte = [](float c) {
      return static_cast<std::uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    };
    for (std::size_t i = 0; i < px_.size(); ++i) {
      out->pixels()[i * 4 + 0] = byte(px_[i].r);
      out->pixels()[i * 4 + 1] = byte(px_[i].g);
      out->pixels()[i * 4 + 2] = byte(px_[i].b);
      out->pixels()[i * 4 + 3] = 255;
    }
    return out;
  }

 private:
  // Moves dst towards src by its alpha: 0.2 under 1.0 at alpha 0.25 gives 0.4. The alpha of dst is
  // left alone, as the canvas is opaque.
  static void blend(Color& dst, const Color& src) {
    const float a = std::clamp(src.a, 0.0f, 1.0f);
    if (a <= 0) return;
    dst.r += (src.r - dst.r) * a;
    dst.g += (src.g - dst.g) * a;
    dst.b += (src.b - dst.b) * a;
  }

  int width_, height_;
  std::vector<Color> px_;
};

// Since u spans the whole rectangle, a partial fill cuts the picture and does not squeeze it: a
// fill of 0.25 on 200 pixels shows the first 50 columns.
void draw_image(Canvas2D& canvas, const UiDrawItem& item) {
  const Image& image = *item.image;
  const Sprite* sprite = image.sprite.get();
  canvas.cover(item.rect, [&](float u, float v) {
    if (!fill_shows(image.type, image.fill_method, image.shown_fill(), u, v)) return Color::clear();
    return multiply(sprite_color_at(sprite, u, v), item.color);
  });
}

// Letters as blocks, each as wide as the interface font's letter, on the lines the text layout
// breaks, so that a capture shows where the window's text lies.
void draw_label(Canvas2D& canvas, const UiDrawItem& item) {
  const Label& label = *item.label;
  const PlacedText placed = place_text(label.text, item.font_px, item.rect, label.alignment);
  const TextBlock& block = placed.block;
  const int column = static_cast<int>(label.alignment) % 3;
  const int px = text_pixels(item.font_px);
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    const TextLine& line = block.lines[i];
    float x = column == 0   ? placed.ink.min.x
              : column == 1 ? placed.ink.center().x - line.width * 0.5f
                            : placed.ink.max.x - line.width;
    // The bottom of line i, counted down from the top of the block: with a top of 100 and a height
    // of 20, the lines start at 80 and 60.
    const float baseline = placed.ink.max.y - static_cast<float>(i + 1) * block.line_height;
    for (std::size_t k = 0; k < line.text.size(); ++k) {
      const float advance = text_width(std::string_view(line.text).substr(k, 1), px);
      if (line.text[k] != ' ') {
        // The 12% margins keep neighbouring letters apart.
        const ScreenRect glyph{{x + advance * 0.12f, baseline + block.line_height * 0.15f},
                               {x + advance * 0.88f, baseline + block.line_height * 0.8f}};
        canvas.cover(glyph, [&](float, float) { return item.color; });
      }
      x += advance;
    }
  }
}

}  // namespace

bool fill_shows(ImageType type, FillMethod method, float fill, float u, float v) {
  if (type != ImageType::Filled) return true;
  (void)method;  // Horizontal, the only one
  (void)v;
  return u <= fill;
}

Color sprite_color_at(const Sprite* sprite, float u, float v) {
  // The byte count must match the dimensions, or the index below could run past the pixels. White
  // leaves the tint unchanged when multiplied.
  if (!sprite || sprite->width <= 0 || sprite->height <= 0 ||
      sprite->pixels().size() != static_cast<std::size_t>(sprite->width) * sprite->height * 4)
    return Color::white();
  // Takes the nearest pixel without smoothing. The clamp handles the far edge, where u = 1 on a
  // width of 4 would give column 4.
  const int sx =
      std::clamp(static_cast<int>(u * static_cast<float>(sprite->width)), 0, sprite->width - 1);
  const int sy = std::clamp(static_cast<int>((1.0f - v) * static_cast<float>(sprite->height)), 0,
                            sprite->height - 1);
  const std::uint8_t* p = &sprite->pixels()[(static_cast<std::size_t>(sy) * sprite->width +
                                             static_cast<std::size_t>(sx)) *
                                            4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::shared_ptr<Sprite> draw_ui_picture(const World& world, int width, int height,
                                        Color background) {
  if (width <= 0 || height <= 0) return nullptr;
  background.a = 1;
  Canvas2D canvas(width, height, background);
  for (const UiDrawItem& item : build_ui_draw_list(world)) {
    if (item.kind == UiDrawKind::Image && item.image) draw_image(canvas, item);
    if (item.kind == UiDrawKind::Label && item.label) draw_label(canvas, item);
  }
  return canvas.picture();
}

}  // namespace vx
