// The three board operations, applied to the game, and the stones and turn they show.
#include "Gui/InformationManager.h"
#include "Gui/Vibration.h"
#include "Play/BlockHandler.h"
#include "Play/BoardHandler.h"
#include "Play/BoardLayout.h"
#include "Play/PlaySceneManager.h"
#include "Play/SideDisplay.h"
#include "Play/Spoken.h"
#include "Play/StoneFeedback.h"
#include "platform/App.h"

namespace morris {

namespace {

constexpr float kMoveSeconds = 0.4f;

platform::Vec3 AtDepth(platform::Vec3 v, float z) { return {v.x, v.y, z}; }

}  // namespace

// The game has to take the colour first, because the images are drawn from its two colour fields.
void PlaySceneManager::SetBlockColor(byte pBc) {
  game.SetBlockColor(pBc);
  ShowSideColors(*meBlockImage, *opponentBlockImage, blockSprites, game.meBlockColor,
                 game.opponentBlockColor);
}

std::optional<SideRules> PlaySceneManager::SideActingHere() const {
  // While this device's link is being brought back the board takes nothing: a move could only
  // wait unseen, and the notice over the board says why.
  if (linkDown_) return std::nullopt;
  // With the turn on the other side, only a shared device has someone here to act for it. Against
  // the computer or another device the answer is empty, which callers must treat as nobody being
  // able to touch the board.
  if (game.meTurn) return game.MeRules();
  if (Mode() == kOffline1vs1) return game.OpponentRules();
  return std::nullopt;
}

// Replaces the whole position without playing any events, so no sounds, marks or judgement come
// with it. The old stone nodes are destroyed and their pointers cleared before the new game is
// drawn, since CreateStone overwrites bh without looking at what it held.
void PlaySceneManager::StageGame(const Game& staged) {
  for (BoardHandler* point : bdhList) {
    if (point->bh) app().Destroy(point->bh->node());
    point->bh = nullptr;
  }
  game = staged;
  for (int k = 0; k < kPointCount; ++k) {
    // Colour 0 means an empty point and creates nothing.
    if (byte color = game.board.ColorAt(k)) CreateStone(byte(k), color);
  }
  game.meTurn ? MakeMeTurn() : MakeOpponentTurn();
  // Drops what was scheduled for the former game, such as a computer turn or a countdown tick,
  // which would otherwise act on the staged one.
  app().scheduler().StopAll(*this);
}

void PlaySceneManager::ClickBoard(byte pmBi) { Perform(Action::Place(pmBi)); }

void PlaySceneManager::MoveBlock(byte pmFbi, byte pmTbi) { Perform(Action::Move(pmFbi, pmTbi)); }

void PlaySceneManager::RemoveBlock(byte pmBi) { Perform(Action::Remove(pmBi)); }

// Shared path of human and computer actions. An action that yields no events is neither announced
// nor shown, and its resulting game is not stored.
void PlaySceneManager::Perform(const Action& action) {
  bool me = game.meTurn;
  AppliedAction applied = Apply(game, action);
  if (!applied.events.empty()) app().Announce(SpokenAction(action, me, SidesOfMode(Mode())));
  Play(applied);
}

void PlaySceneManager::Play(const AppliedAction& applied) {
  if (applied.events.empty()) return;
  // Must come before the events are shown: ShowPlaced, for one, reads the new stone's colour from
  // the stored game.
  game = applied.game;
  for (const GameEvent& event : applied.events) ShowEvent(event);
  // The end is marked after all events have been shown, when the stones stand in bdhList at their
  // final points. This counts on kGameEnded being the last event.
  if (applied.events.back().kind == GameEvent::Kind::kGameEnded) MarkEnd(applied.events);
}

void PlaySceneManager::ShowPlaced(int point) {
  PlayOneShot(clickBoardAc);
  RenewRestBlockCountText();
  BlockHandler& stone = CreateStone(byte(point), game.board.ColorAt(point));
  if (auto* feedback = stone.node().Get<StoneFeedback>()) feedback->Drop();
  spotTf->localPosition = PointPosition(point, kMarkerDepth);
  // A placement has no starting point, so the mark left by an earlier move is hidden.
  spotFromTf->activeSelf = false;
}

BlockHandler& PlaySceneManager::CreateStone(byte pBi, byte pBc) {
  platform::Node& stone = app().Instantiate(blockTemplate, PointPosition(pBi, kStoneDepth));
  stone.localScale = {boardDistance / 260, boardDistance / 260, 1};
  // Colours start at 1 and sprites at 0, so colour 2 takes blockSprites[1]. An empty colour must
  // never get here.
  stone.picture->name = blockSprites[pBc - 1];
  BlockHandler* handler = &app().Require<BlockHandler>(stone);
  handler->blockColor = pBc;
  handler->blockIndex = pBi;
  // A new stone takes no touches until the hand-over of a turn or a due removal enables its
  // colour.
  handler->bcr->enabled = false;
  bdhList[pBi]->bh = handler;
  return *handler;
}

// The tables change at once while the picture slides for 0.4 seconds, so input and rules already
// find the stone on its new point during the animation.
void PlaySceneManager::ShowMoved(int from, int to) {
  PlayOneShot(clickBoardAc);
  BlockHandler* stone = bdhList[from]->bh;
  bdhList[to]->bh = stone;
  bdhList[from]->bh = nullptr;
  stone->blockIndex = byte(to);
  app().tweens().Move(stone->node(), PointPosition(to, kStoneDepth), kMoveSeconds,
                      platform::Ease::kOutExpo);
  // The marker starts from where the stone is drawn, which after a drag need not be the point it
  // left; with the same duration and easing the two travel together.
  spotTf->localPosition = AtDepth(stone->node().localPosition, kMarkerDepth);
  app().tweens().Move(*spotTf, PointPosition(to, kMarkerDepth), kMoveSeconds,
                      platform::Ease::kOutExpo);
  spotFromTf->activeSelf = true;
  spotFromTf->localPosition = PointPosition(from, kMarkerDepth);
}

void PlaySceneManager::ShowRemoved(int point) {
  PlayOneShot(removeBlockAc);
  app().Instantiate(removeEffect, PointPosition(point, kStoneDepth), {0, 180, 0});
  // The copy is made first because it reads the node that the next line destroys; bh is cleared
  // last because both calls reach the node through it.
  LeaveVanishingStone(bdhList[point]->bh->node());
  app().Destroy(bdhList[point]->bh->node());
  bdhList[point]->bh = nullptr;
}

// The copy never enters bdhList, so the point counts as empty while the stone is still seen to
// vanish. Scale, picture and size are copied to make it match the stone it replaces.
void PlaySceneManager::LeaveVanishingStone(const platform::Node& stone) {
  platform::Node& ghost = app().Instantiate(removedStoneTemplate, stone.localPosition);
  ghost.localScale = stone.localScale;
  ghost.picture->name = stone.picture->name;
  ghost.picture->size = stone.picture->size;
  if (auto* feedback = ghost.Get<StoneFeedback>()) feedback->Vanish();
}

// Passes the turn in the game and on the display only. Colliders, instruction and countdown are
// left to ShowTurnPassedToMe, which lets StageGame use this without starting a clock.
void PlaySceneManager::MakeMeTurn() {
  game.GiveTurn(true);
  if (IsOnline()) Vibrate(app(), kTurnVibrationMs);
  ShowSideToAct(true, *remainedSecondMaskImageRtf, *turnSignImageRtf, *meText, *opponentText);
}

void PlaySceneManager::MakeOpponentTurn() {
  game.GiveTurn(false);
  ShowSideToAct(false, *remainedSecondMaskImageRtf, *turnSignImageRtf, *meText, *opponentText);
}

void PlaySceneManager::RenewRestBlockCountText() {
  ShowStonesLeft(*meRestBlockCountText, game.meBlockCount);
  ShowStonesLeft(*opponentRestBlockCountText, game.opponentBlockCount);
}

void PlaySceneManager::EnableOrDisableEqualColorBlockColliders(byte pBc, bool pEn) {
  for (BoardHandler* point : bdhList) {
    if (point->bh && point->bh->blockColor == pBc) point->bh->bcr->enabled = pEn;
  }
}

// Sets both colours each time, so nothing enabled for the previous turn lingers. Only stones on
// the board at this moment are reached.
void PlaySceneManager::SetStoneColliders(bool meEnabled, bool opponentEnabled) {
  EnableOrDisableEqualColorBlockColliders(game.meBlockColor, meEnabled);
  EnableOrDisableEqualColorBlockColliders(game.opponentBlockColor, opponentEnabled);
}

}  // namespace morris
