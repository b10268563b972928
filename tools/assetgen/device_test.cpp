// What a repaired device shows and plays when it is tested: the camera's three photos, the
// laptop's boot and desktop screens, the phone's call screen, the radio's dial, and the sounds
// of the six tests.
#include <cmath>

#include "art.h"
#include "catalog.h"
#include "synth.h"

namespace vx::assetgen {
namespace {

// ---- pictures ----

constexpr int kPhotoW = 192, kPhotoH = 144;

// The rectangle runs 2 pixels past the horizon, where the gradient is already clamped to the
// horizon colour, so that scenery starting there overlaps it. Pixels further down are left as they
// were.
void sky(Canvas& c, Color top, Color horizon, float horizon_y) {
  c.fill(rect({0, 0, float(c.width()), horizon_y + 2}),
         linear({0, 0}, top, {0, horizon_y}, horizon));
}

// Coordinates are fixed for a 192 by 144 picture and painted from back to front. Neighbouring
// areas overlap: the sky ends at 82 and the sea starts at 78, then the sea runs to 104, below the
// sand's sloping top edge.
void beach(Canvas& c) {
  sky(c, hex(0x3d8fd6), hex(0xbfe6f7), 80);
  c.fill(circle({150, 30}, 26), Color{1, 0.95f, 0.7f, 0.35f}, 10);
  c.fill(circle({150, 30}, 14), hex(0xfff3b0));
  c.fill(ellipse({50, 34}, 26, 7), Color{1, 1, 1, 0.85f}, 3);
  c.fill(ellipse({70, 30}, 18, 6), Color{1, 1, 1, 0.8f}, 3);
  c.fill(rect({0, 78, float(kPhotoW), 104}),
         linear({0, 78}, hex(0x1f6fa8), {0, 104}, hex(0x39a7c9)));
  // i % 2 sets the dashes in two staggered rows, at y 88 and 94.
  for (int i = 0; i < 6; ++i)
    c.fill(capsule({10.0f + i * 32, 88.0f + (i % 2) * 6}, {26.0f + i * 32, 88.0f + (i % 2) * 6}, 1),
           Color{1, 1, 1, 0.55f});
  c.fill(
      polygon(
          {{0, 104}, {float(kPhotoW), 98}, {float(kPhotoW), float(kPhotoH)}, {0, float(kPhotoH)}}),
      linear({0, 100}, hex(0xf3d9a4), {0, float(kPhotoH)}, hex(0xd9b474)));
  c.fill(polygon({{0, 104}, {float(kPhotoW), 98}, {float(kPhotoW), 103}, {0, 109}}),
         Color{1, 1, 1, 0.6f});
  // A palm leaning over the sand.
  c.fill(capsule({38, 140}, {52, 66}, 3.5f), hex(0x7a5230));
  // Angles in radians with y growing downwards, so negative ones point up: -2.6 puts the tip near
  // (26, 51), up and to the left, while 0.2 lets the last leaf droop to the right.
  for (float a : {-2.6f, -2.0f, -1.2f, -0.5f, 0.2f}) {
    V2 tip = V2{52, 66} + V2{std::cos(a), std::sin(a)} * 30;
    c.fill(capsule({52, 66}, tip, 4.5f), hex(0x2f8a3b));
  }
  c.fill(circle({52, 68}, 4), hex(0x5a3a1e));
}

void mountains(Canvas& c) {
  sky(c, hex(0x6aa6e8), hex(0xe8f1fb), 90);
  c.fill(polygon({{0, 96},
                  {40, 44},
                  {70, 70},
                  {110, 26},
                  {150, 72},
                  {172, 54},
                  {192, 74},
                  {192, 100},
                  {0, 100}}),
         linear({0, 30}, hex(0x5d6b84), {0, 100}, hex(0x34425c)));
  // The snow shares its tips with the ridge above, at (110, 26) and (40, 44), so move both
  // together.
  c.fill(polygon({{98, 40}, {110, 26}, {122, 40}, {116, 44}, {110, 38}, {104, 44}}), hex(0xf4f7fb));
  c.fill(polygon({{32, 54}, {40, 44}, {48, 54}, {42, 56}}), hex(0xf4f7fb));
  c.fill(polygon({{0, 100}, {60, 84}, {120, 96}, {192, 86}, {192, 110}, {0, 110}}), hex(0x3f7a4a));
  c.fill(rect({0, 108, float(kPhotoW), float(kPhotoH)}),
         linear({0, 108}, hex(0x7fb6d9), {0, 144}, hex(0x3f78a6)));
  // The peaks again, upside down and faint, in the lake.
  c.fill(polygon({{70, 110}, {110, 138}, {150, 110}}), Color{0.2f, 0.27f, 0.38f, 0.35f});
  for (int i = 0; i < 7; ++i) {
    float x = 8.0f + i * 13, base = 104;
    c.fill(polygon({{x - 5, base}, {x, base - 18}, {x + 5, base}}), hex(0x1f5a33));
  }
}

void city(Canvas& c) {
  sky(c, hex(0x23265a), hex(0xf08a5d), 100);
  c.fill(circle({40, 96}, 12), hex(0xffc27a));
  // A fixed seed gives the same skyline on each run. Numbers are taken in the order width, height,
  // then one per window whether lit or not, so a change to the window grid also changes all the
  // buildings after it.
  Rng rng(0xc17e);
  float x = 0;
  while (x < kPhotoW) {
    float w = rng.range(14, 26), h = rng.range(40, 96);
    // Two pixels of the width stay free as a gap between buildings. The last one may run past the
    // right edge, where fill clips it.
    Box b{x, float(kPhotoH) - h, x + w - 2, float(kPhotoH)};
    c.fill(rect(b), hex(0x1a1c33));
    // The limits leave room for a whole window of 2.5 by 3.5 pixels, so none sticks out at the
    // building's right side or bottom.
    for (float wy = b.y0 + 5; wy < kPhotoH - 6; wy += 7)
      for (float wx = b.x0 + 3; wx < b.x1 - 3; wx += 5)
        if (rng.uniform() < 0.45f) c.fill(rect({wx, wy, wx + 2.5f, wy + 3.5f}), hex(0xffd36e));
    x += w;
  }
}

// Only the background and the centre line follow the canvas size. The buttons at x 34 and 94
// mirror each other around 64, so the picture has to stay 128 by 256.
void call_screen(Canvas& c) {
  const float w = float(c.width()), h = float(c.height());
  c.fill(rect({0, 0, w, h}), linear({0, 0}, hex(0x1c3f6e), {0, h}, hex(0x0b1730)));
  c.fill(circle({w / 2, 78}, 32), hex(0xd9e4f2));
  c.fill(circle({w / 2, 68}, 12), hex(0x6b7c94));
  c.fill(ellipse({w / 2, 98}, 20, 12), hex(0x6b7c94));
  c.fill(ring({w / 2, 78}, 40, 2), Color{1, 1, 1, 0.35f});
  c.fill(ring({w / 2, 78}, 48, 2), Color{1, 1, 1, 0.18f});
  for (int i = 0; i < 3; ++i)
    c.fill(capsule({34.0f + i * 8, 136}, {40.0f + i * 8, 136}, 2), Color{1, 1, 1, 0.6f});
  c.fill(capsule({30, 150}, {98, 150}, 2.5f), Color{1, 1, 1, 0.35f});
  c.fill(circle({34, 212}, 16), hex(0xe0473c));
  c.fill(circle({94, 212}, 16), hex(0x3cc463));
  c.fill(capsule({26, 214}, {42, 210}, 3), hex(0xffffff));
  c.fill(capsule({86, 210}, {102, 214}, 3), hex(0xffffff));
}

void boot_screen(Canvas& c) {
  const float w = float(c.width()), h = float(c.height());
  c.fill(rect({0, 0, w, h}), hex(0x0a0c12));
  // A softness of 12 spreads the glow's edge from 28 to 40 pixels around the centre; the bolt goes
  // on top of it.
  c.fill(circle({w / 2, 64}, 34), Color{0.3f, 0.6f, 1, 0.18f}, 12);
  c.fill(lightning({w / 2 - 16, 36, w / 2 + 16, 92}), hex(0xffb82e));
  c.fill(rect({w / 2 - 50, 118, w / 2 + 50, 124}, 3), hex(0x2a2f3a));
  // Covers 60 of the track's 100 pixels, so the bar reads as 60% loaded.
  c.fill(rect({w / 2 - 50, 118, w / 2 + 10, 124}, 3), hex(0x4aa3ff));
}

void desktop_screen(Canvas& c) {
  const float w = float(c.width()), h = float(c.height());
  c.fill(rect({0, 0, w, h}), linear({0, 0}, hex(0x2b6cb0), {0, h}, hex(0x8fd0f0)));
  // Both hills are drawn down to 160 and across to 256, the size this picture is listed with. The
  // task bar painted over them is 85% opaque and lets a little of them through.
  c.fill(polygon({{0, 110}, {70, 80}, {140, 104}, {200, 78}, {256, 96}, {256, 160}, {0, 160}}),
         hex(0x3e9b5a));
  c.fill(polygon({{0, 130}, {90, 108}, {180, 126}, {256, 112}, {256, 160}, {0, 160}}),
         hex(0x2f7d46));
  c.fill(rect({0, h - 16, w, h}), Color{0.06f, 0.08f, 0.12f, 0.85f});
  c.fill(circle({12, h - 8}, 5), hex(0x4aa3ff));
  for (int i = 0; i < 4; ++i)
    c.fill(rect({28.0f + i * 16, h - 13, 38.0f + i * 16, h - 3}, 2), hex(0xc8d2e0));
  for (int i = 0; i < 3; ++i) {
    float y = 10.0f + i * 26;
    c.fill(rect({10, y, 28, y + 16}, 3), i == 0   ? hex(0xffd25a)
                                         : i == 1 ? hex(0xf0f4fa)
                                                  : hex(0x7bd389));
    c.fill(rect({8, y + 18, 30, y + 21}, 1), Color{1, 1, 1, 0.7f});
  }
  Box win{92, 24, 220, 100};
  // The window's shadow, which must be painted before the window so that only its soft rim shows.
  c.fill(rect(grown(win, 3), 4), Color{0, 0, 0, 0.25f}, 6);
  c.fill(rect(win, 4), hex(0xf4f6fa));
  c.fill(rect({win.x0, win.y0, win.x1, win.y0 + 12}, 4), hex(0x3a4a66));
  // Lines of text, each 12 pixels shorter than the one before: 98 pixels for the first and 62 for
  // the fourth.
  for (int i = 0; i < 4; ++i)
    c.fill(rect({win.x0 + 10, win.y0 + 22 + i * 12, win.x1 - 20 - i * 12, win.y0 + 27 + i * 12}, 2),
           hex(0xb8c2d2));
}

void radio_dial(Canvas& c) {
  const float w = float(c.width()), h = float(c.height());
  c.fill(rect({0, 0, w, h}), radial({w / 2, h / 2}, w * 0.7f, hex(0xffe7a3), hex(0xf0a43a)));
  // Counts to 20 inclusive, for 21 marks with one at each end of the scale. At a width of 128 they
  // run from 10 to 118, 5.4 pixels apart, and every fifth is longer.
  for (int i = 0; i <= 20; ++i) {
    float x = 10 + i * (w - 20) / 20;
    c.fill(rect({x - 0.8f, h * 0.3f, x + 0.8f, h * (i % 5 == 0 ? 0.62f : 0.48f)}), hex(0x6b3a10));
  }
  c.fill(rect({8, h * 0.72f, w - 8, h * 0.76f}), hex(0x6b3a10));
}

void add_picture(Catalog& k, const char* name, const char* what, int w, int h,
                 std::function<void(Canvas&)> draw) {
  // The folder is not given here, so it keeps the default from Picture.
  k.pictures.push_back({name, what, w, h, std::move(draw)});
}

// ---- sounds ----

void finish(Samples& s, float peak, float fade_in = 0.005f, float fade_out = 0.05f) {
  // Fading comes first so that the peak is set on the sound as it will be heard; the other way
  // round, a fade over the loudest sample would leave it below `peak`.
  fade(s, fade_in, fade_out);
  normalise(s, peak);
}

// A square-ish tone of a small speaker: odd harmonics, a soft attack and a decay.
void tone(Samples& s, float start, float note, float seconds, float gain) {
  float hz = midi_hz(note);
  // A note running past the end of the buffer is cut there, so callers must make the buffer long
  // enough for the last note to die away.
  size_t first = static_cast<size_t>(start * kRate), count = static_cast<size_t>(seconds * kRate);
  for (size_t i = 0; i < count && first + i < s.size(); ++i) {
    float t = float(i) / kRate;
    // Rises over 10 ms, decays, and falls to zero over the last 30 ms. The decay alone would still
    // be at about 29% when the note ends (exp(-1.25)), and stopping there would click.
    float env = std::min(1.0f, t / 0.01f) * std::exp(-t / (seconds * 0.8f)) *
                std::min(1.0f, (seconds - t) / 0.03f);
    float p = kTau * hz * t;
    // Adds to what is there, so notes can overlap into chords. The sum may pass 1; finish sets the
    // final level.
    s[first + i] += gain * env * (std::sin(p) + 0.3f * std::sin(3 * p) + 0.12f * std::sin(5 * p));
  }
}

// A tune off a small radio: a bright melody over a bass line, band-limited and a little hissy.
Samples tune() {
  constexpr float kBeat = 0.3f;
  // Sixteen beats and a tail make 5.2 seconds. The last melody note starts at 4.2 and lasts 0.72,
  // so it ends in time.
  Samples s = silence(16 * kBeat + 0.4f);
  // Each row holds the start and length in beats and the MIDI note. Notes are held 0.4 of a beat
  // longer than written, so they run into each other.
  const float melody[][3] = {{0, 1, 72},  {1, 1, 76},  {2, 1, 79}, {3, 1, 84},  {4, 2, 83},
                             {6, 1, 79},  {7, 1, 81},  {8, 2, 79}, {10, 1, 76}, {11, 1, 77},
                             {12, 1, 74}, {13, 1, 71}, {14, 2, 72}};
  for (const auto& n : melody) tone(s, n[0] * kBeat, n[2], (n[1] + 0.4f) * kBeat, 0.5f);
  const float bass[] = {48, 48, 55, 55, 53, 53, 43, 48};
  for (int i = 0; i < 8; ++i) tone(s, i * 2 * kBeat, bass[i], 1.8f * kBeat, 0.35f);
  Rng rng(0x7a1e);
  float lp = 0, hp_in = 0, hp = 0;
  for (float& v : s) {
    lp += 0.35f * (v + 0.02f * noise(rng) - lp);  // the radio's speaker loses the top
    hp = 0.97f * (hp + lp - hp_in);               // and the bottom
    // Keeps the previous low-passed sample, so it must be set after hp has used it. Set earlier,
    // the difference would be zero and the whole tune silent.
    hp_in = lp;
    v = hp;
  }
  finish(s, 0.6f, 0.01f, 0.3f);
  return s;
}

// Two rings of the double trill of a telephone bell.
Samples telephone_ring() {
  Samples s = silence(3.4f);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    // Each 2-second cycle has bursts at 0 to 0.4 and 0.6 to 1.0, then a pause; 3.4 seconds hold
    // two cycles of rings. Both pitches complete whole periods by each of these times, so bursts
    // start and stop near zero without a click. Other times or pitches may lose that.
    float cycle = std::fmod(t, 2.0f);
    bool on = cycle < 0.4f || (cycle > 0.6f && cycle < 1.0f);
    if (!on) continue;
    float trill = 0.5f + 0.5f * std::sin(kTau * 20 * t);
    s[i] = trill * (std::sin(kTau * 1150 * t) + 0.7f * std::sin(kTau * 1400 * t));
  }
  finish(s, 0.55f, 0.002f, 0.05f);
  return s;
}

Samples beeps() {
  Samples s = silence(0.5f);
  tone(s, 0.0f, 84, 0.12f, 0.6f);
  // Starts 0.06 seconds after the first beep ends and sounds seven semitones higher.
  tone(s, 0.18f, 91, 0.25f, 0.6f);
  finish(s, 0.5f, 0.001f, 0.03f);
  return s;
}

Samples shutter() {
  Samples s = silence(0.35f);
  Rng rng(0x54e7);
  for (float at : {0.0f, 0.12f}) {
    size_t first = static_cast<size_t>(at * kRate);
    // The noise falls with a time constant of 12 ms, so it is down to about 0.1% when the click is
    // cut at 80 ms. The first click ends before the second starts at 0.12.
    for (size_t i = 0; i < static_cast<size_t>(0.08f * kRate) && first + i < s.size(); ++i) {
      float t = float(i) / kRate;
      s[first + i] += std::exp(-t / 0.012f) * noise(rng) +
                      0.6f * std::exp(-t / 0.004f) * std::sin(kTau * 2400 * t);
    }
  }
  finish(s, 0.6f, 0.0005f, 0.03f);
  return s;
}

Samples chime() {
  Samples s = silence(1.8f);
  const float notes[] = {60, 67, 72, 76, 79};
  // Each note starts 0.05 seconds later and is shorter by the same amount, so all five end
  // together at 1.7 seconds, just inside the buffer.
  for (int i = 0; i < 5; ++i) tone(s, i * 0.05f, notes[i], 1.7f - i * 0.05f, 0.3f);
  finish(s, 0.55f, 0.01f, 0.4f);
  return s;
}

// Four small motors spinning up and holding, as the drone lifts off.
Samples whir() {
  Samples s = silence(4.0f);
  Rng rng(0xd4e0);
  float phase = 0, lp = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    float spin = smoothstep(0.0f, 1.5f, t);
    float hz = 60 + 180 * spin + 4 * std::sin(kTau * 3 * t);
    // The pitch changes from sample to sample, so the phase is summed step by step; computing it
    // as hz * t would bend the pitch wrongly. It is not wrapped at kTau, because the 4.07 partial
    // below is no whole multiple and would jump at each wrap.
    phase += kTau * hz / kRate;
    float buzz =
        std::sin(phase) + 0.5f * std::sin(2 * phase + 0.3f) + 0.3f * std::sin(4.07f * phase);
    lp += 0.2f * (noise(rng) - lp);
    s[i] = (0.2f + 0.8f * spin) * (0.6f * buzz + 0.5f * lp);
  }
  finish(s, 0.5f, 0.05f, 0.4f);
  return s;
}

}  // namespace

