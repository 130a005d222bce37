/*
 * Passes a press on the background to PutDownStone of the scene's PlaySceneManager.
 */
#include "Play/PutDownHandler.h"

#include "Play/PlaySceneManager.h"
#include "platform/App.h"

namespace morris {

void PutDownHandler::OnPointerDown(const platform::PointerEvent&) {
  app().Require<PlaySceneManager>("SceneManager").PutDownStone();
}

}  // namespace morris
