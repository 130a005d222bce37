#pragma once
// The automation script language shared by morris-cli and the game window: one command a line,
// '#' starts a comment (except in a `type` line, which is taken literally).
//
//   call ClickBoard P | call MoveBlock F T | call RemoveBlock P   board operations, called directly
//                                                                 for the side to act, as the
//                                                                 rules allow it
//   wait SECONDS                                                  let the clock run (0-600 s)
//   tap P                                                         press and release on point P
//   drag P Q | drag P by DX DY                                    drag the stone on P
//   key back | key backspace                                      the back key, Backspace
//   key right | key up | key left | key down | key enter          an arrow (moves the keys'
//                                                                 focus), Enter (taps it); in the
//                                                                 window a service's full-screen
//                                                                 view takes them while it shows
//   click PATH                                                    a button or an input field
//                                                                 (focused) by its node path
//   type TEXT                                                     types the rest of the line,
//                                                                 as it is, into the focused field
//   until turn | until scene NAME | until text PATH TEXT           wait until this device's player
//                                                                 is to act, NAME is open, or the
//                                                                 node at PATH shows TEXT (at most
//                                                                 60 s of the clock, else a fault)
//   screenshot PATH                                               save the window (window only)
//   ad close                                                      close the full-screen
//                                                                 advertisement, as its close
//                                                                 button does (window only)
//   consent accept | consent decline                              answer the consent form
//                                                                 (window only)
//   (these two wait, as `until` does, for the advertisement or the form to show)
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace automation {

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Command {
  int line = 0;
  std::string verb;
  std::vector<std::string> words;  // everything after the verb; for `type` the one literal text
  std::vector<int> points;         // point arguments, checked to be 0-23
  std::vector<double> numbers;     // numeric arguments (seconds, offsets)
  bool held = false;               // a drag that ends with the finger still down
};

// Parses a whole script; the first fault throws ScriptError naming its line.
std::vector<Command> ParseScript(std::istream& in);
// One line of a script, numbered `line`; nothing for a blank or comment line.
std::optional<Command> ParseCommand(std::string text, int line);

// A message naming the command's line.
std::string AtLine(const Command& command, const std::string& message);

}  // namespace automation
