// Buttons, bars, panels and icons. Glyph icons are white with a dark rim so that they read on any
// button colour and can be tinted; the coin, bulb and tools are drawn in colour.
#include "art.h"
#include "catalog.h"

namespace vx::assetgen {
namespace {

// Centre of a 128x128 picture; drawings that use it assume that size.
constexpr V2 kMid{64, 64};
const Color kInk = hex(0x263043), kGold = hex(0xf2b233), kWhite = hex(0xffffff);

// A straight arrow from `from` to `to` with its head at `to`.
Shape arrow(V2 from, V2 to, float width, float head) {
  V2 d = to - from;
  // `from` and `to` must differ, because the direction is divided by its own length.
  d = d * (1.0f / length(d));
  V2 n{-d.y, d.x};
  // The shaft ends where the head begins. For Icon_ArrowUp, going from y 106 to y 20 with head 40,
  // the base lies at y 60 and the head spans x 32 to 96.
  V2 base = to - d * head;
  return united(capsule(from, base, width * 0.5f),
                polygon({to, base + n * (head * 0.8f), base - n * (head * 0.8f)}));
}

// An arc from angle a0 to a1 (radians, y down) with an arrowhead at a1.
Shape curved_arrow(V2 centre, float r, float a0, float a1, float width, float head) {
  // arc is given a middle angle and half a sweep, so the ends are converted first, and abs lets a1
  // be smaller than a0. Icon_Rotate's -0.3 pi to 1.2 pi becomes 0.45 pi plus or minus 0.75 pi.
  float mid = (a0 + a1) * 0.5f, half = std::abs(a1 - a0) * 0.5f;
  Shape band = arc(centre, r, mid, half, width);
  float dir = a1 > a0 ? 1.0f : -1.0f;
  V2 tip_dir{std::cos(a1), std::sin(a1)};
  // The direction of travel along the circle at a1, reversed when the angles run downwards so that
  // the head still points onwards.
  V2 tangent = V2{-tip_dir.y, tip_dir.x} * dir;
  V2 at = centre + tip_dir * r;
  // The head's base sits at a1 and its point reaches `head` further along the tangent, so leave
  // room beyond a1.
  return united(band, polygon({at + tangent * head, at + tip_dir * (head * 0.85f),
                               at - tip_dir * (head * 0.85f)}));
}

Shape gear(V2 p, float r, int teeth) {
  Shape s = circle(p, r * 0.78f);
  // Each tooth is a bar from the centre out to r, turned about p. The disc hides its inner part,
  // so only the stretch from 0.78 r to r shows.
  for (int i = 0; i < teeth; ++i) {
    float a = i * 2 * kPi / teeth;
    s = united(s, rotated(rect({p.x - r * 0.16f, p.y - r, p.x + r * 0.16f, p.y}, 3), p, a));
  }
  // The hole has to be cut last, since the bars run to the centre and would fill it again.
  return subtracted(s, circle(p, r * 0.34f));
}

Shape house(V2 p, float s) {
  Shape roof =
      polygon({p + V2{0, -s}, p + V2{s * 1.05f, -s * 0.05f}, p + V2{-s * 1.05f, -s * 0.05f}});
  Shape walls = rect({p.x - s * 0.72f, p.y - s * 0.3f, p.x + s * 0.72f, p.y + s * 0.85f}, 4);
  // The doorway runs to 0.9 s while the walls stop at 0.85 s, so the cut goes clean through the
  // bottom edge and leaves no strip under the door.
  return subtracted(united(roof, walls),
                    rect({p.x - s * 0.2f, p.y + s * 0.3f, p.x + s * 0.2f, p.y + s * 0.9f}, 3));
}

Shape hand(V2 p, float s) {
  Shape palm = rect({p.x - s * 0.5f, p.y - s * 0.15f, p.x + s * 0.45f, p.y + s * 0.75f}, s * 0.3f);
  // xs and tops are read in pairs, one pair for each finger. The fingers run down to 0.2 s, well
  // below the palm's top edge at -0.15 s, so they join without a gap.
  const float xs[] = {-0.36f, -0.12f, 0.12f, 0.34f};
  const float tops[] = {-0.7f, -0.92f, -0.86f, -0.62f};
  for (int i = 0; i < 4; ++i)
    palm = united(palm,
                  capsule(p + V2{s * xs[i], s * tops[i]}, p + V2{s * xs[i], s * 0.2f}, s * 0.12f));
  return united(palm,
                capsule(p + V2{-s * 0.45f, s * 0.35f}, p + V2{-s * 0.85f, -s * 0.05f}, s * 0.13f));
}

// Paints from back to front: shadow, then the whole silhouette grown by 5 as a dark rim, then the
// parts. The band comes after stick and bristles because it covers their joint.
void broom(Canvas& c) {
  Shape stick = capsule({96, 14}, {62, 72}, 5);
  Shape bristles = polygon({{50, 64}, {76, 80}, {66, 118}, {18, 92}});
  Shape band = rotated(rect({48, 66, 80, 76}, 3), {64, 71}, 0.55f);
  Shape all = united(united(stick, bristles), band);
  shadow(c, all, {0, 4}, 6, 0.3f);
  c.fill(offset(all, 5), kInk);
  c.fill(stick, linear({96, 14}, hex(0xd9a066), {62, 72}, hex(0xa8703f)));
  c.fill(bristles, linear({0, 64}, hex(0xf7d774), {0, 118}, hex(0xe0a93a)));
  for (int i = 0; i < 5; ++i) {
    // t runs from 1/6 to 5/6, so no strand lies on a side edge of the bristles. Each strand joins
    // matching points on the top and bottom edges, stopping 25% short of the top and 5% short of
    // the bottom.
    float t = (i + 1) / 6.0f;
    V2 top = V2{50, 64} + (V2{76, 80} - V2{50, 64}) * t;
    V2 bottom = V2{18, 92} + (V2{66, 118} - V2{18, 92}) * t;
    c.fill(capsule(top + (bottom - top) * 0.25f, bottom - (bottom - top) * 0.05f, 1.3f),
           hex(0xb9852b));
  }
  c.fill(band, hex(0xd64545));
  // Sparkles: two crossed bars make each plus sign.
  for (V2 p : {V2{100, 92}, V2{112, 76}, V2{92, 108}})
    c.fill(united(rect({p.x - 1.5f, p.y - 6, p.x + 1.5f, p.y + 6}, 1.5f),
                  rect({p.x - 6, p.y - 1.5f, p.x + 6, p.y + 1.5f}, 1.5f)),
           kWhite);
}

void screwdriver(Canvas& c) {
  float turn = -kPi / 4;
  // The parts are laid out lying flat with the tip to the right, then turned together by an eighth
  // of a turn about the centre, so that the tip points up and right. New parts need to go through
  // here too.
  auto place = [&](const Shape& s) { return rotated(s, kMid, turn); };
  Shape handle = place(rect({14, 50, 62, 78}, 12));
  Shape collar = place(rect({58, 56, 68, 72}, 3));
  Shape shaft = place(rect({66, 60, 106, 68}, 2));
  Shape tip = place(polygon({{104, 59}, {118, 62}, {118, 66}, {104, 69}}));
  Shape all = united(united(handle, collar), united(shaft, tip));
  shadow(c, all);
  c.fill(offset(all, 3), hex(0x2b2f38));
  // Gradient points don't go through place: they are picture coordinates, and a change of turn
  // would leave them where they are.
  c.fill(shaft, linear({40, 40}, hex(0xe6ebf0), {90, 90}, hex(0x8c96a2)));
  c.fill(tip, hex(0xaab3bd));
  c.fill(handle, linear({20, 20}, hex(0xffa24a), {60, 90}, hex(0xd8601c)));
  for (int i = 0; i < 3; ++i)
    c.fill(place(rect({22.0f + i * 12, 55, 28.0f + i * 12, 73}, 3)), hex(0x2f3640));
  c.fill(collar, hex(0x3b414b));
  c.fill(place(rect({18, 53, 58, 58}, 2.5f)), Color{1, 1, 1, 0.3f});
}

void soldering_iron(Canvas& c) {
  float turn = -kPi / 4;
  auto place = [&](const Shape& s) { return rotated(s, kMid, turn); };
  // The cable is already in picture coordinates, so it isn't placed. It also stays out of `all`,
  // which is why it gets its own rim and no shadow, and it is painted early so that the handle
  // covers its upper end.
  Shape cable = capsule({10, 124}, {30, 98}, 3.5f);
  Shape handle = place(rect({6, 52, 58, 76}, 11));
  Shape grip = place(rect({40, 50, 66, 78}, 8));
  Shape sleeve = place(rect({64, 57, 100, 71}, 3));
  Shape tip = place(polygon({{98, 60}, {122, 63.5f}, {122, 64.5f}, {98, 68}}));
  Shape all = united(united(handle, grip), united(sleeve, tip));
  shadow(c, all);
  c.fill(offset(cable, 2), hex(0x2b2f38));
  c.fill(cable, hex(0x4a4f5a));
  c.fill(offset(all, 3), hex(0x2b2f38));
  c.fill(sleeve, linear({60, 60}, hex(0xf0f3f6), {80, 80}, hex(0x9aa3ad)));
  c.fill(tip, linear({90, 50}, hex(0xb8c0c8), {122, 6}, hex(0xff7a2a)));
  c.fill(handle, linear({10, 40}, hex(0x4aa3df), {50, 90}, hex(0x1f6fa8)));
  c.fill(grip, hex(0x2f3640));
  for (int i = 0; i < 3; ++i)
    c.fill(place(rect({44.0f + i * 7, 52, 47.0f + i * 7, 76}, 1.5f)), hex(0x454d59));
  c.fill(place(rect({10, 55, 40, 60}, 2.5f)), Color{1, 1, 1, 0.3f});
  // The tip ends at x 122 in the flat layout, 58 right of the centre. Turning that offset the same
  // way puts the glow at about (105, 23); if the tip's length changes, change 58 with it.
  V2 hot = kMid + rotated(V2{58, 0}, turn);
  c.fill(circle(hot, 8), Color{1.0f, 0.55f, 0.15f, 0.45f}, 8);
}

void bulb(Canvas& c) {
  Shape glass = united(circle({64, 50}, 32), polygon({{44, 68}, {84, 68}, {76, 90}, {52, 90}}));
  // The glow goes down first, so that only what extends beyond the glass and its rim stays at full
  // strength.
  c.fill(circle({64, 52}, 50), Color{1.0f, 0.9f, 0.35f, 0.35f}, 30);
  shadow(c, glass);
  c.fill(offset(glass, 4), hex(0x8a5a00));
  c.fill(glass, radial({54, 38}, 60, hex(0xfff6b0), hex(0xf6b92a)));
  c.fill(polygon({{56, 86}, {60, 62}, {64, 72}, {68, 62}, {72, 86}}),
         Color{0.75f, 0.45f, 0.0f, 0.5f});
  c.fill(ellipse({50, 36}, 8, 12), Color{1, 1, 1, 0.6f});
  // The base follows the glass because the glass's rim, grown by 4 from the neck at y 90, would
  // otherwise lie over the top of the base.
  Shape base = rect({50, 90, 78, 112}, 5);
  c.fill(offset(base, 3), hex(0x2b2f38));
  c.fill(base, linear({50, 0}, hex(0x9aa3ad), {78, 0}, hex(0xe6ebf0)));
  for (int i = 0; i < 3; ++i)
    c.fill(capsule({52, 96.0f + i * 6}, {76, 94.0f + i * 6}, 1.2f), hex(0x6b737d));
  c.fill(rect({58, 112, 70, 120}, 4), hex(0x3b414b));
}

void coin(Canvas& c, V2 p, float r) {
  shadow(c, circle(p, r));
  c.fill(circle(p + V2{0, r * 0.08f}, r), hex(0xb07512));
  c.fill(circle(p, r), hex(0xc98a16));
  c.fill(circle(p, r * 0.9f), radial(p - V2{r * 0.3f, r * 0.35f}, r * 1.4f, hex(0xffe27a), kGold));
  c.fill(ring(p, r * 0.72f, r * 0.06f), hex(0xd99a1e));
  c.fill(lightning({p.x - r * 0.36f, p.y - r * 0.5f, p.x + r * 0.36f, p.y + r * 0.5f}),
         hex(0xc98212));
  c.fill(ellipse(p - V2{r * 0.42f, r * 0.46f}, r * 0.16f, r * 0.09f), Color{1, 1, 1, 0.6f});
}

void tool_button(Canvas& c, bool selected) {
  Shape disc = circle(kMid, 54);
  // The glow has radius 62 against 56 for the disc with its rim, so it shows only as a halo, and
  // it must be painted before them.
  if (selected) c.fill(circle(kMid, 62), Color{1.0f, 0.8f, 0.2f, 0.55f}, 10);
  shadow(c, disc, {0, 4}, 6, 0.3f);
  c.fill(offset(disc, 2), selected ? hex(0xc77a00) : hex(0x8a94a3));
  c.fill(disc, selected ? radial({64, 40}, 80, hex(0xffe9a8), hex(0xf5b52e))
                        : radial({64, 40}, 80, hex(0xffffff), hex(0xd5dbe3)));
  c.fill(ring(kMid, 49, 3), selected ? Color{1, 1, 1, 0.7f} : Color{1, 1, 1, 0.8f});
}

void panel(Canvas& c, Box b, float corner) {
  Shape s = rect(b, corner);
  c.fill(offset(s, 1), Color{0, 0, 0, 0.18f}, 3);
  c.fill(s, hex(0xd8dde4));
  // The white body is the same outline shrunk by 4, which leaves the grey beneath it visible as a
  // border.
  c.fill(offset(s, -4), hex(0xffffff), 2);
}

// Builds a letter from strokes of width w inside b. Only the capitals of the cases below have a
// form; any other character, lower case included, comes out as a solid box.
Shape block_letter(char ch, Box b, float w) {
  // Maps 0..1 in both directions to stroke centre lines, set in by half a stroke so that upright
  // strokes stay inside the box. In the logo's first box, x 9 to 36 and y 56 to 118 with w 9,
  // at(0, 0) is (13.5, 60.5) and at(1, 1) is (31.5, 113.5).
  auto at = [&](float u, float v) {
    return V2{b.x0 + w / 2 + (b.x1 - b.x0 - w) * u, b.y0 + w / 2 + (b.y1 - b.y0 - w) * v};
  };
  // A square-ended stroke, lengthened by w / 2 at both ends so that strokes meeting at a corner
  // fill it, as in L. Its two ends must differ.
  auto bar = [&](V2 a, V2 z) {
    V2 d = z - a;
    d = d * (1.0f / length(d));
    V2 n = V2{-d.y, d.x} * (w / 2);
    a = a - d * (w / 2);
    z = z + d * (w / 2);
    return polygon({a + n, z + n, z - n, a - n});
  };
  Shape s;
  switch (ch) {
    case 'V':
      s = united(bar(at(0, 0), at(0.5f, 1)), bar(at(1, 0), at(0.5f, 1)));
      break;
    case 'O':
      s = outline(rect({b.x0 + w / 2, b.y0 + w / 2, b.x1 - w / 2, b.y1 - w / 2}, w), w);
      break;
    case 'L':
      s = united(bar(at(0, 0), at(0, 1)), bar(at(0, 1), at(1, 1)));
      break;
    case 'T':
      s = united(bar(at(0, 0), at(1, 0)), bar(at(0.5f, 0), at(0.5f, 1)));
      break;
    case 'A':
      s = united(united(bar(at(0, 1), at(0.5f, 0)), bar(at(1, 1), at(0.5f, 0))),
                 bar(at(0.22f, 0.66f), at(0.78f, 0.66f)));
      break;
    case 'R': {
      V2 top = at(0, 0), mid = at(1, 0.52f);
      // The bowl is an outlined box over the upper 52% of the letter; its left side runs along the
      // stem.
      s = united(united(bar(at(0, 0), at(0, 1)), outline(rect({top.x, top.y, mid.x, mid.y}, w), w)),
                 bar(at(0.45f, 0.55f), at(1, 1)));
      break;
    }
    case 'Y':
      s = united(united(bar(at(0, 0), at(0.5f, 0.52f)), bar(at(1, 0), at(0.5f, 0.52f))),
                 bar(at(0.5f, 0.52f), at(0.5f, 1)));
      break;
    case 'X':
      s = united(bar(at(0, 0), at(1, 1)), bar(at(1, 0), at(0, 1)));
      break;
    default:
      s = rect(b);
      break;
  }
  // The lengthened ends of slanted strokes stick out of the box. Clipping gives them flat tops and
  // feet and keeps neighbouring letters apart.
  return intersected(s, rect(b));
}

void logo(Canvas& c) {
  Shape bolt = lightning({102, 4, 154, 56});
  c.fill(offset(bolt, 10), Color{1.0f, 0.85f, 0.2f, 0.35f}, 16);
  c.fill(offset(bolt, 4), hex(0x5a3a00));
  c.fill(bolt, linear({0, 2}, hex(0xfff08a), {0, 62}, hex(0xf59a1b)));
  // The same trace is mirrored to the left and right of x 128, ending at x 16 and x 240.
  for (float side : {-1.0f, 1.0f}) {
    V2 near{128 + side * 34, 30}, bend{128 + side * 56, 42}, far{128 + side * 112, 42};
    Shape trace = united(capsule(near, bend, 2.5f), capsule(bend, far, 2.5f));
    c.fill(offset(trace, 2), kInk);
    c.fill(trace, hex(0x8fd0ff));
    c.fill(circle(far, 6), kInk);
    c.fill(circle(far, 3.5f), hex(0xfff08a));
  }
  const char* word = "VOLTARYX";
  Shape letters = rect({0, 0, 0, 0});
  // Eight letters of 27 and seven gaps of 3.9 take 243.3, so the word runs from x 9 to about 252
  // on the 256 wide picture. The loop's count of 8 and these widths depend on the word's length;
  // change them together.
  float x = 9, lw = 27, gap = 3.9f;
  for (int i = 0; i < 8; ++i, x += lw + gap) {
    Shape l = block_letter(word[i], {x, 56, x + lw, 118}, 9);
    // The first letter replaces the starting rectangle instead of joining it, so the zero-sized
    // box at the origin never becomes part of the word.
    letters = i == 0 ? l : united(letters, l);
  }
  shadow(c, letters, {0, 5}, 5, 0.35f);
  c.fill(offset(letters, 4), kInk);
  c.fill(letters, linear({0, 56}, hex(0xffffff), {0, 118}, hex(0x8fd0ff)));
  // A lighter band over the upper part of the letters only, clipped at y 80.
  c.fill(intersected(letters, rect({0, 56, 256, 80})), Color{1, 1, 1, 0.35f});
}

// Three arrows chasing each other round a circle.
Shape recycle(V2 p, float r) {
  // Each arrow sweeps about 76 of its 120 degrees. The head reaches roughly 27 degrees further,
  // which leaves a gap before the next arrow's tail; a longer sweep or head would close it.
  Shape s = curved_arrow(p, r, -kPi * 0.5f + 0.35f, kPi * 0.1f - 0.2f, r * 0.32f, r * 0.5f);
  for (int i = 1; i < 3; ++i) {
    const float a = i * 2 * kPi / 3;
    s = united(
        s, curved_arrow(p, r, -kPi * 0.5f + 0.35f + a, kPi * 0.1f - 0.2f + a, r * 0.32f, r * 0.5f));
  }
  return s;
}

// A cell lying on its side, its bolt cut out.
Shape battery(V2 p, float s) {
  Shape body = rect({p.x - s, p.y - s * 0.55f, p.x + s * 0.8f, p.y + s * 0.55f}, s * 0.18f);
  // The nub starts at 0.78 s, slightly inside the body's end at 0.8 s, so that the two join
  // without a seam.
  Shape nub = rect({p.x + s * 0.78f, p.y - s * 0.25f, p.x + s, p.y + s * 0.25f}, s * 0.06f);
  Shape bolt = polygon({{p.x + s * 0.12f, p.y - s * 0.42f},
                        {p.x - s * 0.38f, p.y + s * 0.08f},
                        {p.x - s * 0.06f, p.y + s * 0.08f},
                        {p.x - s * 0.2f, p.y + s * 0.44f},
                        {p.x + s * 0.3f, p.y - s * 0.06f},
                        {p.x - s * 0.02f, p.y - s * 0.06f}});
  return subtracted(united(body, nub), bolt);
}

// Only stores the painter; main's generate runs it later on a fresh canvas of w by h. The name
// becomes the PNG's file name.
void add(Catalog& k, std::string name, std::string what, int w, int h,
         std::function<void(Canvas&)> draw) {
  k.pictures.push_back({std::move(name), std::move(what), w, h, std::move(draw)});
}

void icon(Catalog& k, std::string name, std::string what, std::function<Shape()> shape) {
  // shape is captured by value because the painter runs long after this call has returned.
  add(k, std::move(name), "icon: " + what, 128, 128, [shape](Canvas& c) { glyph(c, shape()); });
}

}  // namespace

// Registers the interface pictures. main matches files to pictures by index, in the order they are
// added, and reports a picture wider or higher than 256. Any change to a drawing alters its bytes,
// so the content folder must be written again before `--check` passes.
void add_interface(Catalog& k) {
  add(k, "Icon_Screwdriver", "tool icon: an orange screwdriver", 128, 128, screwdriver);
  add(k, "Icon_SolderingIron", "tool icon: a soldering iron with a hot tip", 128, 128,
      soldering_iron);
  add(k, "Tool_Normal", "round tool button background, neutral", 128, 128,
      [](Canvas& c) { tool_button(c, false); });
  add(k, "Tool_Selected", "round tool button background, highlighted", 128, 128,
      [](Canvas& c) { tool_button(c, true); });
  add(k, "Icon_Hint", "icon: a glowing light bulb", 128, 128, bulb);
  add(k, "Icon_Coin", "icon: a gold coin with a bolt", 128, 128,
      [](Canvas& c) { coin(c, kMid, 50); });
  icon(k, "Icon_ArrowUp", "arrow pointing up", [] { return arrow({64, 106}, {64, 20}, 24, 40); });
  icon(k, "Icon_ArrowDown", "arrow pointing down", [] {
    return arrow({64, 22}, {64, 108}, 24, 40);
  });
  icon(k, "Icon_Move", "four-way move arrows", [] {
    return united(united(arrow({64, 64}, {64, 14}, 12, 18), arrow({64, 64}, {64, 114}, 12, 18)),
                  united(arrow({64, 64}, {14, 64}, 12, 18), arrow({64, 64}, {114, 64}, 12, 18)));
  });
  icon(k, "Icon_Rotate", "clockwise turn arrow around a small block", [] {
    Shape block = rotated(rect({54, 56, 74, 76}, 3), {64, 66}, kPi / 4);
    // Angles that increase run clockwise with y down; this is a sweep of 1.5 pi, three quarters of
    // a circle.
    return united(curved_arrow({64, 66}, 38, -kPi * 0.3f, kPi * 1.2f, 13, 19), block);
  });
  icon(k, "Icon_Reset", "curved arrow back (undo)", [] {
    // The half circle spans y 34 to 90, exactly the heights of the two straight pieces, and its
    // width of 16 matches their radius of 8. Move or resize them together.
    Shape hook = united(arc({70, 62}, 28, 0, kPi / 2, 16), capsule({70, 90}, {44, 90}, 8));
    return united(capsule({70, 34}, {42, 34}, 8),
                  united(hook, polygon({{16, 34}, {46, 10}, {46, 58}})));
  });
  icon(k, "Icon_Pause", "pause bars", [] {
    return united(rect({30, 22, 54, 106}, 7), rect({74, 22, 98, 106}, 7));
  });
  icon(k, "Icon_Home", "house", [] { return house({64, 66}, 48); });
  icon(k, "Icon_Restart", "round arrow, start again", [] {
    // Here the angles decrease, so this arrow runs anticlockwise, opposite to Icon_Rotate.
    return curved_arrow({64, 66}, 36, kPi * 1.3f, -kPi * 0.2f, 15, 20);
  });
  icon(k, "Icon_Play", "play triangle", [] {
    return offset(polygon({{38, 20}, {106, 64}, {38, 108}}), -2);
  });
  icon(k, "Icon_Settings", "gear wheel", [] { return gear(kMid, 52, 8); });
  icon(k, "Icon_Close", "cross", [] {
    return united(capsule({30, 30}, {98, 98}, 12), capsule({98, 30}, {30, 98}, 12));
  });
  icon(k, "Icon_Hand", "open hand", [] { return hand({66, 66}, 54); });
  add(k, "Icon_Broom", "icon: a broom sweeping, for cleaning", 128, 128, broom);
  icon(k, "Icon_Recycle", "three arrows chasing round, for recycling",
       [] { return recycle(kMid, 40); });
  icon(k, "Icon_Battery", "a battery cell with a bolt", [] { return battery(kMid, 52); });
  icon(k, "Icon_Check", "tick", [] {
    return united(capsule({22, 66}, {50, 94}, 11), capsule({50, 94}, {106, 32}, 11));
  });
  add(k, "Crosshair", "aiming mark: a small ring with a dot", 64, 64, [](Canvas& c) {
    // Dark, larger copies go under the white ring and dot, so that the mark can be seen on bright
    // scenes as well.
    c.fill(ring({32, 32}, 14, 7), Color{0, 0, 0, 0.45f}, 1.5f);
    c.fill(circle({32, 32}, 5), Color{0, 0, 0, 0.45f}, 1.5f);
    c.fill(ring({32, 32}, 14, 3.5f), kWhite);
    c.fill(circle({32, 32}, 3), kWhite);
  });
  add(k, "Panel", "white rounded panel with a soft border, to be tinted", 128, 128, [](Canvas& c) {
    panel(c, {4, 4, 124, 124}, 22);
  });
  add(k, "Button", "white rounded button with a darker lower edge, to be tinted", 128, 64,
      [](Canvas& c) {
        Shape s = rect({4, 4, 124, 58}, 18);
        // The darker copy, 3 lower, shows only below the face and ends at y 61, still inside the
        // height of 64.
        c.fill(moved(s, {0, 3}), hex(0xaab3c0));
        c.fill(s, linear({0, 4}, hex(0xffffff), {0, 58}, hex(0xe4e9ef)));
        c.fill(intersected(offset(s, -3), rect({0, 0, 128, 24})), Color{1, 1, 1, 0.7f});
      });
  add(k, "Bar_Back", "progress bar track", 256, 32, [](Canvas& c) {
    Shape s = rect({2, 2, 254, 30}, 14);
    c.fill(s, hex(0x1f2633));
    c.fill(intersected(s, rect({0, 0, 256, 10})), Color{0, 0, 0, 0.35f}, 4);
    c.fill(outline(s, 2), hex(0x3b4658));
  });
  add(k, "Bar_Fill", "progress bar fill, white to be tinted", 256, 32, [](Canvas& c) {
    // Set in by 4 where Bar_Back is set in by 2, so a fill drawn over a track of equal size leaves
    // a rim of the track visible.
    Shape s = rect({4, 4, 252, 28}, 12);
    c.fill(s, linear({0, 4}, hex(0xffffff), {0, 28}, hex(0xd0d7e0)));
    c.fill(rect({12, 7, 244, 13}, 3), Color{1, 1, 1, 0.8f});
  });
  add(k, "Tablet_Screen", "the workshop tablet: dark frame around a blue screen", 256, 160,
      [](Canvas& c) {
        Shape frame = rect({2, 2, 254, 158}, 18);
        c.fill(frame, linear({0, 2}, hex(0x3a4150), {0, 158}, hex(0x1c2029)));
        Shape glass = rect({16, 14, 240, 146}, 8);
        c.fill(glass, linear({16, 14}, hex(0x1e3a5f), {240, 146}, hex(0x0f1d33)));
        // A faint reflection, clipped to the glass because the triangle's corner would stick out
        // of the rounded one.
        c.fill(intersected(glass, polygon({{16, 14}, {120, 14}, {16, 110}})),
               Color{1, 1, 1, 0.06f});
        c.fill(circle({248, 80}, 3), hex(0x11141a));
      });
  add(k, "Joystick_Base", "on-screen joystick ring", 128, 128, [](Canvas& c) {
    c.fill(circle(kMid, 60), Color{0.1f, 0.12f, 0.16f, 0.35f});
    c.fill(ring(kMid, 58, 4), Color{1, 1, 1, 0.6f});
    for (int i = 0; i < 4; ++i) {
      // Quarter turns starting from up: up, right, down, left. Each triangle has its point 50 from
      // the centre and its base 9 further in.
      V2 d = rotated(V2{0, -1}, i * kPi / 2);
      V2 n{-d.y, d.x};
      V2 tip = kMid + d * 50;
      c.fill(polygon({tip, tip - d * 9 + n * 8, tip - d * 9 - n * 8}), Color{1, 1, 1, 0.6f});
    }
  });
  add(k, "Joystick_Knob", "on-screen joystick knob", 128, 128, [](Canvas& c) {
    shadow(c, circle(kMid, 40), {0, 4}, 8, 0.35f);
    c.fill(circle(kMid, 42), Color{0.15f, 0.18f, 0.24f, 0.6f});
    c.fill(circle(kMid, 38), radial({54, 50}, 60, hex(0xffffff), hex(0xc8d0da)));
    c.fill(ring(kMid, 24, 3), Color{0, 0, 0, 0.08f});
  });
  add(k, "Logo", "the word VOLTARYX in block letters under a lightning bolt", 256, 128, logo);
  add(k, "White", "plain white, for tinted rectangles", 4, 4, [](Canvas& c) {
    // The rectangle overshoots the 4x4 picture by 1 on each side, so that no edge of the shape
    // falls on the border pixels.
    c.fill(rect({-1, -1, 5, 5}), kWhite);
  });
}

}  // namespace vx::assetgen
