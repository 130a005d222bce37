#pragma once
// A headless device running the real layouts and controllers, from the loading screen on.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "GameBehaviours.h"
#include "Gui/AdManager.h"
#include "Gui/InformationManager.h"
#include "platform/headless/HeadlessDevice.h"

namespace morris::testing {

inline platform::BehaviourRegistry GameRegistry() {
  platform::BehaviourRegistry registry;
  RegisterGameBehaviours(registry);
  return registry;
}

class GuiDevice {
 public:
  explicit GuiDevice(int width = 1080, int height = 2400)
      : registry(GameRegistry()),
        device(std::string(MORRIS_ASSET_DIR) + "/Scenes", registry, 7, width, height) {}

  platform::App& app() { return device.app(); }
  const std::string& screen() { return app().screenName(); }
  platform::Node& Node(const std::string& path) {
    platform::Node* node = app().Find(path);
    if (!node) throw std::runtime_error("no node " + path);
    return *node;
  }
  void Click(const std::string& path) { device.Tap(device.ScreenPointOf(Node(path))); }
  bool Shown(const std::string& path) { return Node(path).ActiveInHierarchy(); }
  AdManager& ads() { return *Node("AdManager").Get<AdManager>(); }
  bool Played(const std::string& clip) const {
    return std::find(device.audio.played.begin(), device.audio.played.end(), clip) !=
           device.audio.played.end();
  }

  // Launch as the game does and wait out the loading screen.
  void OpenTitle() {
    device.Open("InitLoadScene");
    device.Wait(1.0);
  }
  // The same, until the title has faded in and rests.
  void OpenTitleAtRest() {
    OpenTitle();
    device.Wait(0.2);
  }

  platform::BehaviourRegistry registry;  // before the device, which keeps a reference
  platform::headless::HeadlessDevice device;
};

}  // namespace morris::testing
