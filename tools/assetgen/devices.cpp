// The six devices on the bench and the parts they come apart into. A device picture is drawn
// from the same pieces as its parts, so the two always match.
#include "art.h"
#include "catalog.h"

namespace vx::assetgen {
namespace {

// Fills a catalog with named 128 by 128 pictures, each stored as a callback that paints when it is
// handed a canvas; kMid is the middle of that square. Both entry points register through add, and
// circuit boards go through board first. The drawing helpers paint in sequence and later fills
// cover earlier ones, so the usual order is shadow, body, details, then gloss. Positions are in
// pixels with y growing downwards. Helpers take a centre and size or a box, which lets one helper
// serve a large part picture and a small detail on a device. They share no state beyond the
// constant palette.
constexpr V2 kMid{64, 64};

// Part and device drawings read the same constants, so a change recolours both. Some cross over
// between devices: kRadioRed is also the camera's shutter button.
const Color kRadioRed = hex(0xc8553d), kCream = hex(0xf1e3c8), kPhoneBlue = hex(0x2f4a7a),
            kPadPurple = hex(0x6c5ba7), kCamBlack = hex(0x3a3d45), kLaptopGrey = hex(0xaab2bd),
            kDroneWhite = hex(0xe9edf2), kBoardGreen = hex(0x2f8f4e), kSteel = hex(0x9aa3ad);

// half_w runs to the centres of the round ends, so the pill reaches half_w + r to each side of cx.
Shape pill_x(float cx, float cy, float half_w, float r) {
  return capsule({cx - half_w, cy}, {cx + half_w, cy}, r);
}

// ---- radio
void speaker(Canvas& c, V2 p, float r) {
  c.fill(circle(p, r + 2), hex(0x2a2a2e));
  c.fill(circle(p, r), radial(p, r, hex(0x55575e), hex(0x2c2d33)));
  // The rings sit at 0.45, 0.65 and 0.85 of r, clear of the centre cap at 0.28 r that is painted
  // next.
  for (int i = 1; i <= 3; ++i) c.fill(ring(p, r * (0.25f + i * 0.2f), 1.5f), Color{1, 1, 1, 0.12f});
  c.fill(circle(p, r * 0.28f),
         radial(p - V2{r * 0.08f, r * 0.1f}, r * 0.3f, hex(0x7a7d86), hex(0x3b3d44)));
  c.fill(circle(p - V2{r * 0.1f, r * 0.12f}, r * 0.08f), Color{1, 1, 1, 0.4f});
}

void grille(Canvas& c, V2 p, float r) {
  c.fill(circle(p, r + 2), shade(kCream, 0.55f));
  c.fill(circle(p, r), shade(kCream, 0.9f));
  // Holes lie on a square grid with a step of 0.22 r, and the distance test trims it to a round
  // patch. An offset of (3, 2) steps is about 0.79 r and is kept; (3, 3) is about 0.93 r and is
  // dropped. That leaves 45 holes.
  for (int y = -4; y <= 4; ++y)
    for (int x = -4; x <= 4; ++x) {
      V2 q = p + V2{x * r * 0.22f, y * r * 0.22f};
      if (length(q - p) < r * 0.86f) c.fill(circle(q, r * 0.065f), hex(0x4a3b30));
    }
}

void knob(Canvas& c, V2 p, float r, float turn) {
  shadow(c, circle(p, r), {0, 3}, 6);
  // Eighteen ridges, 20 degrees apart, are centred on the rim. The face painted afterwards hides
  // their inner halves, so just the outer bumps show; swapping the order would leave whole dots on
  // the face.
  for (int i = 0; i < 18; ++i) {
    float a = i * 2 * kPi / 18;
    c.fill(circle(p + V2{std::cos(a), std::sin(a)} * r, r * 0.12f), hex(0x2f2f35));
  }
  c.fill(circle(p, r), radial(p - V2{r * 0.3f, r * 0.35f}, r * 1.5f, hex(0x6b6f78), hex(0x26272c)));
  c.fill(circle(p, r * 0.72f), radial(p - V2{r * 0.2f, r * 0.3f}, r, hex(0xd6d9de), hex(0x8c929b)));
  // A turn of 0 points straight up and positive values, in radians, turn clockwise, because y
  // grows downwards.
  V2 dir{std::sin(turn), -std::cos(turn)};
  c.fill(capsule(p + dir * (r * 0.15f), p + dir * (r * 0.6f), r * 0.08f), kRadioRed);
}

// The antenna and handle stick out above b, so the caller must leave room there. With a width of
// 100 the antenna's tip is 28 pixels above b.y0, plus 3 for the knob on its end.
void radio_case(Canvas& c, Box b) {
  float w = b.x1 - b.x0;
  // Painted before the cabinet so that the body covers the antenna's foot, which starts 4 pixels
  // below the top edge.
  c.fill(capsule({b.x1 - w * 0.16f, b.y0 + 4}, {b.x1 - w * 0.02f, b.y0 - w * 0.28f}, 1.8f), kSteel);
  c.fill(circle({b.x1 - w * 0.02f, b.y0 - w * 0.28f}, 3), hex(0x5c636b));
  Shape box = rect(b, w * 0.1f);
  shadow(c, box);
  body(c, box, kRadioRed);
  c.fill(capsule({b.x0 + w * 0.25f, b.y0 - 5}, {b.x1 - w * 0.35f, b.y0 - 5}, 3.5f), hex(0x4a3b30));
  gloss(c, box, 0.2f);
}

void radio(Canvas& c) {
  Box b{14, 38, 114, 108};
  radio_case(c, b);
  // The positions of the grille and the dial are repeated by hand in Radio_Case, 4 pixels lower
  // because its box starts at 42 instead of 38. Move them together.
  grille(c, {46, 73}, 24);
  c.fill(rect({78, 50, 106, 64}, 3), hex(0x2a2a2e));
  c.fill(rect({80, 52, 104, 62}, 2), hex(0xf4d58d));
  c.fill(rect({90, 52, 92, 62}), kRadioRed);
  knob(c, {84, 84}, 8, 0.6f);
  knob(c, {101, 90}, 6, -0.8f);
}

// ---- phone
void phone_outline(Canvas& c, Box b, Color colour) {
  Shape s = rect(b, 12);
  shadow(c, s);
  body(c, s, colour);
}

// s is half the width of the bump, which reaches s above p but 1.1 s below it. Both lenses sit
// left of centre, and the light sits on the right, level with the upper lens.
void camera_bump(Canvas& c, V2 p, float s) {
  Shape bump = rect({p.x - s, p.y - s, p.x + s, p.y + s * 1.1f}, s * 0.4f);
  c.fill(offset(bump, 1.5f), hex(0x141821));
  c.fill(bump, hex(0x232a36));
  for (float dy : {-0.45f, 0.5f}) {
    V2 lens = p + V2{-s * 0.35f, s * dy};
    c.fill(circle(lens, s * 0.36f), hex(0x0b0d12));
    c.fill(circle(lens, s * 0.24f),
           radial(lens - V2{s * 0.08f, s * 0.08f}, s * 0.3f, hex(0x4a6fa5), hex(0x0d1420)));
    c.fill(circle(lens - V2{s * 0.09f, s * 0.09f}, s * 0.06f), Color{1, 1, 1, 0.6f});
  }
  c.fill(circle(p + V2{s * 0.5f, -s * 0.45f}, s * 0.14f), hex(0xfff2c4));
}

void screen(Canvas& c, Box b, bool lit) {
  Shape glass = rect(b, 8);
  // The dark rim reaches 2 pixels outside b, so a surrounding case needs at least that much
  // margin.
  c.fill(offset(glass, 2), hex(0x0c0f14));
  if (lit) {
    c.fill(glass, linear({b.x0, b.y0}, hex(0x5ec6e8), {b.x1, b.y1}, hex(0x7a5cd6)));
    float w = b.x1 - b.x0;
    for (int i = 0; i < 8; ++i) {
      // Column i % 3 scales with the width, while rows are a fixed 16 pixels apart. On the 52
      // pixel wide phone screen starting at x = 38 the columns fall at 48.4, 64 and 79.6, and the
      // eight icons make rows of 3, 3 and 2.
      float x = b.x0 + w * (0.2f + (i % 3) * 0.3f), y = b.y0 + 16.0f + (i / 3) * 16;
      if (i / 3 == 2 && i % 3 == 2) break;
      c.fill(rect({x - 5, y - 5, x + 5, y + 5}, 3), Color{1, 1, 1, 0.75f});
    }
  } else {
    c.fill(glass, linear({b.x0, b.y0}, hex(0x2a3140), {b.x1, b.y1}, hex(0x0f1218)));
  }
  c.fill(pill_x((b.x0 + b.x1) / 2, b.y0 + 5, 6, 2.5f), hex(0x0c0f14));
  // The glare is a triangle in the top left corner, cut to the glass so that it does not spill
  // over the rounded corner. It comes last and therefore lies over the icons too.
  c.fill(intersected(glass, polygon({{b.x0, b.y0}, {b.x0 + 30, b.y0}, {b.x0, b.y0 + 50}})),
         Color{1, 1, 1, 0.12f});
}

// ---- game controller
Shape pad_shape(V2 p, float s) {
  Shape grips = united(capsule(p + V2{-s * 0.55f, 0}, p + V2{-s * 0.78f, s * 0.42f}, s * 0.3f),
                       capsule(p + V2{s * 0.55f, 0}, p + V2{s * 0.78f, s * 0.42f}, s * 0.3f));
  return united(rect({p.x - s * 0.8f, p.y - s * 0.3f, p.x + s * 0.8f, p.y + s * 0.26f}, s * 0.28f),
                grips);
}

void face_buttons(Canvas& c, V2 p, float r) {
  // Colours and positions are paired by index, so the first colour is the bottom button, then
  // right, left and top. Centres are 1.25 r from p and each button has radius 0.62 r, which leaves
  // about 0.53 r between neighbours.
  const unsigned colours[] = {0x4caf50, 0xe53935, 0x1e88e5, 0xfdd835};
  const V2 at[] = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}};
  for (int i = 0; i < 4; ++i) {
    V2 q = p + at[i] * (r * 1.25f);
    c.fill(circle(q + V2{0, 1.5f}, r * 0.62f), Color{0, 0, 0, 0.35f}, 2);
    c.fill(circle(q, r * 0.62f), radial(q - V2{r * 0.2f, r * 0.2f}, r * 0.8f,
                                        shade(hex(colours[i]), 1.3f), hex(colours[i])));
  }
}

