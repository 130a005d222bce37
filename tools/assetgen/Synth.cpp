/*
 * Provides the building blocks for sounds held as buffers of samples. silence fixes the length,
 * and the other functions work within it, so tails are cut at the end. addNote mixes into what is
 * already there, addRoom adds echoes of the whole mix, and finish sets the final level. Noise and
 * Biquad carry state from sample to sample, so one instance should serve one signal, fed in time
 * order.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::synth {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

Buffer silence(float seconds) { return Buffer(static_cast<size_t>(seconds * kRate), 0.0f); }

// A xorshift generator: a state of zero would stay zero for good, so it must start from something
// else. Dividing by 2^31 and taking off 1 maps 32-bit values to -1 to 1.
float Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

void Biquad::retuneBandpass(float freq, float q) {
  // Only the coefficients are copied. Replacing the whole filter would also reset its past samples
  // and cause a click in the middle of a sweep.
  const Biquad b = make(freq, q, 0);
  b0_ = b.b0_, b1_ = b.b1_, b2_ = b.b2_, a1_ = b.a1_, a2_ = b.a2_;
}

float Biquad::process(float x) {
  const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // Older values must shift before newer ones overwrite them.
  x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
  return y;
}

// Kind 0 is a band-pass, 1 a low-pass and anything else a high-pass. Dividing by a0 here spares
// process a division per sample. q must not be zero.
Biquad Biquad::make(float freq, float q, int kind) {
  const float w = 2 * kPi * freq / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  Biquad f;
  const float a0 = 1 + alpha;
  if (kind == 0) {
    f.b0_ = alpha, f.b1_ = 0, f.b2_ = -alpha;
  } else if (kind == 1) {
    f.b0_ = (1 - c) / 2, f.b1_ = 1 - c, f.b2_ = (1 - c) / 2;
  } else {
    f.b0_ = (1 + c) / 2, f.b1_ = -(1 + c), f.b2_ = (1 + c) / 2;
  }
  f.b0_ /= a0, f.b1_ /= a0, f.b2_ /= a0;
  f.a1_ = -2 * c / a0, f.a2_ = (1 - alpha) / a0;
  return f;
}

void addNote(Buffer& out, const Note& n) {
  const size_t first = static_cast<size_t>(n.start * kRate);
  const size_t count = static_cast<size_t>((n.length + n.release) * kRate);
  std::vector<float> phases(n.partials.size(), 0.0f);
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = i / kRate;
    float env = std::min(1.0f, t / n.attack);
    if (n.decay > 0) env *= std::exp(-t / n.decay);
    // After length the note falls linearly to zero: with length 0.12 and release 0.04, the factor
    // at t = 0.14 is 0.5.
    if (t > n.length) env *= std::max(0.0f, 1 - (t - n.length) / n.release);
    // Vibrato is in semitones, swings 5.5 times a second and grows to full depth over the first
    // third of a second.
    const float bend =
        std::pow(2.0f, n.vibrato * std::sin(2 * kPi * 5.5f * t) * std::min(1.0f, t * 3) / 12);
    float s = 0;
    for (size_t p = 0; p < n.partials.size(); ++p) {
      const Partial& part = n.partials[p];
      const float freq = n.freq * part.ratio * bend;
      // Partials at or above half the sample rate would fold back as false lower tones, so they
      // are left out.
      if (freq >= kRate / 2) continue;
      phases[p] += 2 * kPi * freq / kRate;
      if (phases[p] > 2 * kPi) phases[p] -= 2 * kPi;  // keeps float phase precise
      const float local = part.decay > 0 ? std::exp(-t / part.decay) : 1.0f;
      s += part.amplitude * local * std::sin(phases[p]);
    }
    out[first + i] += n.amplitude * env * s;
  }
}

float noteFreq(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// Four damped combs run side by side at a quarter strength each, then two all-pass stages in
// series blur their echoes. feedback must stay below 1 or the echoes would grow.
void addRoom(Buffer& buf, float wet, float feedback) {
  const int combDelays[] = {1116, 1188, 1277, 1356};
  const int allpassDelays[] = {556, 441};
  Buffer wetSignal(buf.size(), 0.0f);
  for (int delay : combDelays) {
    Buffer line(delay, 0.0f);
    float damp = 0;
    for (size_t i = 0; i < buf.size(); ++i) {
      // The slot still holds what was stored delay samples ago, so it is read before being
      // overwritten.
      float& slot = line[i % delay];
      const float y = slot;
      // Averaging inside the loop makes high frequencies fade faster with each pass.
      damp = y * 0.7f + damp * 0.3f;
      slot = buf[i] + damp * feedback;
      wetSignal[i] += y * 0.25f;
    }
  }
  for (int delay : allpassDelays) {
    Buffer line(delay, 0.0f);
    for (size_t i = 0; i < wetSignal.size(); ++i) {
      float& slot = line[i % delay];
      const float delayed = slot;
      // Must precede the next line, which overwrites the input it needs.
      slot = wetSignal[i] + delayed * 0.5f;
      wetSignal[i] = delayed - wetSignal[i];
    }
  }
  for (size_t i = 0; i < buf.size(); ++i) buf[i] += wet * wetSignal[i];
}

// The average is removed before fading; doing it afterwards would lift the ends off zero and cause
// clicks. The peak is measured last because both steps change it.
void finish(Buffer& buf, float peak, float fadeOut) {
  float dc = 0;
  for (float s : buf) dc += s;
  dc /= static_cast<float>(buf.size());
  for (float& s : buf) s -= dc;
  const size_t fadeIn = static_cast<size_t>(0.001f * kRate);
  const size_t fadeTail = static_cast<size_t>(fadeOut * kRate);
  for (size_t i = 0; i < fadeIn && i < buf.size(); ++i) buf[i] *= static_cast<float>(i) / fadeIn;
  for (size_t i = 0; i < fadeTail && i < buf.size(); ++i) {
    buf[buf.size() - 1 - i] *= static_cast<float>(i) / fadeTail;
  }
  float max = 0;
  for (float s : buf) max = std::max(max, std::abs(s));
  // A silent buffer has no peak to scale from and stays silent.
  if (max > 0) {
    for (float& s : buf) s *= peak / max;
  }
}

}  // namespace assetgen::synth
