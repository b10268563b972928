// Every sound is synthesised from sines and our own noise, so the files are the same on every run.
#include <cmath>

#include "catalog.h"
#include "noise.h"
#include "synth.h"

namespace vx::assetgen {
namespace {

// A one-pole filter: the stored value moves a fixed fraction towards each input, and the high band
// is the input minus that value. Both methods advance the same state, so use one object per signal
// and call it once per sample, in order.
class OnePole {
 public:
  explicit OnePole(float cutoff_hz) : k_(1.0f - std::exp(-kTau * cutoff_hz / kRate)) {}
  float low(float x) { return y_ += k_ * (x - y_); }
  float high(float x) { return x - low(x); }

 private:
  float k_, y_ = 0;
};

// A plucked bell-like tone added into `out` at `start`, wrapping around when `wrap` is set so a
// loop's last notes ring on into its beginning.
void pluck(Samples& out, float start, float note, float seconds, float gain, float decay,
           float brightness, bool wrap = false) {
  float hz = midi_hz(note);
  size_t first = static_cast<size_t>(start * kRate), count = static_cast<size_t>(seconds * kRate);
  for (size_t i = 0; i < count; ++i) {
    size_t at = first + i;
    // Wrapping comes before the range check, so a looping note never stops early, whereas others
    // end at the buffer's edge.
    if (wrap) at %= out.size();
    if (at >= out.size()) break;
    float t = float(i) / kRate;
    // The 4 ms rise avoids a click at the start, and the release below brings the last 50 ms down
    // to silence even if the decay is longer.
    float env = std::exp(-t / decay) * std::min(1.0f, t / 0.004f);
    float release = std::min(1.0f, float(count - i) / (0.05f * kRate));
    // Modulates the phase at twice the pitch and fades faster than the note, so the attack is
    // bright and the tail nearly pure. A brightness of 0 gives a plain sine.
    float fm = brightness * std::exp(-t / (decay * 0.4f)) * std::sin(kTau * hz * 2 * t);
    out[at] += gain * env * release * std::sin(kTau * hz * t + fm);
  }
}

Samples screwdriver() {
  Samples s = silence(1.0f);
  Rng rng(0x5c4e);
  OnePole brush_hp(1500), brush_lp(5000);
  float phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    // One curve drives both loudness and speed: up within 0.16 s, steady until 0.78 s, then down
    // to zero at 1 s. The motor climbs from about 40 to 160 Hz.
    float spin = smoothstep(0.0f, 0.16f, t) * (1.0f - smoothstep(0.78f, 1.0f, t));
    float hz = 40 + 120 * spin + 3 * std::sin(kTau * 7 * t);
    // Phase is accumulated because the frequency changes; computing it from hz * t would distort
    // the pitch during the ramps.
    phase += kTau * hz / kRate;
    float motor = 0;
    for (int h = 1; h <= 8; ++h) motor += std::sin(phase * h) / h;
    float whine = 0.35f * std::sin(phase * 6.5f) + 0.15f * std::sin(phase * 13.0f);
    // High-pass and then low-pass leaves a band of roughly 1500 to 5000 Hz.
    float brush = brush_lp.low(brush_hp.high(noise(rng))) * (0.6f + 0.4f * std::sin(phase * 2));
    s[i] = spin * (0.45f * motor + whine + 0.5f * brush);
  }
  fade(s, 0.01f, 0.05f);
  normalise(s, 0.7f);
  return s;
}

Samples soldering() {
  Samples s = silence(1.0f);
  Rng rng(0x501d);
  OnePole hiss_hp(2500), hiss_lp(7000), wobble(3);
  for (size_t i = 0; i < s.size(); ++i) {
    // A 3 Hz low-pass removes nearly all of the noise, hence the gain of 8 before it. This draw
    // comes before the hiss draw, and swapping them would change the sound.
    float swell = 0.7f + 0.6f * wobble.low(noise(rng) * 8.0f);
    s[i] = 0.35f * swell * hiss_lp.low(hiss_hp.high(noise(rng)));
  }
  for (int pop = 0; pop < 34; ++pop) {
    size_t at = static_cast<size_t>(rng.range(0.03f, 0.9f) * kRate);
    float amp = rng.range(0.12f, 0.4f), length = rng.range(0.002f, 0.008f);
    OnePole edge(rng.range(1500, 5000));
    // A crackle runs for four decay times, by when it has dropped to about 2 percent, or until the
    // buffer ends.
    for (size_t i = 0; i < static_cast<size_t>(length * 4 * kRate) && at + i < s.size(); ++i) {
      float t = float(i) / kRate;
      s[at + i] += amp * std::exp(-t / length) * edge.high(noise(rng));
    }
  }
  fade(s, 0.04f, 0.18f);
  normalise(s, 0.6f);
  return s;
}

Samples click() {
  Samples s = silence(0.07f);
  Rng rng(0xc11c);
  // Two decaying tones give the body, and a noise burst with a 1.5 ms decay gives the sharp front
  // edge.
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate;
    s[i] = 0.6f * std::exp(-t / 0.006f) * std::sin(kTau * 1900 * t) +
           0.5f * std::exp(-t / 0.012f) * std::sin(kTau * 420 * t) +
           0.4f * std::exp(-t / 0.0015f) * noise(rng);
  }
  fade(s, 0.0005f, 0.01f);
  normalise(s, 0.6f);
  return s;
}