void dpad(Canvas& c, V2 p, float r) {
  Shape cross = united(rect({p.x - r, p.y - r * 0.34f, p.x + r, p.y + r * 0.34f}, 2),
                       rect({p.x - r * 0.34f, p.y - r, p.x + r * 0.34f, p.y + r}, 2));
  // The grown cross goes down first and shows as a dark rim around the real one.
  c.fill(offset(cross, 1.5f), hex(0x1b1b22));
  c.fill(cross, hex(0x3a3a44));
  c.fill(circle(p, r * 0.18f), hex(0x2a2a32));
}

void stick(Canvas& c, V2 p, float r) {
  c.fill(circle(p, r * 1.15f), hex(0x1b1b22));
  c.fill(circle(p, r), radial(p - V2{r * 0.3f, r * 0.3f}, r * 1.4f, hex(0x5a5a66), hex(0x26262e)));
  c.fill(ring(p, r * 0.62f, r * 0.16f), Color{0, 0, 0, 0.35f});
  c.fill(circle(p, r * 0.45f), hex(0x33333c));
}

void controller(Canvas& c) {
  Shape shell = pad_shape({64, 60}, 60);
  shadow(c, shell);
  body(c, shell, kPadPurple);
  gloss(c, shell, 0.18f);
  // Pad_Shell paints its four sockets at these same centres, so moving a control here means moving
  // its socket there.
  dpad(c, {34, 54}, 10);
  face_buttons(c, {94, 54}, 6);
  stick(c, {48, 78}, 9);
  stick(c, {80, 78}, 9);
  c.fill(pill_x(58, 46, 3, 2.2f), hex(0x2b2540));
  c.fill(pill_x(70, 46, 3, 2.2f), hex(0x2b2540));
}

