// Every screen in every state a player meets, at four screen sizes, drawn as the window draws
// it: the single-device states of the smoke tests' gallery script and the online screens of two
// devices. Each look lists every fault it finds, named by screenshot and element.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Contrast.h"
#include "GameBehaviours.h"
#include "ScreenCheck.h"
#include "automation/OnlineRunner.h"
#include "automation/OnlineScript.h"
#include "automation/Script.h"
#include "automation/ScriptRunner.h"
#include "platform/headless/DeviceGroup.h"
#include "platform/headless/HeadlessDevice.h"

namespace morris::screens {
namespace {

struct Size {
  int width, height;
};

// A test name may hold only letters, digits and underscores, so the two sides are joined by an
// "x": 540 by 1200 becomes "540x1200".
std::string SizeName(const ::testing::TestParamInfo<Size>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

platform::BehaviourRegistry Registry() {
  platform::BehaviourRegistry registry;
  RegisterGameBehaviours(registry);
  return registry;
}

// A missing file throws here, so the test fails with the path instead of parsing an empty script.
std::ifstream Source(const std::string& path) {
  std::ifstream in(std::string(MORRIS_SOURCE_DIR) + "/" + path);
  if (!in) throw std::runtime_error("cannot read " + path);
  return in;
}

const std::string kScenes = std::string(MORRIS_ASSET_DIR) + "/Scenes";

// GoogleTest builds a new fixture for each test at each size, so looks_ counts the screenshots of
// one run only.
class Screens : public ::testing::TestWithParam<Size> {
 protected:
  // ADD_FAILURE does not stop the test, so one run lists the faults of this screenshot and of
  // those after it.
  void Report(const std::string& shot, const std::vector<std::string>& faults) {
    ++looks_;
    for (const std::string& fault : faults) ADD_FAILURE() << shot << ": " << fault;
  }
  int looks_ = 0;
};

TEST_P(Screens, EveryGalleryState_FitsTheScreenAndReads) {
  Size size = GetParam();
  platform::BehaviourRegistry registry = Registry();
  // The window's smoke runs use seed 11 and advertisements that never load.
  platform::headless::HeadlessDevice device(kScenes, registry, 11, size.width, size.height);
  device.ads.failLoads = true;
  // Has the same size as the device. The runner's callback holds it and the device by reference,
  // so both are declared before the runner and outlive it.
  ScreenCheck check(size.width, size.height);
  std::ifstream script = Source("tests/smoke/gallery.script");
  automation::ScriptRunner runner(
      automation::ParseScript(script),
      [&](const automation::Command& shot) { Report(shot.words[0], check.Look(device.app())); });
  device.Open("InitLoadScene");
  while (runner.BeforeFrame(device.app())) device.Frame();
  // A script that took no screenshots would report no faults and pass; this lower bound makes such
  // a run fail.
  EXPECT_GE(looks_, 20);
}

TEST_P(Screens, EveryOnlineState_FitsTheScreenAndReads) {
  Size size = GetParam();
  platform::BehaviourRegistry registry = Registry();
  platform::headless::DeviceGroup group(kScenes, registry, size.width, size.height);
  for (const char* name : {"A", "B"}) group.Add(name, 1).app().LoadScreen("InitLoadScene");
  group["A"].random.Force({1});
  group.Wait(1.1);
  ScreenCheck check(size.width, size.height);
  std::ifstream script = Source("tests/screens/online-gallery.script");
  // Screenshot steps are taken out here and go to the check. Every other step runs as a script of
  // its own on the same group, so the devices keep their state from step to step.
  for (const automation::OnlineStep& step : automation::ParseOnlineScript(script)) {
    if (step.command.verb == "screenshot") {
      Report(step.device + " " + step.command.words[0], check.Look(group[step.device].app()));
    } else {
      automation::RunOnlineScript({step}, group);
    }
  }
  EXPECT_GE(looks_, 10);
}

INSTANTIATE_TEST_SUITE_P(FourSizes, Screens,
                         ::testing::Values(Size{540, 1200}, Size{720, 1280}, Size{1080, 2400},
                                           Size{1536, 2048}),
                         SizeName);

struct ContrastCase {
  platform::Color a, b;
  double ratio;
};

// White on black gives (1 + 0.05) / (0 + 0.05) = 21, and a colour on itself gives 1. The black and
// white pair stands in both orders because the ratio must not depend on which colour is the text.
TEST(Contrast, RatiosOfKnownPairs) {
  for (ContrastCase c :
       {ContrastCase{{1, 1, 1, 1}, {0, 0, 0, 1}, 21}, ContrastCase{{1, 1, 1, 1}, {1, 1, 1, 1}, 1},
        ContrastCase{{0, 0, 0, 1}, {1, 1, 1, 1}, 21},
        // #767676 on white is the lightest grey that reaches 4.5:1.
        ContrastCase{{0x76 / 255.0f, 0x76 / 255.0f, 0x76 / 255.0f, 1}, {1, 1, 1, 1}, 4.54}}) {
    EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
  }
}

// The second argument lowers the size at which the easier limit starts: without it 62 is still
// small and 63 is large, with it 48 is small and 50 is already large.
TEST(Contrast, LargeTextNeedsLess) {
  EXPECT_EQ(RequiredContrast(40, false), kSmallTextContrast);
  EXPECT_EQ(RequiredContrast(62, false), kSmallTextContrast);
  EXPECT_EQ(RequiredContrast(63, false), kLargeTextContrast);
  EXPECT_EQ(RequiredContrast(48, true), kSmallTextContrast);
  EXPECT_EQ(RequiredContrast(50, true), kLargeTextContrast);
}

}  // namespace
}  // namespace morris::screens
