#pragma once
// What a simulated device service (an advertisement, a consent form) puts over the game: it is
// drawn after everything the app draws and sees input before the app does, the way a real
// service's own views sit above the game's. Its clock runs with the frame step, so a script
// plays it alike on any machine.
#include <optional>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Math.h"

namespace platform::sdl {

class ScreenOverlay {
 public:
  enum class Pointer { kDown, kMove, kUp };

  virtual ~ScreenOverlay() = default;
  // Moves the service's clock on; what falls due is queued for the app's next step.
  virtual void Advance(double seconds) = 0;
  virtual void AppendDrawCommands(Vec2 screen, std::vector<DrawCommand>& commands) const = 0;
  // True when the overlay took the pointer event, so the app must not see it.
  virtual bool TakePointer(Pointer kind, Vec2 pixel, Vec2 screen) = 0;
  virtual bool TakeBack() = 0;
  // A full-screen view shows: the app gets no input at all.
  virtual bool Covering() const = 0;
  // Seconds until something falls due, while anything is under way.
  virtual std::optional<double> NextDue() const = 0;
};

}  // namespace platform::sdl
