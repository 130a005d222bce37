// The computer opponent's turn procedure.
#include "Play/PlaySceneManager.h"
#include "platform/App.h"

namespace morris {

void PlaySceneManager::ProcessAi(float pWs) {
  app().scheduler().Start(*this, "ProcessAi", pWs, [] {});
}

}  // namespace morris
