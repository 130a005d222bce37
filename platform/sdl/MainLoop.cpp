/*
 * Runs the game frame by frame and tells when something is next due. PumpEvents feeds input in and
 * reports whether to go on, Frame advances the overlays and the app and then draws, and
 * RunScripted joins the two for a scripted run. The due times of the app, the audio and the
 * overlays are gathered first, and the network's is added to them.
 */
#include "platform/sdl/MainLoop.h"

#include <SDL.h>

#include "platform/DrawList.h"
#include "platform/sdl/OverlayInput.h"

namespace platform::sdl {

double MainLoop::Seconds(std::uint64_t ticks) {
  return double(ticks) / double(SDL_GetPerformanceFrequency());
}

MainLoop::MainLoop(Window& window, Renderer& renderer, SdlSystem& system, MixerAudio& audio,
                   App& app, std::vector<ScreenOverlay*> overlays)
    : window_(window),
      renderer_(renderer),
      system_(system),
      audio_(audio),
      app_(app),
      overlays_(std::move(overlays)) {}

std::optional<double> MainLoop::NextTimerDue() {
  std::optional<double> due = Earliest(app_.NextTimerDue(), audio_.NextDue());
  for (ScreenOverlay* overlay : overlays_) due = Earliest(due, overlay->NextDue());
  return due;
}

std::optional<double> MainLoop::NextDue() { return Earliest(NextTimerDue(), NetworkDue()); }

// Sets `networkDescriptor_` besides returning a time, so asking for the due time has a side
// effect. The descriptor is cleared first, so one from an earlier call does not linger.
std::optional<double> MainLoop::NetworkDue() {
  networkDescriptor_ = -1;
  std::optional<double> due = app_.NextNetworkDue();
  // The app's own network time stands when work is due at once or there is no input descriptor;
  // only past this point can the room's watch replace it.
  if (!due || *due <= 0 || inputDescriptor_ < 0) return due;
  std::optional<ArrivalWatch> watch = app_.room().WatchArrivals();
  if (!watch) return due;
  networkDescriptor_ = watch->descriptor;
  return watch->seconds;
}

bool MainLoop::PumpEvents() {
  int width = 0, height = 0;
  window_.OutputSize(width, height);
  Vec2 scale = window_.PixelScale();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    auto action = input_.Translate(event, scale, {float(width), float(height)});
    Vec2 screen{float(width), float(height)};
    // An action is offered to the overlay focus, then to the overlays, and reaches the app only
    // when neither took it.
    if (!action || overlayFocus_.TakeKey(*action, screen) ||
        TakenByOverlays(overlays_, *action, screen)) {
      continue;
    }
    // Quitting only sets the flag; the events still queued are handled before the loop ends.
    if (!Deliver(*action, app_)) closed_ = true;
  }
  return !closed_;
}

void MainLoop::Frame(double stepSeconds, const std::function<void()>& afterDraw, bool draw) {
  window_.OutputSize(app_.view().width, app_.view().height);
  // The services' clocks move first, so what fell due reaches the app in this very step.
  for (ScreenOverlay* overlay : overlays_) overlay->Advance(stepSeconds);
  app_.Step(float(stepSeconds));
  textInput_.Follow(app_.WantsTextInput());
  if (draw) {
    std::vector<DrawCommand> commands = BuildDrawList(app_);
    Vec2 screen{float(app_.view().width), float(app_.view().height)};
    for (ScreenOverlay* overlay : overlays_) overlay->AppendDrawCommands(screen, commands);
    overlayFocus_.AppendFocusMark(screen, commands);
    renderer_.Draw(commands, app_.background());
    // Runs before Present, because SDL does not promise what the back buffer holds afterwards.
    if (afterDraw) afterDraw();
    window_.Present();
  }
  audio_.Rest();
}

void MainLoop::RunScripted(const std::function<bool(App&)>& beforeFrame,
                           const std::function<void()>& afterDraw,
                           const std::function<bool()>& photographed) {
  constexpr unsigned kDrawEvery = 6;
  for (unsigned frame = 0; PumpEvents() && !Ending() && beforeFrame(app_); ++frame) {
    Uint64 start = SDL_GetPerformanceCounter();
    // Frames 0, 6, 12 and so on are drawn, the others only when `photographed` says so; without
    // that function all are drawn. A frame that is not drawn still takes its full step.
    bool draw = frame % kDrawEvery == 0 || !photographed || photographed();
    Frame(kFrameSeconds, afterDraw, draw);
    // A script runs its frames as fast as they come, except while this device is connected to
    // another machine (even one that is quiet for now): then its waits must be real seconds.
    double spent = Seconds(SDL_GetPerformanceCounter() - start);
    bool online = app_.room().IsConnected() || app_.NextNetworkDue();
    if (online && spent < kFrameSeconds) {
      // SDL_Delay takes whole milliseconds and the cast rounds down: 0.0107 seconds left becomes a
      // wait of 10.
      SDL_Delay(Uint32((kFrameSeconds - spent) * 1000));
    }
  }
}

}  // namespace platform::sdl
