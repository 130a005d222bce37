// The game state's three board operations and the hand-over of the turn.
#include "Gui/InformationManager.h"
#include "Play/BlockHandler.h"
#include "Play/BoardHandler.h"
#include "Play/BoardLayout.h"
#include "Play/PlaySceneManager.h"
#include "Play/SideDisplay.h"
#include "Play/StoneFeedback.h"
#include "platform/App.h"

namespace morris {

namespace {

// Carries out placements, moves and removals on the board state, the visible stones and the game
// record together. ClickBoard, MoveBlock and RemoveBlock each end in CheckCompletion, which may
// ask for a removal, end the game or pass the turn. They read meTurn to know who acts and do not
// test the rules, so callers must pass a legal action while the turn is still the actor's.
constexpr float kMoveSeconds = 0.4f;

platform::Vec3 AtDepth(platform::Vec3 v, float z) { return {v.x, v.y, z}; }

}  // namespace

void PlaySceneManager::SetBlockColor(byte pBc) {
  meStep = 1;
  opponentStep = 1;
  // Colours are 1 and 2, and the two sides always get different ones; any pBc other than 1 gives
  // this side 2.
  meBlockColor = pBc == 1 ? 1 : 2;
  opponentBlockColor = pBc == 1 ? 2 : 1;
  ShowSideColors(*meBlockImage, *opponentBlockImage, blockSprites, meBlockColor,
                 opponentBlockColor);
}

SideRules PlaySceneManager::MeRules() const {
  return {meBlockColor, meStep, meRemoveStep, meBlockCount};
}

SideRules PlaySceneManager::OpponentRules() const {
  return {opponentBlockColor, opponentStep, opponentRemoveStep, opponentBlockCount};
}

// No value means nobody may act on this device now: the computer or the other device has the turn.
std::optional<SideRules> PlaySceneManager::SideActingHere() const {
  if (meTurn) return MeRules();
  if (Mode() == kOffline1vs1) return OpponentRules();
  return std::nullopt;
}

void PlaySceneManager::ClickBoard(byte pmBi) {
  PlayOneShot(clickBoardAc);
  byte color;
  if (meTurn) {
    color = meBlockColor;
    // Counted before the calls below, because the display of stones left and CheckCompletion both
    // read the new count.
    ++meBlockCount;
  } else {
    color = opponentBlockColor;
    ++opponentBlockCount;
  }
  AppendPlacementToken(pmBi);
  RenewRestBlockCountText();
  if (auto* feedback = CreateStone(pmBi, color).node().Get<StoneFeedback>()) feedback->Drop();
  spotTf->localPosition = PointPosition(pmBi, kMarkerDepth);
  CheckCompletion(pmBi);
}

BlockHandler& PlaySceneManager::CreateStone(byte pBi, byte pBc) {
  platform::Node& stone = app().Instantiate(blockTemplate, PointPosition(pBi, kStoneDepth));
  stone.localScale = {boardDistance / 260, boardDistance / 260, 1};
  // pBc has to be 1 or 2, as it picks sprite 0 or 1.
  stone.picture->name = blockSprites[pBc - 1];
  BlockHandler* handler = &app().Require<BlockHandler>(stone);
  handler->blockColor = pBc;
  handler->blockIndex = pBi;
  // New stones take no touches until SetStoneColliders or the hand-over enables them.
  handler->bcr->enabled = false;
  bdhList[pBi]->bh = handler;
  return *handler;
}

void PlaySceneManager::MoveBlock(byte pmFbi, byte pmTbi) {
  PlayOneShot(clickBoardAc);
  BlockHandler* stone = bdhList[pmFbi]->bh;
  // pmTbi must be empty and differ from pmFbi; with equal points the next line would clear the
  // stone just stored.
  bdhList[pmTbi]->bh = stone;
  bdhList[pmFbi]->bh = nullptr;
  stone->blockIndex = pmTbi;
  // Only the picture takes time to arrive; the board state already has the stone on pmTbi.
  app().tweens().Move(stone->node(), PointPosition(pmTbi, kStoneDepth), kMoveSeconds,
                      platform::Ease::kOutExpo);
  AppendToken("v", std::to_string(pmFbi) + "-" + std::to_string(pmTbi));
  // The marker starts where the stone is now and glides with the same duration and easing, so the
  // two travel together.
  spotTf->localPosition = AtDepth(stone->node().localPosition, kMarkerDepth);
  app().tweens().Move(*spotTf, PointPosition(pmTbi, kMarkerDepth), kMoveSeconds,
                      platform::Ease::kOutExpo);
  CheckCompletion(pmTbi);
}

void PlaySceneManager::RemoveBlock(byte pmBi) {
  PlayOneShot(removeBlockAc);
  app().Instantiate(removeEffect, PointPosition(pmBi, kStoneDepth), {0, 180, 0});
  // The ghost copies the stone's position, scale and picture, so it is made before the stone is
  // destroyed.
  LeaveVanishingStone(bdhList[pmBi]->bh->node());
  app().Destroy(bdhList[pmBi]->bh->node());
  bdhList[pmBi]->bh = nullptr;
  if (meTurn) {
    meRemoveStep = 0;
  } else {
    // Offline the pending removal is held in opponentRemoveStep, online in opponentRemovalDue;
    // clearing both covers either mode.
    opponentRemoveStep = 0;
    opponentRemovalDue = 0;
  }
  AppendToken("r", std::to_string(pmBi));
  // The removal is settled by now, so this call finds no mill on the empty point and ends the game
  // or passes the turn.
  CheckCompletion(pmBi);
}

void PlaySceneManager::LeaveVanishingStone(const platform::Node& stone) {
  // The ghost is not entered in bdhList, so the rules see the point as empty while it vanishes.
  platform::Node& ghost = app().Instantiate(removedStoneTemplate, stone.localPosition);
  ghost.localScale = stone.localScale;
  ghost.picture->name = stone.picture->name;
  ghost.picture->size = stone.picture->size;
  if (auto* feedback = ghost.Get<StoneFeedback>()) feedback->Vanish();
}

// Sets only the flag and the display; phases, colliders and countdowns are left to the caller.
void PlaySceneManager::MakeMeTurn() {
  meTurn = true;
  ShowSideToAct(true, *remainedSecondMaskImageRtf, *turnSignImageRtf, *meText, *opponentText);
}

void PlaySceneManager::MakeOpponentTurn() {
  meTurn = false;
  ShowSideToAct(false, *remainedSecondMaskImageRtf, *turnSignImageRtf, *meText, *opponentText);
}

void PlaySceneManager::RenewRestBlockCountText() {
  ShowStonesLeft(*meRestBlockCountText, meBlockCount);
  ShowStonesLeft(*opponentRestBlockCountText, opponentBlockCount);
}

void PlaySceneManager::EnableOrDisableEqualColorBlockColliders(byte pBc, bool pEn) {
  for (BoardHandler* point : bdhList) {
    if (point->bh && point->bh->blockColor == pBc) point->bh->bcr->enabled = pEn;
  }
}

void PlaySceneManager::SetStoneColliders(bool meEnabled, bool opponentEnabled) {
  EnableOrDisableEqualColorBlockColliders(meBlockColor, meEnabled);
  EnableOrDisableEqualColorBlockColliders(opponentBlockColor, opponentEnabled);
}

}  // namespace morris
