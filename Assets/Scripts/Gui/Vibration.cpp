/*
 * Passes a vibration to the system unless the stored sound setting is 0; with nothing stored it
 * still vibrates.
 */
#include "Gui/Vibration.h"

#include "Gui/AudioManager.h"
#include "platform/App.h"

namespace morris {

void Vibrate(platform::App& app, int milliseconds) {
  const platform::Prefs& prefs = app.prefs();
  if (prefs.HasKey(kAudioOnOffKey) && prefs.GetInt(kAudioOnOffKey) == 0) return;
  app.system().Vibrate(milliseconds);
}

}  // namespace morris
