#pragma once
// Pressing the record screen's buttons on a headless device the way a finger would, for tools
// and tests: choosing a slot from the list, and the two step buttons.
namespace platform::headless {
class HeadlessDevice;
}

namespace automation {

// Taps the list entry of a stored slot; false when the list shows no entry for it.
bool ChooseSlot(platform::headless::HeadlessDevice& device, int slot);

// Taps Next (or Before), then runs frames until the move it started has been animated.
void PressStep(platform::headless::HeadlessDevice& device, bool next);

// Presses Next `count` times, or Before -count times for a negative count. Presses beyond the
// record's number of actions would change nothing, so no more than that are made.
void PressSteps(platform::headless::HeadlessDevice& device, int count);

}  // namespace automation
