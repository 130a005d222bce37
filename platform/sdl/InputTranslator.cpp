/*
 * Reduces SDL events to InputAction values and passes those to the app. Translate remembers
 * whether the left button is down and which finger leads, so moves and lifts without a matching
 * press give nothing. Deliver maps an action to one App call, except quit, which it answers with
 * false. Events must come in the order SDL gives them, since a press decides what later ones mean.
 */
#include "platform/sdl/InputTranslator.h"

#include "platform/App.h"

namespace platform::sdl {

namespace {

using Kind = InputAction::Kind;

// The caller picks the scale to suit the source: a finger at 0.5 on an output 1080 pixels wide
// gives 540, a mouse at 100 window units with a scale of 2 gives 200.
InputAction Pointer(Kind kind, float x, float y, Vec2 scale) {
  return {kind, {x * scale.x, y * scale.y}};
}

std::optional<FocusDirection> Arrow(SDL_Keycode key) {
  switch (key) {
    case SDLK_RIGHT:
      return FocusDirection::kRight;
    case SDLK_UP:
      return FocusDirection::kUp;
    case SDLK_LEFT:
      return FocusDirection::kLeft;
    case SDLK_DOWN:
      return FocusDirection::kDown;
    default:
      return std::nullopt;
  }
}

std::optional<InputAction> Key(const SDL_KeyboardEvent& key) {
  SDL_Keycode sym = key.keysym.sym;
  // A held Backspace goes on erasing, a held arrow goes on moving; a held back key goes back
  // once and a held Enter taps once.
  if (sym == SDLK_BACKSPACE) return InputAction{Kind::kBackspace, {}};
  if (std::optional<FocusDirection> arrow = Arrow(sym)) {
    return InputAction{Kind::kFocus, {}, {}, *arrow};
  }
  if (key.repeat) return std::nullopt;
  if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) return InputAction{Kind::kBack, {}};
  if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER || sym == SDLK_SPACE) {
    return InputAction{Kind::kActivate, {}};
  }
  return std::nullopt;
}

}  // namespace

Uint32 TouchCancelledEvent() {
  // The static registers the event once and keeps its number, so whoever pushes the event and
  // Translate, which tests for it, use the same one.
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

std::optional<InputAction> InputTranslator::Translate(const SDL_Event& e, Vec2 pixelScale,
                                                      Vec2 outputSize) {
  // The number is known only at run time, so it cannot be a case label in the switch below.
  if (e.type == TouchCancelledEvent()) {
    if (!finger_ || *finger_ != SDL_FingerID(e.user.code)) return std::nullopt;
    // Once the finger is forgotten, its later lift matches nothing, so no PointerUp follows the
    // cancel.
    finger_.reset();
    return InputAction{Kind::kCancel, {}};
  }
  switch (e.type) {
    case SDL_QUIT:
      return InputAction{Kind::kQuit, {}};
    case SDL_KEYDOWN:
      return Key(e.key);
    case SDL_TEXTINPUT:
      return InputAction{Kind::kText, {}, e.text.text};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = e.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return std::nullopt;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // A second press while the button is down, or a release whose press was not taken, changes
      // nothing and is dropped.
      if (down == mouseDown_) return std::nullopt;
      mouseDown_ = down;
      return Pointer(down ? Kind::kDown : Kind::kUp, float(b.x), float(b.y), pixelScale);
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return std::nullopt;
      return Pointer(Kind::kMove, float(e.motion.x), float(e.motion.y), pixelScale);
    case SDL_FINGERDOWN:
      if (finger_) return std::nullopt;
      finger_ = e.tfinger.fingerId;
      return Pointer(Kind::kDown, e.tfinger.x, e.tfinger.y, outputSize);
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // An empty `finger_` also compares unequal, so motion and lifts are dropped while no finger
      // leads.
      if (finger_ != e.tfinger.fingerId) return std::nullopt;
      bool up = e.type == SDL_FINGERUP;
      if (up) finger_.reset();
      return Pointer(up ? Kind::kUp : Kind::kMove, e.tfinger.x, e.tfinger.y, outputSize);
    }
    default:
      return std::nullopt;
  }
}

bool Deliver(const InputAction& action, App& app) {
  switch (action.kind) {
    case Kind::kDown:
      app.PointerDown(action.pixel);
      break;
    case Kind::kMove:
      app.PointerMove(action.pixel);
      break;
    case Kind::kUp:
      app.PointerUp(action.pixel);
      break;
    case Kind::kCancel:
      app.PointerCancel();
      break;
    case Kind::kBack:
      app.BackKey();
      break;
    case Kind::kText:
      app.TypeText(action.text);
      break;
    case Kind::kBackspace:
      app.Backspace();
      break;
    case Kind::kFocus:
      app.FocusKey(action.direction);
      break;
    case Kind::kActivate:
      app.ActivateKey();
      break;
    case Kind::kQuit:
      return false;
  }
  return true;
}

}  // namespace platform::sdl