// ---- camera
void lens(Canvas& c, V2 p, float r) {
  shadow(c, circle(p, r), {0, 3}, 6);
  c.fill(circle(p, r), radial(p, r, hex(0x4b4f58), hex(0x1d1f24)));
  // Grip marks every 15 degrees, kept between 0.82 r and 0.97 r so that they stay on the barrel,
  // outside the bright ring at 0.74 r.
  for (int i = 0; i < 24; ++i) {
    float a = i * 2 * kPi / 24;
    V2 d{std::cos(a), std::sin(a)};
    c.fill(capsule(p + d * (r * 0.82f), p + d * (r * 0.97f), r * 0.035f), hex(0x15161a));
  }
  c.fill(ring(p, r * 0.74f, r * 0.06f), hex(0xb0b6bf));
  c.fill(circle(p, r * 0.66f), hex(0x0b0c10));
  c.fill(circle(p, r * 0.56f),
         radial(p + V2{r * 0.1f, r * 0.15f}, r * 0.6f, hex(0x3c4f8a), hex(0x0c1022)));
  c.fill(ring(p, r * 0.38f, r * 0.04f), with_alpha(hex(0x9a7fd9), 0.5f));
  c.fill(ellipse(p - V2{r * 0.22f, r * 0.24f}, r * 0.16f, r * 0.1f), Color{1, 1, 1, 0.55f});
  c.fill(circle(p + V2{r * 0.2f, r * 0.22f}, r * 0.05f), Color{1, 1, 1, 0.35f});
}

