// The store's folder is the browser's IndexedDB file system, mounted and read in by the page
// before the game starts (page/store.js); each commit copies it back.
#include <emscripten.h>

#include "platform/sdl/StorePersistence.h"

namespace platform::sdl {

namespace {

EM_JS(void, StartCopy, (), { Module.persistStore(); });
EM_JS(int, CopyRunning, (), { return Module.storePersisting ? 1 : 0; });

}  // namespace

void PersistStore() { StartCopy(); }

bool StorePersisting() { return CopyRunning() != 0; }

}  // namespace platform::sdl
