#pragma once
// The online script language: several devices on one in-memory room server and one clock.
// A line is "DEVICE COMMAND" with a command of the play language (devices are named by one
// capital letter, A, B, C...), or a line for the clock and the service:
//
//   wait SECONDS        let the shared clock run
//   drop DEVICE         the device loses its connection
//   blip DEVICE SECONDS the device's link is cut for that long, then let back
//   delay SECONDS       everything sent from now on arrives this much later
//   delay DEVICE SECONDS  the same for what is sent to that device alone
//   kill DEVICE         the device's app is killed (its seat kept for the reconnection window)
//   restart DEVICE      a later run of a killed device, on the store it left
//   refuse              connection attempts from now on are refused
#include <istream>
#include <string>
#include <vector>

#include "automation/Script.h"

namespace automation {

struct OnlineStep {
  int line = 0;
  std::string device;  // empty for a line of the clock and the service
  Command command;     // the device's command, or the service verb with its words and numbers
};

// Parses a whole script; the first fault throws ScriptError naming its line.
std::vector<OnlineStep> ParseOnlineScript(std::istream& in);

// The devices the script names, in alphabetical order.
std::vector<std::string> DevicesOf(const std::vector<OnlineStep>& steps);

}  // namespace automation
