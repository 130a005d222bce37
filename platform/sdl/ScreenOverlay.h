#pragma once
// What a simulated device service (an advertisement, a consent form) puts over the game: it is
// drawn after everything the app draws and sees input before the app does, the way a real
// service's own views sit above the game's. Its clock runs with the frame step, so a script
// plays it alike on any machine.
#include <optional>
#include <string>
#include <vector>

#include "platform/DrawList.h"
#include "platform/Math.h"

namespace platform::sdl {

// What a key or a screen reader can reach on a view: its name and its area in pixels.
struct OverlayChoice {
  std::string label;
  Rect area;

  Vec2 Centre() const { return {area.x + area.w / 2, area.y + area.h / 2}; }
};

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
  // The choices of a full-screen view while it shows, in reading order.
  virtual std::vector<OverlayChoice> Choices(Vec2 screen) const = 0;
  // What the shown full-screen view says besides its choices, for a screen reader.
  virtual std::string Description() const { return {}; }
  // Seconds until something falls due, while anything is under way.
  virtual std::optional<double> NextDue() const = 0;
};

}  // namespace platform::sdl