Samples coin() {
  Samples s = silence(0.75f);
  pluck(s, 0.0f, 83, 0.12f, 0.5f, 0.08f, 0.6f);   // B5
  // Enters while the first note still sounds and lasts to the end of the buffer, 0.07 + 0.68 =
  // 0.75 s. The next pluck adds a quiet sine an octave higher.
  pluck(s, 0.07f, 88, 0.68f, 0.7f, 0.22f, 0.8f);  // E6
  pluck(s, 0.07f, 100, 0.5f, 0.12f, 0.12f, 0.0f);
  fade(s, 0.001f, 0.05f);
  normalise(s, 0.65f);
  return s;
}

Samples success() {
  Samples s = silence(1.2f);
  const float notes[] = {72, 76, 79, 84};
  // Notes start 0.11 s apart, but all last until 1.2 s, so they build up into a chord. Later ones
  // decay more slowly, from 0.18 up to 0.42 s.
  for (int i = 0; i < 4; ++i)
    pluck(s, i * 0.11f, notes[i], 1.2f - i * 0.11f, 0.5f, 0.18f + i * 0.08f, 0.9f);
  // A soft chord an octave below joins after the last note has started and ends with it.
  for (float n : {60.0f, 64.0f, 67.0f}) pluck(s, 0.44f, n, 0.76f, 0.18f, 0.35f, 0.3f);
  fade(s, 0.001f, 0.1f);
  normalise(s, 0.7f);
  return s;
}

Samples fail() {
  Samples s = silence(0.95f);
  const float notes[] = {67, 63, 58};
  const float starts[] = {0.0f, 0.22f, 0.44f}, lengths[] = {0.22f, 0.22f, 0.5f};
  OnePole soften(1800);
  for (size_t i = 0; i < s.size(); ++i) {
    float t = float(i) / kRate, v = 0;
    for (int n = 0; n < 3; ++n) {
      float local = t - starts[n];
      if (local < 0 || local > lengths[n]) continue;
      // Just the last note bends, by up to 1.5 semitones downwards.
      float bend = n == 2 ? -1.5f * smoothstep(0.1f, 0.5f, local) : 0.0f;
      float hz = midi_hz(notes[n] + bend);
      // Each note rises from and returns to zero, so the joins at 0.22 and 0.44 s don't click.
      float env = std::min(1.0f, local / 0.01f) * std::min(1.0f, (lengths[n] - local) / 0.04f);
      float phase = kTau * hz * local;
      // Odd harmonics at 1/3 and 1/5 strength approach a square wave, whose edge the low-pass then
      // takes off.
      v += env * (std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5);
    }
    s[i] = soften.low(v);
  }
  fade(s, 0.001f, 0.05f);
  normalise(s, 0.42f);
  return s;
}

