#pragma once
// Two or more headless devices on one in-memory room server and one clock, each launched to the
// title screen as the game is, with input helpers that step the whole group.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameBehaviours.h"
#include "Play/BlockHandler.h"
#include "Play/BoardHandler.h"
#include "Play/PlaySceneManager.h"
#include "Rules/BoardText.h"
#include "automation/PlayState.h"
#include "automation/Position.h"
#include "platform/headless/DeviceGroup.h"

namespace morris::testing {

// The record with the sides swapped, as the other device writes it.
inline std::string Mirrored(std::string record) {
  for (std::size_t i = 0; i < record.size(); ++i) {
    bool tokenStart = i == 0 || record[i - 1] == ',';
    if (tokenStart && record[i] == 'm') {
      record[i] = 'o';
    } else if (tokenStart && record[i] == 'o') {
      record[i] = 'm';
    }
  }
  return record;
}

// The two-player demo game by touch: colour 1 closes three mills while placing, then opens and
// closes its bottom row until colour 2 is down to three stones and loses.
inline std::vector<std::string> DemoGame() {
  std::ifstream file(std::string(MORRIS_SOURCE_DIR) + "/tools/demo/offline-1vs1-touch.script");
  std::vector<std::string> actions;
  for (std::string line; std::getline(file, line);) {
    if (line.rfind("tap ", 0) == 0 || line.rfind("drag ", 0) == 0) actions.push_back(line);
  }
  return actions;
}

class Online : public ::testing::Test {
 protected:
  // Without `rooms` the devices meet on the group's in-memory server.
  explicit Online(platform::headless::DeviceGroup::RoomFactory rooms = {})
      : registry_(Registry()),
        group_(std::string(MORRIS_ASSET_DIR) + "/Scenes", registry_, 1080, 2400, std::move(rooms)) {
  }

  // Adds a device and waits out its loading screen.
  platform::headless::HeadlessDevice& Launch(const std::string& name, std::uint64_t seed = 1) {
    return Started(group_.Add(name, seed));
  }
  // A killed device's next run, on its own store, once past its loading screen.
  platform::headless::HeadlessDevice& Relaunch(const std::string& name, std::uint64_t seed = 1) {
    return Started(group_.Restart(name, seed));
  }
  platform::headless::HeadlessDevice& D(const std::string& name) { return group_[name]; }
  platform::headless::MemoryRoomServer& server() { return group_.server(); }
  platform::headless::DeviceGroup& group() { return group_; }
  void Wait(double seconds) { group_.Wait(seconds); }
  void Frame() { group_.Frame(); }

  // Steps the clock until `holds`, for at most `seconds` of it.
  bool Eventually(double seconds, const std::function<bool()>& holds) {
    for (double waited = 0; !holds(); waited += platform::headless::kFrameSeconds) {
      if (waited > seconds) return false;
      Frame();
    }
    return true;
  }

  platform::Node& Node(const std::string& device, const std::string& path) {
    platform::Node* node = D(device).app().Find(path);
    if (!node) throw std::runtime_error(device + " has no node " + path);
    return *node;
  }
  std::string Text(const std::string& device, const std::string& path) {
    return Node(device, path).text->content;
  }
  const std::string& Screen(const std::string& device) { return D(device).app().screenName(); }
  bool Played(const std::string& device, const std::string& clip) {
    const auto& played = D(device).audio.played;
    return std::find(played.begin(), played.end(), clip) != played.end();
  }

  void TapAt(const std::string& device, platform::Vec2 pixel) {
    D(device).app().PointerDown(pixel);
    Frame();
    D(device).app().PointerUp(pixel);
    Frame();
  }
  void Click(const std::string& device, const std::string& path) {
    TapAt(device, D(device).ScreenPointOf(Node(device, path)));
  }
  void Type(const std::string& device, const std::string& text) {
    D(device).app().TypeText(text);
    Frame();
  }

