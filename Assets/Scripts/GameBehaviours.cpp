/*
 * Fills the registry that turns a type name into a new behaviour object. Each entry ties a name to
 * a factory for one class, and registering constructs none of the behaviours.
 */
#include "GameBehaviours.h"

#include "Gui/AdManager.h"
#include "Gui/AppNameSceneManager.h"
#include "Gui/AudioButtonHandler.h"
#include "Gui/AudioManager.h"
#include "Gui/InitLoadSceneManager.h"
#include "Gui/LoadingImageAnimator.h"
#include "Gui/OnlineFriendManager.h"
#include "Gui/OnlineGateManager.h"
#include "Gui/PrivacyPolicySceneManager.h"
#include "Gui/RateButtonHandler.h"
#include "Gui/SectionButtonHandler.h"
#include "Play/BlockHandler.h"
#include "Play/BoardHandler.h"
#include "Play/CardPeekHandler.h"
#include "Play/PlaySceneManager.h"
#include "Play/PutDownHandler.h"
#include "Play/StoneFeedback.h"
#include "Record/RecordButtonHandler.h"
#include "Record/RecordSceneManager.h"
#include "platform/Behaviour.h"

namespace morris {

namespace {
// T needs a constructor without arguments, since the factory has nothing to pass; a behaviour gets
// its values afterwards, for example through Configure.
template <class T>
void Add(platform::BehaviourRegistry& registry, const char* type) {
  // The lambda captures nothing, so it stays valid after this call has returned.
  registry.Add(type, [] { return std::make_unique<T>(); });
}
}  // namespace

void RegisterGameBehaviours(platform::BehaviourRegistry& registry) {
  // The name is a plain string that the compiler does not check against the class: renaming a
  // class leaves it as it was, and changing the string breaks whatever looks the type up by it.
  Add<AdManager>(registry, "AdManager");
  Add<AppNameSceneManager>(registry, "AppNameSceneManager");
  Add<AudioButtonHandler>(registry, "AudioButtonHandler");
  Add<AudioManager>(registry, "AudioManager");
  Add<InitLoadSceneManager>(registry, "InitLoadSceneManager");
  Add<LoadingImageAnimator>(registry, "LoadingImageAnimator");
  // Its base class LobbyManager could not be registered this way, because its pure virtual methods
  // keep it from being constructed.
  Add<OnlineFriendManager>(registry, "OnlineFriendManager");
  Add<OnlineGateManager>(registry, "OnlineGateManager");
  Add<PrivacyPolicySceneManager>(registry, "PrivacyPolicySceneManager");
  Add<RateButtonHandler>(registry, "RateButtonHandler");
  Add<SectionButtonHandler>(registry, "SectionButtonHandler");
  Add<BlockHandler>(registry, "BlockHandler");
  Add<BoardHandler>(registry, "BoardHandler");
  Add<CardPeekHandler>(registry, "CardPeekHandler");
  Add<PlaySceneManager>(registry, "PlaySceneManager");
  Add<PutDownHandler>(registry, "PutDownHandler");
  Add<StoneFeedback>(registry, "StoneFeedback");
  Add<RecordButtonHandler>(registry, "RecordButtonHandler");
  Add<RecordSceneManager>(registry, "RecordSceneManager");
}

}  // namespace morris
