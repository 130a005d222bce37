// The table of dropped links (link-scenarios.txt), each a change of the demo friend game, run on
// the in-memory room service, or on the real room server at MORRIS_ROOM_SERVER (a ws:// address;
// tests/net/real-server.sh starts one and runs these tests again against it).
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "RealRooms.h"
#include "automation/OnlineRunner.h"
#include "online/OnlineFixture.h"
#include "platform/net/OnlineSettings.h"

namespace morris::testing {
namespace {

// The seconds a seat is kept on both services (real-server.sh starts its server with them).
constexpr double kWindowSeconds = 4;
// How long a device may take to show what happened to a link, or to catch up with the other.
constexpr double kCatchUpSeconds = 10;

std::string RealServer() {
  const char* url = std::getenv("MORRIS_ROOM_SERVER");
  return url ? url : "";
}

platform::headless::DeviceGroup::RoomFactory Rooms() {
  if (RealServer().empty()) return {};
  return cli::RealClients(RealServer(), platform::net::OnlineSettings{}.deadLinkSeconds);
}

struct Scenario {
  std::string name;
  int number = 0;
  bool memoryOnly = false;
  bool playedOut = true;                                  // the demo game is played to its result
  std::map<std::string, std::vector<std::string>> after;  // demo line -> the lines put after it
  std::vector<std::string> without;
  friend void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

  // The demo friend game changed by this scenario, in a room of its own named `room`. Each
  // line the scenario names is the demo's first line of that text.
  std::string Script(const std::string& room) const {
    std::ifstream demo(std::string(MORRIS_SOURCE_DIR) + "/tools/demo/online-friend.script");
    std::ostringstream out;
    std::set<std::string> seen;
    for (std::string line; std::getline(demo, line);) {
      const bool first = seen.insert(line).second;
      const bool left = first && std::find(without.begin(), without.end(), line) != without.end();
      auto inserted = first ? after.find(line) : after.end();
      if (line.ends_with(" type oak")) line.replace(line.size() - 3, 3, room);
      if (!left) out << line << "\n";
      if (inserted == after.end()) continue;
      for (const std::string& added : inserted->second) {
        if (added == "end") return Checked(out.str(), seen);
        out << added << "\n";
      }
    }
    return Checked(out.str(), seen);
  }

 private:
  std::string Checked(std::string script, const std::set<std::string>& seen) const {
    for (const auto& [line, lines] : after) {
      if (!seen.count(line)) throw std::runtime_error(name + ": the demo has no line " + line);
    }
    for (const std::string& line : without) {
      if (!seen.count(line)) throw std::runtime_error(name + ": the demo has no line " + line);
    }
    return script;
  }
};

std::vector<Scenario> ReadScenarios() {
  std::ifstream table(std::string(MORRIS_SOURCE_DIR) + "/tests/online/link-scenarios.txt");
  std::vector<Scenario> scenarios;
  std::vector<std::string>* lines = nullptr;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string verb, rest;
    words >> verb >> std::ws;
    std::getline(words, rest);
    if (verb == "scenario") {
      std::istringstream named(rest);
      std::string service;
      scenarios.emplace_back();
      named >> scenarios.back().name >> service;
      scenarios.back().number = int(scenarios.size());
      scenarios.back().memoryOnly = service == "memory";
      lines = nullptr;
    } else if (scenarios.empty()) {
      throw std::runtime_error("link-scenarios.txt: \"" + line + "\" before any scenario");
    } else if (verb == "after") {
      lines = &scenarios.back().after[rest];
    } else if (verb == "without") {
      scenarios.back().without.push_back(rest);
    } else if (!lines) {
      throw std::runtime_error("link-scenarios.txt: \"" + line + "\" is after no demo line");
    } else {
      if (line == "end") scenarios.back().playedOut = false;
      lines->push_back(line);
    }
  }
  return scenarios;
}

class LinkScenarios : public Online, public ::testing::WithParamInterface<Scenario> {
 protected:
  LinkScenarios() : Online(Rooms()) {
    if (group().InMemory()) {
      server().SetWindow(kWindowSeconds);
    } else {
      group().afterFrame = cli::RealTimePacing();
    }
  }

  bool OnPlayScreen(const std::string& device) {
    return group().Has(device) && automation::OpenPlayScreen(D(device).app()) != nullptr;
  }
  std::string Notice(const std::string& device) {
    return OnPlayScreen(device) ? Text(device, "ToastText") : "";
  }

  // What the devices show once a link has gone: the dropped one that it is reconnecting (a
  // killed one shows nothing), the other that its opponent is.
  void CheckTheDrop(const automation::OnlineStep& step) {
    const std::string& dropped = step.command.words[0];
    for (const char* device : {"A", "B"}) {
      if (!group().Has(device)) continue;
      const bool itself = dropped == device;
      EXPECT_TRUE(Eventually(kCatchUpSeconds,
                             [&] {
                               const std::string notice = Notice(device);
                               return notice == "Reconnecting..." ||
                                      (!itself && notice.starts_with("Opponent reconnecting "));
                             }))
          << device << " after \"" << step.command.verb << " " << dropped << "\" shows \""
          << Notice(device) << "\"";
    }
  }
  // A player to act: the other board has caught up with it.
  void CheckTheBoards(const std::string& device) {
    if (!OnPlayScreen("A") || !OnPlayScreen("B")) return;
    EXPECT_TRUE(Eventually(kCatchUpSeconds, [&] { return Board("A") == Board("B"); }))
        << device << " to act, the boards differ: A " << Board("A") << ", B " << Board("B");
  }
  void Check(const automation::OnlineStep& step) {
    const automation::Command& c = step.command;
    if (step.device.empty() && (c.verb == "blip" || c.verb == "kill")) CheckTheDrop(step);
    if (!step.device.empty() && c.verb == "until" && c.words[0] == "turn") {
      CheckTheBoards(step.device);
    }
  }
};

TEST_P(LinkScenarios, TheGameGoesOnWhereItWas_OnBothDevices) {
  const Scenario& scenario = GetParam();
  if (!group().InMemory() && scenario.memoryOnly) GTEST_SKIP() << "the in-memory service alone";
  Launch("A", 1);
  Launch("B", 2);
  D("A").random.Force({1});
  // A room of its own: on a real server the last scenario's room waits out its players' windows.
  std::istringstream script(scenario.Script("scenario " + std::to_string(scenario.number)));
  for (const automation::OnlineStep& step : automation::ParseOnlineScript(script)) {
    automation::RunOnlineStep(step, group());
    Check(step);
  }
  EXPECT_EQ(D("A").app().droppedCalls() + D("B").app().droppedCalls(), 0u);
  if (!scenario.playedOut) return;
  EXPECT_EQ(Text("A", "Canvas3/ResultPanel/ResultText"), "You Win!");
  EXPECT_EQ(Text("B", "Canvas3/ResultPanel/ResultText"), "You Lose!");
  EXPECT_EQ(Play("A").game.sRecord, Mirrored(Play("B").game.sRecord));
  EXPECT_EQ(Notice("A"), "");
  EXPECT_EQ(Notice("B"), "");
}

INSTANTIATE_TEST_SUITE_P(Table, LinkScenarios, ::testing::ValuesIn(ReadScenarios()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace morris::testing
