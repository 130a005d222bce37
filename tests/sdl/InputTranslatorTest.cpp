// SDL input events as the app's pointer and back key, in the order they arrive.
#include <gtest/gtest.h>

#include "platform/sdl/InputTranslator.h"

namespace platform::sdl {
namespace {

using Kind = InputAction::Kind;

// Builds SDL events by hand and feeds them in order to one translator per test, since what an
// event gives depends on those before it, such as whether a button or finger is already down.
// Expect compares each resulting action, or its absence, with the step's own. Mouse positions are
// multiplied by kPixelScale, so 10,20 becomes 20,40, while finger positions are shares of kOutput,
// so 0.5,0.25 becomes 540,600.
constexpr Vec2 kPixelScale{2, 2};
constexpr Vec2 kOutput{1080, 2400};
constexpr SDL_FingerID kFirst = 11, kSecond = 12;

// The default `which` of 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks mouse events that SDL
// makes out of touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

// Takes x and y as SDL reports touches, from 0 to 1 across the window, not in pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

SDL_Event TextInput(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The event holds its text in a fixed array, so a longer text would be cut to fit and still be
  // terminated.
  SDL_strlcpy(e.text.text, text, sizeof e.text.text);
  return e;
}

SDL_Event Quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  return e;
}

// An empty `expected` means the event must give no action at all.
struct Step {
  SDL_Event event;
  std::optional<InputAction> expected;
};

void Expect(InputTranslator& input, const std::vector<Step>& steps) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    auto action = input.Translate(steps[i].event, kPixelScale, kOutput);
    // ASSERT leaves this function at the first mismatch, which keeps the lines below from reading
    // an empty optional. Past it, either both actions exist or neither does.
    ASSERT_EQ(action.has_value(), steps[i].expected.has_value()) << "event " << i;
    if (!action) continue;
    EXPECT_EQ(action->kind, steps[i].expected->kind) << "event " << i;
    EXPECT_FLOAT_EQ(action->pixel.x, steps[i].expected->pixel.x) << "event " << i;
    EXPECT_FLOAT_EQ(action->pixel.y, steps[i].expected->pixel.y) << "event " << i;
    EXPECT_EQ(action->text, steps[i].expected->text) << "event " << i;
    // Fields a step leaves out are compared at their defaults, so a press must carry no text and a
    // cancel no position.
    EXPECT_EQ(action->direction, steps[i].expected->direction) << "event " << i;
  }
}

TEST(InputTranslator, LeftMouse_PressDragReleaseInOutputPixels) {
  InputTranslator input;
  // Motion counts only between press and release: the first and last moves give nothing.
  Expect(input, {
                    {MouseMotion(5, 5), std::nullopt},
                    {MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), InputAction{Kind::kDown, {20, 40}}},
                    {MouseMotion(15, 25), InputAction{Kind::kMove, {30, 50}}},
                    {MouseButton(SDL_MOUSEBUTTONUP, 16, 26), InputAction{Kind::kUp, {32, 52}}},
                    {MouseMotion(20, 30), std::nullopt},
                });
}

TEST(InputTranslator, OtherButtonsAndTouchMadeMouse_Ignored) {
  InputTranslator input;
  // A touch also reaches the finger events, so its mouse copy must not act a second time. The last
  // event is a real left release, ignored because no press came before it.
  Expect(input, {
                    {MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), std::nullopt},
                    {MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                     std::nullopt},
                    {MouseMotion(3, 3, SDL_TOUCH_MOUSEID), std::nullopt},
                    {MouseButton(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                     std::nullopt},
                    {MouseButton(SDL_MOUSEBUTTONUP, 1, 1), std::nullopt},
                });
}

TEST(InputTranslator, Touch_FirstFingerIsThePointer) {
  InputTranslator input;
  // The second finger is ignored from touch to lift while the first is down. Once the first lifts,
  // the same second id can become the pointer, and 0,1 lands on the bottom left at 0,2400.
  Expect(input,
         {
             {Finger(SDL_FINGERDOWN, kFirst, 0.5f, 0.25f), InputAction{Kind::kDown, {540, 600}}},
             {Finger(SDL_FINGERDOWN, kSecond, 0.1f, 0.1f), std::nullopt},
             {Finger(SDL_FINGERMOTION, kSecond, 0.2f, 0.2f), std::nullopt},
             {Finger(SDL_FINGERMOTION, kFirst, 0.6f, 0.25f), InputAction{Kind::kMove, {648, 600}}},
             {Finger(SDL_FINGERUP, kSecond, 0.2f, 0.2f), std::nullopt},
             {Finger(SDL_FINGERUP, kFirst, 0.6f, 0.5f), InputAction{Kind::kUp, {648, 1200}}},
             {Finger(SDL_FINGERDOWN, kSecond, 0.0f, 1.0f), InputAction{Kind::kDown, {0, 2400}}},
         });
}

