/*
 * Animates a stone's picture with three independent clocks. Drop, Shake and Vanish set their clock
 * to 0, Update advances the running ones, and ShowPicture works out size and offset afresh from
 * the clocks and the lifted flag, so motions can overlap. Start has to record the resting size
 * before any of this is shown.
 */
#include "Play/StoneFeedback.h"

#include <cmath>

#include "platform/App.h"

namespace morris {

namespace {

constexpr float kLiftedSize = 1.12f;
constexpr float kDropSeconds = 0.16f;
constexpr float kDropHeight = 0.3f;  // the size it falls from, beyond its own
constexpr float kShakeSeconds = 0.36f;
constexpr float kShakeTurns = 4;
constexpr float kShakeWidth = 16;  // in the stone's local units
constexpr float kVanishSeconds = 0.22f;
constexpr float kTwoPi = 6.2831853f;

// Advances a motion's clock; it stops (goes negative) once it has run `length`.
void Advance(float& clock, float deltaSeconds, float length) {
  if (clock < 0) return;
  clock += deltaSeconds;
  if (clock >= length) clock = -1;
}

}  // namespace

// Later sizes are multiples of this one, so repeated motions do not add up.
void StoneFeedback::Start() { restSize_ = node().picture->size; }

bool StoneFeedback::Animates() const { return drop_ >= 0 || shake_ >= 0 || vanish_ >= 0; }

void StoneFeedback::SetLifted(bool lifted) {
  if (lifted == lifted_) return;
  lifted_ = lifted;
  ShowChild("Shadow", lifted);
  ShowPicture();
}

void StoneFeedback::SetTakeable(bool takeable) {
  if (takeable == takeable_) return;
  takeable_ = takeable;
  ShowChild("Takeable", takeable);
}

void StoneFeedback::MarkEnd(const std::string& picture) {
  // A stone without this child simply shows no mark.
  platform::Node* mark = node().Child("EndMark");
  if (!mark) return;
  mark->activeSelf = true;
  mark->picture->name = picture;
}

void StoneFeedback::Drop() {
  drop_ = 0;
  ShowPicture();
}

void StoneFeedback::Shake() { shake_ = 0; }

void StoneFeedback::Vanish() { vanish_ = 0; }

void StoneFeedback::Update(float deltaSeconds) {
  if (!Animates()) return;
  // Remembered before the clocks move, because a clock that has just run out is negative, the same
  // as one that never started.
  bool vanishing = vanish_ >= 0;
  Advance(drop_, deltaSeconds, kDropSeconds);
  Advance(shake_, deltaSeconds, kShakeSeconds);
  Advance(vanish_, deltaSeconds, kVanishSeconds);
  // Also needed in the update where a motion ends: its clock is now negative, so the picture
  // returns to its resting size and place.
  ShowPicture();
  if (vanishing && vanish_ < 0) app().Destroy(node());
}

void StoneFeedback::ShowPicture() {
  float size = lifted_ ? kLiftedSize : 1;
  if (drop_ >= 0) {
    // Falling: the height left shrinks ever faster until the stone lands.
    float t = drop_ / kDropSeconds;
    // Starts at 1.3 times the size, is at 1.225 halfway and reaches 1 on landing. For a lifted
    // stone this multiplies with the 1.12.
    size *= 1 + kDropHeight * (1 - t * t);
  }
  if (vanish_ >= 0) {
    float done = vanish_ / kVanishSeconds;
    // Shrinks slowly at first: halfway through, the picture still has 0.75 of its size.
    size *= 1 - done * done;
  }
  node().picture->size = {restSize_.x * size, restSize_.y * size};
  float sway = 0;
  if (shake_ >= 0) {
    float t = shake_ / kShakeSeconds;
    // Four full swings that fade to nothing. The first peak, at t = 1/16, is 16 * 15/16 = 15
    // units.
    sway = kShakeWidth * (1 - t) * std::sin(t * kShakeTurns * kTwoPi);
  }
  node().picture->offset = {sway, 0};
}

void StoneFeedback::ShowChild(const char* name, bool shown) {
  if (platform::Node* child = node().Child(name)) child->activeSelf = shown;
}

}  // namespace morris
