// A press whose node goes away (destroyed by the press itself, or its screen closed) is
// forgotten before the node is freed, so later pointer events and drawing touch nothing freed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/DrawList.h"
#include "platform/headless/HeadlessDevice.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Removes its own node when pressed, as a stone taken off the board does.
class GoneOnPress : public Behaviour {
 public:
  bool TakesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { app().Destroy(node()); }
};

// A button's operation that does nothing.
class Idle : public Behaviour {
 public:
  Idle() {
    Register("Press", [](const CallArgs&) {});
  }
};

constexpr const char* kLayout = R"({"nodes": [{"name": "Canvas", "canvas": 1, "children": [
  {"name": "Stone", "rect": {"position": [0, 400], "size": [400, 400]}, "touchTarget": true,
   "behaviours": [{"type": "GoneOnPress"}]},
  {"name": "Button", "rect": {"position": [0, -400], "size": [400, 400]}, "button": {"method": "Press"},
   "behaviours": [{"type": "Idle"}]}
]}]})";

class PointerLifetime : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = fs::temp_directory_path() / ("morris-pointer-" + std::to_string(getpid()));
    fs::create_directories(directory_);
    std::ofstream(directory_ / "Screen.json") << kLayout;
    registry_.Add("GoneOnPress", [] { return std::make_unique<GoneOnPress>(); });
    registry_.Add("Idle", [] { return std::make_unique<Idle>(); });
    device_ = std::make_unique<headless::HeadlessDevice>(directory_.string(), registry_, 1);
    device_->Open("Screen");
  }
  void TearDown() override { fs::remove_all(directory_); }

  void Press(const std::string& path) {
    device_->app().PointerDown(device_->ScreenPointOf(*device_->app().Find(path)));
    device_->Frame();
  }
  void MoveAndRelease() {
    device_->app().PointerMove({10, 10});
    device_->app().PointerUp({10, 10});
    device_->Frame();
  }

  fs::path directory_;
  BehaviourRegistry registry_;
  std::unique_ptr<headless::HeadlessDevice> device_;
};

TEST_F(PointerLifetime, NodeDestroyedByItsPress_PressForgotten) {
  Press("Canvas/Stone");
  EXPECT_EQ(device_->app().Find("Canvas/Stone"), nullptr);
  EXPECT_FALSE(device_->app().pointer().pressing());
  MoveAndRelease();
  EXPECT_FALSE(device_->app().pointer().pressing());
}

TEST_F(PointerLifetime, ScreenClosedWhileButtonHeld_PressForgotten) {
  Press("Canvas/Button");
  ASSERT_NE(device_->app().pointer().heldButton(), nullptr);
  device_->Open("Screen");
  EXPECT_EQ(device_->app().pointer().heldButton(), nullptr);
  BuildDrawList(device_->app());
  MoveAndRelease();
  EXPECT_FALSE(device_->app().pointer().pressing());
}

}  // namespace
}  // namespace platform
