/*
 * Drives an App from code, with recording and in-memory services in place of a real device's. Each
 * input method passes events to the app and steps a frame after each one, so the app has run on
 * the input by the time the call returns. The clock moves only when a caller steps or waits, which
 * keeps runs repeatable for a given seed and input.
 */
#include "platform/headless/HeadlessDevice.h"

#include <cmath>
#include <filesystem>

namespace platform::headless {

namespace {

// Test layouts of their own may come without the game's settings: no call is then reachable.
RemoteCallTable RemoteCallsBeside(const std::string& layoutDirectory) {
  std::string path = layoutDirectory + "/../Settings/remote-calls.json";
  return std::filesystem::exists(path) ? RemoteCallTable::Load(path) : RemoteCallTable();
}

}  // namespace

HeadlessDevice::HeadlessDevice(const std::string& layoutDirectory,
                               const BehaviourRegistry& registry, std::uint64_t seed, int width,
                               int height, RoomService* linkedRoom)
    : random(seed),
      remoteCalls(RemoteCallsBeside(layoutDirectory)),
      layouts_(layoutDirectory, registry),
      roomLinked_(linkedRoom != nullptr) {
  // A linked room stays the caller's; the app then gets it in place of the device's own `room`.
  RoomService& service = linkedRoom ? *linkedRoom : room;
  // Built in the body, when the services and layouts it is given have all been constructed.
  app_ = std::make_unique<App>(
      Services{audio, prefs, random, system, service, remoteCalls, ads, consent}, layouts_);
  app_->view().width = width;
  app_->view().height = height;
}

void HeadlessDevice::Open(const std::string& screen) {
  app_->LoadScreen(screen);
  Frame();
}

void HeadlessDevice::Frame() { app_->Step(kFrameSeconds); }

void HeadlessDevice::Wait(double seconds) {
  // Rounded, not cut: the float 1/60 is slightly too large, so 0.5 s comes to just under 30 frames
  // and cutting would step 29. A wait below half a frame steps none.
  long frames = std::lround(seconds / kFrameSeconds);
  for (long i = 0; i < frames; ++i) Frame();
}

void HeadlessDevice::StepPastQuietFrames(float seconds) {
  // The services are asked again before each skipped frame. Without a timer ahead nothing is
  // skipped, and the Step after the loop runs in every case.
  while (seconds > 0 && app_->NextTimerDue() && ServicesQuiet() && app_->QuietFrameAhead(seconds)) {
    app_->PassQuietFrame(seconds);
  }
  app_->Step(seconds);
}

// A linked room's deliveries are timed by its server, so frames are never skipped with one.
bool HeadlessDevice::ServicesQuiet() const {
  return !roomLinked_ && !ads.Pending() && !consent.Pending();
}

Vec2 HeadlessDevice::ScreenPointOf(const Node& node) const {
  if (node.IsUi()) {
    Rect r = app_->view().UiScreenRect(node);
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  return ScreenPointOfWorld(node.WorldPosition());
}

Vec2 HeadlessDevice::ScreenPointOfWorld(Vec3 world) const {
  return app_->view().WorldToScreen(world);
}

void HeadlessDevice::Tap(Vec2 pixel) {
  app_->PointerDown(pixel);
  Frame();
  app_->PointerUp(pixel);
  Frame();
}

void HeadlessDevice::Drag(Vec2 from, Vec2 to, int steps) {
  Press(from, to, steps);
  app_->PointerUp(to);
  Frame();
}

void HeadlessDevice::CancelledDrag(Vec2 from, Vec2 to, int steps) {
  Press(from, to, steps);
  app_->PointerCancel();
  Frame();
}

void HeadlessDevice::Press(Vec2 from, Vec2 to, int steps) {
  app_->PointerDown(from);
  Frame();
  for (int i = 1; i <= steps; ++i) {
    // Counting from 1 makes the last `t` exactly 1, so the final move lands on `to`: from x 0 to
    // 80 in 8 steps gives 10, 20, up to 80. With 0 steps there is only the press.
    float t = float(i) / steps;
    app_->PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    Frame();
  }
}

void HeadlessDevice::Back() {
  app_->BackKey();
  Frame();
}

void HeadlessDevice::Arrow(FocusDirection direction) {
  app_->FocusKey(direction);
  Frame();
}

void HeadlessDevice::Enter() {
  app_->ActivateKey();
  Frame();
}

void HeadlessDevice::Type(const std::string& text) {
  app_->TypeText(text);
  Frame();
}

void HeadlessDevice::Backspace() {
  app_->Backspace();
  Frame();
}

}  // namespace platform::headless
