// Surfaces of the workshop. Each one wraps at its edges: noise repeats with the tile and shapes
// that cross an edge are drawn again on the other side.
#include "art.h"
#include "catalog.h"

namespace vx::assetgen {
namespace {

// Plank height 32, grid steps 16 and 64, and the board's 8 by 8 nodes of 16 pixels all divide this
// evenly; another size must keep that or the patterns break at the tile edge.
constexpr int kSize = 128;

// Distance round the tile, for coordinates within it: 2 and 126 are 4 apart, not 124.
float wrapped_gap(float a, float b) {
  float d = std::abs(a - b);
  return std::min(d, kSize - d);
}

// Nine copies reach one tile each way, so a shape may lie at most about one tile outside the
// canvas and still land on it.
void fill_wrapped(Canvas& c, const Shape& s, Color colour) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      c.fill(moved(s, {float(dx * kSize), float(dy * kSize)}), colour);
}

Color floor_at(int x, int y) {
  constexpr int kPlank = 32;
  int row = y / kPlank;
  float seam = hash01(row, 0, 11) * kSize;
  float px = x + 0.5f, py = y + 0.5f;
  float tint = (hash01(row, 1, 11) - 0.5f) * 0.16f;
  // The noise coordinates span exactly the periods passed (4 across, 48 down), which makes the
  // grain meet itself at the edges. The seed changes with the row, so the grain jumps between
  // planks, and the dark joint hides that jump.
  float grain = tiled_fbm(px / kSize * 4, py / kSize * 48, 4, 48, 3, 21 + row);
  float rings = 0.5f + 0.5f * std::sin((py + grain * 14 + row * 7) * 0.9f);
  Color light = hex(0xc08a55), dark = hex(0x8a5a32);
  Color wood = mix(light, dark, clamp01(grain * 0.8f + rings * 0.25f));
  wood = shade(wood, 1.0f + tint);
  float edge = std::min(std::fmod(py, float(kPlank)), kPlank - std::fmod(py, float(kPlank)));
  // Nearest joint, either the plank's long edge or its one end seam. Below 0.6 pixels the result
  // is pure joint colour, from 1.8 pure wood.
  float gap = std::min(edge, wrapped_gap(px, seam));
  return mix(hex(0x3b2414), wood, smoothstep(0.6f, 1.8f, gap));
}

Color wall_at(int x, int y) {
  float u = (x + 0.5f) / kSize, v = (y + 0.5f) / kSize;
  float blotch = tiled_fbm(u * 4, v * 4, 4, 4, 4, 5) - 0.5f;
  float grain = tiled_noise(float(x), float(y), kSize, kSize, 9) - 0.5f;
  float trowel = tiled_fbm(u * 16, v * 8, 16, 8, 2, 7) - 0.5f;
  return shade(hex(0xe6dccb), 1.0f + blotch * 0.12f + grain * 0.05f + trowel * 0.05f);
}

Color mat_at(int x, int y) {
  float px = x + 0.5f, py = y + 0.5f;
  // Distance to the nearest multiple of the step; for step 16, both 15.5 and 0.5 give 0.5.
  auto line = [](float p, float every) {
    float m = std::fmod(p, every);
    return std::min(m, every - m);
  };
  float fine = std::min(line(px, 16), line(py, 16));
  float bold = std::min(line(px, 64), line(py, 64));
  float speck = tiled_noise(float(x), float(y), kSize, kSize, 3) - 0.5f;
  float mottle = tiled_fbm(px / 32, py / 32, 4, 4, 3, 13) - 0.5f;
  Color base = shade(hex(0x2e6b5e), 1.0f + speck * 0.06f + mottle * 0.1f);
  base = mix(base, hex(0x9fd3c4), 0.35f * (1 - smoothstep(0.3f, 1.0f, fine)));
  return mix(base, hex(0xcfeee4), 0.55f * (1 - smoothstep(0.5f, 1.4f, bold)));
}

Color metal_at(int x, int y) {
  float u = (x + 0.5f) / kSize, v = (y + 0.5f) / kSize;
  // Two noise cells across against 96 down stretch the streaks sideways.
  float streak = tiled_fbm(u * 2, v * 96, 2, 96, 3, 17) - 0.5f;
  float fine = tiled_noise(float(x), float(y), kSize, kSize, 19) - 0.5f;
  float wide = tiled_fbm(u * 3, v * 3, 3, 3, 2, 23) - 0.5f;
  return shade(hex(0xaab1b9), 1.0f + streak * 0.22f + fine * 0.06f + wide * 0.08f);
}

void board(Canvas& c) {
  c.set_each([](int x, int y) {
    float mottle = tiled_fbm((x + 0.5f) / 32, (y + 0.5f) / 32, 4, 4, 3, 29) - 0.5f;
    return shade(hex(0x1f7a45), 1.0f + mottle * 0.14f);
  });
  // The fixed seed repeats the same layout every run; an added or removed draw changes everything
  // after it.
  Rng rng(0xb0a2d);
  Color trace = hex(0x3fa866), copper = hex(0xd9b45a);
  for (int i = 0; i < 22; ++i) {
    V2 p{float(rng.below(8) * 16 + 8), float(rng.below(8) * 16 + 8)};
    fill_wrapped(c, circle(p, 3.2f), copper);
    for (int step = 0; step < 4; ++step) {
      // Diagonals are two of the six directions. Their length is scaled by 1.4142 so that each
      // axis still moves 16 or 32 pixels and the trace ends on a grid node.
      int dir = rng.below(6);
      float len = float(16 * (1 + rng.below(2)));
      V2 d = dir == 0   ? V2{1, 0}
             : dir == 1 ? V2{0, 1}
             : dir == 2 ? V2{-1, 0}
             : dir == 3 ? V2{0, -1}
             : dir == 4 ? V2{0.7071f, 0.7071f}
                        : V2{-0.7071f, 0.7071f};
      V2 q = p + d * (dir >= 4 ? len * 1.4142f : len);
      fill_wrapped(c, capsule(p, q, 1.4f), trace);
      // Four steps of at most 32 take a trace from 120 to 248 at the furthest, which the copy
      // shifted by 128 brings back to 120.
      p = q;
    }
    // Drawn again at the trace's end, after the traces, so that they don't cover the pad and its
    // hole.
    fill_wrapped(c, circle(p, 3.2f), copper);
    fill_wrapped(c, circle(p, 1.3f), hex(0x173d26));
  }
  for (int i = 0; i < 2; ++i) {
    float x0 = float(rng.below(8) * 16 + 2), y0 = float(rng.below(8) * 16 + 4);
    for (int pin = 0; pin < 6; ++pin) {
      fill_wrapped(c, rect({x0 + pin * 5.0f, y0, x0 + pin * 5.0f + 3, y0 + 6}, 0.8f), copper);
      fill_wrapped(c, rect({x0 + pin * 5.0f, y0 + 18, x0 + pin * 5.0f + 3, y0 + 24}, 0.8f), copper);
    }
    fill_wrapped(c, outline(rect({x0 - 3, y0 + 8, x0 + 31, y0 + 16}, 1), 1), hex(0xe8f0e8));
  }
}

void add(Catalog& k, const char* name, const char* what, std::function<void(Canvas&)> draw) {
  k.pictures.push_back(
      {name, std::string("tileable texture: ") + what, kSize, kSize, std::move(draw)});
}

}  // namespace

void add_textures(Catalog& k) {
  add(k, "Tex_Floor", "warm wooden floor planks", [](Canvas& c) { c.set_each(floor_at); });
  add(k, "Tex_Wall", "cream painted plaster", [](Canvas& c) { c.set_each(wall_at); });
  add(k, "Tex_Table", "green work mat with a cutting grid", [](Canvas& c) { c.set_each(mat_at); });
  add(k, "Tex_Board", "green circuit board with traces and pads", board);
  add(k, "Tex_Metal", "brushed steel", [](Canvas& c) { c.set_each(metal_at); });
}

}  // namespace vx::assetgen
