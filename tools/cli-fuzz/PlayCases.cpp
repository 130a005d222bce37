/*
 * Writes a play script line by line, and the command line that reads it from standard input. One
 * Style is drawn for the whole run, and ScriptMaker turns a percentage roll into a line by that
 * style's thresholds. Its CallTracker is asked only in the kCalls style; the other styles draw
 * their points without regard to any board. PlayCase completes the arguments and the script before
 * Spoil may damage the arguments.
 */
#include "PlayCases.h"

#include "CallTracker.h"
#include "Noise.h"

namespace fuzz {

namespace {

const std::vector<std::string> kButtons = {
    "Canvas2/MenuButton",
    "Canvas3/ResultPanel/AgainButton",
    "Canvas3/ResultPanel/LeaveButton",
    "Canvas3/ConfirmPanel/Card/YesButton",
    "Canvas3/ConfirmPanel/Card/NoButton",
    "Canvas2/Modes/VsComputerButton",
    "Canvas2/Modes/TwoPlayersButton",
    "Canvas2/Modes/OnlineButton",
    "Canvas2/Modes/FriendButton",
    "Canvas2/RecordButton",
    "Canvas2/AudioButton",
    "Canvas2/RoomNameInputField",
    "Canvas2/CreateButton",
    "Canvas2/PlayPanel/NextProcessButton",
    "Canvas2/RecordPanel/RecordButton1",
    "Canvas2/InstructionText",
    "Nowhere/AtAll",
};

const std::vector<std::string> kJunk = {"jump 3",
                                        "call",
                                        "call Explode 1",
                                        "call MoveBlock 1",
                                        "call ClickBoard 1 2",
                                        "tap",
                                        "drag 1",
                                        "drag 1 by 2",
                                        "wait",
                                        "wait soon",
                                        "wait -1",
                                        "wait 1e300",
                                        "wait nan",
                                        "key home",
                                        "until",
                                        "until scene",
                                        "type",
                                        "\xff\xfe",
                                        "# only a comment",
                                        "   ",
                                        "screenshot shot.png",
                                        "ad close",
                                        "consent accept",
                                        "click",
                                        "tap 1 2"};

// Eight in ten results are 0.1 to 0.9, which keeps the total wait low in a script of up to 200
// lines.
std::string Seconds(Dice& dice) {
  switch (dice.Int(0, 9)) {
    case 0:
      return "0";
    case 1:
      return dice.Number(2, 20);
    default:
      return "0." + dice.Number(1, 9);
  }
}

std::string Until(Dice& dice) {
  switch (dice.Int(0, 2)) {
    case 0:
      return "until turn";
    case 1:
      return "until scene " + dice.Pick(std::vector<std::string>{"PlayScene", "AppNameScene"});
    default:
      return "until text InstructionText Red : Place stone";
  }
}

// How a script is made: a game of taps as a player would give them, mostly board operations
// called directly (fitting the board the calls leave, so they go on for longer), or anything at
// all with faulty lines and numbers among them.
enum class Style { kTaps, kCalls, kAnything };

class ScriptMaker {
 public:
  ScriptMaker(Dice& dice, Style style) : dice_(dice), style_(style) {}

  std::string Line() {
    // One roll decides the line, and the limits below are cumulative: with kTaps, 0 to 84 taps, 85
    // to 89 waits for the turn, 90 to 94 waits a time, 95 presses back and 96 to 99 makes a call.
    // Moving one limit also changes the share of the line after it.
    long long roll = dice_.Int(0, 99);
    if (style_ == Style::kTaps) {
      if (roll < 85) return "tap " + Point();
      if (roll < 90) return "until turn";
      if (roll < 95) return "wait " + Seconds(dice_);
      if (roll < 96) return "key back";
      return Call();
    }
    if (style_ == Style::kCalls) {
      if (roll < 90) return calls_.Next();
      // A tap that acts puts the screen's board out of step with calls_, so a larger share here
      // would make more of the later calls fail.
      if (roll < 93) return "tap " + Point();
      return "wait " + Seconds(dice_);
    }
    if (roll < 25) return "tap " + Point();
    if (roll < 45) return Call();
    if (roll < 55) return Drag();
    if (roll < 72) return "wait " + Seconds(dice_);
    if (roll < 78) return dice_.Chance(0.7) ? "key back" : "key backspace";
    if (roll < 88) return "click " + dice_.Pick(kButtons);
    if (roll < 91) return "type " + dice_.Pick(std::vector<std::string>{"oak", "a # b", " "});
    if (roll < 96) return Until(dice_);
    return dice_.Pick(kJunk);
  }

 private:
  std::string Point() {
    // Only about one point in a hundred ends up bad even with kAnything: one in twenty goes to
    // NumberText, which itself stays within 0 to 23 about four times in five.
    bool odd = style_ == Style::kAnything && dice_.Chance(0.05);
    return odd ? NumberText(dice_, 0, 23) : dice_.Number(0, 23);
  }

  std::string Call() {
    switch (dice_.Int(0, 2)) {
      case 0:
        return "call ClickBoard " + Point();
      case 1:
        return "call MoveBlock " + Point() + " " + Point();
      default:
        return "call RemoveBlock " + Point();
    }
  }

  std::string Drag() {
    if (dice_.Chance(0.6)) return "drag " + Point() + " " + Point();
    // Offsets are tenths from -3 to 3; to_string writes six decimals, so a draw of 17 becomes
    // 1.700000.
    auto offset = [&] { return std::to_string(double(dice_.Int(-30, 30)) / 10); };
    return "drag " + Point() + " by " + offset() + " " + offset();
  }

  Dice& dice_;
  Style style_;
  // Must stay declared after dice_, since members are initialised in declaration order and this
  // one takes that reference.
  CallTracker calls_{dice_};
};

std::string Draws(Dice& dice) {
  // A result looks like 2,17,4: a first value of 1 or 2, then up to four more from 0 to 30.
  // NumberText can return empty text, in which case the list may begin with a comma.
  std::string draws = dice.Chance(0.9) ? dice.Number(1, 2) : NumberText(dice, 1, 2);
  for (long long n = dice.Int(0, 4); n > 0; --n) draws.append(",").append(dice.Number(0, 30));
  return draws;
}

}  // namespace

FuzzCase PlayCase(Dice& dice, const std::string& folder) {
  FuzzCase run;
  // Without a room the online modes never get their colours, so most runs play offline.
  std::string mode = dice.Chance(0.7) ? dice.Number(1, 2) : dice.Number(3, 4);
  run.args = {"play", "--mode", dice.Chance(0.95) ? mode : NumberText(dice, 1, 4)};
  if (dice.Chance(0.8)) run.args.insert(run.args.end(), {"--draws", Draws(dice)});
  if (dice.Chance(0.5)) run.args.insert(run.args.end(), {"--seed", NumberText(dice, 0, 1000)});
  if (dice.Chance(0.2)) run.args.insert(run.args.end(), {"--screen", ScreenText(dice)});
  if (dice.Chance(0.1)) run.args.insert(run.args.end(), {"--ads", "fail"});
  run.args.push_back("-");
  // The cast relies on Style's values running from 0 to 2, so a new style needs a higher bound
  // here. A fresh maker for each run also starts its tracker on an empty board.
  ScriptMaker script(dice, Style(dice.Int(0, 2)));
  for (long long n = dice.Int(1, 200); n > 0; --n) run.input += script.Line() + "\n";
  Spoil(dice, run, folder);
  return run;
}

}  // namespace fuzz
