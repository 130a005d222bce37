// The played loop of a desktop or phone program: it blocks until the game ends, sleeping while
// nothing needs a frame.
#include <SDL.h>

#include <cmath>

#include "platform/sdl/MainLoop.h"

namespace platform::sdl {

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
  std::optional<double> timer = NextTimerDue();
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

}  // namespace platform::sdl
