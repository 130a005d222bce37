// The played loop of a desktop or phone program: it blocks until the game ends, sleeping while
// nothing needs a frame.
#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <cmath>

#include "platform/sdl/MainLoop.h"

namespace platform::sdl {

namespace {

// The window system's connection, where it is a descriptor to sleep on beside the network's
// (X11); elsewhere -1, and a connected loop wakes now and then to look at the network.
int InputDescriptor(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    return ConnectionNumber(info.info.x11.display);
  }
#else
  (void)window;
#endif
  return -1;
}

}  // namespace

void MainLoop::Sleep(const IdleWait& wait) {
  // Rounded up: waking a little late fires the timer in the next frame, a little early
  // would cost a frame of spinning.
  const int milliseconds = wait.untilInput ? -1 : int(std::ceil(wait.seconds * 1000));
  if (networkDescriptor_ >= 0) {
    SleepWatching(milliseconds);
  } else if (wait.untilInput) {
    SDL_WaitEvent(nullptr);
  } else {
    SDL_WaitEventTimeout(nullptr, milliseconds);
  }
}

void MainLoop::SleepWatching(int milliseconds) {
  // What the window system sent already may wait in SDL's queue rather than on the descriptor.
  SDL_PumpEvents();
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
  pollfd watched[] = {{inputDescriptor_, POLLIN, 0}, {networkDescriptor_, POLLIN, 0}};
  poll(watched, 2, milliseconds);
  SDL_PumpEvents();
}

IdleWait MainLoop::SleepUntilNeeded(IdleWait wait) {
  // While connected the loop sleeps on the network's descriptor too where it can, else it wakes
  // now and then to look; when only the transport's own work arrived (a ping) it sleeps on
  // without a frame, until input, a timer or something for the game.
  const IdleWait planned = wait;
  std::optional<double> timer = NextTimerDue();
  Uint64 start = SDL_GetPerformanceCounter();
  while (true) {
    Sleep(wait);
    double slept = Seconds(SDL_GetPerformanceCounter() - start);
    std::optional<double> network = NetworkDue();
    if (!network && wait.untilInput) return planned;
    bool woken = SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || !network || *network <= 0;
    if (woken || (timer && slept + kFrameSeconds >= *timer)) return IdleWait{false, slept};
    std::optional<double> left = timer ? std::optional<double>(*timer - slept) : std::nullopt;
    wait = PlanIdleWait(false, false, Earliest(left, network)).value_or(IdleWait{false, 0});
  }
}

void MainLoop::Run() {
  inputDescriptor_ = InputDescriptor(window_.window());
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

}  // namespace platform::sdl
