// Pictures on the devices' and the room's models. The meshes pick regions of them by uv, so the
// layouts here and in tools/scenegen (devices.py, room.py) go together: every device picture
// keeps its bottom-left corner in plain body colour for the faces that show no detail.
#include "art.h"
#include "catalog.h"

namespace vx::assetgen {
namespace {

Box cell(float x, float y, float w, float h) { return {x, y, x + w, y + h}; }

// Circuit board above, strips of part colours along the bottom quarter (chip, capacitor, gold,
// silver).
void pcb(Canvas& c) {
  c.set_each([](int x, int y) {
    float mottle = tiled_fbm((x + 0.5f) / 32, (y + 0.5f) / 32, 4, 4, 3, 31) - 0.5f;
    return shade(hex(0x1d7040), 1.0f + mottle * 0.12f);
  });
  Rng rng(0x9cb7);
  Color trace = hex(0x37a060), copper = hex(0xd8b45c), silk = hex(0xeef2ea);
  for (int i = 0; i < 26; ++i) {
    V2 p{float(12 + rng.below(14) * 8), float(12 + rng.below(10) * 7)};
    for (int step = 0; step < 3; ++step) {
      bool across = rng.below(2) == 0;
      float len = float(8 * (1 + rng.below(3))) * (rng.below(2) ? 1.f : -1.f);
      V2 q = across ? V2{std::clamp(p.x + len, 10.f, 118.f), p.y}
                    : V2{p.x, std::clamp(p.y + len, 10.f, 86.f)};
      c.fill(capsule(p, q, 1.1f), trace);
      p = q;
    }
    c.fill(circle(p, 2.6f), copper);
    c.fill(circle(p, 1.0f), hex(0x123320));
  }
  for (int i = 0; i < 3; ++i) {  // footprints with their silkscreen outline
    float x0 = float(16 + rng.below(8) * 11), y0 = float(14 + rng.below(6) * 10);
    c.fill(outline(rect({x0 - 3, y0 - 3, x0 + 21, y0 + 13}, 1), 0.9f), silk);
    for (int pin = 0; pin < 5; ++pin) c.fill(rect(cell(x0 + pin * 4.2f, y0 + 3, 2.2f, 4)), copper);
  }
  for (V2 hole : {V2{8, 8}, V2{120, 8}, V2{8, 88}, V2{120, 88}}) {
    c.fill(circle(hole, 4.2f), copper);
    c.fill(circle(hole, 2.4f), hex(0x151515));
  }
  // A plain band of solder mask along the edge of the board.
  c.fill(subtracted(rect({0, 0, 128, 96}), rect({4, 4, 124, 92})), hex(0x1d7040));
  // The strips.
  c.fill(rect({0, 96, 32, 128}), linear({0, 96}, hex(0x2a2a2e), {0, 128}, hex(0x101012)));
  c.fill(circle({8, 104}, 2), hex(0x55555c));
  c.fill(rect({32, 96, 64, 128}), linear({32, 96}, hex(0x24418f), {64, 96}, hex(0x13265a)));
  c.fill(rect({52, 96, 58, 128}), hex(0xd8dbe6));
  c.fill(rect({64, 96, 96, 128}), linear({64, 96}, hex(0xf0d27a), {96, 128}, hex(0xa87d2c)));
  c.fill(rect({96, 96, 128, 128}), linear({96, 96}, hex(0xe4e7ec), {128, 128}, hex(0x9499a2)));
}

// An AA cell's wrapper, wound round it: the silver end at the top rows, a blue body with a
// copper band, the plus and a bolt.
void cell_wrap(Canvas& c) {
  c.fill(rect({0, 0, 128, 128}), linear({0, 0}, hex(0x2f5fd0), {0, 128}, hex(0x17358a)));
  c.fill(rect({0, 0, 128, 10}), linear({0, 0}, hex(0xf0f2f5), {0, 10}, hex(0x9aa0aa)));
  c.fill(rect({0, 10, 128, 13}), hex(0x0d1d4d));
  c.fill(rect({0, 22, 128, 48}), linear({0, 22}, hex(0xe9b04a), {0, 48}, hex(0xb57a22)));
  for (int i = 0; i < 2; ++i) {
    float x = 16.f + i * 64;
    plus_sign(c, {x, 35}, 9, hex(0x10204a));
    c.fill(lightning({x + 18, 58, x + 34, 92}), hex(0xffd84a));
    for (int line = 0; line < 3; ++line)
      c.fill(rect(cell(x + 38, 62.f + line * 9, 18.f - line * 4, 3), 1.5f), hex(0xdfe8ff));
  }
}

// A flat lithium pack: a dark case, a white label with a bolt, lines of small print and marks.
void flat_pack(Canvas& c) {
  c.fill(rect({0, 0, 128, 128}), linear({0, 0}, hex(0x3a3d44), {0, 128}, hex(0x24262b)));
  Box label{14, 14, 114, 114};
  c.fill(rect(label, 6), hex(0xf3f1ea));
  c.fill(rect({14, 14, 114, 40}, 6), hex(0x2c6fd8));
  c.fill(rect({14, 30, 114, 40}), hex(0x2c6fd8));
  c.fill(lightning({56, 17, 72, 38}), hex(0xffd84a));
  for (int line = 0; line < 5; ++line)
    c.fill(rect(cell(22, 50.f + line * 9, line % 2 ? 60.f : 78.f, 3.5f), 1.5f), hex(0x4a4d55));
  c.fill(ring({34, 101}, 7, 2.2f), hex(0x2d8a4a));
  c.fill(rect(cell(52, 95, 14, 12), 2), hex(0x4a4d55));
  c.fill(rect(cell(56, 92, 6, 4)), hex(0x4a4d55));
  plus_sign(c, {96, 100}, 7, hex(0xc23a2e));
}

void grille(Canvas& c) {
  c.fill(rect({0, 0, 64, 64}), linear({0, 0}, hex(0x505258), {0, 64}, hex(0x35373c)));
  for (int row = 0; row < 11; ++row)
    for (int col = 0; col < 10; ++col) {
      V2 p{7.f + col * 5.6f + (row % 2) * 2.8f, 5.f + row * 5.4f};
      if (p.x > 59) continue;
      c.fill(circle(p, 1.8f), hex(0x0c0c0e));
    }
  c.fill(subtracted(rect({0, 0, 64, 64}), rect({3, 3, 61, 61}, 2)), hex(0x505258));
}

// Keys for a face 2.5 times as wide as it is tall: the picture is squeezed across by the mesh.
void keys(Canvas& c) {
  c.fill(rect({0, 0, 128, 128}), hex(0x141518));
  const float rows = 6, cols = 14, top = 6, left = 3, w = 122.f / cols, h = 116.f / rows;
  for (int r = 0; r < rows; ++r) {
    float x = left + (r == 2 ? w * 0.5f : r == 3 ? w * 0.75f : 0);
    int count = r == 5 ? 0 : int(cols) - (r >= 2 ? 1 : 0);
    for (int k = 0; k < count; ++k, x += w) {
      Box key = cell(x + 0.5f, top + r * h + 1.2f, w - 1.6f, h - 3.5f);
      c.fill(rect(key, 1.2f), hex(0x3a3c42));
      c.fill(rect({key.x0, key.y0, key.x1, key.y1 - 2.5f}, 1.2f), hex(0x4b4e55));
      c.fill(rect(cell(x + w * 0.35f, top + r * h + h * 0.35f, w * 0.25f, 1.3f)), hex(0xb8bcc6));
    }
  }
  float y = top + 5 * h + 1.2f;
  for (auto [x0, x1] : {std::pair{3.f, 30.f}, {32.f, 92.f}, {94.f, 124.f}}) {
    c.fill(rect({x0 + 0.5f, y, x1, y + h - 3.5f}, 1.2f), hex(0x3a3c42));
    c.fill(rect({x0 + 0.5f, y, x1, y + h - 6}, 1.2f), hex(0x4b4e55));
  }
}

// A lens seen from the front, inscribed in the picture; the corners are the black of its
// barrel.
void lens(Canvas& c) {
  c.fill(rect({0, 0, 128, 128}), hex(0x111113));
  V2 m{64, 64};
  c.fill(circle(m, 62), hex(0x1c1c20));
  c.fill(ring(m, 56, 3), hex(0x8a8f99));
  c.fill(circle(m, 50), radial({50, 46}, 60, hex(0x3a4f9a), hex(0x0a0c1c)));
  c.fill(ring(m, 36, 1.5f), with_alpha(hex(0x8a6ad8), 0.7f));
  c.fill(circle(m, 22), radial({58, 56}, 26, hex(0x222a55), hex(0x05060c)));
  c.fill(ellipse({46, 42}, 12, 7), with_alpha(hex(0xffffff), 0.65f), 5);
  c.fill(circle({80, 84}, 4), with_alpha(hex(0xc8a0ff), 0.5f), 3);
}

// Dark screen glass: a faint blue depth, a reflection across it, the earpiece and the camera.
void glass(Canvas& c) {
  c.fill(rect({0, 0, 64, 128}), linear({0, 0}, hex(0x18233a), {64, 128}, hex(0x06080e)));
  c.fill(polygon({{0, 70}, {64, 22}, {64, 44}, {0, 92}}), with_alpha(hex(0x9fb6e0), 0.12f), 6);
  c.fill(rect({0, 0, 64, 128}), hex(0x050507), 1);
  c.fill(subtracted(rect({0, 0, 64, 128}), rect({2.5f, 2.5f, 61.5f, 125.5f}, 3)), hex(0x050507));
  c.fill(rect({24, 4.5f, 40, 6.5f}, 1), hex(0x2a2d33));
  c.fill(circle({46, 5.5f}, 1.6f), hex(0x1c2238));
}

// A phone's back: glossy purple above; along the bottom strip the camera island's glass, a lens
// and the flash.
void phone_back(Canvas& c) {
  c.fill(rect({0, 0, 64, 96}), linear({0, 0}, hex(0x8a5cc8), {64, 96}, hex(0x4b2a78)));
  c.fill(polygon({{0, 20}, {64, 0}, {64, 14}, {0, 40}}), with_alpha(hex(0xffffff), 0.12f), 4);
  c.fill(circle({32, 60}, 6), with_alpha(hex(0xe8dcff), 0.55f));
  c.fill(circle({32, 60}, 3.5f), hex(0x6a43a0));
  c.fill(rect({0, 96, 32, 128}), linear({0, 96}, hex(0x2a2235), {32, 128}, hex(0x120e18)));
  c.fill(rect({32, 96, 48, 128}), hex(0x111113));
  c.fill(circle({40, 112}, 7.5f), hex(0x8a8f99));
  c.fill(circle({40, 112}, 6), radial({38, 110}, 7, hex(0x34468a), hex(0x05060c)));
  c.fill(circle({38, 109.5f}, 1.6f), with_alpha(hex(0xffffff), 0.7f));
  c.fill(rect({48, 96, 64, 128}), hex(0x2a2235));
  c.fill(circle({56, 112}, 7), radial({56, 112}, 7, hex(0xfff8d8), hex(0xd8c890)));
}

// A laptop's lid: dark brushed metal, a soft shine and the maker's mark in the middle.
void laptop_lid(Canvas& c) {
  c.set_each([](int x, int y) {
    float streak = tiled_fbm((x + 0.5f) / 128 * 2, (y + 0.5f) / 128 * 64, 2, 64, 3, 47) - 0.5f;
    return shade(hex(0x3b3e46), 1.0f + streak * 0.12f);
  });
  c.fill(polygon({{0, 90}, {90, 0}, {128, 0}, {0, 128}}), with_alpha(hex(0xffffff), 0.05f), 10);
  c.fill(ring({64, 64}, 12, 3), hex(0xc9ced8));
  c.fill(rect(cell(62, 46, 4, 14), 2), hex(0xc9ced8));
  c.fill(rect({0, 0, 6, 6}), hex(0x3b3e46));
}

// ---- the room ----

// The view from the workshop's window: sky, far hills, a street of houses, a tree.
void window_view(Canvas& c) {
  c.fill(rect({0, 0, 128, 128}), linear({0, 0}, hex(0x5d9be0), {0, 80}, hex(0xcfe6f7)));
  for (V2 cloud : {V2{26, 20}, V2{88, 14}, V2{110, 34}}) {
    c.fill(ellipse(cloud, 14, 5), with_alpha(hex(0xffffff), 0.85f), 3);
    c.fill(ellipse(cloud + V2{8, -3}, 8, 5), with_alpha(hex(0xffffff), 0.85f), 3);
  }
  c.fill(
      polygon({{0, 78}, {20, 62}, {44, 70}, {70, 56}, {100, 66}, {128, 58}, {128, 128}, {0, 128}}),
      hex(0x7fa58a), 2);
  c.fill(polygon({{0, 90}, {30, 80}, {64, 86}, {96, 78}, {128, 84}, {128, 128}, {0, 128}}),
         hex(0x5d8f55));
  Rng rng(0x51de);
  for (int i = 0; i < 6; ++i) {
    float x = 4.f + i * 21, w = 16.f + rng.below(4), top = 76.f + rng.below(8);
    Color wall = mix(hex(0xe8d9c0), hex(0xc98d6a), rng.uniform());
    c.fill(rect({x, top, x + w, 112}), wall);
    c.fill(polygon({{x - 2, top}, {x + w / 2, top - 9}, {x + w + 2, top}}), hex(0x9c4a3a));
    for (int wy = 0; wy < 2; ++wy)
      c.fill(rect(cell(x + 4, top + 6 + wy * 12, w - 8, 6)), hex(0x4c6b8a));
  }
  c.fill(rect({0, 110, 128, 128}), hex(0x7c7f86));
  c.fill(rect({0, 118, 128, 120}), hex(0xe8e8e0));
  c.fill(rect({104, 70, 108, 114}), hex(0x5b3d27));
  c.fill(circle({106, 64}, 15), hex(0x3f7a3a));
  c.fill(circle({100, 58}, 8), hex(0x57964c));
}

// The tablet's lit order list: a title bar, rows of clients with their coins.
void tablet_ui(Canvas& c) {
  c.fill(rect({0, 0, 128, 128}), linear({0, 0}, hex(0x1c2a44), {0, 128}, hex(0x0e1526)));
  c.fill(rect({0, 0, 128, 18}), hex(0x2b7fe0));
  c.fill(rect(cell(6, 6, 40, 6), 3), hex(0xffffff));
  Color tints[] = {hex(0xf2a65a), hex(0x7ad0a0), hex(0xe27a8f), hex(0x9fa8ff)};
  for (int row = 0; row < 4; ++row) {
    float y = 24.f + row * 25;
    c.fill(rect(cell(5, y, 118, 21), 4), hex(0x26375a));
    c.fill(circle({16, y + 10.5f}, 7), tints[row]);
    c.fill(rect(cell(28, y + 5, 48, 4), 2), hex(0xe8eefc));
    c.fill(rect(cell(28, y + 12, 34, 3), 1.5f), hex(0x8fa3c8));
    c.fill(circle({104, y + 10.5f}, 4.5f), hex(0xffcc33));
    c.fill(rect(cell(110, y + 8, 9, 5), 2), hex(0xffe08a));
  }
}

// A soda can's print, wound round it; the top rows are its silver lid.
void can_print(Canvas& c) {
  c.fill(rect({0, 0, 64, 64}), hex(0xd42a2a));
  c.fill(polygon({{0, 34},
                  {16, 26},
                  {32, 32},
                  {48, 24},
                  {64, 30},
                  {64, 40},
                  {48, 34},
                  {32, 42},
                  {16, 36},
                  {0, 44}}),
         hex(0xffffff));
  c.fill(rect({0, 0, 64, 6}), linear({0, 0}, hex(0xe2e4e8), {0, 6}, hex(0x9da2aa)));
  c.fill(rect({0, 58, 64, 64}), linear({0, 58}, hex(0x9da2aa), {0, 64}, hex(0xe2e4e8)));
  c.fill(rect({56, 0, 64, 8}), hex(0xc9ccd2));
}

Color carton_at(int x, int y) {
  float ridge = 0.5f + 0.5f * std::sin((x + 0.5f) * 0.8f);
  float mottle = tiled_fbm((x + 0.5f) / 16, (y + 0.5f) / 16, 4, 4, 3, 41) - 0.5f;
  return shade(hex(0xc39a62), 1.0f + mottle * 0.12f + ridge * 0.03f);
}

// Corrugated cardboard with a strip of tape across and a shipping label.
void carton(Canvas& c) {
  c.set_each(carton_at);
  c.fill(rect({26, 0, 38, 64}), with_alpha(hex(0xd8b47a), 0.9f));
  c.fill(rect(cell(42, 44, 16, 12), 1), hex(0xf4f1e8));
  for (int line = 0; line < 3; ++line)
    c.fill(rect(cell(44, 46.f + line * 3.5f, 11, 1.4f)), hex(0x55585f));
  c.fill(polygon({{8, 16}, {12, 10}, {16, 16}}), hex(0x3a2a1a));
  c.fill(rect(cell(11, 16, 2, 6)), hex(0x3a2a1a));
}

// A pizza box's lid: a red and green print round a slice; the corner is plain board.
void pizza(Canvas& c) {
  c.set_each(carton_at);
  c.fill(ring({32, 32}, 22, 3), hex(0xc0392b));
  c.fill(polygon({{32, 16}, {46, 42}, {18, 42}}), hex(0xf2c14e));
  c.fill(polygon({{32, 16}, {46, 42}, {18, 42}}), hex(0xd98a2b), 1);
  c.fill(polygon({{33, 20}, {43, 39}, {21, 39}}), hex(0xf5d36b));
  for (V2 p : {V2{29, 30}, V2{36, 34}, V2{27, 37}}) c.fill(circle(p, 2.4f), hex(0xb8322a));
  c.fill(rect(cell(14, 50, 36, 4), 2), hex(0x2e7d4f));
}

// A blue plastic crate: ribs, a handle hole near the top, a rim.
void crate(Canvas& c) {
  c.fill(rect({0, 0, 64, 64}), linear({0, 0}, hex(0x4f74b8), {0, 64}, hex(0x33548f)));
  for (int i = 0; i < 7; ++i) c.fill(rect(cell(5.f + i * 8.5f, 18, 4, 40), 1.5f), hex(0x2a467a));
  c.fill(rect(cell(20, 6, 24, 7), 3.5f), hex(0x16243f));
  c.fill(rect({0, 0, 64, 3}), hex(0x5f86cc));
}

// A chart of resistor colour bands for the wall: a title bar, a resistor, rows of colours.
void poster(Canvas& c) {
  c.fill(rect({0, 0, 96, 128}), hex(0xf6f3ea));
  c.fill(rect({0, 0, 96, 18}), hex(0x2b5fa8));
  c.fill(rect(cell(10, 6, 50, 6), 3), hex(0xffffff));
  c.fill(rect(cell(14, 28, 68, 14), 7), hex(0xe4c79a));
  c.fill(rect(cell(2, 34, 92, 2)), hex(0x8d9096));
  Color bands[] = {hex(0x8b5a2b), hex(0x111111), hex(0xe03a2a), hex(0xd4af37)};
  for (int i = 0; i < 4; ++i)
    c.fill(rect(cell(24.f + i * 12 + (i == 3 ? 8 : 0), 28, 5, 14)), bands[i]);
  Color rows[] = {hex(0x111111), hex(0x8b5a2b), hex(0xe03a2a), hex(0xf08a24),
                  hex(0xf2d33a), hex(0x3aa04a), hex(0x2f6fd0), hex(0x8a4fc0)};
  for (int i = 0; i < 8; ++i) {
    float y = 52.f + i * 9;
    c.fill(rect(cell(10, y, 16, 7), 1), rows[i]);
    c.fill(rect(cell(32, y + 2, 30.f + (i % 3) * 8, 3), 1.5f), hex(0x55585f));
  }
  c.fill(rect({0, 0, 6, 6}), hex(0xf6f3ea));
}

// A clock's face: the hour marks and its hands.
void clock_face(Canvas& c) {
  c.fill(rect({0, 0, 64, 64}), hex(0x2a2c31));
  V2 m{32, 32};
  c.fill(circle(m, 31), hex(0xfbfaf5));
  for (int h = 0; h < 12; ++h) {
    V2 d = rotated({0, -1}, h * kPi / 6);
    c.fill(capsule(m + d * 24, m + d * (h % 3 ? 27.f : 28.5f), h % 3 ? 0.9f : 1.6f), hex(0x222222));
  }
  c.fill(capsule(m, m + rotated({0, -1}, -0.52f) * 15, 1.8f), hex(0x222222));
  c.fill(capsule(m, m + rotated({0, -1}, 0.95f) * 22, 1.2f), hex(0x222222));
  c.fill(capsule(m, m + rotated({0, -1}, 2.6f) * 24, 0.5f), hex(0xc0392b));
  c.fill(circle(m, 2), hex(0x222222));
}

// The pegboard behind the repair table: rows of holes and the tools hung on it, with their
// shadows. Drawn for a board 2.2 wide and 1 tall.
void pegboard(Canvas& c) {
  c.set_each([](int x, int y) {
    float mottle = tiled_fbm((x + 0.5f) / 16, (y + 0.5f) / 16, 8, 4, 3, 53) - 0.5f;
    return shade(hex(0xc9a277), 1.0f + mottle * 0.08f);
  });
  for (int row = 0; row < 9; ++row)
    for (int col = 0; col < 32; ++col)
      c.fill(circle({2.f + col * 4, 3.5f + row * 7}, 0.7f), hex(0x5a4128));
  auto hang = [&](const Shape& s, Color colour) {
    c.fill(moved(s, {1.2f, 1.6f}), with_alpha(hex(0x000000), 0.3f), 2.5f);
    c.fill(s, colour);
  };
  // a wrench, pliers, two screwdrivers, a coil of wire, a hammer, a saw
  hang(united(capsule({14, 12}, {14, 44}, 2.2f), ring({14, 10}, 4.5f, 2.5f)), hex(0x9aa1ab));
  hang(united(capsule({28, 14}, {24, 44}, 2), capsule({30, 14}, {34, 44}, 2)), hex(0xd8452f));
  hang(capsule({29, 8}, {29, 16}, 2.2f), hex(0x8a9099));
  hang(united(capsule({46, 8}, {46, 24}, 3), capsule({46, 24}, {46, 46}, 0.9f)), hex(0xe07a1e));
  hang(united(capsule({56, 8}, {56, 22}, 3), capsule({56, 22}, {56, 40}, 0.9f)), hex(0x2f6fd0));
  hang(ring({74, 24}, 9, 3), hex(0xc9352a));
  hang(ring({74, 24}, 5.5f, 2), hex(0xa82a20));
  hang(united(capsule({96, 12}, {96, 46}, 1.8f), rect({89, 8, 104, 15}, 1.5f)), hex(0x6d4a2e));
  hang(rect({90, 8, 103, 15}, 1.5f), hex(0x7e8690));
  hang(united(polygon({{110, 20}, {124, 16}, {124, 30}, {110, 34}}), rect({106, 18, 111, 34}, 2)),
       hex(0xb8bec7));
  c.fill(rect({0, 0, 5, 5}), hex(0xc9a277));
}

void add(Catalog& k, const char* name, const char* what, int w, int h,
         std::function<void(Canvas&)> draw) {
  k.pictures.push_back({name, std::string("model surface: ") + what, w, h, std::move(draw)});
}

}  // namespace

void add_surfaces(Catalog& k) {
  add(k, "Tex_Pcb", "circuit board over strips of chip, capacitor, gold and silver", 128, 128, pcb);
  add(k, "Tex_Cell", "AA cell wrapper with its silver end", 128, 128, cell_wrap);
  add(k, "Tex_Pack", "flat lithium battery pack with its label", 128, 128, flat_pack);
  add(k, "Tex_Grille", "perforated speaker grille", 64, 64, grille);
  add(k, "Tex_Keys", "keyboard keys", 128, 128, keys);
  add(k, "Tex_Lens", "camera lens glass in its black barrel", 128, 128, lens);
  add(k, "Tex_Glass", "dark phone screen glass", 64, 128, glass);
  add(k, "Tex_PhoneBack", "phone back with its camera island, lens and flash", 64, 128, phone_back);
  add(k, "Tex_LaptopLid", "dark laptop lid with the maker's mark", 128, 128, laptop_lid);
  add(k, "Tex_Window", "the view from the window: sky, hills, houses", 128, 128, window_view);
  add(k, "Tex_TabletUi", "the tablet's lit list of orders", 128, 128, tablet_ui);
  add(k, "Tex_Can", "soda can print with its silver lid", 64, 64, can_print);
  add(k, "Tex_Carton", "corrugated cardboard with tape and a label", 64, 64, carton);
  add(k, "Tex_Pizza", "pizza box lid print", 64, 64, pizza);
  add(k, "Tex_Crate", "blue plastic crate side", 64, 64, crate);
  add(k, "Tex_Poster", "wall chart of resistor colour bands", 96, 128, poster);
  add(k, "Tex_Clock", "wall clock face", 64, 64, clock_face);
  add(k, "Tex_Pegboard", "pegboard with tools hung on it", 128, 64, pegboard);
}

}  // namespace vx::assetgen