void camera_body(Canvas& c, Box b) {
  float w = b.x1 - b.x0;
  // The hump rises 12 pixels above b and dips 8 into it, so the union has no gap. Callers must
  // leave that space above the box.
  Shape top = rect({b.x0 + w * 0.32f, b.y0 - 12, b.x0 + w * 0.68f, b.y0 + 8}, 5);
  Shape shell = united(rect(b, 9), top);
  shadow(c, shell);
  body(c, shell, kCamBlack);
  // The hand grip takes the left 18 percent of the width; the ridges below are centred at 9
  // percent, the middle of it.
  c.fill(rect({b.x0, b.y0 + 12, b.x0 + w * 0.18f, b.y1 - 4}, 4), hex(0x24262c));
  for (int i = 0; i < 6; ++i)
    c.fill(pill_x(b.x0 + w * 0.09f, b.y0 + 18.0f + i * 6, w * 0.05f, 1.2f), hex(0x34373f));
  c.fill(pill_x(b.x1 - 16, b.y0 - 4, 6, 3.5f), kRadioRed);
  gloss(c, shell, 0.12f);
}

void flash(Canvas& c, Box b) {
  Shape head = rect(b, 5);
  shadow(c, head);
  body(c, head, hex(0x44474f));
  Box window{b.x0 + 6, b.y0 + 6, b.x1 - 6, b.y1 - 6};
  // Both gradient ends share x = 0, so the colour changes from top to bottom alone.
  c.fill(rect(window, 3), linear({0, window.y0}, hex(0xfff8de), {0, window.y1}, hex(0xe4d9b0)));
  for (int i = 1; i < 6; ++i) {
    float x = window.x0 + (window.x1 - window.x0) * i / 6;
    c.fill(capsule({x, window.y0 + 2}, {x, window.y1 - 2}, 0.7f), Color{0.6f, 0.5f, 0.2f, 0.35f});
  }
}

// ---- laptop
void keyboard(Canvas& c, Box b) {
  Shape deck = rect(b, 6);
  shadow(c, deck);
  body(c, deck, hex(0x565d68), 2);
  // The 8 is a 4 pixel margin on each side; the 20 is 4 pixels above the keys and 16 below them
  // for the touchpad. For the box in Laptop_Keyboard a key cell is 10.8 by 11.2 pixels.
  float kw = (b.x1 - b.x0 - 8) / 10, kh = (b.y1 - b.y0 - 20) / 5;
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 10; ++col) {
      float x = b.x0 + 4 + col * kw, y = b.y0 + 4 + row * kh;
      // Columns 3 to 6 of the last row form the space bar. It is painted once, at column 3 and
      // four cells wide, and the other three cells are skipped so that no keys land on top of it.
      if (row == 4 && col > 2 && col < 7) {
        if (col == 3) c.fill(rect({x + 1, y + 1, x + kw * 4 - 1, y + kh - 1}, 2), hex(0x22252b));
        continue;
      }
      c.fill(rect({x + 1, y + 1, x + kw - 1, y + kh - 1}, 2), hex(0x22252b));
      c.fill(rect({x + 1.5f, y + 1.2f, x + kw - 1.5f, y + kh * 0.55f}, 1.5f),
             Color{1, 1, 1, 0.06f});
    }
  float pad_y = b.y0 + 4 + kh * 5;
  c.fill(rect({(b.x0 + b.x1) / 2 - 14, pad_y + 2, (b.x0 + b.x1) / 2 + 14, b.y1 - 3}, 2),
         hex(0x6a727e));
}

