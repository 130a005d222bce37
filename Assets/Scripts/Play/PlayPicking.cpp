// Moving by two taps: a tap on one's own stone picks it up, a tap on where it may go moves it
// there by the same action a drag's release makes, and any other tap puts it down.
#include "Gui/Vibration.h"
#include "Play/BlockHandler.h"
#include "Play/BoardHandler.h"
#include "Play/PlaySceneManager.h"
#include "platform/App.h"

namespace morris {

BlockHandler* PlaySceneManager::PickedStone() const {
  if (!pickedPoint_ || game.gameEnded || actionSent_) return nullptr;
  std::optional<SideRules> side = SideActingHere();
  BlockHandler* stone = bdhList[*pickedPoint_]->bh;
  // The pick names a point: once its stone has moved, gone or is no longer the mover's, it is
  // empty without anyone having to clear it.
  if (!side || !stone || side->removeStep != 0 || side->step < 2) return nullptr;
  return BlockColorAt(*pickedPoint_) == side->color ? stone : nullptr;
}

void PlaySceneManager::PickStone(int point) {
  pickedPoint_ = point;
  if (!PickedStone()) pickedPoint_.reset();
}

void PlaySceneManager::TapStone(int point) {
  if (BlockHandler* picked = PickedStone(); picked && picked->blockIndex == point) {
    PutDownStone();
  } else {
    PickStone(point);
  }
}

bool PlaySceneManager::MovePickedStoneTo(int point) {
  BlockHandler* picked = PickedStone();
  if (!picked) return false;
  int from = picked->blockIndex;
  PutDownStone();
  if (IsLegal(game, Action::Move(from, point))) {
    Act("MoveBlock", {from, point});
  } else if (game.board.IsEmpty(point)) {
    RefuseMove();  // an empty point it may not reach
  }
  return true;
}

void PlaySceneManager::RefuseMove() {
  PlayOneShot(errorAc);
  Vibrate(app(), kRefusedVibrationMs);
}

}  // namespace morris
