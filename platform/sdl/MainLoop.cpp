#include "platform/sdl/MainLoop.h"

#include <SDL.h>

#include <cmath>

#include "platform/DrawList.h"
#include "platform/sdl/OverlayInput.h"

namespace platform::sdl {

namespace {

double Seconds(Uint64 ticks) { return double(ticks) / double(SDL_GetPerformanceFrequency()); }

}  // namespace

MainLoop::MainLoop(Window& window, Renderer& renderer, SdlSystem& system, App& app,
                   std::vector<ScreenOverlay*> overlays)
    : window_(window),
      renderer_(renderer),
      system_(system),
      app_(app),
      overlays_(std::move(overlays)) {}

std::optional<double> MainLoop::NextDue() {
  std::optional<double> due = Earliest(app_.NextTimerDue(), app_.NextNetworkDue());
  for (ScreenOverlay* overlay : overlays_) due = Earliest(due, overlay->NextDue());
  return due;
}

bool MainLoop::PumpEvents() {
  int width = 0, height = 0;
  window_.OutputSize(width, height);
  Vec2 scale = window_.PixelScale();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    auto action = input_.Translate(event, scale, {float(width), float(height)});
    if (!action || TakenByOverlays(overlays_, *action, {float(width), float(height)})) continue;
    if (!Deliver(*action, app_)) closed_ = true;
  }
  return !closed_;
}

void MainLoop::Frame(double stepSeconds, const std::function<void()>& afterDraw) {
  window_.OutputSize(app_.view().width, app_.view().height);
  // The services' clocks move first, so what fell due reaches the app in this very step.
  for (ScreenOverlay* overlay : overlays_) overlay->Advance(stepSeconds);
  app_.Step(float(stepSeconds));
  textInput_.Follow(app_.WantsTextInput());
  std::vector<DrawCommand> commands = BuildDrawList(app_);
  Vec2 screen{float(app_.view().width), float(app_.view().height)};
  for (ScreenOverlay* overlay : overlays_) overlay->AppendDrawCommands(screen, commands);
  renderer_.Draw(commands, app_.background());
  if (afterDraw) afterDraw();
  window_.Present();
}

void MainLoop::Sleep(const IdleWait& wait) {
  if (wait.untilInput) {
    SDL_WaitEvent(nullptr);
  } else {
    // Rounded up: waking a little late fires the timer in the next frame, a little early
    // would cost a frame of spinning.
    SDL_WaitEventTimeout(nullptr, int(std::ceil(wait.seconds * 1000)));
  }
}

IdleWait MainLoop::SleepUntilNeeded(IdleWait wait) {
  // The network cannot wake SDL, so while connected the loop wakes now and then to look at it;
  // when nothing has arrived it sleeps on without a frame, until input, a timer or the network.
  const IdleWait planned = wait;
  std::optional<double> timer = app_.NextTimerDue();
  for (ScreenOverlay* overlay : overlays_) timer = Earliest(timer, overlay->NextDue());
  Uint64 start = SDL_GetPerformanceCounter();
  while (true) {
    Sleep(wait);
    double slept = Seconds(SDL_GetPerformanceCounter() - start);
    std::optional<double> network = app_.NextNetworkDue();
    if (!network && wait.untilInput) return planned;
    bool woken = SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || !network || *network <= 0;
    if (woken || (timer && slept + kFrameSeconds >= *timer)) return IdleWait{false, slept};
    std::optional<double> left = timer ? std::optional<double>(*timer - slept) : std::nullopt;
    wait = PlanIdleWait(false, false, Earliest(left, network)).value_or(IdleWait{false, 0});
  }
}

void MainLoop::Run() {
  Uint64 last = SDL_GetPerformanceCounter();
  std::optional<IdleWait> slept;
  while (PumpEvents() && !Ending()) {
    Uint64 start = SDL_GetPerformanceCounter();
    Frame(FrameStep(Seconds(start - last), slept));
    last = start;
    if (Ending()) break;
    // Without vsync (a software renderer) frames would come as fast as they can be drawn.
    double spent = Seconds(SDL_GetPerformanceCounter() - start);
    if (spent < kFrameSeconds) SDL_Delay(Uint32((kFrameSeconds - spent) * 1000));
    slept = PlanIdleWait(app_.Animating(), SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT), NextDue());
    if (slept) slept = SleepUntilNeeded(*slept);
  }
}

void MainLoop::RunScripted(const std::function<bool(App&)>& beforeFrame,
                           const std::function<void()>& afterDraw) {
  while (PumpEvents() && !Ending() && beforeFrame(app_)) {
    Uint64 start = SDL_GetPerformanceCounter();
    Frame(kFrameSeconds, afterDraw);
    // A script runs its frames as fast as they come, except while another machine is talking
    // to this one: then its waits must be real seconds.
    double spent = Seconds(SDL_GetPerformanceCounter() - start);
    if (app_.NextNetworkDue() && spent < kFrameSeconds) {
      SDL_Delay(Uint32((kFrameSeconds - spent) * 1000));
    }
  }
}

}  // namespace platform::sdl
