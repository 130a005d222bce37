/*
 * Synthesises the game's sound effects in code and writes each one as a WAV file. Every builder
 * starts from a silent buffer of fixed length, mixes notes or shaped noise into it, and passes it
 * to finish as its last step; some filter the mix or add room sound before that. A few helpers
 * supply the overtone lists that give notes their timbre. The table in writeAllSounds ties each
 * builder to a file name and is the one place they are run from.
 */
#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include "Synth.h"
#include "Wav.h"

namespace assetgen {

namespace {

using namespace synth;
constexpr float kPi = std::numbers::pi_v<float>;

// Three layers share one buffer and all start at zero: the wooden body, a low thump for weight and
// a very short noise burst for the contact itself.
Buffer placeSound() {
  Buffer out = silence(0.12f);
  // Struck-wood modes: inharmonic and quickly damped, higher ones fastest.
  Note body{
      .start = 0,
      .freq = 820,
      .amplitude = 1,
      .attack = 0.0005f,
      .length = 0.12f,
      .release = 0.001f,
      .partials = {
          {1, 1, 0.028f}, {2.17f, 0.55f, 0.016f}, {3.41f, 0.3f, 0.01f}, {4.93f, 0.16f, 0.006f}}};
  addNote(out, body);
  Note thump{.start = 0,
             .freq = 170,
             .amplitude = 0.5f,
             .attack = 0.001f,
             .length = 0.12f,
             .release = 0.001f,
             .decay = 0.03f};
  addNote(out, thump);
  Noise noise(7);
  Biquad band = Biquad::bandpass(2600, 1.2f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = i / kRate;
    // The burst fades with a 4 ms time constant, so after 12 ms only about 5% is left. The filter
    // remembers earlier samples and has to be fed in order.
    out[i] += 0.9f * band.process(noise.next()) * std::exp(-t / 0.004f);
  }
  finish(out, 0.89f, 0.01f);
  return out;
}

Buffer removeSound() {
  Buffer out = silence(0.3f);
  // A lifting pop: a sine gliding upwards and dying fast.
  float phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = i / kRate;
    // Glides from 320 Hz to 1420 Hz within 45 ms and then stays there.
    const float freq = 320 + 1100 * std::min(1.0f, t / 0.045f);
    // Phase is accumulated sample by sample because the frequency changes. Computing sin(2 * pi *
    // freq * t) directly would bend the pitch wrongly during the glide.
    phase += 2 * kPi * freq / kRate;
    // The 2 ms ramp starts the pop from zero, which avoids a click.
    out[i] += 0.8f * std::sin(phase) * std::min(1.0f, t / 0.002f) * std::exp(-t / 0.025f);
  }
  // Then air rushing past: noise through a band sweeping upwards.
  Noise noise(11);
  // Two bands in series keep the sweep narrow enough to be heard as one moving pitch.
  Biquad first = Biquad::bandpass(450, 2.5f), second = Biquad::bandpass(450, 2.5f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = i / kRate;
    // Exponential, so the pitch rises by equal intervals in equal times: 450 Hz at the start, 1350
    // Hz at 0.15 s, 4050 Hz at 0.3 s. The 0.3 matches the buffer length.
    const float centre = 450 * std::pow(9.0f, t / 0.3f);
    // Both bands must follow the same centre; if one lagged, their passbands would drift apart and
    // the sweep would lose level.
    first.retuneBandpass(centre, 2.5f);
    second.retuneBandpass(centre, 2.5f);
    // Half a sine: zero at the start, peak at 0.14 s, back to zero at 0.28 s. The cap on t holds
    // it there, as the sine would otherwise turn negative and its square swell again.
    const float env = std::sin(kPi * std::min(1.0f, t / 0.28f));
    out[i] += 4.0f * second.process(first.process(noise.next())) * env * env;
  }
  finish(out, 0.8f);
  return out;
}

// Overtones off the whole-number series make a note ring like struck metal. The last value falls
// with each partial, so the high ones fade first and leave the fundamental.
std::vector<Partial> bell() {
  return {{1, 1, 0.35f}, {2.76f, 0.45f, 0.12f}, {5.4f, 0.22f, 0.05f}, {8.93f, 0.1f, 0.025f}};
}

Buffer millSound() {
  Buffer out = silence(0.4f);
  const int notes[] = {84, 88, 91};  // C6 E6 G6
  for (int i = 0; i < 3; ++i) {
    // Starts lie 45 ms apart, far less than a note's length, so the three ring together as a C
    // major chord.
    addNote(out, Note{.start = 0.045f * i,
                      .freq = noteFreq(notes[i]),
                      .amplitude = 0.8f,
                      .attack = 0.002f,
                      .length = 0.4f,
                      .release = 0.001f,
                      .partials = bell()});
  }
  addRoom(out, 0.25f);
  finish(out, 0.85f, 0.06f);
  return out;
}

// Builds harmonics 1 to count at level (1 / n) ^ slope. A slope of 1 puts the second harmonic at
// 0.5, which sounds buzzy; a slope of 2 puts it at 0.25, which is much mellower.
std::vector<Partial> soft(int count, float slope) {
  std::vector<Partial> parts;
  for (int n = 1; n <= count; ++n) parts.push_back({float(n), std::pow(1.0f / n, slope), 0});
  return parts;
}

Buffer errorSound() {
  Buffer out = silence(0.25f);
  // Two low "uh-uh" pulses, buzzy but low-passed so they stay gentle.
  addNote(out, Note{.start = 0,
                    .freq = 147,
                    .amplitude = 1,
                    .attack = 0.008f,
                    .length = 0.08f,
                    .release = 0.03f,
                    .partials = soft(10, 1.0f)});
  // About three semitones below the first pulse, so the pair falls.
  addNote(out, Note{.start = 0.125f,
                    .freq = 123,
                    .amplitude = 1,
                    .attack = 0.008f,
                    .length = 0.085f,
                    .release = 0.035f,
                    .partials = soft(10, 1.0f)});
  // Filters the whole mix in place, once both pulses are in. Sample order matters because each
  // output depends on earlier ones.
  Biquad lp = Biquad::lowpass(750, 0.7f);
  for (float& s : out) s = lp.process(s);
  finish(out, 0.5f);
  return out;
}

Buffer confirmSound() {
  Buffer out = silence(0.25f);
  const std::vector<Partial> tone = {{1, 1, 0}, {2, 0.25f, 0.05f}, {3, 0.08f, 0.03f}};
  addNote(out, Note{.start = 0,
                    .freq = noteFreq(76),
                    .amplitude = 0.8f,
                    .attack = 0.004f,
                    .length = 0.1f,
                    .release = 0.04f,
                    .decay = 0.12f,
                    .partials = tone});
  // A fifth above the first note (E5 to B5), entering before that note's 0.1 s is over so the two
  // join without a gap.
  addNote(out, Note{.start = 0.085f,
                    .freq = noteFreq(83),
                    .amplitude = 0.9f,
                    .attack = 0.004f,
                    .length = 0.12f,
                    .release = 0.04f,
                    .decay = 0.12f,
                    .partials = tone});
  addRoom(out, 0.12f);
  finish(out, 0.72f, 0.03f);
  return out;
}

// Whole-number harmonics, unlike bell(), so they fuse into a single steady pitch.
std::vector<Partial> brass() {
  return {{1, 1, 0}, {2, 0.6f, 0}, {3, 0.4f, 0}, {4, 0.22f, 0}, {5, 0.12f, 0}, {6, 0.06f, 0}};
}

Buffer winSound() {
  Buffer out = silence(1.2f);
  const int arpeggio[] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) {
    addNote(out, Note{.start = 0.11f * i,
                      .freq = noteFreq(arpeggio[i]),
                      .amplitude = 0.55f,
                      .attack = 0.01f,
                      .length = 0.1f,
                      .release = 0.08f,
                      .decay = 0.25f,
                      .partials = brass()});
  }
  // The arpeggio's four notes return as a held chord, after its last note has started at 0.33 s.
  // Each is quieter than in the run because four now sound at once.
  for (int pitch : {72, 76, 79, 84}) {
    addNote(out, Note{.start = 0.46f,
                      .freq = noteFreq(pitch),
                      .amplitude = 0.32f,
                      .attack = 0.02f,
                      .length = 0.5f,
                      .release = 0.22f,
                      .decay = 0.6f,
                      .vibrato = 0.12f,
                      .partials = brass()});
  }
  // Sparkle on top of the final chord.
  addNote(out, Note{.start = 0.46f,
                    .freq = noteFreq(96),
                    .amplitude = 0.35f,
                    .attack = 0.002f,
                    .length = 0.7f,
                    .release = 0.01f,
                    .partials = bell()});
  // E7 follows C7 by 0.1 s; both belong to the chord below, so they brighten it without clashing.
  addNote(out, Note{.start = 0.56f,
                    .freq = noteFreq(100),
                    .amplitude = 0.25f,
                    .attack = 0.002f,
                    .length = 0.6f,
                    .release = 0.01f,
                    .partials = bell()});
  // The low-pass comes before the room, so the room is fed the softened signal.
  Biquad lp = Biquad::lowpass(6000, 0.7f);
  for (float& s : out) s = lp.process(s);
  addRoom(out, 0.3f);
  finish(out, 0.89f, 0.12f);
  return out;
}

