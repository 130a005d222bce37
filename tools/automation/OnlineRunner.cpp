/*
 * Carries out parsed script steps on a device group. A step without a device goes to the clock and
 * service handler; a step with one runs through a ScriptRunner while the group advances frame by
 * frame. Connection verbs act on the in-memory server when there is one, otherwise on the device's
 * own room object. The steps share no state but the group, so each starts from what the earlier
 * ones left, and the description reads that same group out as JSON.
 */
#include "automation/OnlineRunner.h"

#include "Play/PlaySceneManager.h"
#include "automation/PlayState.h"
#include "automation/ScriptRunner.h"
#include "platform/net/ColyseusRoom.h"

namespace automation {

namespace {

using nlohmann::json;
using platform::headless::DeviceGroup;

void DropConnection(const Command& c, DeviceGroup& group) {
  if (group.InMemory()) return group.server().Drop(group.ClientOf(c.words[0]));
  // The pointer cast gives null for any other kind of room, and the command then does nothing.
  if (auto* real = dynamic_cast<platform::net::ColyseusRoom*>(&group.RoomOf(c.words[0]))) {
    real->DropConnection();
  }
}

void Blip(const Command& c, DeviceGroup& group) {
  if (group.InMemory()) return group.server().Blip(group.ClientOf(c.words[0]), c.numbers[0]);
  if (auto* real = dynamic_cast<platform::net::ColyseusRoom*>(&group.RoomOf(c.words[0]))) {
    real->Blip(c.numbers[0]);
  }
}

// A later run of a killed device starts on its loading screen, as the app does.
void Restart(const Command& c, DeviceGroup& group) {
  const std::string& name = c.words[0];
  // The letter gives the second argument: 'A' becomes 1, 'B' becomes 2. This relies on the parser
  // having accepted only a single capital letter as the name.
  group.Restart(name, std::uint64_t(name[0] - 'A' + 1)).app().LoadScreen("InitLoadScene");
}

void Delay(const Command& c, DeviceGroup& group) {
  // The parser leaves words empty for "delay SECONDS" and puts the device there for "delay DEVICE
  // SECONDS", so emptiness alone picks the form.
  if (c.words.empty()) return group.server().SetDelay(c.numbers[0]);
  group.server().SetDelay(group.ClientOf(c.words[0]), c.numbers[0]);
}

void RunServiceLine(const Command& c, DeviceGroup& group) {
  // Checked before dispatch because these two verbs go straight to the in-memory server object,
  // whereas drop and blip have a path for a real one.
  if (!group.InMemory() && (c.verb == "delay" || c.verb == "refuse")) {
    throw ScriptError(AtLine(c, c.verb + " needs the in-memory server, not a real one"));
  }
  if (c.verb == "wait") {
    group.Wait(c.numbers[0]);
  } else if (c.verb == "delay") {
    Delay(c, group);
  } else if (c.verb == "kill") {
    group.Kill(c.words[0]);
  } else if (c.verb == "restart") {
    Restart(c, group);
  } else if (c.verb == "refuse") {
    group.server().RefuseConnections(true);
  } else if (c.verb == "drop") {
    DropConnection(c, group);
  } else if (c.verb == "blip") {
    Blip(c, group);
  }
}

// Reports the seconds as the text on the screen, not as a number, and null when the play screen is
// not open.
json Countdown(platform::App& app) {
  morris::PlaySceneManager* play = OpenPlayScreen(app);
  if (!play) return nullptr;
  return {{"seconds", play->remainedSecondText->text->content},
          {"maskHeight", play->remainedSecondMaskImageRtf->rect->sizeDelta.y}};
}

json Server(DeviceGroup& group) {
  // Summed before the server kind is examined, since both forms of the answer carry it.
  std::size_t dropped = 0;
  for (const std::string& name : group.names()) dropped += group[name].app().droppedCalls();
  // A real server's rooms are its own; only the in-memory one can be looked into.
  if (!group.InMemory()) return {{"rooms", nullptr}, {"droppedCalls", dropped}};
  json rooms = json::array();
  for (const auto& room : group.server().Rooms()) {
    // A full room is reported as locked even if it is still open: with two players the second test
    // holds whatever room.open says.
    rooms.push_back({{"name", room.name},
                     {"players", room.players},
                     {"host", room.host},
                     {"visible", room.visible},
                     {"locked", !room.open || room.players.size() >= 2}});
  }
  return {{"rooms", rooms}, {"droppedCalls", dropped}};
}

}  // namespace

void RunOnlineStep(const OnlineStep& step, DeviceGroup& group) {
  if (step.device.empty()) return RunServiceLine(step.command, group);
  platform::App& app = group[step.device].app();
  // The runner holds this one command and is asked before every frame whether it needs another.
  // The whole group is stepped, not just this device, so a command that waits on another device
  // can see it move. A command that is done at the first call costs no frame.
  ScriptRunner runner({step.command});
  while (runner.BeforeFrame(app)) group.Frame();
}

void RunOnlineScript(const std::vector<OnlineStep>& steps, DeviceGroup& group) {
  for (const OnlineStep& step : steps) RunOnlineStep(step, group);
}

json DescribeOnline(DeviceGroup& group) {
  json out = json::object();
  for (const std::string& name : group.names()) {
    platform::App& app = group[name].app();
    json device = DescribeGame(app);
    device["countdown"] = Countdown(app);
    out[name] = std::move(device);
  }
  out["server"] = Server(group);
  return out;
}

}  // namespace automation
