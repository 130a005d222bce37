#include "Play/BoardHandler.h"

#include "Gui/InformationManager.h"
#include "Play/PlaySceneManager.h"
#include "platform/App.h"

namespace morris {

void BoardHandler::Start() {
  platform::Node* owner = app().Find("SceneManager");
  sceneManager = owner ? owner->Get<PlaySceneManager>() : nullptr;
}

void BoardHandler::OnPointerDown(const platform::PointerEvent&) {
  PlaySceneManager& s = *sceneManager;
  if (bh) return;
  if (s.meTurn) {
    if (s.meStep == 1 && s.meRemoveStep == 0 && s.meBlockCount <= 8) {
      s.Act("ClickBoard", {int(blockIndex)});
    }
  } else if (s.Mode() == kOffline1vs1) {
    if (s.opponentStep == 1 && s.opponentRemoveStep == 0 && s.opponentBlockCount <= 8) {
      s.ClickBoard(blockIndex);
    }
  }
}

}  // namespace morris
