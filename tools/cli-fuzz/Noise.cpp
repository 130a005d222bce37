/*
 * Supplies the faults of the generated runs at two levels. NumberText and ScreenText make single
 * values and keep most of them usable; Spoil edits a whole argument list, so it has to run once
 * the list is complete. All choices come from the Dice passed in, which keeps a case repeatable.
 */
#include "Noise.h"

namespace fuzz {

std::string NumberText(Dice& dice, long long low, long long high) {
  // Among these are the limits of 32 and 64 bits and their neighbours; 4294967297 is 2^32 + 1 and
  // would turn into 1 if cut to 32 bits.
  static const std::vector<std::string> kOdd = {"",
                                                "x",
                                                "-",
                                                "+1",
                                                " 1",
                                                "1 ",
                                                "0x10",
                                                "1.5",
                                                "1e3",
                                                "2147483647",
                                                "2147483648",
                                                "-2147483648",
                                                "-2147483649",
                                                "4294967297",
                                                "9223372036854775807",
                                                "9223372036854775808",
                                                "18446744073709551615",
                                                "18446744073709551616",
                                                "-0",
                                                "00",
                                                "99999999999"};
  switch (dice.Int(0, 9)) {
    case 0:
      return dice.Pick(kOdd);
    case 1:
      // For a range of 0 to 23 this gives -1 or 24.
      return std::to_string(dice.Chance(0.5) ? low - 1 : high + 1);
    case 2:
      return std::to_string(dice.Chance(0.5) ? low : high);
    default:
      return dice.Number(low, high);
  }
}

std::string ScreenText(Dice& dice) {
  static const std::vector<std::string> kSizes = {"1080x2400", "540x1200",  "1536x2048",
                                                  "720x1280",  "2400x1080", "320x480"};
  switch (dice.Int(0, 7)) {
    case 0:
      return NumberText(dice, 1, 16384) + "x" + NumberText(dice, 1, 16384);
    case 1:
      // 4294968376 is 2^32 + 1080, so cutting it to 32 bits would leave a usable width. 16385 is
      // one above the upper bound passed in the case above.
      return dice.Pick(std::vector<std::string>{"1080", "x", "1080x", "x2400", "1x1x1",
                                                "4294968376x2400", "16385x2400", "1x1"});
    default:
      return dice.Pick(kSizes);
  }
}

void Spoil(Dice& dice, FuzzCase& fuzzCase, const std::string& folder) {
  auto& args = fuzzCase.args;
  if (args.size() < 2 || !dice.Chance(0.15)) return;
  // Starts at 1 so the subcommand stays first. An insertion may part an option from its value: at
  // 2, `ai --position -` becomes `ai --position --colour red -`.
  auto at = args.begin() + dice.Int(1, (long long)args.size());
  switch (dice.Int(0, 6)) {
    case 0:
      args.insert(at, {"--colour", "red"});
      break;
    case 1:
      args.insert(at, dice.Pick(std::vector<std::string>{"stray", "-", "--"}));
      break;
    case 2:
      args.push_back(dice.Pick(std::vector<std::string>{"--seed", "--screen", "--steps"}));
      break;
    case 3:
      // This insertion invalidates `at`, so the next one starts afresh from begin().
      args.insert(at, {"--screen", "100x100"});
      args.insert(args.begin() + 1, {"--screen", "200x200"});
      break;
    case 4:
      args.push_back(folder);
      break;
    case 5:
      args.push_back(folder + "/missing-input");
      break;
    default:
      args.insert(at, "--help");
  }
}

}  // namespace fuzz
