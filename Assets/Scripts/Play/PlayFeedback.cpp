// What the board shows of the player's choices, asked of the legality rules whenever the board,
// the turn or the held stone differ from the last frame, so the marks follow every way they
// change (input, the computer, the other device, a countdown that ends a drag). The points'
// labels say the same to a screen reader.
#include <algorithm>

#include "Play/BlockHandler.h"
#include "Play/BoardHandler.h"
#include "Play/PlaySceneManager.h"
#include "Play/Spoken.h"
#include "Play/StoneFeedback.h"
#include "platform/App.h"

namespace morris {

namespace {

bool Contains(const std::vector<int>& points, int point) {
  return std::find(points.begin(), points.end(), point) != points.end();
}

}  // namespace

void PlaySceneManager::ShowTouchFeedback() {
  FeedbackInputs inputs;
  inputs.side = game.gameEnded || actionSent_ ? std::nullopt : SideActingHere();
  for (int k = 0; k < int(bdhList.size()) && k < kPointCount; ++k) {
    const BlockHandler* stone = bdhList[k]->bh;
    inputs.stones[k] = stone;
    if (stone && stone->isPress) inputs.held = stone;
  }
  inputs.dragging = inputs.held && inputs.held->isDrag;
  // A picked stone stays held until a finger presses another; a pick that no longer holds (the
  // stone moved, the turn passed) is forgotten here, so a later turn never inherits it.
  const BlockHandler* picked = PickedStone();
  if (!picked) PutDownStone();
  if (!inputs.held) inputs.held = picked;
  inputs.picked = inputs.held && inputs.held == picked;
  if (shownFeedback_ == inputs) return;
  shownFeedback_ = inputs;

  const std::optional<SideRules>& side = inputs.side;
  const BlockHandler* held = inputs.held;
  // A held stone lifts only when dragging it can move it.
  bool lifting = side && held && side->removeStep == 0 && side->step >= 2 &&
                 BlockColorAt(held->blockIndex) == side->color;
  std::vector<int> targets;
  if (lifting && (inputs.dragging || inputs.picked))
    targets = LegalTargets(game.board, *side, held->blockIndex);
  std::vector<int> takeable;
  if (side && side->removeStep != 0) takeable = LegalRemovals(game.board, *side);
  SpokenSides sides = SidesOfMode(Mode());
  for (int k = 0; k < int(bdhList.size()); ++k) {
    if (platform::Node* mark = bdhList[k]->node().Child("Target")) {
      mark->activeSelf = Contains(targets, k);
    }
    PointMark spoken = Contains(targets, k)                     ? PointMark::kTarget
                       : Contains(takeable, k)                  ? PointMark::kTakeable
                       : inputs.picked && held->blockIndex == k ? PointMark::kPicked
                                                                : PointMark::kNone;
    bdhList[k]->node().label =
        PointLabel(k, game.board.ColorAt(k), game.meBlockColor, sides, spoken);
    BlockHandler* stone = bdhList[k]->bh;
    if (!stone) continue;
    if (auto* feedback = stone->node().Get<StoneFeedback>()) {
      feedback->SetLifted(lifting && stone == held);
      feedback->SetTakeable(Contains(takeable, k));
    }
  }
}

}  // namespace morris
