#pragma once
// Plays an online script against a group of headless devices, one line at a time: a device's
// line runs to its end (stepping every device on the shared clock) before the next begins.
#include <nlohmann/json.hpp>
#include <vector>

#include "automation/OnlineScript.h"
#include "platform/headless/DeviceGroup.h"

namespace automation {

void RunOnlineStep(const OnlineStep& step, platform::headless::DeviceGroup& group);
void RunOnlineScript(const std::vector<OnlineStep>& steps, platform::headless::DeviceGroup& group);

// One entry per device (the play fields and its countdown) and "server": the rooms with their
// players, host, visibility and lock, and the remote calls the devices dropped.
nlohmann::json DescribeOnline(platform::headless::DeviceGroup& group);

}  // namespace automation
