// morris-cli online: plays a script against two or more headless devices linked by one
// in-memory room server on one clock, or each with its own real client of a room server
// (--server URL), and prints every device's state and the server's.
#include <map>
#include <ostream>
#include <sstream>

#include "Commands.h"
#include "GameBehaviours.h"
#include "PrefsFile.h"
#include "RealRooms.h"
#include "automation/InputText.h"
#include "automation/OnlineRunner.h"
#include "platform/headless/DeviceGroup.h"
#include "platform/net/OnlineSettings.h"

namespace cli {

namespace {

constexpr double kLoadingSeconds = 1.1;

std::vector<automation::OnlineStep> ReadOnlineScript(const std::string& source, std::istream& in) {
  std::istringstream text(automation::ReadInput(source, in, "script"));
  return automation::ParseOnlineScript(text);
}

// "--draws A=1,2 --draws B=2" and "--prefs-json A=FILE": a value per device.
std::map<std::string, std::string> PerDevice(const CommandLine& line, const std::string& name,
                                             const std::vector<std::string>& devices) {
  std::map<std::string, std::string> values;
  for (const std::string& entry : line.All(name)) {
    // Split at the first "=", so "A=1,2" gives device A the value "1,2", and a value may itself
    // hold "=". Without one, the name looked up is empty.
    auto eq = entry.find('=');
    std::string device = eq == std::string::npos ? "" : entry.substr(0, eq);
    if (std::find(devices.begin(), devices.end(), device) == devices.end()) {
      throw UsageError("--" + name + " \"" + entry +
                       "\": expected DEVICE=... for a device of "
                       "the script");
    }
    // A device named twice keeps its last value.
    values[device] = entry.substr(eq + 1);
  }
  return values;
}

}  // namespace

int RunOnline(const CommandLine& line, Io& io) {
  if (line.arguments().size() != 1) throw UsageError("online needs one script (a file or -)");
  auto screen = ScreenOf(line);
  std::uint64_t seed = automation::SeedOption(line).value_or(1);
  bool adsFail = automation::AdsFailOption(line);
  std::string server = automation::ServerOption(line);
  // Used only by the real clients, so without --server this option changes nothing.
  double deadLink =
      automation::DeadLinkOption(line).value_or(platform::net::OnlineSettings{}.deadLinkSeconds);
  auto steps = ReadOnlineScript(line.arguments()[0], io.in);
  // The devices come from the script, so it must be read before the per-device options can be
  // matched to their names.
  std::vector<std::string> devices = automation::DevicesOf(steps);
  if (devices.empty()) throw UsageError("the script names no device");
  auto draws = PerDevice(line, "draws", devices);
  auto prefs = PerDevice(line, "prefs-json", devices);

  platform::BehaviourRegistry registry;
  morris::RegisterGameBehaviours(registry);
  // A null client factory leaves the group on its in-memory rooms; with --server each device gets
  // a real client instead.
  platform::headless::DeviceGroup group(SceneDirectory(line), registry, screen.width, screen.height,
                                        server.empty() ? nullptr : RealClients(server, deadLink));
  if (!server.empty()) group.afterFrame = RealTimePacing();
  for (std::size_t i = 0; i < devices.size(); ++i) {
    // Neighbouring seeds keep the devices' draws apart: --seed 5 with three devices gives 5, 6 and
    // 7, in the order of `DevicesOf`.
    auto& device = group.Add(devices[i], seed + i);
    // `count` is asked first because `[]` would add an empty value for a device that was given
    // none.
    if (prefs.count(devices[i])) LoadPrefsJson(prefs[devices[i]], device.prefs);
    device.ads.failLoads = adsFail;
    if (draws.count(devices[i])) {
      device.random.Force(automation::ParseWholeList(draws[devices[i]], "--draws"));
    }
    // Comes last for each device, so that the stored preferences, failing ads and forced draws are
    // in place before its first screen opens.
    device.app().LoadScreen("InitLoadScene");
  }
  // One wait for the whole group, once all devices are loading, so the script's first step does
  // not meet a device that has only just opened.
  group.Wait(kLoadingSeconds);
  // An error thrown by a step goes up to `Main`, and then no state is printed.
  automation::RunOnlineScript(steps, group);
  io.out << automation::DescribeOnline(group).dump() << "\n";
  return 0;
}

}  // namespace cli
