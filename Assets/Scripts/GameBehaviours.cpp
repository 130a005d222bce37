#include "GameBehaviours.h"

#include "Gui/AdManager.h"
#include "Gui/AudioManager.h"
#include "Play/BlockHandler.h"
#include "Play/BoardHandler.h"
#include "Play/PlaySceneManager.h"
#include "Record/RecordButtonHandler.h"
#include "Record/RecordSceneManager.h"
#include "platform/Behaviour.h"

namespace morris {

namespace {
template <class T>
void Add(platform::BehaviourRegistry& registry, const char* type) {
  registry.Add(type, [] { return std::make_unique<T>(); });
}
}  // namespace

void RegisterGameBehaviours(platform::BehaviourRegistry& registry) {
  Add<AdManager>(registry, "AdManager");
  Add<AudioManager>(registry, "AudioManager");
  Add<BlockHandler>(registry, "BlockHandler");
  Add<BoardHandler>(registry, "BoardHandler");
  Add<PlaySceneManager>(registry, "PlaySceneManager");
  Add<RecordButtonHandler>(registry, "RecordButtonHandler");
  Add<RecordSceneManager>(registry, "RecordSceneManager");
}

}  // namespace morris
