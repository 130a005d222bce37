// Opening a screen checks that its layout and its code agree: the nodes, behaviours and
// templates that code requires, and the operation each button calls. A fault is a LayoutError
// naming the screen and the path; a screen without a layout is one too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/headless/HeadlessDevice.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class Bell : public Behaviour {
 public:
  Bell() {
    Register("Ring", [this](const CallArgs&) { ++rings; });
    Register("Toll", [this](const CallArgs&) { ++rings; });
  }
  void Start() override { app().Require("Panel/Button"); }
  int rings = 0;
};

// Finds what it needs when it starts, and uses the app when its screen closes, as every
// controller does.
class Reader : public Behaviour {
 public:
  void Start() override {
    app().Require<Bell>("Bell");
    app().RequireBelow(node(), "Label");
    app().RequireTemplate("Knob");
  }
  void OnDestroy() override { app().scheduler().StopAll(*this); }
};

class Mute : public Behaviour {};

constexpr const char* kLayout = R"({
  "nodes": [
    {"name": "Bell", "behaviours": [{"type": "Bell"}]},
    {"name": "Panel", "canvas": 1, "behaviours": [{"type": "Reader"}], "children": [
      {"name": "Label", "rect": {}},
      {"name": "Button", "rect": {"size": [400, 400]},
       "button": {"target": "Bell", "method": "Ring"}}
    ]}
  ],
  "templates": {"Knob": {"name": "Knob", "button": {"target": "Bell", "method": "Toll"}}}
})";

class LayoutChecks : public ::testing::Test {
 protected:
  LayoutChecks() {
    registry_.Add("Bell", [] { return std::make_unique<Bell>(); });
    registry_.Add("Reader", [] { return std::make_unique<Reader>(); });
    registry_.Add("Mute", [] { return std::make_unique<Mute>(); });
    fs::create_directories(directory_);
  }
  ~LayoutChecks() override { fs::remove_all(directory_); }

  // Writes the layout with `from` replaced by `to` and opens it, making the template too.
  std::string FaultOf(const std::string& from, const std::string& to) {
    std::string layout = kLayout;
    std::size_t at = layout.find(from);
    if (at == std::string::npos) return "no " + from + " in the layout";
    layout.replace(at, from.size(), to);
    std::ofstream(directory_ / "Screen.json") << layout;
    headless::HeadlessDevice device(directory_.string(), registry_, 1);
    try {
      device.Open("Screen");
      device.app().Instantiate("Knob", {});
    } catch (const LayoutError& e) {
      return e.what();
    }
    return "";
  }

  fs::path directory_ = fs::temp_directory_path() / ("morris-checks-" + std::to_string(getpid()));
  BehaviourRegistry registry_;
};

TEST_F(LayoutChecks, AgreeingLayout_OpensAndItsButtonRings) {
  EXPECT_EQ(FaultOf("", ""), "");
  headless::HeadlessDevice device(directory_.string(), registry_, 1);
  device.Open("Screen");
  device.Tap(device.ScreenPointOf(*device.app().Find("Panel/Button")));
  EXPECT_EQ(device.app().Find("Bell")->Get<Bell>()->rings, 1);
}

TEST_F(LayoutChecks, EachDisagreement_IsReportedWithTheScreenAndThePath) {
  struct Case {
    const char* from;
    const char* to;
    const char* report;
  };
  const Case cases[] = {
      {"\"Label\"", "\"Caption\"", "Screen: no node \"Panel/Label\""},
      {"\"Button\"", "\"Key\"", "Screen: no node \"Panel/Button\""},
      {"\"type\": \"Bell\"", "\"type\": \"Mute\"",
       "Screen: the node \"Bell\" lacks the behaviour looked up on it"},
      {"\"Knob\": {", "\"Knobs\": {", "Screen: no template \"Knob\""},
      {"\"Ring\"}", "\"Rign\"}",
       "Screen: the button \"Panel/Button\" calls \"Rign\", which \"Bell\" does not have"},
      {"\"target\": \"Bell\", \"method\": \"Ring\"", "\"target\": \"Belfry\", \"method\": \"Ring\"",
       "Screen: the button \"Panel/Button\" targets \"Belfry\", which is no node"},
      {"\"Toll\"}}", "\"Tol\"}}",
       "Screen: the button \"Knob\" calls \"Tol\", which \"Bell\" does not have"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FaultOf(c.from, c.to), c.report) << c.from << " -> " << c.to;
  }
}

TEST_F(LayoutChecks, ScreenWithoutALayout_IsReportedByName) {
  headless::HeadlessDevice device(directory_.string(), registry_, 1);
  try {
    device.Open("Nowhere");
    ADD_FAILURE() << "no error";
  } catch (const LayoutError& e) {
    EXPECT_NE(std::string(e.what()).find("the screen \"Nowhere\" has no layout"), std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace platform
