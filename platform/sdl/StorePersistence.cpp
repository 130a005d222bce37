/*
 * Does nothing: no copy is started, so none is pending.
 */
#include "platform/sdl/StorePersistence.h"

namespace platform::sdl {

void PersistStore() {}

bool StorePersisting() { return false; }

}  // namespace platform::sdl
