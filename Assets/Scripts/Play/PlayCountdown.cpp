// The online turn countdowns. Offline games run none; the display only marks whose turn it is.
#include "Play/PlaySceneManager.h"
#include "platform/App.h"

namespace morris {

void PlaySceneManager::ShowMeCountdown() {}

void PlaySceneManager::HideMeCountdown() {}

void PlaySceneManager::ResetAndStartMeCountdown() {}

void PlaySceneManager::ResetAndStartOpponentCountdown() {}

void PlaySceneManager::CloseCountdown() {}

}  // namespace morris
