#include "Gui/AudioManager.h"

#include "platform/App.h"

namespace morris {

void AudioManager::Start() { app().KeepAlive(node()); }

}  // namespace morris
