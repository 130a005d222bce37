#pragma once
// Turns SDL's input events into what the app takes: one pointer in output pixels (the left
// mouse button, or the first finger down on a touch screen), the back key (Escape on a
// desktop, the phone's back button), typed text and Backspace, the arrow keys that move the
// keys' focus and Enter or Space that taps it. Mouse events that SDL makes up
// from touches are dropped, so a tap is not seen twice; other fingers than the first are too.
#include <SDL.h>

#include <optional>
#include <string>

#include "platform/KeyFocus.h"
#include "platform/Math.h"

namespace platform {
class App;
}

namespace platform::sdl {

struct InputAction {
  enum class Kind {
    kDown,
    kMove,
    kUp,
    kCancel,
    kBack,
    kText,
    kBackspace,
    kFocus,
    kActivate,
    kQuit
  };
  Kind kind;
  Vec2 pixel;
  std::string text = {};  // typed, as UTF-8
  FocusDirection direction = FocusDirection::kRight;
};

class InputTranslator {
 public:
  // `pixelScale` turns window units into output pixels; `outputSize` scales touch positions,
  // which SDL gives as fractions of the window.
  std::optional<InputAction> Translate(const SDL_Event& event, Vec2 pixelScale, Vec2 outputSize);

 private:
  bool mouseDown_ = false;
  std::optional<SDL_FingerID> finger_;
};

// The event a backend pushes when the system takes a touch away (SDL reports that touch's end as
// an ordinary lift): its `user.code` is the finger's id. The pointer's finger is then cancelled
// and its lift that follows ignored.
Uint32 TouchCancelledEvent();

// Hands a translated action to the app; false when the action asks to close the game.
bool Deliver(const InputAction& action, App& app);

}  // namespace platform::sdl
