// The frame step visits the listed behaviours and bursts in tree order, as a walk of every node
// would, and the headless clock's counted-off quiet frames leave every frame that does something
// exactly as stepping each one would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/headless/HeadlessDevice.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Writes "name" into the log on each Update; its timers write "name what time" when they fire,
// and the second one lights a spark, whose burst keeps frames coming until it is over.
class Ticker : public Behaviour {
 public:
  explicit Ticker(std::vector<std::string>& log) : log_(log) {}
  void Start() override {
    app().scheduler().Start(*this, "first", 1.0, [this] { Note("first"); });
    app().scheduler().Start(*this, "second", 2.35, [this] {
      Note("second");
      app().Instantiate("Spark", {});
    });
    // Still waiting while the spark burns, so its frames could be skipped wrongly.
    app().scheduler().Start(*this, "third", 3.0, [this] { Note("third"); });
  }
  void Update(float) override {
    ++updates;
    log_.push_back(node().name);
  }
  int updates = 0;

 private:
  void Note(const char* what) {
    char line[64];
    std::snprintf(line, sizeof line, "%s %s %.9f", node().name.c_str(), what, app().time());
    log_.push_back(line);
  }
  std::vector<std::string>& log_;
};

constexpr const char* kLayout = R"({
  "nodes": [
    {"name": "Box", "children": [{"name": "Inner", "behaviours": [{"type": "Ticker"}]}]},
    {"name": "Clock", "behaviours": [{"type": "Ticker"}]}
  ],
  "templates": {
    "Spark": {"name": "Spark", "burst": {"count": 3, "lifetime": 0.45}},
    "Late": {"name": "Late", "behaviours": [{"type": "Ticker"}]}
  }
})";

class FrameStep : public ::testing::Test {
 protected:
  FrameStep() {
    registry_.Add("Ticker", [this] { return std::make_unique<Ticker>(log_); });
    fs::create_directories(directory_);
    std::ofstream(directory_ / "Screen.json") << kLayout;
  }
  ~FrameStep() override { fs::remove_all(directory_); }

  // What happens until `seconds`, stepping frames of 0.1 s one by one or past quiet frames:
  // the timers' notes and when the spark went out.
  std::vector<std::string> Happenings(bool pastQuiet, double seconds, int& updates) {
    headless::HeadlessDevice device(directory_.string(), registry_, 1);
    device.Open("Screen");
    std::vector<std::string> happenings;
    bool sparkSeen = false;
    while (device.app().time() < seconds) {
      pastQuiet ? device.StepPastQuietFrames(0.1f) : device.app().Step(0.1f);
      const bool spark = device.app().Find("Spark") != nullptr;
      if (sparkSeen && !spark) happenings.push_back("spark out " + Time(device.app()));
      sparkSeen = spark;
    }
    for (const auto& line : log_) {
      if (line.find(' ') != std::string::npos) happenings.push_back(line);
    }
    updates = device.app().Find("Clock")->Get<Ticker>()->updates;
    log_.clear();
    return happenings;
  }
  static std::string Time(const App& app) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9f", app.time());
    return text;
  }
  std::vector<std::string> Updated(headless::HeadlessDevice& device) {
    log_.clear();
    device.Frame();
    return log_;
  }

  fs::path directory_ = fs::temp_directory_path() / ("morris-frames-" + std::to_string(getpid()));
  BehaviourRegistry registry_;
  std::vector<std::string> log_;
};

TEST_F(FrameStep, QuietFramesCountedOff_LeaveEveryHappeningAtItsTime) {
  int steppedUpdates = 0;
  int quietUpdates = 0;
  auto stepped = Happenings(false, 3.5, steppedUpdates);
  auto pastQuiet = Happenings(true, 3.5, quietUpdates);
  EXPECT_EQ(pastQuiet, stepped);
  ASSERT_EQ(stepped.size(), 7u);  // the spark, then both tickers' three notes
  // Once no timer is left there is nothing to jump to, and every frame is stepped again.
  EXPECT_LT(quietUpdates, steppedUpdates / 2);
}

TEST_F(FrameStep, BehavioursUpdateInTreeOrderAsTheTreeChanges) {
  headless::HeadlessDevice device(directory_.string(), registry_, 1);
  device.Open("Screen");
  EXPECT_EQ(Updated(device), (std::vector<std::string>{"Inner", "Clock"}));
  device.app().Instantiate("Late", {});
  EXPECT_EQ(Updated(device), (std::vector<std::string>{"Inner", "Clock", "Late"}));
  Node& inner = *device.app().Find("Inner");
  inner.SetParent(*device.app().Find("Clock"));
  EXPECT_EQ(Updated(device), (std::vector<std::string>{"Clock", "Inner", "Late"}));
  device.app().Find("Clock")->activeSelf = false;
  EXPECT_EQ(Updated(device), std::vector<std::string>{"Late"});
  device.app().Destroy(*device.app().Find("Late"));
  device.Frame();
  device.app().Find("Clock")->activeSelf = true;
  EXPECT_EQ(Updated(device), (std::vector<std::string>{"Clock", "Inner"}));
}

}  // namespace
}  // namespace platform
