#pragma once
// Looks at the frame a headless game would show, drawn by the window's own renderer and fonts
// into an off-screen surface, and lists what a player would find wrong with it:
// - a text that spills out of its element, is set much smaller than its layout says to fit,
//   does not fit the round picture it sits on, or crosses the edge of a picture;
// - a text, button or picture partly off the screen;
// - two texts or buttons on top of each other;
// - a text that does not stand out from what is drawn behind it (4.5:1, large text 3:1);
// - a stone, point or board mark without an outline that stands out from what it is drawn over
//   (3:1).
// Overlaps with a subtree the layout marks "stacks" (a panel, a card, a marker over the screen)
// are intended, and a text covered by something drawn after it is not read.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/sdl/Renderer.h"

namespace morris::screens {

class ScreenCheck {
 public:
  ScreenCheck(int width, int height);
  ~ScreenCheck();
  ScreenCheck(const ScreenCheck&) = delete;
  ScreenCheck& operator=(const ScreenCheck&) = delete;

  // The faults of the frame the app shows now, each naming its elements.
  std::vector<std::string> Look(const platform::App& app);

 private:
  struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<platform::sdl::Renderer> drawing;
  };
  static Target MakeTarget(int width, int height);
  static void Free(Target& target);
  // The contrast that most of a text's letter pixels reach against what was behind them.
  double ReadableContrast(const platform::Rect& box, const std::vector<platform::Color>& behind,
                          const platform::DrawCommand& text);

  int width_, height_;
  Target frame_;  // the frame as the window draws it
  Target mask_;   // one text at a time, white on black: which pixels are its letters
};

}  // namespace morris::screens
