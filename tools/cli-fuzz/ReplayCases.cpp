/*
 * Makes game records and has them replayed either straight from an argument or from a slot in a
 * preferences file. RecordMaker keeps a board and placement counts while it writes, so a fitting
 * token follows from those before it, and each record needs a fresh maker. ReplayCase draws the
 * slot once and uses it for both the stored key and the argument; the file is only listed in
 * run.files, to be written before the run.
 */
#include "ReplayCases.h"

#include <array>
#include <nlohmann/json.hpp>

#include "Noise.h"

namespace fuzz {

namespace {

// A game's tokens as the play screen writes them, each fitting the board it meets, with a
// faulty token now and then.
class RecordMaker {
 public:
  explicit RecordMaker(Dice& dice) : dice_(dice) {}

  std::string Make() {
    std::string record;
    // The prefix joins the first token, as in t1-m-p-5; with a length of 0 it stands alone.
    if (dice_.Chance(0.7)) record.append("t").append(dice_.Number(1, 2)).append("-");
    long long length = dice_.Int(0, 120);
    for (long long i = 0; i < length; ++i) {
      if (i > 0) record += ",";
      record += dice_.Chance(0.97) ? FittingToken() : OddToken();
    }
    return record;
  }

 private:
  std::string FittingToken() {
    bool me = dice_.Chance(0.5);
    char side = me ? 'm' : 'o';
    int& placed = me ? mePlaced_ : opponentPlaced_;
    // The count is never lowered by a removal, so a side gets at most nine placements in fitting
    // tokens.
    if (placed < 9 && dice_.Chance(0.8)) {
      int point = EmptyPoint();
      if (point < 0) return OddToken();
      board_[std::size_t(point)] = side;
      ++placed;
      return std::string(1, side) + "-p-" + std::to_string(point);
    }
    // On an empty board this is -1, so the one turn in five that skips placing there gives an odd
    // token. Odd tokens are thus more frequent than the 3% drawn in Make.
    int own = PointOf(side);
    int other = PointOf(me ? 'o' : 'm');
    if (other >= 0 && dice_.Chance(0.2)) {
      board_[std::size_t(other)] = '.';
      return std::string(1, side) + "-r-" + std::to_string(other);
    }
    // Drawn while `own` still holds its stone, so the two points differ. Any free point will do,
    // not just a neighbouring one.
    int to = EmptyPoint();
    if (own < 0 || to < 0) return OddToken();
    board_[std::size_t(own)] = '.';
    board_[std::size_t(to)] = side;
    return std::string(1, side) + "-v-" + std::to_string(own) + "-" + std::to_string(to);
  }

  std::string OddToken() {
    // m-p-4294967296 would name point 0 if cut to 32 bits. Odd tokens leave board_ as it is, so
    // one that a replay does carry out, such as m-r-0, can make later tokens misfit.
    static const std::vector<std::string> kOdd = {
        "m-p-24",          "o-p--1",    "m-v-1",    "x-p-1",          "m-q-1", "",        "m-p-",
        "o-r-99999999999", "m-v-1-2-3", "t3-m-p-1", "m-p-4294967296", "\xff",  "o-v-0-0", "m-r-0"};
    return dice_.Pick(kOdd);
  }

  // A random point holding `side`'s stone, or -1 after a few misses.
  int PointOf(char side) {
    for (int tries = 0; tries < 24; ++tries) {
      int point = int(dice_.Int(0, 23));
      if (board_[std::size_t(point)] == side) return point;
    }
    return -1;
  }
  int EmptyPoint() { return PointOf('.'); }

  Dice& dice_;
  // A value-initialised array holds zero chars, not '.', and EmptyPoint would then never find a
  // free point.
  std::array<char, 24> board_ = [] {
    std::array<char, 24> empty{};
    empty.fill('.');
    return empty;
  }();
  int mePlaced_ = 0;
  int opponentPlaced_ = 0;
};

std::string Steps(Dice& dice) {
  // Two entries of 2000000000 add up to 4000000000, beyond a 32-bit int.
  static const std::vector<std::string> kFar = {"2000000000",  "-2147483648", "2147483647",
                                                "-2000000000", "4294967297",  "x"};
  std::string steps;
  for (long long n = dice.Int(1, 6); n > 0; --n) {
    if (!steps.empty()) steps += ",";
    steps += dice.Chance(0.9) ? dice.Number(-40, 40) : dice.Pick(kFar);
  }
  return steps;
}

// Stored preferences: mostly a record in `slot` and others in some slots, and now and then
// values no store holds.
std::string PrefsText(Dice& dice, const std::string& slot) {
  nlohmann::json prefs = nlohmann::json::object();
  // slot is raw text from NumberText, so the key can be Record or Recordx. The loop below may
  // replace this record when it draws the same slot.
  if (dice.Chance(0.8)) prefs["Record" + slot] = RecordMaker(dice).Make();
  for (long long n = dice.Int(0, 4); n > 0; --n) {
    prefs["Record" + dice.Number(1, 16)] = RecordMaker(dice).Make();
  }
  if (dice.Chance(0.3)) prefs["AudioOnOff"] = dice.Int(0, 1);
  if (dice.Chance(0.05)) {
    prefs["Record" + dice.Number(1, 16)] = dice.Pick(std::vector<nlohmann::json>{
        1.5, nlohmann::json(), 4294967296ll, nlohmann::json::array(), true});
  }
  if (dice.Chance(0.02)) return "[1, 2]";
  // Bytes that are not UTF-8 stay in the file now and then, as a damaged file would hold them.
  std::string text = prefs.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // dump has already turned any \xff from an odd token into U+FFFD, so a raw one can only be added
  // after it. In {} it lands between the braces.
  if (dice.Chance(0.05)) text.insert(text.size() / 2, 1, '\xff');
  return text;
}

}  // namespace

FuzzCase ReplayCase(Dice& dice, const std::string& work) {
  FuzzCase run;
  run.args = {"replay"};
  if (dice.Chance(0.6)) {
    run.args.insert(run.args.end(), {"--record", RecordMaker(dice).Make()});
  } else {
    std::string prefs = work + "/replay-prefs.json";
    std::string slot = NumberText(dice, 1, 16);
    run.files.push_back({prefs, PrefsText(dice, slot)});
    run.args.insert(run.args.end(), {"--prefs-json", prefs, "--slot", slot});
  }
  if (dice.Chance(0.9)) run.args.insert(run.args.end(), {"--steps", Steps(dice)});
  if (dice.Chance(0.2)) run.args.insert(run.args.end(), {"--screen", ScreenText(dice)});
  Spoil(dice, run, work);
  return run;
}

}  // namespace fuzz
