/*
 * Turns the phase of the game into one rule set and its outcome into an action. Choose resets the
 * bookkeeping, lets the rules offer candidates and returns the final list; Draw then picks one of
 * them at random. The two are separate, so a choice can be inspected before the draw.
 */
#include "Computer/Computer.h"

#include "platform/Random.h"

namespace morris {

namespace {

// The final moves as the tools and the draw take them.
std::vector<std::string> MoveTexts(const std::vector<MoveKey>& keys) {
  std::vector<std::string> texts;
  for (MoveKey key : keys) texts.push_back(key.Text());
  return texts;
}

}  // namespace

// The tables are filled here because the board questions rely on them during Choose.
Computer::Computer(const Game& game, platform::Random& random) : game(game), random_(random) {
  lineIndexLtLt.resize(2);
  FillIndexTables();
}

Computer::Choice Computer::Choose() {
  const Snapshot still(*this);
  ResetAiWorkingState();
  Choice choice;
  if (game.opponentStep == 1 && game.opponentRemoveStep == 0) {
    // With all stones placed nothing is offered and the kind stays kNone.
    if (game.opponentBlockCount >= kStonesPerSide) return choice;
    OfferPlacementRules();
    choice.kind = Choice::Kind::kPlace;
    choice.points = FinalPointCandidates();
  } else if (game.opponentRemoveStep == 2 || game.opponentRemoveStep == 1) {
    // A pending removal is tested before hopping and stepping, so it wins in those phases too.
    game.opponentRemoveStep == 2 ? OfferRemovalFromMillsRules() : OfferRemovalOutsideMillsRules();
    choice.kind = Choice::Kind::kRemove;
    choice.points = FinalPointCandidates();
  } else if (game.opponentStep == 3) {
    std::vector<int> emptyPoints = Get_AnywhereEmptyIndexList();
    OfferHoppingRules(emptyPoints);
    choice.kind = Choice::Kind::kHop;
    choice.moves = MoveTexts(FinalHopCandidates(emptyPoints));
  } else if (game.opponentStep == 2) {
    OfferSteppingRules();
    choice.kind = Choice::Kind::kMove;
    choice.moves = MoveTexts(FinalMoveCandidates());
  }
  return choice;
}

std::optional<Action> Computer::Draw(const Choice& choice) {
  using Kind = Choice::Kind;
  if (choice.kind == Kind::kPlace || choice.kind == Kind::kRemove) {
    if (choice.points.empty()) return std::nullopt;
    // The upper bound has to be exclusive: three points use indices 0 to 2.
    int point = choice.points[std::size_t(random_.Range(0, int(choice.points.size())))];
    return choice.kind == Kind::kPlace ? Action::Place(point) : Action::Remove(point);
  }
  if (choice.moves.empty()) return std::nullopt;
  auto [from, to] =
      SplitMoveKey(choice.moves[std::size_t(random_.Range(0, int(choice.moves.size())))]);
  return Action::Move(from, to);
}

}  // namespace morris
