// What the board shows of the player's choices, asked of the legality rules every frame, so the
// marks follow every way the board and the turn change (input, the computer, the other device,
// a countdown that ends a drag).
#include <algorithm>

#include "Play/BlockHandler.h"
#include "Play/BoardHandler.h"
#include "Play/PlaySceneManager.h"
#include "Play/StoneFeedback.h"
#include "platform/App.h"

namespace morris {

namespace {

bool Contains(const std::vector<int>& points, int point) {
  return std::find(points.begin(), points.end(), point) != points.end();
}

}  // namespace

void PlaySceneManager::ShowTouchFeedback() {
  std::optional<SideRules> side = gameEnded || actionSent_ ? std::nullopt : SideActingHere();
  const BlockHandler* held = nullptr;
  for (const BoardHandler* point : bdhList) {
    if (point->bh && point->bh->isPress) held = point->bh;
  }
  // A held stone lifts only when dragging it can move it.
  bool lifting =
      side && held && side->removeStep == 0 && side->step >= 2 && held->blockColor == side->color;
  std::vector<int> targets;
  if (lifting && held->isDrag) targets = LegalTargets(*this, *side, held->blockIndex);
  std::vector<int> takeable;
  if (side && side->removeStep != 0) takeable = LegalRemovals(*this, *side);
  for (int k = 0; k < int(bdhList.size()); ++k) {
    if (platform::Node* mark = bdhList[k]->node().Child("Target")) {
      mark->activeSelf = Contains(targets, k);
    }
    BlockHandler* stone = bdhList[k]->bh;
    if (!stone) continue;
    if (auto* feedback = stone->node().Get<StoneFeedback>()) {
      feedback->SetLifted(lifting && stone == held);
      feedback->SetTakeable(Contains(takeable, k));
    }
  }
}

}  // namespace morris
