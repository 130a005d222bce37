/*
 * Handles a tap on a board point. A picked-up stone gets the tap first; a placement is tried only
 * when MovePickedStoneTo returns false.
 */
#include "Play/BoardHandler.h"

#include "Gui/InformationManager.h"
#include "Play/PlaySceneManager.h"
#include "platform/App.h"

namespace morris {

void BoardHandler::Start() { sceneManager = &app().Require<PlaySceneManager>("SceneManager"); }

void BoardHandler::OnPointerDown(const platform::PointerEvent&) {
  PlaySceneManager& s = *sceneManager;
  if (s.MovePickedStoneTo(blockIndex)) return;
  if (!s.SideActingHere() || !IsLegal(s.game, Action::Place(blockIndex))) return;
  // On the other side's turn, a tap places a stone only in kOffline1vs1.
  if (s.game.meTurn) {
    s.Act("ClickBoard", {int(blockIndex)});
  } else if (s.Mode() == kOffline1vs1) {
    s.ClickBoard(blockIndex);
  }
}

}  // namespace morris
