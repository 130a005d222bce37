#include "Gui/AudioManager.h"

#include "platform/App.h"

namespace morris {

void AudioManager::Start() { app().KeepAlive(node()); }

void PlayClickSound(platform::App& app) {
  if (platform::Node* audioManager = app.Find("AudioManager")) {
    app.audio().Play(audioManager->audioClip);
  }
}

}  // namespace morris
