/*
 * Draws the pieces that parts, devices and icons are put together from, straight onto the caller's
 * canvas. A fill covers what came before it, so the order of calls is the stacking order: shadow,
 * outline, lit surface, then details. Boards and packs build on shadow and body and place their
 * details as fractions of the bounds, with y growing downwards. Only circuit_board uses random
 * numbers, and lightning paints nothing but returns a shape to fill.
 */
#include "art.h"

namespace vx::assetgen {

// The shape grows by a quarter of the softness. With the default of 8 that is 2 pixels, and fill
// then fades from full at 2 pixels inside the original edge to nothing at 6 pixels outside.
void shadow(Canvas& c, const Shape& s, V2 by, float softness, float alpha) {
  c.fill(moved(offset(s, softness * 0.25f), by), Color{0.05f, 0.05f, 0.1f, alpha}, softness);
}

void body(Canvas& c, const Shape& s, Color base, float outline_width) {
  // The outline is the whole grown shape in a dark shade. The fill after it hides all but the rim,
  // so this has to come first, and it adds outline_width pixels outside the bounds.
  if (outline_width > 0) c.fill(offset(s, outline_width), shade(base, 0.45f));
  const Box& b = s.bounds;
  c.fill(s, linear({0, b.y0}, shade(base, 1.18f), {0, b.y1}, shade(base, 0.82f)));
}

void glyph(Canvas& c, const Shape& s) {
  shadow(c, s, {0, 4}, 6, 0.3f);
  c.fill(offset(s, 5), hex(0x263043));
  c.fill(s, linear({0, s.bounds.y0}, hex(0xffffff), {0, s.bounds.y1}, hex(0xdfe6ef)));
}

void gloss(Canvas& c, const Shape& s, float alpha) {
  const Box& b = s.bounds;
  float h = b.y1 - b.y0;
  // The inset keeps the highlight off the edge: 6 pixels for a height of 100, and never under 2.
  // The cut at 42% of the height is also where the gradient reaches zero alpha, so no edge shows
  // there; change both figures together.
  Shape top = intersected(offset(s, -std::max(2.0f, h * 0.06f)),
                          rect({b.x0 - 1, b.y0 - 1, b.x1 + 1, b.y0 + h * 0.42f}));
  c.fill(top, linear({0, b.y0}, Color{1, 1, 1, alpha}, {0, b.y0 + h * 0.42f}, Color{1, 1, 1, 0}));
}

void screw(Canvas& c, V2 p, float r) {
  c.fill(circle(p, r + 1), hex(0x3a3f47));
  c.fill(circle(p, r), radial(p - V2{r * 0.4f, r * 0.4f}, r * 1.6f, hex(0xe8ecf0), hex(0x8a929c)));
  c.fill(capsule(p - V2{r * 0.55f, -r * 0.55f}, p + V2{r * 0.55f, -r * 0.55f}, r * 0.16f),
         hex(0x4a5058));
}

void vents(Canvas& c, Box a, int count, Color colour, bool vertical) {
  for (int i = 0; i < count; ++i) {
    // Slats sit in the middle of equal slots: for four, at 0.125, 0.375, 0.625 and 0.875. A count
    // of zero skips the loop and so the division.
    float t = (i + 0.5f) / count;
    if (vertical) {
      float x = a.x0 + (a.x1 - a.x0) * t;
      float w = (a.x1 - a.x0) / count * 0.28f;
      c.fill(capsule({x, a.y0 + w}, {x, a.y1 - w}, w), colour);
    } else {
      float y = a.y0 + (a.y1 - a.y0) * t;
      float w = (a.y1 - a.y0) / count * 0.28f;
      c.fill(capsule({a.x0 + w, y}, {a.x1 - w, y}, w), colour);
    }
  }
}

void chip(Canvas& c, Box b, int pins) {
  float w = b.x1 - b.x0, h = b.y1 - b.y0;
  Color pin = hex(0xc9ccd1);
  for (int i = 0; i < pins; ++i) {
    float t = (i + 0.5f) / pins;
    float px = b.x0 + w * t, py = b.y0 + h * t;
    // Each bar runs right across the chip and 3 pixels past both sides, making two opposite pins
    // at once; the body painted afterwards hides the middle.
    c.fill(rect({px - 1.2f, b.y0 - 3, px + 1.2f, b.y1 + 3}), pin);
    c.fill(rect({b.x0 - 3, py - 1.2f, b.x1 + 3, py + 1.2f}), pin);
  }
  c.fill(rect(b, 2), linear({0, b.y0}, hex(0x3a3d44), {0, b.y1}, hex(0x1e2025)));
  float dot_r = std::max(1.2f, std::min(w, h) * 0.08f);
  c.fill(circle({b.x0 + dot_r * 2.2f, b.y0 + dot_r * 2.2f}, dot_r), hex(0x55595f));
}

void circuit_board(Canvas& c, const Shape& board, Rng& rng, Color colour) {
  shadow(c, board);
  body(c, board, colour, 2.5f);
  const Box& b = board.bounds;
  Shape inside = offset(board, -5);
  Color trace = shade(colour, 1.35f);
  for (int i = 0; i < 14; ++i) {
    // Keep the random calls in this order, as each one affects those after it, down to the main
    // chip's size and place. The walk may leave the board; clipping to `inside` holds the copper 5
    // pixels from the edge.
    V2 p{rng.range(b.x0, b.x1), rng.range(b.y0, b.y1)};
    for (int step = 0; step < 3; ++step) {
      float len = rng.range(10, 34);
      int dir = rng.below(4);
      V2 q = p + (dir == 0   ? V2{len, 0}
                  : dir == 1 ? V2{-len, 0}
                  : dir == 2 ? V2{0, len}
                             : V2{0, -len});
      c.fill(intersected(capsule(p, q, 1.1f), inside), trace);
      p = q;
    }
    c.fill(intersected(circle(p, 2.6f), inside), hex(0xd9b45a));
    c.fill(intersected(circle(p, 1.0f), inside), shade(colour, 0.6f));
  }
  float w = b.x1 - b.x0, h = b.y1 - b.y0;
  float cw = w * rng.range(0.24f, 0.3f), ch = h * rng.range(0.22f, 0.3f);
  V2 cc{b.x0 + w * rng.range(0.35f, 0.6f), b.y0 + h * rng.range(0.35f, 0.6f)};
  chip(c, {cc.x - cw / 2, cc.y - ch / 2, cc.x + cw / 2, cc.y + ch / 2}, 5);
  V2 small{b.x0 + w * 0.22f, b.y0 + h * 0.72f};
  chip(c, {small.x - w * 0.08f, small.y - h * 0.06f, small.x + w * 0.08f, small.y + h * 0.06f}, 3);
  for (int i = 0; i < 2; ++i) {
    V2 cap{b.x0 + w * (0.76f + 0.1f * i), b.y0 + h * (0.24f + 0.16f * i)};
    float r = std::min(w, h) * 0.07f;
    c.fill(circle(cap, r + 1.2f), hex(0x1c2a4a));
    c.fill(circle(cap, r),
           radial(cap - V2{r * 0.3f, r * 0.3f}, r * 1.3f, hex(0x5b7fd6), hex(0x28407a)));
    c.fill(circle(cap, r * 0.35f), hex(0xc8d0e0));
  }
  for (int i = 0; i < 3; ++i) {
    V2 res{b.x0 + w * (0.7f + 0.07f * i), b.y0 + h * 0.8f};
    c.fill(rect({res.x - 2.2f, res.y - 5, res.x + 2.2f, res.y + 5}, 1.5f), hex(0xd8c29a));
    c.fill(rect({res.x - 2.2f, res.y - 1.5f, res.x + 2.2f, res.y - 0.3f}), hex(0xb0483a));
  }
}

void plus_sign(Canvas& c, V2 p, float s, Color colour) {
  c.fill(rect({p.x - s, p.y - s * 0.28f, p.x + s, p.y + s * 0.28f}, s * 0.1f), colour);
  c.fill(rect({p.x - s * 0.28f, p.y - s, p.x + s * 0.28f, p.y + s}, s * 0.1f), colour);
}

void battery_pack(Canvas& c, Box b, Color colour, Color label) {
  float w = b.x1 - b.x0, h = b.y1 - b.y0;
  Shape pack = rect(b, std::min(w, h) * 0.1f);
  shadow(c, pack);
  body(c, pack, colour);
  Box band{b.x0 + w * 0.1f, b.y0 + h * 0.22f, b.x1 - w * 0.1f, b.y1 - h * 0.22f};
  c.fill(rect(band, 3), label);
  float bar = (band.x1 - band.x0) * 0.2f;
  // The band is five bars wide. Bars start at 0.6, 1.8 and 3 bar widths, which leaves gaps of 0.2
  // between them.
  for (int i = 0; i < 3; ++i) {
    float x = band.x0 + bar * (0.6f + i * 1.2f);
    c.fill(rect({x, band.y0 + 5, x + bar, band.y1 - 5}, 2), with_alpha(hex(0xffffff), 0.85f));
  }
  plus_sign(c, {band.x1 - bar * 0.9f, (band.y0 + band.y1) / 2}, std::min(bar, h * 0.1f) * 0.7f,
            hex(0xffffff));
  for (int i = 0; i < 3; ++i) {
    float x = b.x0 + w * (0.32f + 0.18f * i);
    c.fill(rect({x - 4, b.y0 - 1, x + 4, b.y0 + 6}, 1), hex(0xe3c15a));
  }
  gloss(c, pack, 0.18f);
}

void cylinder_cell(Canvas& c, Box b, Color colour) {
  float w = b.x1 - b.x0;
  Shape can = rect({b.x0, b.y0 + w * 0.12f, b.x1, b.y1}, w * 0.18f);
  shadow(c, can);
  c.fill(rect({b.x0 + w * 0.3f, b.y0, b.x1 - w * 0.3f, b.y0 + w * 0.25f}, 2), hex(0x8d949c));
  c.fill(offset(can, 2.5f), shade(colour, 0.45f));
  c.fill(can, linear({b.x0, 0}, shade(colour, 0.8f), {b.x1, 0}, shade(colour, 1.3f)));
  c.fill(intersected(can, rect({b.x0 - 2, b.y0, b.x1 + 2, b.y0 + w * 0.45f})),
         linear({b.x0, 0}, hex(0x9aa2ab), {b.x1, 0}, hex(0xe5e9ee)));
  c.fill(rect({b.x0 + w * 0.18f, b.y0 + w * 0.12f, b.x0 + w * 0.34f, b.y1 - w * 0.1f}, 3),
         Color{1, 1, 1, 0.22f});
  // Details scale with the width alone, so the box must be taller than about 0.91 widths for the
  // plus to fit.
  plus_sign(c, {(b.x0 + b.x1) / 2, b.y0 + w * 0.75f}, w * 0.16f, hex(0xffffff));
}

Shape lightning(Box b) {
  auto at = [&](float u, float v) {
    return V2{b.x0 + (b.x1 - b.x0) * u, b.y0 + (b.y1 - b.y0) * v};
  };
  return polygon({at(0.62f, 0.0f), at(0.12f, 0.56f), at(0.46f, 0.56f), at(0.34f, 1.0f),
                  at(0.9f, 0.4f), at(0.54f, 0.4f)});
}

}  // namespace vx::assetgen
