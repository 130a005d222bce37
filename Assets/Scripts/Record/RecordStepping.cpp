// Stepping through a replay: Next shows the next action, Before takes the last one back, with
// the play screen's sounds, removal effect and last-move marker.
#include "Play/SideDisplay.h"
#include "Record/RecordSceneManager.h"
#include "platform/App.h"

namespace morris {

namespace {

constexpr float kMoveSeconds = 0.2f;
// PutSpot parks the marker here while no action is on the board.
constexpr platform::Vec3 kSpotOffBoard{-2000, 0, kMarkerDepth};
constexpr platform::Vec3 kEffectRotation{0, 180, 0};

// A move over 0.2 s with the animation layer's own easing.
std::vector<platform::TweenStep> MoveTo(platform::Vec3 target) {
  platform::TweenStep step;
  step.property = platform::TweenProperty::kLocalPosition;
  step.duration = kMoveSeconds;
  step.to = target;
  return {step};
}

}  // namespace

void RecordSceneManager::ClickNextProcessButton() {
  if (StepButtonsLocked()) return;
  // The replay advances first and the screen follows, so the helpers below read counts, side to
  // act and progress as they are after the action.
  const ReplayAction* action = replay_.StepForward();
  if (!action) return;
  switch (action->kind) {
    case ActionKind::kPlace:
      ClickBoard(action->point, action->me);
      PutSpot(action->point);
      break;
    case ActionKind::kMove:
      MoveBlock(action->point, action->to);
      // The marker starts where the stone does, then slides with it over the same 0.2 s.
      PutSpot(action->point);
      app().tweens().Play(*spotTf, MoveTo(board.PointPosition(action->to, kMarkerDepth)));
      break;
    case ActionKind::kRemove:
      RemoveBlock(action->point);
      PutSpot(action->point);
      break;
  }
  ShowTurn();
  ShowProgress();
}

void RecordSceneManager::ClickBeforeProcessButton() {
  if (StepButtonsLocked()) return;
  const ReplayAction* undone = replay_.StepBack();
  if (!undone) return;
  switch (undone->kind) {
    case ActionKind::kPlace:
      TakeBackPlacement(*undone);
      break;
    case ActionKind::kMove:
      // The ends are swapped: taking back a move from 3 to 7 slides the stone from 7 to 3. The
      // marker does not slide; PutSpot below sets it directly.
      MoveBlock(undone->to, undone->point);
      break;
    case ActionKind::kRemove:
      // The removed stone comes back silently, in the colour of the side that lost it.
      CreateStone(undone->point, replay_.ColorOf(!undone->me));
      break;
  }
  // StepBack has already moved the cursor, so this is the point of the action before the undone
  // one, or kNoPoint at the start.
  PutSpot(replay_.MarkerPoint());
  // Back to just after a removal: the removal is shown again.
  const ReplayAction* last = replay_.LastApplied();
  // With a removal followed by a placement, taking back the placement shows the removal again.
  // Taking back a removal stays silent, even if another removal came before it.
  if (undone->kind != ActionKind::kRemove && last && last->kind == ActionKind::kRemove) {
    ShowRemoval(last->point);
  }
  ShowTurn();
  ShowProgress();
}

void RecordSceneManager::ClickBoard(int pBi, bool pMeTurn) {
  app().audio().Play(clickBoardAc);
  RenewRestBlockCountText();
  CreateStone(pBi, replay_.ColorOf(pMeTurn));
}

void RecordSceneManager::MoveBlock(int pFbi, int pTbi) {
  app().audio().Play(clickBoardAc);
  platform::Node* stone = blockTfList[pFbi];
  // The slots change at once, not when the animation ends, so they keep matching the replay's
  // board.
  blockTfList[pTbi] = stone;
  blockTfList[pFbi] = nullptr;
  // Set before ShowProgress so that both buttons go dead, and before Play so that the callback
  // which clears it comes later.
  moving_ = true;
  ShowProgress();
  app().tweens().Play(*stone, MoveTo(board.PointPosition(pTbi, kStoneDepth)),
                      [this] { EndBlockMoveAnimation(); });
}

void RecordSceneManager::RemoveBlock(int pBi) {
  ShowRemoval(pBi);
  // Fits admits a removal only where a stone stands, so the slot is filled. It is cleared
  // afterwards so that no pointer to the destroyed node remains.
  app().Destroy(*blockTfList[pBi]);
  blockTfList[pBi] = nullptr;
}

void RecordSceneManager::TakeBackPlacement(const ReplayAction& placement) {
  app().Destroy(*blockTfList[placement.point]);
  blockTfList[placement.point] = nullptr;
  // StepBack has already lowered the count that this shows.
  RenewRestBlockCountText();
}

void RecordSceneManager::ShowRemoval(int pBi) {
  app().audio().Play(removeBlockAc);
  app().Instantiate(removeEffect, board.PointPosition(pBi, kStoneDepth), kEffectRotation);
}

void RecordSceneManager::CreateStone(int pBi, byte pBc) {
  platform::Node& stone = app().Instantiate(blockTemplate, board.PointPosition(pBi, kStoneDepth));
  stone.localScale = {board.distance / 250, board.distance / 250, 1};
  // Colours start at 1 and pictures at 0, so pBc must be 1 or 2, never the 0 of an empty point.
  stone.picture->name = blockSprites[pBc - 1];
  blockTfList[pBi] = &stone;
}

// Called only when a placement is shown or taken back, since moves and removals leave both counts
// alone.
void RecordSceneManager::RenewRestBlockCountText() {
  ShowStonesLeft(*meRestBlockCountText, replay_.Placed(true));
  ShowStonesLeft(*opponentRestBlockCountText, replay_.Placed(false));
}

void RecordSceneManager::ShowTurn() {
  ShowSideToAct(replay_.MeToAct(), *remainedSecondMaskImageRtf, *turnSignImageRtf, *meText,
                *opponentText);
}

void RecordSceneManager::PutSpot(int pBi) {
  // A slide still running from an earlier move would otherwise go on changing the position set
  // below.
  app().tweens().Kill(*spotTf);
  spotTf->localPosition = pBi == kNoPoint ? kSpotOffBoard : board.PointPosition(pBi, kMarkerDepth);
}

void RecordSceneManager::EndBlockMoveAnimation() {
  moving_ = false;
  ShowProgress();
}

void RecordSceneManager::ShowProgress() {
  // Held as an int so that an empty game gives steps - 1 = -1; recSeq_ is then -1 too, and both
  // buttons are disabled.
  int steps = int(replay_.actions().size());
  beforeBtn->button->interactable = !moving_ && replay_.recSeq() >= 0;
  nextBtn->button->interactable = !moving_ && replay_.recSeq() < steps - 1;
  stepText->text->content = std::to_string(replay_.recSeq() + 1) + " / " + std::to_string(steps);
}

}  // namespace morris
