/*
 * Paints six cartoon client portraits by filling shapes from back to front, and registers them in
 * the catalog as 256 by 256 pictures. Each picture holds a callback that runs draw_person on one
 * table row, and that fixes the layer order: background, back hair, clothes, face, front hair. A
 * later layer hides what it overlaps, so the parts are drawn larger than what stays visible. Hair
 * and facial features are placed relative to kHead, but the clothes and background use fixed
 * coordinates, so moving the head means adjusting those too.
 */
#include "art.h"
#include "catalog.h"

namespace vx::assetgen {
namespace {

enum class Hair { kSidePart, kLong, kBun, kCurly, kBald, kBob };
enum class Top { kTee, kCollar, kHoodie, kVNeck, kOveralls, kTurtle };

// Rows are filled by position, so a new field in the middle would shift the values after it. The
// flags default to false, which lets a row stop at the last one it sets.
struct Person {
  const char* description;
  unsigned background, skin, hair, clothes, eyes;
  Hair hair_style;
  Top top;
  bool glasses = false, beard = false, freckles = false, earrings = false, open_smile = false;
};

// With the radii below, the head spans x 72 to 184 and y 46 to 178.
constexpr V2 kHead{128, 112};
constexpr float kHeadRx = 56, kHeadRy = 66;

void draw_background(Canvas& c, Color colour) {
  c.fill(rect({0, 0, 256, 256}), radial({128, 96}, 200, shade(colour, 1.25f), shade(colour, 0.8f)));
  // Radii are 96, 130 and 164; the last passes beyond all four sides of the canvas and shows just
  // in the corners.
  for (int i = 0; i < 3; ++i)
    c.fill(ring({128, 112}, 96.0f + i * 34, 10), Color{1, 1, 1, 0.06f}, 2);
}

void draw_top(Canvas& c, const Person& p) {
  Color cloth = hex(p.clothes), skin = hex(p.skin);
  Shape torso = ellipse({128, 300}, 118, 110);
  // The neck goes down before the torso, which covers its lower end; the head later covers its
  // upper end.
  Shape neck = rect({106, 150, 150, 215}, 18);
  c.fill(neck, linear({0, 160}, shade(skin, 0.72f), {0, 200}, shade(skin, 0.9f)));
  // The rolled collar also has to precede the torso, which is why this style has an empty case in
  // the switch below.
  if (p.top == Top::kTurtle) {
    c.fill(rect({100, 178, 156, 214}, 12), shade(cloth, 0.9f));
    for (int i = 0; i < 3; ++i)
      c.fill(capsule({104, 186.0f + i * 9}, {152, 186.0f + i * 9}, 1.2f), shade(cloth, 0.7f));
  }
  // A copy grown by 2 pixels under the torso leaves a dark rim around it.
  c.fill(offset(torso, 2), shade(cloth, 0.5f));
  c.fill(torso, linear({0, 190}, shade(cloth, 1.15f), {0, 256}, shade(cloth, 0.8f)));
  switch (p.top) {
    case Top::kTee:
      // The ellipse starts at y 176 but the torso at 190; clipping to the torso keeps this skin
      // patch off the neck.
      c.fill(intersected(ellipse({128, 196}, 30, 20), torso), shade(skin, 0.9f));
      c.fill(arc({128, 196}, 30, kPi / 2, 1.25f, 5), shade(cloth, 0.8f));
      break;
    case Top::kVNeck:
      c.fill(polygon({{100, 192}, {156, 192}, {128, 236}}), shade(skin, 0.9f));
      c.fill(capsule({100, 192}, {128, 236}, 3), shade(cloth, 0.75f));
      c.fill(capsule({156, 192}, {128, 236}, 3), shade(cloth, 0.75f));
      break;
    case Top::kCollar:
      c.fill(polygon({{108, 194}, {148, 194}, {128, 222}}), shade(skin, 0.9f));
      // Both flaps share the point (128, 222) with the tip of the skin wedge, so the opening
      // closes exactly where they meet.
      c.fill(polygon({{128, 222}, {104, 190}, {92, 214}, {118, 232}}), hex(0xf4f4f0));
      c.fill(polygon({{128, 222}, {152, 190}, {164, 214}, {138, 232}}), hex(0xf4f4f0));
      for (int i = 0; i < 2; ++i) c.fill(circle({128, 238.0f + i * 13}, 2.6f), shade(cloth, 0.55f));
      break;
    case Top::kHoodie:
      c.fill(ellipse({128, 200}, 52, 22), shade(cloth, 0.78f));
      c.fill(ellipse({128, 196}, 30, 14), shade(skin, 0.85f));
      c.fill(capsule({116, 210}, {113, 240}, 2), hex(0xf0f0f0));
      c.fill(capsule({140, 210}, {143, 240}, 2), hex(0xf0f0f0));
      break;
    case Top::kOveralls:
      c.fill(intersected(ellipse({128, 196}, 28, 18), torso), shade(skin, 0.9f));
      c.fill(rect({70, 200, 88, 260}, 4), hex(0x3d5a8a));
      c.fill(rect({168, 200, 186, 260}, 4), hex(0x3d5a8a));
      c.fill(rect({96, 232, 160, 260}, 6), hex(0x3d5a8a));
      c.fill(circle({79, 236}, 4), hex(0xe0c060));
      c.fill(circle({177, 236}, 4), hex(0xe0c060));
      break;
    case Top::kTurtle:
      break;
  }
}

// Cuts a lowered ellipse out of a raised one, leaving a crescent over the forehead. With `swept`
// at 0 the hair on the centre line runs from y 32 (102 - 70) to y 74 (146 - 72). A positive
// `swept` moves the cut to the right and leaves more hair on the left.
Shape hair_cap(float swept) {
  return subtracted(ellipse(kHead - V2{0, 10}, kHeadRx + 7, kHeadRy + 4),
                    ellipse(kHead + V2{swept, 34}, kHeadRx + 6, kHeadRy + 6));
}

void draw_back_hair(Canvas& c, const Person& p) {
  Color hair = hex(p.hair);
  switch (p.hair_style) {
    case Hair::kLong:
      // Half the width is 70 against the head's 56, so about 14 pixels show on either side of the
      // face; the torso covers the lower end.
      c.fill(rect({kHead.x - 70, kHead.y - 50, kHead.x + 70, kHead.y + 108}, 56),
             shade(hair, 0.8f));
      break;
    case Hair::kBob:
      // Ends at y 170, above the torso's top at 190, so the bob stays clear of the shoulders.
      c.fill(rect({kHead.x - 68, kHead.y - 60, kHead.x + 68, kHead.y + 58}, 50),
             shade(hair, 0.85f));
      break;
    case Hair::kCurly:
      for (int i = 0; i < 13; ++i) {
        // With y pointing down, 1.5 pi is straight up. The 13 curls run from 0.92 pi to 2.08 pi,
        // that is from just below one side, over the top, to just below the other.
        float a = kPi * (0.92f + i * 1.16f / 12);
        V2 at = kHead + V2{std::cos(a) * 64, std::sin(a) * 60 - 10};
        c.fill(circle(at, 26), shade(hair, 0.85f));
      }
      // Fills the space inside the circle of curls.
      c.fill(ellipse(kHead - V2{0, 20}, 70, 56), shade(hair, 0.85f));
      break;
    case Hair::kBun:
      // Spans y 16 to 68, but the head and the hair cap, whose top is at y 32, later hide all but
      // the upper part.
      c.fill(circle(kHead - V2{0, 70}, 26), hair);
      c.fill(circle(kHead - V2{8, 78}, 8), shade(hair, 1.3f));
      break;
    default:
      break;
  }
}

void draw_front_hair(Canvas& c, const Person& p) {
  Color hair = hex(p.hair);
  auto paint = linear({0, kHead.y - 80}, shade(hair, 1.25f), {0, kHead.y}, shade(hair, 0.9f));
  switch (p.hair_style) {
    case Hair::kSidePart:
    case Hair::kBun:
    case Hair::kLong:
      c.fill(hair_cap(p.hair_style == Hair::kSidePart ? 16.0f : -6.0f), paint);
      c.fill(arc(kHead - V2{16, 18}, 40, -kPi * 0.62f, 0.35f, 5), Color{1, 1, 1, 0.18f}, 2);
      break;
    case Hair::kBob:
      // Clipping at y 88 gives the fringe its straight lower edge. The strands below end at y 86
      // plus their radius of 2, level with that edge.
      c.fill(intersected(ellipse(kHead - V2{0, 8}, kHeadRx + 8, kHeadRy + 2),
                         rect({0, 0, 256, kHead.y - 24})),
             paint);
      for (int i = 0; i < 5; ++i)
        c.fill(capsule({kHead.x - 40 + i * 20, kHead.y - 50}, {kHead.x - 40 + i * 20, kHead.y - 26},
                       2),
               Color{0, 0, 0, 0.07f});
      break;
    case Hair::kCurly:
      for (int i = 0; i < 7; ++i) {
        float a = kPi * (1.12f + i * 0.76f / 6);
        c.fill(circle(kHead + V2{std::cos(a) * 52, std::sin(a) * 56 - 4}, 15), paint);
      }
      break;
    case Hair::kBald:
      // Growing the head by 3 pixels lets the side hair stand out slightly from the scalp, while
      // the small ellipses limit it to patches above the ears.
      for (float side : {-1.0f, 1.0f})
        c.fill(intersected(offset(ellipse(kHead, kHeadRx, kHeadRy), 3),
                           ellipse(kHead + V2{side * 52, -8}, 14, 26)),
               paint);
      c.fill(ellipse(kHead - V2{18, 46}, 16, 8), Color{1, 1, 1, 0.2f}, 3);
      break;
  }
}

void draw_face(Canvas& c, const Person& p) {
  Color skin = hex(p.skin);
  // Ears and earrings come before the head, which hides the inner half of each ear.
  for (float side : {-1.0f, 1.0f}) {
    V2 ear = kHead + V2{side * (kHeadRx - 2), 8};
    c.fill(ellipse(ear, 12, 16), shade(skin, 0.9f));
    c.fill(ellipse(ear + V2{side * 1.5f, 0}, 6, 9), shade(skin, 0.75f));
    if (p.earrings) c.fill(circle(ear + V2{0, 20}, 5), hex(0xf2c14e));
  }
  Shape head = ellipse(kHead, kHeadRx, kHeadRy);
  c.fill(offset(head, 1.5f), shade(skin, 0.7f));
  c.fill(head, radial(kHead - V2{14, 22}, 90, shade(skin, 1.08f), shade(skin, 0.9f)));

  Color brow = shade(hex(p.hair == 0xf0f0f0 ? 0x9a9a9a : p.hair), 0.8f);
  for (float side : {-1.0f, 1.0f}) {
    // The glasses further down recompute this same point, so moving the eyes means changing both
    // places.
    V2 eye = kHead + V2{side * 22, 6};
    c.fill(ellipse(eye, 7.5f, 9.5f), shade(hex(p.eyes), 0.5f));
    c.fill(ellipse(eye + V2{0, 1.5f}, 5, 6.5f), hex(p.eyes));
    c.fill(circle(eye + V2{-2.2f, -3}, 2.6f), hex(0xffffff));
    c.fill(arc(eye + V2{0, 8}, 20, -kPi / 2, 0.42f, 4.5f), brow);
    c.fill(circle(kHead + V2{side * 34, 28}, 10), with_alpha(hex(0xff8a80), 0.35f), 8);
  }
  if (p.freckles)
    for (int i = 0; i < 6; ++i)
      c.fill(circle(kHead + V2{(i % 3 - 1) * 6.0f + (i < 3 ? -34 : 34), 22.0f + (i % 2) * 5}, 1.6f),
             shade(skin, 0.7f));
  c.fill(arc(kHead + V2{0, 16}, 8, kPi / 2, 0.9f, 4), shade(skin, 0.75f));
  if (p.beard) {
    // The head grown by 4 pixels, kept below y 132, with a hole around the mouth. The mouth is
    // painted afterwards and so isn't covered.
    Shape beard = subtracted(intersected(offset(head, 4), rect({0, kHead.y + 20, 256, 256})),
                             ellipse(kHead + V2{0, 38}, 16, 9));
    c.fill(beard, linear({0, kHead.y + 20}, shade(hex(p.hair), 1.1f), {0, kHead.y + 70},
                         shade(hex(p.hair), 0.85f)));
    c.fill(ellipse(kHead + V2{-11, 33}, 14, 5.5f), shade(hex(p.hair), 0.85f));
    c.fill(ellipse(kHead + V2{11, 33}, 14, 5.5f), shade(hex(p.hair), 0.85f));
  }
  V2 mouth = kHead + V2{0, 30};
  if (p.open_smile) {
    // Cutting the circle 2 pixels below its centre leaves a bowl. Teeth and tongue are clipped to
    // it, so neither can spill over the lips.
    Shape open = intersected(circle(mouth, 16), rect({0, mouth.y + 2, 256, 256}));
    c.fill(offset(open, 1), hex(0x6b2a2a));
    c.fill(open, hex(0x8e3434));
    c.fill(intersected(open, rect({0, mouth.y, 256, mouth.y + 7})), hex(0xffffff));
    c.fill(intersected(open, circle(mouth + V2{0, 18}, 9)), hex(0xe57373));
  } else {
    c.fill(arc(mouth, 15, kPi / 2, 0.85f, 4.5f), hex(0x8e3434));
  }
  if (p.glasses) {
    for (float side : {-1.0f, 1.0f}) {
      V2 eye = kHead + V2{side * 22, 6};
      c.fill(circle(eye, 15), Color{0.8f, 0.9f, 1.0f, 0.18f});
      c.fill(ring(eye, 15, 3.5f), hex(0x2b2b33));
    }
    // The bridge's ends reach about 5.7 pixels from the centre line, where the inner edges of the
    // frames begin at 5.25, so the pieces join.
    c.fill(arc(kHead + V2{0, 8}, 8, -kPi / 2, 0.8f, 3), hex(0x2b2b33));
  }
}

void draw_person(Canvas& c, const Person& p) {
  draw_background(c, hex(p.background));
  draw_back_hair(c, p);
  draw_top(c, p);
  draw_face(c, p);
  draw_front_hair(c, p);
}

}  // namespace

void add_portraits(Catalog& catalog) {
  // Must be static: the callbacks stored in the catalog refer to these rows and run after this
  // function has returned.
  static const Person people[] = {
      {"smiling woman, long auburn hair, teal jumper, on sunny yellow", 0xf6c85f, 0xf2c7a5,
       0xa0522d, 0x2a9d8f, 0x4a6b3a, Hair::kLong, Top::kVNeck, false, false, true, true, true},
      {"man with short dark hair, beard and glasses, collared blue shirt, on mint", 0x8fd3b6,
       0x8d5b3c, 0x2b1d14, 0x3f6fb5, 0x3b2a20, Hair::kSidePart, Top::kCollar, true, true},
      {"young woman with a black bun and gold earrings, red hoodie, on lilac", 0xb9a7e0, 0xe6b58c,
       0x1e1a1d, 0xd64545, 0x3b2a20, Hair::kBun, Top::kHoodie, false, false, false, true, true},
      {"man with curly black hair, yellow tee, on coral", 0xf4978e, 0x5a3825, 0x161112, 0xf2b134,
       0x2a1c14, Hair::kCurly, Top::kTee, false, false, false, false, true},
      {"older bald man with a grey beard, brown overalls, on sky blue", 0x8ecae6, 0xf0c9a8,
       0xd8d8d8, 0xb5835a, 0x4b6a8a, Hair::kBald, Top::kOveralls, true, true},
      {"woman with a blonde bob, green turtleneck, on peach", 0xffc49b, 0xfbe0cd, 0xe9c46a,
       0x52a447, 0x3b6ea5, Hair::kBob, Top::kTurtle, false, false, true},
  };
  // The bound has to match the number of rows, and a row's position gives its picture's name,
  // Client0 to Client5.
  for (int i = 0; i < 6; ++i) {
    const Person& p = people[i];
    catalog.pictures.push_back({"Client" + std::to_string(i),
                                "client portrait: " + std::string(p.description), 256, 256,
                                [&p](Canvas& c) { draw_person(c, p); }});
  }
}

}  // namespace vx::assetgen