// A falling minor line, with starts spaced 0.18, 0.18 and 0.2 s apart, so the final note comes
// slightly late.
Buffer loseSound() {
  Buffer out = silence(1.0f);
  const int motif[] = {67, 65, 63, 60};  // G4 F4 Eb4 C4
  const float starts[] = {0, 0.18f, 0.36f, 0.56f};
  for (int i = 0; i < 4; ++i) {
    // The last note is held twice as long, with a slower release and some vibrato, to close the
    // phrase.
    const bool last = i == 3;
    addNote(out, Note{.start = starts[i],
                      .freq = noteFreq(motif[i]),
                      .amplitude = 0.8f,
                      .attack = 0.015f,
                      .length = last ? 0.3f : 0.15f,
                      .release = last ? 0.14f : 0.06f,
                      .decay = last ? 0.35f : 0.3f,
                      .vibrato = last ? 0.15f : 0,
                      .partials = soft(7, 2.0f)});
  }
  addRoom(out, 0.22f);
  finish(out, 0.65f, 0.08f);
  return out;
}

Buffer clickSound() {
  Buffer out = silence(0.05f);
  addNote(out, Note{.start = 0,
                    .freq = 1900,
                    .amplitude = 1,
                    .attack = 0.0004f,
                    .length = 0.05f,
                    .release = 0.001f,
                    .decay = 0.007f,
                    .partials = {{1, 1, 0}, {2.3f, 0.3f, 0.003f}}});
  Noise noise(3);
  Biquad hp = Biquad::highpass(3000, 0.7f);
  for (size_t i = 0; i < out.size(); ++i) {
    // High-passed noise gives the click its edge. With a 1.5 ms constant it is down to about 4%
    // after 5 ms, leaving the tone.
    out[i] += 0.5f * hp.process(noise.next()) * std::exp(-(i / kRate) / 0.0015f);
  }
  finish(out, 0.6f, 0.01f);
  return out;
}

