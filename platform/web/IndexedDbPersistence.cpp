// The store's folder is the browser's IndexedDB file system, mounted and read in by the page
// before the game starts (page/store.js); each commit copies it back.
#include <emscripten.h>

#include "platform/sdl/StorePersistence.h"

namespace platform::sdl {

void PersistStore() { EM_ASM(Module.persistStore();); }

bool StorePersisting() { return EM_ASM_INT(return Module.storePersisting ? 1 : 0;) != 0; }

}  // namespace platform::sdl