  // Both devices pick a lobby from the title; the host opens it first.
  void MeetInRandomLobby(const std::string& host, const std::string& other) {
    Click(host, "Canvas2/Modes/OnlineButton");
    Wait(0.2);
    Click(other, "Canvas2/Modes/OnlineButton");
    Wait(0.2);
  }
  // A and B meet in the random lobby; A is the host and draws `hostDraw` for who begins.
  void StartGame(int hostDraw) {
    Launch("A", 1);
    Launch("B", 2);
    D("A").random.Force({hostDraw});
    MeetInRandomLobby("A", "B");
  }
  void MeetInFriendLobby(const std::string& host, const std::string& other,
                         const std::string& room = "oak") {
    Click(host, "Canvas2/Modes/FriendButton");
    Click(other, "Canvas2/Modes/FriendButton");
    Wait(0.1);
    Click(host, "RoomNameInputField");
    Type(host, room);
    Click(host, "CreateButton");
    Wait(0.1);
    Click(other, "RoomNameInputField");
    Type(other, room);
    Click(other, "JoinButton");
    Wait(0.2);
  }

  PlaySceneManager& Play(const std::string& device) {
    PlaySceneManager* play = automation::OpenPlayScreen(D(device).app());
    if (!play) throw std::runtime_error(device + " is not on the play screen");
    return *play;
  }
  std::string Board(const std::string& device) { return BoardText(Play(device)); }

  // The same position on both boards of host `a` and other `b`, the host (colour 1 in `host`)
  // to act with its countdown running.
  void HostToAct(const std::string& board, automation::SidePosition host,
                 automation::SidePosition other, const std::string& a = "A",
                 const std::string& b = "B") {
    automation::ApplyPosition(Play(a), automation::Position{board, host, other, true});
    automation::ApplyPosition(Play(b), automation::Position{board, other, host, false});
    Play(a).EnableOrDisableEqualColorBlockColliders(byte(host.color), host.step >= 2);
    Play(a).ShowMeCountdown();
    Play(b).HideMeCountdown();
    Frame();
  }
  // The device whose player is to act (exactly one of the two in a running game; the other
  // when one has been killed).
  std::string ToAct(const std::string& a, const std::string& b) {
    if (!group_.Has(a) || !group_.Has(b)) return group_.Has(a) ? a : b;
    return Play(a).game.meTurn ? a : b;
  }

  // One action by touch on the device whose player is to act: "tap P", "drag P Q" or
  // "taps P Q" (the stone on P tapped, then its target).
  void Act(const std::string& a, const std::string& b, const std::string& action) {
    std::istringstream in(action);
    std::string verb;
    int from = 0, to = 0;
    in >> verb >> from >> to;
    std::string device = ToAct(a, b);
    PlaySceneManager& s = Play(device);
    auto pixel = [&](int p) { return D(device).ScreenPointOfWorld(s.PointPosition(p)); };
    if (verb == "tap") {
      TapAt(device, pixel(from));
    } else if (verb == "taps") {
      TapAt(device, pixel(from));
      TapAt(device, pixel(to));
    } else {
      D(device).app().PointerDown(pixel(from));
      Frame();
      for (int i = 1; i <= 8; ++i) {
        platform::Vec2 p0 = pixel(from), p1 = pixel(to);
        float t = float(i) / 8;
        D(device).app().PointerMove({p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * t});
        Frame();
      }
      D(device).app().PointerUp(pixel(to));
      Frame();
    }
    Wait(0.5);
  }

 private:
  platform::headless::HeadlessDevice& Started(platform::headless::HeadlessDevice& device) {
    device.app().LoadScreen("InitLoadScene");
    group_.Wait(1.1);
    return device;
  }
  static platform::BehaviourRegistry Registry() {
    platform::BehaviourRegistry registry;
    RegisterGameBehaviours(registry);
    return registry;
  }
  platform::BehaviourRegistry registry_;
  platform::headless::DeviceGroup group_;
};

}  // namespace morris::testing