SDL_Event TouchCancelled(SDL_FingerID id) {
  SDL_Event e{};
  e.type = TouchCancelledEvent();
  // The user event's code is an int, so the finger id is narrowed; the ids used here, 11 and 12,
  // fit.
  e.user.code = int(id);
  return e;
}

TEST(InputTranslator, Touch_CancelOfThePointersFingerCancelsItAndDropsItsLift) {
  InputTranslator input;
  // Cancelling the second finger leaves the pointer alone. Cancelling the first ends the press, so
  // its later lift and a repeated cancel give nothing, and another finger can press again.
  Expect(input,
         {
             {Finger(SDL_FINGERDOWN, kFirst, 0.5f, 0.25f), InputAction{Kind::kDown, {540, 600}}},
             {Finger(SDL_FINGERDOWN, kSecond, 0.1f, 0.1f), std::nullopt},
             {TouchCancelled(kSecond), std::nullopt},
             {Finger(SDL_FINGERUP, kSecond, 0.1f, 0.1f), std::nullopt},
             {TouchCancelled(kFirst), InputAction{Kind::kCancel, {}}},
             {Finger(SDL_FINGERUP, kFirst, 0.5f, 0.25f), std::nullopt},
             {TouchCancelled(kFirst), std::nullopt},
             {Finger(SDL_FINGERDOWN, kSecond, 0.0f, 1.0f), InputAction{Kind::kDown, {0, 2400}}},
         });
}

TEST(InputTranslator, Keys_EscapeAndPhoneBackAreTheBackKey_BackspaceRepeats) {
  InputTranslator input;
  // Text comes from text input events, so the plain letter key gives nothing. A held backspace
  // keeps deleting, while a held escape goes back only once.
  Expect(input, {
                    {TextInput("R\xC3\xA9"), InputAction{Kind::kText, {}, "R\xC3\xA9"}},
                    {Key(SDLK_BACKSPACE), InputAction{Kind::kBackspace, {}}},
                    {Key(SDLK_BACKSPACE, 1), InputAction{Kind::kBackspace, {}}},
                    {Key(SDLK_ESCAPE), InputAction{Kind::kBack, {}}},
                    {Key(SDLK_ESCAPE, 1), std::nullopt},
                    {Key(SDLK_AC_BACK), InputAction{Kind::kBack, {}}},
                    {Key(SDLK_a), std::nullopt},
                    {Quit(), InputAction{Kind::kQuit, {}}},
                });
}

TEST(InputTranslator, Keys_ArrowsMoveTheFocusAndRepeat_EnterAndSpaceTapOnce) {
  InputTranslator input;
  // The direction is the fourth member of InputAction, after the kind, position and text, so those
  // two are passed empty.
  auto focus = [](FocusDirection d) { return InputAction{Kind::kFocus, {}, {}, d}; };
  // The 1 marks a key repeat: a held arrow still moves the focus, but held enter or space does not
  // activate again.
  Expect(input, {
                    {Key(SDLK_RIGHT), focus(FocusDirection::kRight)},
                    {Key(SDLK_UP), focus(FocusDirection::kUp)},
                    {Key(SDLK_LEFT, 1), focus(FocusDirection::kLeft)},
                    {Key(SDLK_DOWN), focus(FocusDirection::kDown)},
                    {Key(SDLK_RETURN), InputAction{Kind::kActivate, {}}},
                    {Key(SDLK_RETURN, 1), std::nullopt},
                    {Key(SDLK_KP_ENTER), InputAction{Kind::kActivate, {}}},
                    {Key(SDLK_SPACE), InputAction{Kind::kActivate, {}}},
                    {Key(SDLK_SPACE, 1), std::nullopt},
                });
}

}  // namespace
}  // namespace platform::sdl
