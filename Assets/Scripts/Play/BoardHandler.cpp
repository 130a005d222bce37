/*
 * Turns a tap on a point into a placement if the rules allow it: on the player's own turn through
 * Act, otherwise directly through ClickBoard, and then only in kOffline1vs1.
 */
#include "Play/BoardHandler.h"

#include "Gui/InformationManager.h"
#include "Play/Legality.h"
#include "Play/PlaySceneManager.h"
#include "platform/App.h"

namespace morris {

void BoardHandler::Start() { sceneManager = &app().Require<PlaySceneManager>("SceneManager"); }

void BoardHandler::OnPointerDown(const platform::PointerEvent&) {
  PlaySceneManager& s = *sceneManager;
  if (s.meTurn) {
    if (IsLegalPlacement(s, s.MeRules(), blockIndex)) s.Act("ClickBoard", {int(blockIndex)});
  } else if (s.Mode() == kOffline1vs1) {
    if (IsLegalPlacement(s, s.OpponentRules(), blockIndex)) s.ClickBoard(blockIndex);
  }
}

}  // namespace morris