void fan(Canvas& c, V2 p, float r) {
  // The rectangle adds the air outlet at the upper right; its corner, outside the circle, also
  // holds the screw painted at the end.
  Shape housing = united(circle(p, r), rect({p.x, p.y - r, p.x + r, p.y + r * 0.2f}, 4));
  shadow(c, housing);
  body(c, housing, hex(0x3b3f47));
  c.fill(circle(p, r * 0.86f), hex(0x1c1e23));
  for (int i = 0; i < 11; ++i) {
    float a = i * 2 * kPi / 11;
    Shape blade =
        arc(p + V2{std::cos(a), std::sin(a)} * (r * 0.42f), r * 0.38f, a + 1.7f, 0.7f, r * 0.1f);
    // A blade's arc reaches 0.8 r before its thickness is counted, so it is cut at that radius to
    // stay inside the well. The hub then covers the crowded inner ends.
    c.fill(intersected(blade, circle(p, r * 0.8f)), hex(0x6f7682));
  }
  c.fill(circle(p, r * 0.3f), radial(p - V2{3, 3}, r * 0.35f, hex(0x9aa1ab), hex(0x50565f)));
  c.fill(circle(p, r * 0.1f), hex(0x2a2d33));
  screw(c, p + V2{r * 0.82f, -r * 0.82f}, 3.5f);
}

void open_laptop(Canvas& c) {
  Box lid{20, 18, 108, 80};
  Shape lid_shape = rect(lid, 6);
  shadow(c, lid_shape);
  body(c, lid_shape, kLaptopGrey, 2.5f);
  screen(c, {25, 23, 103, 75}, true);
  Shape base = polygon({{16, 82}, {112, 82}, {124, 106}, {4, 106}});
  shadow(c, base);
  c.fill(offset(base, 2.5f), shade(kLaptopGrey, 0.45f));
  c.fill(base, linear({0, 82}, shade(kLaptopGrey, 1.1f), {0, 106}, shade(kLaptopGrey, 0.85f)));
  for (int row = 0; row < 3; ++row) {
    // The keys follow the slanted sides of the base: each row is 5.5 pixels lower and its inset
    // 2.6 smaller. Row 0 starts at x = 4 + 16 + 5 = 25 and splits 78 pixels into 12 keys of 6.5;
    // row 2 starts at 19.8 and splits 88.4.
    float y = 85.0f + row * 5.5f, inset = 16 - row * 2.6f;
    for (int col = 0; col < 12; ++col) {
      float x0 = 4 + inset + 5 + col * (120 - 2 * (inset + 5)) / 12.0f;
      c.fill(rect({x0 + 0.6f, y, x0 + (120 - 2 * (inset + 5)) / 12.0f - 0.6f, y + 4}, 1),
             hex(0x2d3138));
    }
  }
  c.fill(rect({54, 100, 74, 104}, 1.5f), shade(kLaptopGrey, 0.8f));
  c.fill(rect({4, 104, 124, 108}, 2), shade(kLaptopGrey, 0.6f));
}

// ---- drone
void rotor(Canvas& c, V2 p, float r, float angle, Color blade) {
  for (float side : {0.0f, kPi}) {
    V2 d{std::cos(angle + side), std::sin(angle + side)};
    // d runs along the blade and n across it. Both flip for the second blade, which makes it the
    // first one turned by half a circle and not its mirror image, so the wide edges face opposite
    // ways.
    V2 n{-d.y, d.x};
    Shape b = polygon({p + n * (r * 0.08f), p + d * (r * 0.45f) + n * (r * 0.24f),
                       p + d * (r * 0.92f) + n * (r * 0.12f), p + d * r - n * (r * 0.02f),
                       p + d * (r * 0.5f) - n * (r * 0.08f), p - n * (r * 0.08f)});
    c.fill(offset(b, 1.2f), shade(blade, 0.5f));
    c.fill(b, linear(p, shade(blade, 0.9f), p + d * r, shade(blade, 1.2f)));
  }
  c.fill(circle(p, r * 0.14f), hex(0x2a2d33));
  c.fill(circle(p, r * 0.07f), kSteel);
}

