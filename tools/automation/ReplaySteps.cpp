/*
 * Drives the record screen through taps at the screen points of its nodes instead of calling its
 * methods. ChooseSlot looks through the list's children, and PressSteps repeats PressStep, which
 * runs frames until the step buttons unlock. The two step functions do nothing when no record
 * screen is open.
 */
#include "automation/ReplaySteps.h"

#include <algorithm>
#include <cstdlib>

#include "Record/RecordButtonHandler.h"
#include "Record/RecordSceneManager.h"
#include "platform/headless/HeadlessDevice.h"

namespace automation {

namespace {

using platform::headless::HeadlessDevice;

// Far longer than any move animation: a step that takes this long is stuck.
constexpr double kLongestStepSeconds = 5;

morris::RecordSceneManager* RecordScreen(platform::App& app) {
  platform::Node* owner = app.Find("SceneManager");
  return owner ? owner->Get<morris::RecordSceneManager>() : nullptr;
}

}  // namespace

bool ChooseSlot(HeadlessDevice& device, int slot) {
  platform::Node* list = device.app().Find("RecordPanel");
  if (!list || !list->ActiveInHierarchy()) return false;
  for (const auto& child : list->children()) {
    auto* entry = child->Get<morris::RecordButtonHandler>();
    if (entry && entry->rbn == slot && child->ActiveInHierarchy()) {
      device.Tap(device.ScreenPointOf(*child));
      return true;
    }
  }
  return false;
}

void PressStep(HeadlessDevice& device, bool next) {
  morris::RecordSceneManager* screen = RecordScreen(device.app());
  if (!screen) return;
  device.Tap(device.ScreenPointOf(next ? *screen->nextBtn : *screen->beforeBtn));
  // Waiting for the unlock lets the next press start from a finished move; after the time limit
  // the loop gives up without reporting it.
  for (double waited = 0; screen->StepButtonsLocked() && waited < kLongestStepSeconds;
       waited += platform::headless::kFrameSeconds) {
    device.Frame();
  }
}

void PressSteps(HeadlessDevice& device, int count) {
  morris::RecordSceneManager* screen = RecordScreen(device.app());
  if (!screen) return;
  // The count is widened before its sign is dropped, so the lowest int does not overflow. With 18
  // actions, -50 becomes 18 presses of Before.
  long long presses =
      std::min(std::llabs(count), static_cast<long long>(screen->replay().actions().size()));
  for (long long i = 0; i < presses; ++i) PressStep(device, count > 0);
}

}  // namespace automation
