#pragma once
// The preference store's file as the file system sees it: what SQLite would not name clearly,
// and setting a damaged store aside.
#include <string>

#include "platform/sdl/StoreVerdict.h"

namespace platform::sdl {

// Makes the store's folder when it is missing; finds a dangling link, a folder that cannot be
// made and a folder in the file's place.
StoreVerdict CheckStorePath(const std::string& path);

// Deletes a store file and its journal, if there are any.
void RemoveStoreFile(const std::string& path);

// Sets the damaged store at `path` aside as "<path>.damaged" (or ".damaged-2", ...) with its
// journal, and moves `fresh` into its place. Returns the name it was set aside as, or empty
// when it could not be.
std::string ReplaceDamagedStore(const std::string& path, const std::string& fresh);

}  // namespace platform::sdl
