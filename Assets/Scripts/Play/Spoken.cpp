/*
 * Builds the sentences for a screen reader. SidesOfMode picks the words for the two sides, and
 * PointLabel and SpokenAction combine them with PointName, so labels and announcements call a
 * point by the same name.
 */
#include "Play/Spoken.h"

#include "Gui/InformationManager.h"

namespace morris {

namespace {

std::string MarkText(PointMark mark) {
  switch (mark) {
    case PointMark::kPicked:
      return ", picked up";
    case PointMark::kTarget:
      return ", can move here";
    case PointMark::kTakeable:
      return ", can be removed";
    case PointMark::kNone:
      break;
  }
  // Reached for an unmarked point, whose label then ends after its stone.
  return "";
}

}  // namespace

SpokenSides SidesOfMode(int mode) {
  switch (mode) {
    case kOffline1vs1:
      return {"Blue", "Red", "Blue's", "Red's"};
    case kOffline1vsAI:
      return {"You", "The computer", "your", "the computer's"};
    default:
      return {"You", "Your opponent", "your", "your opponent's"};
  }
}

std::string PointName(int point) {
  GridCell cell = kPointCells[std::size_t(point)];
  // Columns and rows count from 0, so column 3 and row 1 give "d2". The first letter is made a
  // string because adding two chars would give a number.
  return std::string(1, char('a' + cell.column)) + char('1' + cell.row);
}

std::string PointLabel(int point, byte color, byte meColor, const SpokenSides& sides,
                       PointMark mark) {
  std::string label = PointName(point);
  if (color == 0) {
    label += ", empty";
  } else {
    // Ownership is relative to meColor: with meColor 1 in the two-player game, colour 2 reads
    // "Red's stone".
    label += ", " + (color == meColor ? sides.meOwns : sides.opponentOwns) + " stone";
  }
  return label + MarkText(mark);
}

std::string SpokenAction(const Action& action, bool me, const SpokenSides& sides) {
  const std::string& who = me ? sides.me : sides.opponent;
  // A move reads both point and to; placing and removing use point alone. The side's name opens
  // the sentence, hence its capital letter in SidesOfMode.
  switch (action.kind) {
    case ActionKind::kPlace:
      return who + " placed a stone on " + PointName(action.point) + ".";
    case ActionKind::kMove:
      return who + " moved from " + PointName(action.point) + " to " + PointName(action.to) + ".";
    case ActionKind::kRemove:
      return who + " removed the stone on " + PointName(action.point) + ".";
  }
  return "";
}

}  // namespace morris
