#pragma once
// Small synthesis toolkit: noise, filters, additive notes, a room and final levelling.
#include <cstdint>
#include <vector>

#include "Wav.h"

namespace assetgen::synth {

using Buffer = std::vector<float>;
inline constexpr float kRate = static_cast<float>(kSampleRate);

Buffer silence(float seconds);

// Fixed-seed generator so every run writes identical files.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed) {}
  float next();

 private:
  std::uint32_t state_;
};

// RBJ cookbook biquad.
class Biquad {
 public:
  static Biquad bandpass(float freq, float q) { return make(freq, q, 0); }
  static Biquad lowpass(float freq, float q) { return make(freq, q, 1); }
  static Biquad highpass(float freq, float q) { return make(freq, q, 2); }

  // Re-tunes a bandpass without resetting its state (for sweeps).
  void retuneBandpass(float freq, float q);
  float process(float x);

 private:
  static Biquad make(float freq, float q, int kind);

  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

struct Partial {
  float ratio;      // of the fundamental
  float amplitude;  // relative
  float decay;      // seconds to fall by 1/e; 0 means the note's envelope only
};

// A note built from partials, with a short attack and an exponential or held body.
struct Note {
  float start = 0;
  float freq = 440;
  float amplitude = 1;
  float attack = 0.005f;
  float length = 0.3f;  // after which the note releases
  float release = 0.08f;
  float decay = 0;    // overall 1/e time; 0 holds
  float vibrato = 0;  // depth in semitones
  std::vector<Partial> partials = {{1, 1, 0}};
};

void addNote(Buffer& out, const Note& n);
float noteFreq(int midi);

// Freeverb-style room, mixed in lightly for the musical sounds.
void addRoom(Buffer& buf, float wet, float feedback = 0.8f);

// Removes DC, fades the ends so nothing clicks, and scales the peak to the target.
void finish(Buffer& buf, float peak, float fadeOut = 0.02f);

}  // namespace assetgen::synth
