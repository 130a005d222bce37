// The played loop in the browser. Blocking would freeze the page, so the browser calls a frame
// each time it paints, and a frame is stepped and drawn only when input, a due timer, something
// from the network or something moving needs one. Otherwise the loop sleeps as the window's
// does: it asks the browser for no more calls until input arrives or the timer is due
// (page/wake.js wakes it), so an idle page does nothing. While connected it keeps looking at the
// network each paint instead. While the store's last commit is being written no frame runs.
// After each frame the page hears of it, to bring its screen-reader layer up to date.
#include <SDL.h>
#include <emscripten.h>

#include <cmath>

#include "platform/sdl/MainLoop.h"
#include "platform/sdl/StorePersistence.h"

namespace platform::sdl {

namespace {

double NowSeconds() { return emscripten_get_now() / 1000; }

EM_JS(void, TellPageGameSleeps, (int milliseconds), { Module.gameSleeps(milliseconds); });
EM_JS(void, TellPageFrameShown, (), {
  if (Module.frameShown) Module.frameShown();
});
EM_JS(void, TellPageGameEnded, (), {
  if (Module.gameEnded) Module.gameEnded();
});

void SleepUntil(const IdleWait& wait, double elapsed) {
  emscripten_pause_main_loop();
  TellPageGameSleeps(wait.untilInput ? -1 : int(std::ceil((wait.seconds - elapsed) * 1000)));
}

}  // namespace

void MainLoop::Run() {
  lastFrameSeconds_ = NowSeconds();
  emscripten_set_main_loop_arg([](void* loop) { static_cast<MainLoop*>(loop)->BrowserFrame(); },
                               this, 0, true);
}

void MainLoop::BrowserFrame() {
  if (StorePersisting()) return;
  bool input = SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  if (!PumpEvents() || Ending()) {
    emscripten_cancel_main_loop();
    TellPageGameEnded();
    return;
  }
  double elapsed = NowSeconds() - lastFrameSeconds_;
  std::optional<IdleWait> planned = idle_;
  if (planned) {
    std::optional<double> network = app_.NextNetworkDue();
    bool arrived = network && *network <= 0;
    bool timerDue = !planned->untilInput && elapsed + kFrameSeconds >= planned->seconds;
    if (!arrived && !timerDue && !input) {
      if (!network) SleepUntil(*planned, elapsed);
      return;
    }
    // Time waited for a timer or the network counts in full, as the sleeping loop counts it.
    if (arrived || !planned->untilInput) planned = IdleWait{false, elapsed};
  }
  Frame(FrameStep(elapsed, planned));
  TellPageFrameShown();
  lastFrameSeconds_ += elapsed;
  idle_ =
      PlanIdleWait(app_.Animating(), SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT), NextTimerDue());
}

}  // namespace platform::sdl
