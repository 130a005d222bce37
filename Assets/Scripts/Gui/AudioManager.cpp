/*
 * Keeps the click source alive across screens and plays the clip set on its own node.
 */
#include "Gui/AudioManager.h"

#include "platform/App.h"

namespace morris {

void AudioManager::Start() { app().KeepAlive(node()); }

void AudioManager::PlayClick() { app().audio().Play(node().audioClip); }

AudioManager& ClickSource(platform::App& app) { return app.Require<AudioManager>("AudioManager"); }

}  // namespace morris
