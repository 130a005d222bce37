#pragma once
// One device on the headless backend: a fixed screen, a manual clock stepping frames of 1/60 s,
// pointer input injected at nodes or at screen and world points, and typing.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/App.h"
#include "platform/headless/Headless.h"
#include "platform/headless/HeadlessAds.h"

namespace platform::headless {

inline constexpr float kFrameSeconds = 1.0f / 60;

class HeadlessDevice {
 public:
  // `room` links the device to a room server; without one it has an OfflineRoom of its own.
  // The remote-call table is read from the Settings folder beside the layout folder, if any.
  HeadlessDevice(const std::string& layoutDirectory, const BehaviourRegistry& registry,
                 std::uint64_t seed, int width = 1080, int height = 2400,
                 RoomService* room = nullptr);

  App& app() { return *app_; }
  RecordingAudio audio;
  MemoryPrefs prefs;
  ScriptedRandom random;
  RecordingSystem system;
  OfflineRoom room;
  HeadlessAds ads;
  HeadlessConsent consent;
  RemoteCallTable remoteCalls;

  // Loads a screen and steps the frame in which it opens.
  void Open(const std::string& screen);
  void Frame();
  // Steps whole frames until `seconds` have passed.
  void Wait(double seconds);
  // Steps one frame of `seconds`, first counting off at once the frames before it in which
  // nothing would happen, up to the next timer: the frames that do something fire exactly as
  // if every frame had been stepped.
  void StepPastQuietFrames(float seconds);

  Vec2 ScreenPointOf(const Node& node) const;
  Vec2 ScreenPointOfWorld(Vec3 world) const;
  void Tap(Vec2 pixel);
  // Press at `from`, move in even steps to `to`, release there; one frame per event.
  void Drag(Vec2 from, Vec2 to, int steps = 8);
  // The same drag, taken away by the system before the release.
  void CancelledDrag(Vec2 from, Vec2 to, int steps = 8);
  void Back();
  // A key press, one frame each: an arrow moves the keys' focus, Enter taps it.
  void Arrow(FocusDirection direction);
  void Enter();
  // Types into the focused input field, one frame per call.
  void Type(const std::string& text);
  void Backspace();

 private:
  // Nothing waits to be delivered by the services at the next frame.
  bool ServicesQuiet() const;
  // Press at `from` and move in even steps to `to`, one frame per event.
  void Press(Vec2 from, Vec2 to, int steps);

  Layouts layouts_;
  std::unique_ptr<App> app_;
  bool roomLinked_;
};

}  // namespace platform::headless
