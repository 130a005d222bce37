#pragma once
// The game's one frame loop: read input, step the app, draw its draw list, present. A played
// run steps by the real time passed and sleeps while nothing moves and no timer is near (see
// FramePacing); a scripted run steps a fixed 1/60 s a frame and never sleeps, so a script
// plays alike on any machine. Either ends when the window closes or the game quits. Overlays
// (the simulated services' views) are drawn over the app and take input before it, topmost
// first. After each frame the sound device may rest, and a sleeping loop wakes for it. A
// played run blocks natively (SleepingLoop.cpp); in the browser it hands its frames
// to the browser's frame callback and returns (platform/web/BrowserLoop.cpp).
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/App.h"
#include "platform/FramePacing.h"
#include "platform/sdl/InputTranslator.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/OverlayFocus.h"
#include "platform/sdl/Renderer.h"
#include "platform/sdl/ScreenOverlay.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/TextInputSwitch.h"
#include "platform/sdl/Window.h"

namespace platform::sdl {

class MainLoop {
 public:
  MainLoop(Window& window, Renderer& renderer, SdlSystem& system, MixerAudio& audio, App& app,
           std::vector<ScreenOverlay*> overlays = {});

  void Run();
  // The keys' focus on the services' full-screen views, which a screen reader moves too.
  OverlayFocus& overlayFocus() { return overlayFocus_; }
  // `beforeFrame` feeds scripted input before each frame and returns false when the script is
  // over; `afterDraw` sees each frame drawn, before it is presented. A scripted run is seen
  // only through its screenshots, so it draws the frames `photographed` asks for and one in
  // six besides: the app steps every frame alike, and long runs on large screens stay quick.
  void RunScripted(const std::function<bool(App&)>& beforeFrame,
                   const std::function<void()>& afterDraw,
                   const std::function<bool()>& photographed = {});

 private:
  // Hands waiting events to the app; false once the window was closed.
  bool PumpEvents();
  void Frame(double stepSeconds, const std::function<void()>& afterDraw = {}, bool draw = true);
  // Sleeps as planned and returns how long it slept, all of which the next step must count.
  IdleWait SleepUntilNeeded(IdleWait wait);
  void Sleep(const IdleWait& wait);
  // Sleeps on the window system's descriptor and the network's together, for at most
  // `milliseconds` (-1: no limit).
  void SleepWatching(int milliseconds);
  // One call of the browser's frame callback: a frame only when one is needed.
  void BrowserFrame();
  // The next timer of the app, the overlays and the sound device; NextDue adds the network.
  std::optional<double> NextTimerDue();
  std::optional<double> NextDue();
  // When the network wants to be looked at. Where the loop can sleep on the network's
  // descriptor beside the window system's, only its own timers count, and the descriptor is
  // kept for the next sleep.
  std::optional<double> NetworkDue();
  static double Seconds(std::uint64_t performanceTicks);
  bool Ending() const { return closed_ || system_.quitRequested(); }

  Window& window_;
  Renderer& renderer_;
  SdlSystem& system_;
  MixerAudio& audio_;
  App& app_;
  std::vector<ScreenOverlay*> overlays_;  // bottom to top
  OverlayFocus overlayFocus_{overlays_};
  InputTranslator input_;
  TextInputSwitch textInput_;
  bool closed_ = false;
  // The window system's connection where the played loop can sleep on it (X11), else -1.
  int inputDescriptor_ = -1;
  // The network's descriptor for the next sleep, -1 when the network is looked at by time.
  int networkDescriptor_ = -1;
  // Where the browser drives the loop: when the last frame was stepped and the wait planned then.
  double lastFrameSeconds_ = 0;
  std::optional<IdleWait> idle_;
};

}  // namespace platform::sdl