// Eight bars at 100 beats a minute over C, A minor, F and G; every tail wraps round, so the end
// runs straight into the start.
Samples music() {
  constexpr float kBeat = 0.6f;
  // 32 beats of 0.6 s make 19.2 s. Parts that ring past this are written back at the start.
  Samples s = silence(32 * kBeat);
  struct Chord {
    float bass;
    float pad[4];
  };
  // Pitches are MIDI note numbers, and each chord holds for 8 beats, or two bars.
  const Chord chords[] = {{48, {60, 64, 67, 71}},
                          {45, {57, 60, 64, 67}},
                          {41, {53, 57, 60, 64}},
                          {43, {55, 59, 62, 64}}};
  for (int c = 0; c < 4; ++c) {
    float start = c * 8 * kBeat;
    for (float note : chords[c].pad) {
      float hz = midi_hz(note);
      size_t first = static_cast<size_t>(start * kRate),
             count = static_cast<size_t>(9 * kBeat * kRate);
      for (size_t i = 0; i < count; ++i) {
        float t = float(i) / kRate;
        // Pads last 9 beats and fade from beat 7.6, overlapping the next chord's slow rise. The
        // last one starts at beat 24 and ends at 33, so its final beat wraps onto the first.
        float env = smoothstep(0.0f, 1.2f, t) * (1.0f - smoothstep(7.6f * kBeat, 9 * kBeat, t));
        // The second sine is 0.3 percent sharp, which makes a slow shimmer: at 440 Hz, about 1.3
        // beats a second.
        float v = std::sin(kTau * hz * t) + 0.6f * std::sin(kTau * hz * 1.003f * t + 1.0f) +
                  0.15f * std::sin(kTau * hz * 2.0f * t);
        s[(first + i) % s.size()] += 0.05f * env * v;
      }
    }
    for (int bar = 0; bar < 2; ++bar) {
      float at = start + bar * 4 * kBeat;
      pluck(s, at, chords[c].bass, 2 * kBeat, 0.32f, 0.9f, 0.4f, true);
      // Seven semitones up is the fifth, played on the third beat of each bar.
      pluck(s, at + 2 * kBeat, chords[c].bass + 7, 2 * kBeat, 0.24f, 0.9f, 0.4f, true);
    }
  }
  struct Note {
    float beat, length, pitch;
  };
  // Start and length are in beats. A note rings one beat beyond its length, so the final one, at
  // beat 30, also wraps into the opening.
  const Note melody[] = {
      {0, 1, 76},     {1, 1, 79},        {2, 0.5f, 81},  {2.5f, 0.5f, 79},  {3, 1.5f, 76},
      {5, 0.5f, 74},  {5.5f, 0.5f, 72},  {6, 2, 74},     {8, 1, 72},        {9, 1, 76},
      {10, 1.5f, 81}, {11.5f, 0.5f, 79}, {12, 2, 76},    {14, 1, 74},       {15, 1, 72},
      {16, 1, 69},    {17, 1, 72},       {18, 0.5f, 74}, {18.5f, 0.5f, 76}, {19, 1.5f, 79},
      {21, 0.5f, 76}, {21.5f, 0.5f, 74}, {22, 2, 72},    {24, 1, 74},       {25, 1, 79},
      {26, 1, 81},    {27, 1, 79},       {28, 1, 76},    {29, 1, 74},       {30, 2, 74}};
  for (const Note& n : melody)
    pluck(s, n.beat * kBeat, n.pitch, (n.length + 1.0f) * kBeat, 0.2f, 0.35f + n.length * 0.15f,
          0.7f, true);
  Rng rng(0x5a4e);
  for (int beat = 0; beat < 32; ++beat) {
    // Short noise ticks fall halfway between beats, the first at 0.3 s.
    size_t at = static_cast<size_t>((beat + 0.5f) * kBeat * kRate);
    OnePole hp(6000);
    for (size_t i = 0; i < static_cast<size_t>(0.06f * kRate); ++i)
      s[(at + i) % s.size()] += 0.025f * std::exp(-float(i) / kRate / 0.015f) * hp.high(noise(rng));
  }
  // No fade here, unlike in the other sounds: it would leave a dip where the loop joins.
  normalise(s, 0.55f);
  return s;
}

// A quick broom stroke, rising in pitch, and a soft thump as the piece lands in the bin.
Samples sweep() {
  Samples s = silence(0.5f);
  Rng rng(0x5e3e);
  OnePole lp(2500), hp(400);
  for (size_t i = 0; i < s.size(); ++i) {
    const float t = float(i) / kRate;
    const float stroke = smoothstep(0.0f, 0.05f, t) * (1.0f - smoothstep(0.16f, 0.3f, t));
    // The last factor raises the level from 0.6 at the start to 1.4 at 0.3 s, while the stroke
    // curve closes it off.
    const float air = hp.high(lp.low(noise(rng))) * stroke * (0.6f + 0.8f * t / 0.3f);
    const float land = t > 0.28f ? std::exp(-(t - 0.28f) / 0.05f) : 0.0f;
    // The thump's sine counts from 0.28 s and so begins at zero, which avoids a jump when its
    // envelope switches on.
    s[i] = air + 0.6f * land * std::sin(kTau * 90 * (t - 0.28f));
  }
  fade(s, 0.005f, 0.05f);
  normalise(s, 0.6f);
  return s;
}

}  // namespace

// Nothing is synthesised here: entries receive the functions themselves, not their samples.
void add_sounds(Catalog& k) {
  k.sounds.push_back({"Screwdriver", "electric screwdriver: motor spins up, whirrs and winds down",
                      1.5, screwdriver});
  k.sounds.push_back({"Soldering", "soldering: a hiss with crackles", 1.5, soldering});
  k.sounds.push_back({"Click", "interface click", 0.5, click});
  k.sounds.push_back({"Coin", "coin chime, two bright notes", 1.5, coin});
  k.sounds.push_back({"Success", "rising four-note jingle", 2.0, success});
  k.sounds.push_back({"Fail", "falling three-note jingle", 2.0, fail});
  k.sounds.push_back({"Sweep", "a broom stroke and a soft landing: garbage cleared", 0.6, sweep});
  k.sounds.push_back({"Music", "calm background tune, loops seamlessly", 20.0, music});
}

}  // namespace vx::assetgen
