#pragma once
// SDL collects typed text (and a phone shows its keyboard) only while the app has a focused
// input field. SDL starts with text input on for desktops, so it is switched off first.
namespace platform::sdl {

class TextInputSwitch {
 public:
  TextInputSwitch();
  void Follow(bool wanted);

 private:
  bool on_ = false;
};

}  // namespace platform::sdl
