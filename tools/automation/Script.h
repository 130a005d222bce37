#pragma once
// The automation script language shared by morris-cli and the game window: one command a line,
// '#' starts a comment.
//
//   call ClickBoard P | call MoveBlock F T | call RemoveBlock P   board operations, called directly
//   wait SECONDS                                                  let the clock run
//   tap P                                                         press and release on point P
//   drag P Q | drag P by DX DY                                    drag the stone on P
//   key back                                                      the back key
//   click PATH                                                    a button by its node path
//   screenshot PATH                                               save the window (window only)
#include <istream>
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
  std::vector<std::string> words;  // everything after the verb
  std::vector<int> points;         // point arguments, checked to be 0-23
  std::vector<double> numbers;     // numeric arguments (seconds, offsets)
};

// Parses a whole script; the first fault throws ScriptError naming its line.
std::vector<Command> ParseScript(std::istream& in);

// A message naming the command's line.
std::string AtLine(const Command& command, const std::string& message);

}  // namespace automation