Buffer tickSound() {
  // A dry woodblock tick for the last seconds of a turn: short, so five in a row stay apart.
  Buffer out = silence(0.07f);
  // The overtone sits at 1250 * 2.76 = 3450 Hz and has a shorter decay than the note, 0.008
  // against 0.018, so the knock is brightest at its onset.
  addNote(out, Note{.start = 0,
                    .freq = 1250,
                    .amplitude = 1,
                    .attack = 0.0005f,
                    .length = 0.07f,
                    .release = 0.001f,
                    .decay = 0.018f,
                    .partials = {{1, 1, 0}, {2.76f, 0.35f, 0.008f}}});
  finish(out, 0.7f, 0.01f);
  return out;
}

Buffer lobbySound() {
  Buffer out = silence(0.8f);
  // Cmaj9 pad swelling in, each voice detuned against a twin for width.
  for (int pitch : {48, 55, 64, 71, 74}) {
    // Detune is in semitones. The twins end up 0.12 semitone apart, which at E4 (about 330 Hz)
    // makes them beat slowly, a little over twice a second.
    for (float detune : {-0.06f, 0.06f}) {
      addNote(out, Note{.start = 0,
                        .freq = noteFreq(pitch) * std::pow(2.0f, detune / 12),
                        .amplitude = 0.2f,
                        .attack = 0.35f,
                        .length = 0.42f,
                        .release = 0.36f,
                        .partials = {{1, 1, 0}, {2, 0.3f, 0}, {3, 0.12f, 0}}});
    }
  }
  // Two chimes, E6 and then G6, enter as the pad nears the end of its 0.35 s attack. Start plus
  // length is 0.8 s for both, the end of the buffer.
  addNote(out, Note{.start = 0.3f,
                    .freq = noteFreq(88),
                    .amplitude = 0.22f,
                    .attack = 0.003f,
                    .length = 0.5f,
                    .release = 0.01f,
                    .partials = bell()});
  addNote(out, Note{.start = 0.4f,
                    .freq = noteFreq(91),
                    .amplitude = 0.18f,
                    .attack = 0.003f,
                    .length = 0.4f,
                    .release = 0.01f,
                    .partials = bell()});
  addRoom(out, 0.25f);
  finish(out, 0.8f, 0.1f);
  return out;
}

}  // namespace

// A failed write is reported and the loop goes on, so one run names every file that could not be
// written. The result is true only if all of them succeeded.
bool writeAllSounds(const std::filesystem::path& dir) {
  struct Entry {
    const char* name;
    Buffer (*make)();
  };
  // A new sound needs a row here to be written; the name becomes the file name, so "place" gives
  // place.wav.
  const Entry entries[] = {
      {"place", placeSound}, {"remove", removeSound},   {"mill", millSound},
      {"error", errorSound}, {"confirm", confirmSound}, {"win", winSound},
      {"lose", loseSound},   {"click", clickSound},     {"lobby", lobbySound},
      {"tick", tickSound},
  };
  bool ok = true;
  for (const Entry& e : entries) {
    const auto file = dir / (std::string(e.name) + ".wav");
    if (!writeWav(file, e.make())) {
      std::cerr << "cannot write " << file << "\n";
      ok = false;
    }
  }
  return ok;
}

}  // namespace assetgen