void drone_arm(Canvas& c, V2 from, V2 to, float width) {
  Shape arm = capsule(from, to, width);
  shadow(c, arm);
  body(c, arm, hex(0x3a3f48), 2);
  // The motor sits on the far end and scales with the arm: at width 6 its outer disc has a radius
  // of 9.6. The order of from and to therefore matters.
  c.fill(circle(to, width * 1.6f), hex(0x1f2228));
  c.fill(circle(to, width * 1.25f),
         radial(to - V2{2, 2}, width * 1.5f, hex(0xc0c6ce), hex(0x6b727c)));
  c.fill(ring(to, width * 0.75f, 1.2f), hex(0x3a3f48));
}

Shape drone_shell_shape(V2 p, float s) {
  float h = s * 0.34f;
  // Turning the square by 45 degrees points its corners up, down and sideways, so its flat sides
  // face the diagonal arms. The ellipse stretches the body lengthwise.
  return united(rotated(rect({p.x - h, p.y - h, p.x + h, p.y + h}, s * 0.14f), p, kPi / 4),
                ellipse(p, s * 0.3f, s * 0.44f));
}

void drone_shell(Canvas& c, V2 p, float s) {
  Shape shell = drone_shell_shape(p, s);
  shadow(c, shell);
  body(c, shell, kDroneWhite, 2.5f);
  c.fill(ellipse(p, s * 0.2f, s * 0.3f), shade(kDroneWhite, 0.85f));
  c.fill(ellipse(p + V2{0, -s * 0.3f}, s * 0.14f, s * 0.08f), hex(0x1d2633));
  c.fill(circle(p + V2{0, -s * 0.3f}, s * 0.05f), hex(0x4a78c2));
  c.fill(pill_x(p.x, p.y + s * 0.22f, s * 0.1f, s * 0.025f), hex(0xff7043));
  gloss(c, shell, 0.3f);
}

void drone(Canvas& c) {
  const V2 tips[] = {{26, 26}, {102, 26}, {26, 102}, {102, 102}};
  // All four arms start at the centre, and the shell painted next hides where they meet. The
  // rotors come last because they lie above the motors.
  for (V2 t : tips) drone_arm(c, kMid, t, 6);
  drone_shell(c, kMid, 64);
  for (int i = 0; i < 4; ++i) {
    c.fill(circle(tips[i], 21), Color{0.55f, 0.65f, 0.75f, 0.22f});
    c.fill(ring(tips[i], 21, 1.5f), Color{0.3f, 0.35f, 0.4f, 0.35f});
    // Each rotor gets a different angle, 0.9 radians further than the one before, so the four do
    // not look stopped in step.
    rotor(c, tips[i], 21, 0.4f + i * 0.9f, hex(0x37474f));
  }
}

// The callback is stored, not run. The size is fixed here, and the coordinates written in the
// callbacks count on it.
void add(Catalog& catalog, std::string name, std::string description,
         std::function<void(Canvas&)> draw) {
  catalog.pictures.push_back({std::move(name), std::move(description), 128, 128, std::move(draw)});
}

void board(Catalog& catalog, const char* name, const char* what, Shape shape, Color colour) {
  // The callback outlives this call, so it holds its own copies of the shape, colour and name. The
  // generator is made from the name inside the callback, so a repeated draw starts afresh and does
  // not depend on which boards were drawn before.
  add(catalog, name, what, [shape, colour, name = std::string(name)](Canvas& c) {
    Rng rng = Rng::named(name);
    circuit_board(c, shape, rng, colour);
  });
}

}  // namespace

