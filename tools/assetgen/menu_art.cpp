// The main menu's pictures: the backdrop, the icons of its controls, the slider knob and the
// picture the menu's share control sends.
#include "art.h"
#include "catalog.h"

namespace vx::assetgen {
namespace {

// Centre of the 128x128 icons.
constexpr V2 kMid{64, 64};

Shape star_shape(V2 centre, float outer, float inner) {
  std::vector<V2> pts;
  // Ten corners, 36 degrees apart, alternate between the outer and inner radius. The first is an
  // outer one straight above the centre, so the star stands upright.
  for (int i = 0; i < 10; ++i)
    pts.push_back(centre + rotated(V2{0, -(i % 2 == 0 ? outer : inner)}, i * kPi / 5));
  return polygon(pts);
}

Shape thumbs_up() {
  // The cuff ends at x 40 and the hand starts at x 44; the gap is what separates them in a
  // single-colour glyph.
  Shape cuff = rect({18, 58, 40, 110}, 4);
  Shape hand =
      united(rect({44, 56, 100, 110}, 12), polygon({{44, 60}, {62, 18}, {76, 24}, {70, 60}}));
  return united(cuff, hand);
}

Shape grid() {
  Shape s = rect({20, 20, 58, 58}, 9);
  s = united(s, rect({70, 20, 108, 58}, 9));
  s = united(s, rect({20, 70, 58, 108}, 9));
  return united(s, rect({70, 70, 108, 108}, 9));
}

Shape privacy_shield() {
  Shape s = polygon({{64, 14}, {106, 28}, {102, 72}, {64, 114}, {26, 72}, {22, 28}});
  // The keyhole is cut out as one shape, a disc with a flared slot that starts inside it.
  return subtracted(
      s, united(circle({64, 56}, 10), polygon({{58, 60}, {70, 60}, {74, 86}, {54, 86}})));
}

Shape document() {
  // The page's corner is already cut off from (84, 14) to (102, 32). Removing the triangle below
  // that cut as well sets the fold apart from the page.
  Shape page = subtracted(polygon({{28, 14}, {84, 14}, {102, 32}, {102, 114}, {28, 114}}),
                          polygon({{84, 14}, {84, 32}, {102, 32}}));
  // Text lines are slots 6 high at y 48, 62, 76 and 90, so the last ends at 96, clear of the
  // page's foot at 114.
  for (int i = 0; i < 4; ++i)
    page = subtracted(page, rect({42, 48.0f + i * 14, 88, 54.0f + i * 14}, 2));
  return page;
}

Shape share_nodes() {
  const V2 a{36, 64}, b{92, 32}, c{92, 96};
  Shape links = united(capsule(a, b, 5), capsule(a, c, 5));
  return united(links, united(circle(a, 15), united(circle(b, 15), circle(c, 15))));
}

Shape music_note() {
  Shape head = rotated(ellipse({50, 94}, 18, 13), {50, 94}, -0.35f);
  Shape stem = rect({62, 20, 71, 94});
  Shape flag = polygon({{71, 20}, {102, 40}, {102, 58}, {71, 40}});
  return united(united(head, stem), flag);
}

Shape speaker() {
  Shape box = united(rect({18, 48, 42, 80}, 3), polygon({{40, 48}, {66, 24}, {66, 104}, {40, 80}}));
  // Both waves are centred on angle 0, so they open to the right from the cone's edge.
  return united(box, united(arc({66, 64}, 22, 0, 0.8f, 8), arc({66, 64}, 40, 0, 0.75f, 8)));
}

void backdrop(Canvas& c) {
  c.fill(rect({-1, -1, 257, 145}), linear({0, 0}, hex(0x1b2a4a), {0, 144}, hex(0x0b1122)));
  c.fill(circle({128, 40}, 110), Color{0.35f, 0.55f, 0.95f, 0.12f}, 60);
  // The fixed seed makes each run draw the same traces, which main's byte comparison relies on.
  // Adding, removing or reordering calls to rng changes all the traces that follow.
  Rng rng(0x6d656e75);
  const Color trace{0.45f, 0.7f, 1.0f, 0.16f};
  for (int i = 0; i < 22; ++i) {
    // Braces evaluate from left to right, so x is taken from rng before y with any compiler.
    V2 p{rng.range(0, 256), rng.range(60, 144)};
    for (int step = 0; step < 3; ++step) {
      const float len = rng.range(8, 30);
      const int dir = rng.below(3);
      // Steps go right, left or up, never down, and each starts where the last one ended.
      V2 q = p + (dir == 0 ? V2{len, 0} : dir == 1 ? V2{-len, 0} : V2{0, -len});
      c.fill(capsule(p, q, 0.8f), trace);
      p = q;
    }
    c.fill(circle(p, 2), Color{0.6f, 0.85f, 1.0f, 0.3f});
  }
  // Painted after the traces, since some start below y 120 and the bench has to hide them.
  c.fill(rect({-1, 120, 257, 145}), linear({0, 120}, hex(0x2b1d12), {0, 144}, hex(0x160e08)));
  // A lighter strip across the seam at y 120 forms the bench's front edge.
  c.fill(rect({-1, 118, 257, 122}), hex(0x4a3320));
}

void slider_knob(Canvas& c) {
  const V2 m{32, 32};
  shadow(c, circle(m, 22), {0, 3}, 6, 0.35f);
  c.fill(circle(m, 24), hex(0x2b2f38));
  c.fill(circle(m, 21), radial({26, 24}, 34, hex(0xffffff), hex(0xf2b233)));
  c.fill(ring(m, 10, 2.5f), Color{0, 0, 0, 0.15f});
}

// What the menu's share control sends: a bright card of the workshop's work, a repaired phone
// under the bolt, with stars of a happy client.
void share_card(Canvas& c) {
  const Shape card = rect({6, 6, 250, 250}, 30);
  c.fill(card, linear({0, 6}, hex(0x3b6fd8), {0, 250}, hex(0x142b66)));
  // The sheen is clipped to the card, because the circle reaches past its right and top edges.
  c.fill(intersected(card, circle({200, 40}, 120)), Color{1, 1, 1, 0.08f});
  const Shape bolt = lightning({100, 18, 156, 96});
  c.fill(offset(bolt, 8), Color{1.0f, 0.85f, 0.2f, 0.35f}, 14);
  c.fill(offset(bolt, 3), hex(0x5a3a00));
  c.fill(bolt, linear({0, 18}, hex(0xfff08a), {0, 96}, hex(0xf59a1b)));
  const Shape phone = rect({92, 104, 164, 226}, 12);
  shadow(c, phone, {0, 6}, 10, 0.4f);
  c.fill(offset(phone, 3), hex(0x11141a));
  c.fill(phone, hex(0x2b2f38));
  const Shape screen = rect({100, 116, 156, 210}, 5);
  c.fill(screen, linear({0, 116}, hex(0x4fc3f7), {0, 210}, hex(0x1976d2)));
  c.fill(united(capsule({114, 166}, {124, 178}, 5), capsule({124, 178}, {144, 148}, 5)),
         hex(0xffffff));
  // Two stars on either side of the phone. With a radius of 16 and a rim of 2 they reach x 66 and
  // x 178 at the nearest, clear of the phone's 92 to 164.
  for (V2 p : {V2{48, 150}, V2{208, 150}, V2{60, 204}, V2{196, 204}}) {
    const Shape s = star_shape(p, 16, 7);
    c.fill(offset(s, 2), hex(0x5a3a00));
    c.fill(s, hex(0xffd54f));
  }
  // The border comes last so that it lies over the card's gradient and sheen.
  c.fill(outline(card, 3), Color{1, 1, 1, 0.3f});
}

// Takes a plain function pointer, so a lambda passed here may not capture anything.
void add(Catalog& k, const char* name, const char* what, int w, int h, void (*draw)(Canvas&)) {
  k.pictures.push_back({name, what, w, h, draw});
}

void icon(Catalog& k, const char* name, const char* what, Shape (*shape)()) {
  // The shape function is called inside the painter, so the icon's geometry is built when the
  // picture is drawn, not when it is registered.
  k.pictures.push_back(
      {name, std::string("icon: ") + what, 128, 128, [shape](Canvas& c) { glyph(c, shape()); }});
}

}  // namespace

// Adds the menu's pictures to the shared catalog. Names must differ from those of other pictures
// in the same folder, since main builds the file path from folder and name and a second one would
// overwrite the first.
void add_menu_art(Catalog& k) {
  add(k, "Menu_Backdrop",
      "main menu backdrop: night-blue workshop wall with faint circuit traces "
      "over a wooden bench edge",
      256, 144, backdrop);
  icon(k, "Icon_Star", "star, for rating the game", [] { return star_shape(kMid, 50, 22); });
  icon(k, "Icon_Like", "thumbs up", thumbs_up);
  icon(k, "Icon_Grid", "four tiles, for more games", grid);
  icon(k, "Icon_Privacy", "shield with a keyhole", privacy_shield);
  icon(k, "Icon_Terms", "page of text with a folded corner", document);
  icon(k, "Icon_Share", "three linked dots, for sharing", share_nodes);
  icon(k, "Icon_Music", "music note", music_note);
  icon(k, "Icon_Speaker", "loudspeaker with sound waves", speaker);
  add(k, "Slider_Knob", "round golden slider knob", 64, 64, slider_knob);
  add(k, "Share_Picture", "shared picture: a repaired phone under a lightning bolt, with stars",
      256, 256, share_card);
}

}  // namespace vx::assetgen