// Stores the functions without calling them. The sizes given here must match the fixed coordinates
// in the drawing functions, above all for the photos and the call and desktop screens.
void add_device_test(Catalog& k) {
  add_picture(k, "Photo_Beach", "photo: a palm over a sunny beach and a blue sea", kPhotoW, kPhotoH,
              beach);
  add_picture(k, "Photo_Mountains", "photo: snowy peaks over a green shore and a lake", kPhotoW,
              kPhotoH, mountains);
  add_picture(k, "Photo_City", "photo: a city skyline with lit windows at sunset", kPhotoW, kPhotoH,
              city);
  add_picture(k, "Screen_Call", "phone screen: an incoming call, answer and decline buttons", 128,
              256, call_screen);
  add_picture(k, "Screen_Boot", "laptop screen: the lightning logo and a loading bar", 256, 160,
              boot_screen);
  add_picture(k, "Screen_Desktop", "laptop screen: a desktop with icons, a window and a task bar",
              256, 160, desktop_screen);
  add_picture(k, "Screen_Dial", "radio dial, lit amber, with its scale", 128, 64, radio_dial);
  // The seconds are limits above the real lengths, such as 6.0 for a tune of 5.2, so raise them
  // when a buffer grows past them.
  k.sounds.push_back({"Tune", "a bright little tune from a small radio speaker", 6.0, tune});
  k.sounds.push_back({"Ring", "a telephone bell ringing twice", 4.0, telephone_ring});
  k.sounds.push_back({"Beeps", "two rising beeps of a controller switching on", 1.0, beeps});
  k.sounds.push_back({"Shutter", "a camera shutter: two quick clicks", 1.0, shutter});
  k.sounds.push_back({"Chime", "a computer's start-up chime", 2.0, chime});
  k.sounds.push_back({"Whir", "four small rotors spinning up and holding", 5.0, whir});
}

}  // namespace vx::assetgen
