#pragma once
// A headless device for record-screen tests: stored slots in, taps on the list and the step
// buttons, and what the screen shows, played and made since the last look.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Record/RecordSceneManager.h"
#include "platform/headless/HeadlessDevice.h"

namespace morris {

class RecordScreen {
 public:
  explicit RecordScreen(int width = 1080, int height = 2400);

  // Stores the slots (slot number to record) and opens the record screen on its list.
  void Open(const std::map<int, std::string>& slots = {});
  // Opens the replay of a slot through its list entry; the entry must be shown.
  void Choose(int slot);
  void Next();
  void Before();

  // What the screen shows (automation::DescribeReplay).
  nlohmann::json State();
  // Sounds played since the last call.
  std::vector<std::string> TakeSounds();
  // Points where a removal effect appeared since the last call.
  std::vector<int> TakeEffects();

  RecordSceneManager& manager();
  platform::App& app() { return device.app(); }

  platform::headless::HeadlessDevice device;

 private:
  std::size_t soundsSeen_ = 0;
};

}  // namespace morris
