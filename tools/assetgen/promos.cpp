// The cross-promotion tiles of the maker's other apps (made up for the game): one picture each,
// a rounded tile in the app's own colours with its emblem, so that no two tiles look alike.
#include "art.h"
#include "catalog.h"

namespace vx::assetgen {
namespace {

constexpr V2 kMid{64, 64};
const Color kInk = hex(0x1d2433), kWhite = hex(0xffffff);

// The emblem is a plain function pointer, so its shape is built when the tile is drawn and not
// when the table is initialised.
struct Promo {
  const char* what;
  unsigned top, bottom, accent;
  Shape (*emblem)();
};

Shape bolt() { return lightning({42, 20, 86, 108}); }
Shape wire() {
  Shape s = capsule({22, 64}, {38, 40}, 6);
  const V2 pts[] = {{38, 40}, {54, 88}, {70, 40}, {86, 88}, {102, 64}};
  // Five points make four segments; the first stroke above links them to the left terminal, and
  // the last point lies inside the right one.
  for (int i = 0; i + 1 < 5; ++i) s = united(s, capsule(pts[i], pts[i + 1], 6));
  return united(s, united(circle({22, 64}, 10), circle({106, 64}, 10)));
}
Shape screw_head() {
  Shape head = circle({64, 44}, 26);
  Shape thread = rect({56, 60, 72, 110}, 3);
  // Ridges are 28 wide on a 16 wide shaft, so they stick out on both sides. Each turns about its
  // own centre, at y 68, 79, 90 and 101, which keeps them evenly spaced.
  for (int i = 0; i < 4; ++i)
    thread = united(thread, rotated(rect({50, 66.0f + i * 11, 78, 70.0f + i * 11}, 2),
                                    {64, 68.0f + i * 11}, -0.25f));
  // The slot is cut after the union, so no part added earlier can fill it again.
  return subtracted(united(head, thread), rect({46, 40, 82, 48}, 2));
}
Shape gear_wheel() {
  Shape s = circle(kMid, 34);
  // One upright tooth is turned in steps of 36 degrees. It reaches from radius 46 down to 24, well
  // inside the wheel's 34, so no gap opens at its root.
  for (int i = 0; i < 10; ++i)
    s = united(s, rotated(rect({58, 18, 70, 40}, 3), kMid, i * 2 * kPi / 10));
  return subtracted(s, circle(kMid, 14));
}
Shape chevrons() {
  // A placeholder, replaced on the first pass. Uniting with it would leave a point at the origin,
  // which the 4 pixel ink border would turn into a dot, and would stretch the bounds used for the
  // gradient.
  Shape s = rect({0, 0, 0, 0});
  for (int i = 0; i < 3; ++i) {
    float x = 26.0f + i * 26;
    Shape c = polygon({{x, 30}, {x + 16, 30}, {x + 40, 64}, {x + 16, 98}, {x, 98}, {x + 24, 64}});
    s = i == 0 ? c : united(s, c);
  }
  return s;
}
Shape battery() {
  Shape body = subtracted(rect({26, 40, 96, 88}, 8), rect({34, 48, 88, 80}, 4));
  // Both bars keep 4 pixels from the casing's inner wall, and the free space on the right makes
  // the battery look partly charged.
  Shape charge = united(rect({38, 52, 52, 76}, 2), rect({56, 52, 70, 76}, 2));
  return united(united(body, rect({96, 54, 106, 74}, 3)), charge);
}
Shape magnet() {
  Shape u = subtracted(circle({64, 58}, 38), circle({64, 58}, 18));
  // Removes the ring's lower half. The legs are as wide as the ring, 20 pixels, and start 2 pixels
  // above the cut so that no seam shows.
  u = subtracted(u, rect({20, 58, 108, 110}));
  return united(u, united(rect({26, 56, 46, 100}, 2), rect({82, 56, 102, 100}, 2)));
}
Shape robot() {
  Shape head =
      subtracted(rect({28, 36, 100, 96}, 14), united(circle({48, 62}, 9), circle({80, 62}, 9)));
  head = subtracted(head, rect({46, 80, 82, 86}, 2));
  return united(united(head, capsule({64, 36}, {64, 20}, 3)), circle({64, 18}, 7));
}
Shape rocket() {
  Shape hull = united(ellipse({64, 56}, 18, 40), polygon({{48, 76}, {30, 104}, {52, 92}}));
  hull = united(hull, polygon({{80, 76}, {98, 104}, {76, 92}}));
  return subtracted(hull, circle({64, 50}, 8));
}
Shape planet() {
  Shape ring_band = rotated(subtracted(ellipse(kMid, 52, 16), ellipse(kMid, 42, 10)), kMid, -0.35f);
  // The hole cut from the band is slightly larger than the planet, 30 against 28, so the ring
  // shows just at the two sides and seems to pass behind.
  return united(circle(kMid, 28), subtracted(ring_band, circle({64, 60}, 30)));
}
Shape potted_plant() {
  Shape pot = polygon({{40, 80}, {88, 80}, {80, 112}, {48, 112}});
  Shape leaves = united(rotated(ellipse({48, 50}, 18, 9), {48, 50}, 0.6f),
                        rotated(ellipse({80, 46}, 18, 9), {80, 46}, -0.6f));
  return united(united(pot, capsule({64, 80}, {64, 30}, 4)), leaves);
}
Shape fish() {
  Shape f = united(ellipse({58, 64}, 34, 22), polygon({{86, 64}, {112, 40}, {112, 88}}));
  return subtracted(f, circle({40, 58}, 5));
}
Shape star() {
  std::vector<V2> pts;
  for (int i = 0; i < 10; ++i) {
    // Radii alternate between 46 for tips and 20 for notches in steps of 36 degrees, starting with
    // a tip at (64, 18).
    float r = i % 2 == 0 ? 46.0f : 20.0f;
    pts.push_back(kMid + rotated(V2{0, -r}, i * kPi / 5));
  }
  return polygon(pts);
}
Shape heart() {
  return united(united(circle({46, 50}, 22), circle({82, 50}, 22)),
                polygon({{26, 60}, {102, 60}, {64, 106}}));
}
Shape house() {
  Shape roof = polygon({{64, 18}, {112, 60}, {16, 60}});
  Shape walls = rect({30, 56, 98, 108}, 3);
  // The door runs 2 pixels past the bottom of the walls, so no thin strip is left under it.
  return subtracted(united(roof, walls), rect({56, 78, 72, 110}, 2));
}
Shape crown() {
  return polygon({{22, 96}, {22, 40}, {44, 66}, {64, 28}, {84, 66}, {106, 40}, {106, 96}});
}
Shape diamond() {
  return subtracted(polygon({{40, 32}, {88, 32}, {110, 54}, {64, 110}, {18, 54}}),
                    polygon({{44, 56}, {84, 56}, {64, 86}}));
}
Shape key() {
  Shape bow = subtracted(circle({40, 64}, 24), circle({40, 64}, 10));
  // Starts at x 58, between the bow's hole, which ends at 50, and its outer edge at 64, so the
  // shaft joins without blocking the hole.
  Shape shaft = rect({58, 58, 112, 70}, 3);
  return united(united(bow, shaft), united(rect({88, 70, 96, 86}, 2), rect({102, 70, 110, 82}, 2)));
}
Shape idea_bulb() {
  Shape glass = united(circle({64, 50}, 30), polygon({{46, 66}, {82, 66}, {76, 88}, {52, 88}}));
  return united(glass, rect({52, 92, 76, 110}, 5));
}
Shape note() {
  Shape heads = united(ellipse({40, 94}, 15, 11), ellipse({88, 84}, 15, 11));
  Shape stems = united(rect({49, 28, 56, 94}), rect({97, 18, 104, 84}));
  return united(united(heads, stems), polygon({{49, 28}, {104, 18}, {104, 34}, {49, 44}}));
}
Shape rook() {
  Shape body = united(rect({40, 44, 88, 100}, 2), rect({30, 96, 98, 110}, 3));
  // The battlements stand at x 36, 58 and 80, each 12 wide with gaps of 10, and reach down into
  // the band added last.
  for (int i = 0; i < 3; ++i)
    body = united(body, rect({36.0f + i * 22, 22, 48.0f + i * 22, 46}, 2));
  return united(body, rect({36, 34, 92, 48}, 2));
}
Shape cloud() {
  // The two outer circles and the bar all end at y 92, which gives the cloud a flat base.
  return united(united(circle({46, 70}, 22), circle({70, 56}, 28)),
                united(circle({92, 74}, 18), rect({28, 70, 108, 92}, 11)));
}
Shape moon() { return subtracted(circle(kMid, 42), circle({84, 50}, 36)); }
Shape drop() { return united(circle({64, 78}, 30), polygon({{64, 14}, {92, 70}, {36, 70}})); }
Shape leaf() {
  Shape blade = rotated(ellipse(kMid, 24, 46), kMid, 0.7f);
  // The vein turns about the same pivot by the same angle as the blade, so it stays on the leaf's
  // long axis; change both angles together.
  return united(subtracted(blade, rotated(rect({62, 30, 66, 100}), kMid, 0.7f)),
                capsule({84, 90}, {100, 108}, 4));
}
Shape snowflake() {
  Shape s = circle(kMid, 8);
  for (int i = 0; i < 6; ++i) {
    const float a = i * kPi / 3;
    // Tip, branching point and twigs are laid out for the upright arm and then turned by the same
    // angle. At a = 0 the left twig runs from (64, 34) to (52, 24), pointing outwards.
    V2 tip = kMid + rotated(V2{0, -46}, a), mid = kMid + rotated(V2{0, -30}, a);
    s = united(s, capsule(kMid, tip, 5));
    s = united(s, capsule(mid, mid + rotated(V2{-12, -10}, a), 4));
    s = united(s, capsule(mid, mid + rotated(V2{12, -10}, a), 4));
  }
  return s;
}
Shape clock() {
  Shape face = subtracted(circle(kMid, 44), circle(kMid, 34));
  return united(united(face, capsule(kMid, {64, 38}, 5)), capsule(kMid, {84, 74}, 5));
}
Shape shield() {
  // The tick is cut out of the shield as two strokes that share the point (58, 78).
  return subtracted(polygon({{64, 16}, {104, 30}, {100, 72}, {64, 112}, {28, 72}, {24, 30}}),
                    united(capsule({44, 62}, {58, 78}, 6), capsule({58, 78}, {84, 46}, 6)));
}

// Order matters: a row's index becomes part of its picture's name, so inserting one in the middle
// renames those after it. The drawing callbacks also refer to these rows directly, which works
// because the table lives as long as the program.
const Promo kPromos[] = {
    {"Fuse Frenzy: a lightning bolt on orange", 0xffb74d, 0xe64a19, 0xfff59d, bolt},
    {"Wire Weaver: a zigzag wire on teal", 0x4dd0e1, 0x00796b, 0xe0f7fa, wire},
    {"Bolt Burrow: a screw on slate", 0x90a4ae, 0x37474f, 0xffcc80, screw_head},
    {"Gear Garden: a gear wheel on green", 0xaed581, 0x33691e, 0xf1f8e9, gear_wheel},
    {"Circuit Sprint: three chevrons on red", 0xff8a80, 0xc62828, 0xffebee, chevrons},
    {"Battery Buddy: a charging battery on lime", 0xdce775, 0x827717, 0x33691e, battery},
    {"Magnet Mayhem: a horseshoe magnet on crimson", 0xf48fb1, 0xad1457, 0xeceff1, magnet},
    {"Robo Rally: a robot head on steel blue", 0x90caf9, 0x1565c0, 0xe3f2fd, robot},
    {"Rocket Relay: a rocket on night blue", 0x7986cb, 0x1a237e, 0xff8a65, rocket},
    {"Planet Patch: a ringed planet on violet", 0xce93d8, 0x4a148c, 0xfff176, planet},
    {"Pixel Potter: a potted plant on sand", 0xffe0b2, 0xbf8040, 0x558b2f, potted_plant},
    {"Fish & Chips: a fish on ocean blue", 0x81d4fa, 0x01579b, 0xffab40, fish},
    {"Star Solder: a star on deep purple", 0xb39ddb, 0x311b92, 0xffd54f, star},
    {"Heart Hacker: a heart on pink", 0xf8bbd0, 0xd81b60, 0xffffff, heart},
    {"Tiny Town Tinker: a house on brick", 0xffab91, 0x8d3a1f, 0xfff3e0, house},
    {"Crown Circuit: a crown on royal blue", 0x64b5f6, 0x0d47a1, 0xffd740, crown},
    {"Diamond Drill: a cut gem on aqua", 0xa7ffeb, 0x00897b, 0xe0f2f1, diamond},
    {"Key Keeper: a key on bronze", 0xffcc80, 0x8d6e63, 0xfffde7, key},
    {"Bright Idea: a light bulb on amber", 0xffe082, 0xff8f00, 0xfffde7, idea_bulb},
    {"Beat Bench: two music notes on magenta", 0xea80fc, 0x6a1b9a, 0xffffff, note},
    {"Chess Chip: a castle tower on charcoal", 0xbdbdbd, 0x212121, 0xffe57f, rook},
    {"Cloud Courier: a cloud on sky blue", 0xb3e5fc, 0x0288d1, 0xffffff, cloud},
    {"Moon Mechanic: a crescent moon on midnight", 0x5c6bc0, 0x0b1038, 0xfff9c4, moon},
    {"Drop Dash: a water drop on cyan", 0x80deea, 0x006064, 0xe1f5fe, drop},
    {"Leaf Lab: a leaf on forest green", 0xa5d6a7, 0x1b5e20, 0xf1f8e9, leaf},
    {"Snow Signal: a snowflake on ice blue", 0xe1f5fe, 0x4f83cc, 0xffffff, snowflake},
    {"Clock Clinic: a clock face on olive", 0xc5e1a5, 0x556b2f, 0xfffff0, clock},
    {"Shield Shop: a shield on gunmetal", 0x80cbc4, 0x263238, 0xffd180, shield},
};

// Layers run from the tile's shadow up to its edge line, all in a 128 by 128 space.
void promo(Canvas& c, const Promo& p) {
  const Shape tile = rect({8, 8, 120, 120}, 24);
  shadow(c, tile);
  c.fill(tile, linear({0, 8}, hex(p.top), {0, 120}, hex(p.bottom)));
  c.fill(intersected(tile, circle({100, 24}, 48)), Color{1, 1, 1, 0.08f});
  const Shape emblem = p.emblem();
  shadow(c, emblem, {0, 4}, 6, 0.35f);
  // The grown copy lies under the emblem as a border 4 pixels wide. It also grows into holes: the
  // robot's mouth, 6 pixels high, fills with ink, while its eyes of radius 9 get a dark rim around
  // a patch of tile.
  c.fill(offset(emblem, 4), kInk);
  // The gradient spans the emblem's own bounds, so low and tall emblems both use it in full; loose
  // bounds would flatten it.
  c.fill(emblem, linear({0, emblem.bounds.y0}, hex(p.accent), {0, emblem.bounds.y1},
                        mix(hex(p.accent), kWhite, 0.5f)));
  // Painted after the emblem so that the gloss lies over both, and clipped to keep the tile's
  // rounded corners.
  c.fill(intersected(tile, rect({0, 0, 128, 48})), Color{1, 1, 1, 0.1f});
  c.fill(outline(tile, 2), Color{1, 1, 1, 0.25f});
}

}  // namespace

void add_promos(Catalog& k) {
  int i = 0;
  for (const Promo& p : kPromos) {
    // Names run from 0Ad to 27Ad.
    k.pictures.push_back({std::to_string(i) + "Ad", std::string("promotion tile: ") + p.what, 128,
                          128, [&p](Canvas& c) { promo(c, p); }, "resources/Promos"});
    ++i;
  }
}

}  // namespace vx::assetgen