void add_parts(Catalog& k) {
  add(k, "Radio_Case", "radio part: the red cabinet with handle and antenna", [](Canvas& c) {
    radio_case(c, {14, 42, 114, 110});
    // Dark patches mark the empty places of the grille and the dial, at the device's positions
    // moved down by 4.
    c.fill(circle({46, 77}, 24), Color{0, 0, 0, 0.25f});
    c.fill(rect({78, 54, 106, 68}, 3), Color{0, 0, 0, 0.25f});
  });
  add(k, "Radio_Knob", "radio part: a ridged tuning knob",
      [](Canvas& c) { knob(c, kMid, 38, 0.7f); });
  add(k, "Radio_Speaker", "radio part: round speaker cone in a square frame", [](Canvas& c) {
    Shape frame = rect({14, 14, 114, 114}, 12);
    shadow(c, frame);
    body(c, frame, hex(0x5b5e66));
    for (V2 p : {V2{26, 26}, V2{102, 26}, V2{26, 102}, V2{102, 102}}) screw(c, p, 5);
    speaker(c, kMid, 40);
  });
  board(k, "Radio_Board", "radio part: green circuit board", rect({12, 22, 116, 106}, 6),
        kBoardGreen);
  add(k, "Radio_Battery", "radio part: two round cells", [](Canvas& c) {
    cylinder_cell(c, {26, 16, 60, 112}, hex(0xe0a526));
    cylinder_cell(c, {68, 16, 102, 112}, hex(0xe0a526));
  });

  add(k, "Phone_Back", "phone part: the blue back cover with camera window", [](Canvas& c) {
    phone_outline(c, {32, 8, 96, 120}, kPhoneBlue);
    c.fill(rect({40, 16, 62, 40}, 7), hex(0x1b2a45));
    c.fill(circle({64, 78}, 9), Color{1, 1, 1, 0.15f});
    c.fill(ring({64, 78}, 9, 2), Color{1, 1, 1, 0.2f});
    // The box and the radius of 12 repeat those used by phone_outline, so the highlight fits the
    // cover exactly.
    gloss(c, rect({32, 8, 96, 120}, 12), 0.15f);
  });
  add(k, "Phone_Battery", "phone part: thin flat battery pack", [](Canvas& c) {
    battery_pack(c, {30, 18, 98, 112}, hex(0x3d4450), hex(0x2f9e6e));
  });
  add(k, "Phone_Camera", "phone part: dual camera module on a ribbon", [](Canvas& c) {
    // The ribbon and its connector come first, so the module covers the ribbon's upper end.
    c.fill(rect({58, 60, 70, 118}, 2), hex(0xd08a2c));
    c.fill(rect({54, 108, 74, 120}, 2), hex(0x2a2d33));
    shadow(c, rect({30, 12, 98, 80}, 18));
    camera_bump(c, {64, 44}, 32);
  });
  board(k, "Phone_Board", "phone part: slim L-shaped logic board",
        united(rect({34, 10, 94, 60}, 6), rect({34, 10, 54, 118}, 6)), hex(0x1f6f8b));
  add(k, "Phone_Screen", "phone part: the glass display panel", [](Canvas& c) {
    shadow(c, rect({32, 8, 96, 120}, 12));
    screen(c, {32, 8, 96, 120}, false);
  });

  add(k, "Pad_Shell", "controller part: the purple shell", [](Canvas& c) {
    Shape shell = pad_shape({64, 58}, 60);
    shadow(c, shell);
    body(c, shell, kPadPurple);
    for (V2 p : {V2{34, 54}, V2{94, 54}, V2{48, 78}, V2{80, 78}})
      c.fill(circle(p, 11), shade(kPadPurple, 0.55f));
    gloss(c, shell, 0.18f);
  });
  add(k, "Pad_Buttons", "controller part: four coloured face buttons", [](Canvas& c) {
    c.fill(circle(kMid, 46), Color{0.1f, 0.1f, 0.15f, 0.85f});
    face_buttons(c, kMid, 22);
  });
  add(k, "Pad_Stick", "controller part: a thumbstick", [](Canvas& c) {
    // The stem and foot are painted before the cap. The cap's dark rim ends near y = 93, so only
    // the lower part of the stem shows.
    c.fill(rect({56, 64, 72, 112}, 4), hex(0x3a3a44));
    c.fill(ellipse({64, 112}, 26, 8), hex(0x26262e));
    shadow(c, circle({64, 52}, 40));
    stick(c, {64, 52}, 36);
  });
  board(k, "Pad_Board", "controller part: wide circuit board",
        subtracted(pad_shape({64, 62}, 52), circle({64, 90}, 14)), kBoardGreen);

  add(k, "Cam_Lens", "camera part: the lens seen from the front",
      [](Canvas& c) { lens(c, kMid, 52); });
  add(k, "Cam_Body", "camera part: the body with an empty lens mount", [](Canvas& c) {
    camera_body(c, {8, 36, 120, 108});
    // The mount is 36 pixels below the top of the body box, as is the lens in Device_Camera, so
    // the hole sits where the lens would.
    c.fill(circle({68, 72}, 28), hex(0x1b1c20));
    c.fill(ring({68, 72}, 25, 3), kSteel);
  });
  add(k, "Cam_Flash", "camera part: the flash head", [](Canvas& c) {
    flash(c, {18, 32, 110, 96});
  });
  board(k, "Cam_Board", "camera part: circuit board", rect({12, 24, 116, 104}, 6), hex(0x23744a));
  add(k, "Cam_Battery", "camera part: chunky battery pack", [](Canvas& c) {
    battery_pack(c, {20, 30, 108, 104}, hex(0x2b2e36), hex(0xe0a526));
  });
  add(k, "Cam_Sensor", "camera part: image sensor chip", [](Canvas& c) {
    chip(c, {18, 18, 110, 110}, 8);
    c.fill(rect({32, 34, 96, 94}, 3), hex(0x11131a));
    c.fill(rect({36, 38, 92, 90}, 2), linear({36, 38}, hex(0x7a5cd6), {92, 90}, hex(0x2fb5a8)));
    c.fill(polygon({{36, 38}, {70, 38}, {36, 72}}), Color{1, 1, 1, 0.18f});
  });

  add(k, "Laptop_Lid", "laptop part: the silver lid", [](Canvas& c) {
    Shape lid = rect({10, 22, 118, 106}, 8);
    shadow(c, lid);
    body(c, lid, kLaptopGrey);
    c.fill(circle(kMid, 12), shade(kLaptopGrey, 1.25f));
    c.fill(ring(kMid, 12, 2), shade(kLaptopGrey, 0.8f));
    gloss(c, lid, 0.25f);
  });
  add(k, "Laptop_Keyboard", "laptop part: the keyboard deck", [](Canvas& c) {
    keyboard(c, {6, 26, 122, 102});
  });
  add(k, "Laptop_Battery", "laptop part: long flat battery", [](Canvas& c) {
    battery_pack(c, {8, 40, 120, 92}, hex(0x2b2e36), hex(0x3e8ed0));
  });
  add(k, "Laptop_Fan", "laptop part: blower fan", [](Canvas& c) { fan(c, {58, 68}, 44); });
  board(k, "Laptop_Board", "laptop part: the main board",
        subtracted(rect({8, 20, 120, 108}, 6), rect({84, 80, 130, 130}, 8)), hex(0x1f6f3f));

  add(k, "Drone_Rotor", "drone part: a two-blade propeller",
      [](Canvas& c) { rotor(c, kMid, 56, -0.5f, hex(0x37474f)); });
  add(k, "Drone_Arm", "drone part: an arm with its motor", [](Canvas& c) {
    drone_arm(c, {22, 104}, {96, 34}, 9);
  });
  add(k, "Drone_Shell", "drone part: the white top shell",
      [](Canvas& c) { drone_shell(c, kMid, 96); });
  board(k, "Drone_Board", "drone part: square flight controller board",
        rect({20, 20, 108, 108}, 10), hex(0x2d3a8c));
  add(k, "Drone_Battery", "drone part: battery pack", [](Canvas& c) {
    battery_pack(c, {22, 36, 106, 100}, hex(0xf0f2f5), hex(0xff7043));
  });
}

void add_devices(Catalog& k) {
  add(k, "Device_Radio", "device: a retro portable radio", radio);
  add(k, "Device_Phone", "device: a smartphone, screen on", [](Canvas& c) {
    phone_outline(c, {34, 6, 94, 122}, hex(0x1c1f26));
    // The screen box is 4 pixels inside the case on every side. Its dark rim takes 2 of them,
    // leaving 2 of the case visible.
    screen(c, {38, 10, 90, 118}, true);
  });
  add(k, "Device_Pad", "device: a game controller", controller);
  add(k, "Device_Camera", "device: a camera with its lens", [](Canvas& c) {
    camera_body(c, {8, 38, 120, 108});
    // The small flash window lies within the hump, which spans y from 26 to 46 for this box. The
    // lens is painted last, over the front of the body.
    c.fill(rect({50, 29, 78, 37}, 2), hex(0x1b1c20));
    c.fill(rect({52, 30.5f, 76, 35.5f}, 1.5f), hex(0xfff2c4));
    lens(c, {68, 74}, 30);
  });
  add(k, "Device_Laptop", "device: an open laptop", open_laptop);
  add(k, "Device_Drone", "device: a quadcopter seen from above", drone);
}

}  // namespace vx::assetgen
