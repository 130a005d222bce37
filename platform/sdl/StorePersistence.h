#pragma once
// Lasting storage under the preference store. Natively the store's file is on disk and SQLite's
// own full sync makes a commit last, so both do nothing; in the browser the file lives in memory
// and each commit is copied to the browser's IndexedDB (platform/web).
namespace platform::sdl {

// Starts making what the store has committed last; called after every committed write.
void PersistStore();
// A copy started is not finished yet, so the game must not go on.
bool StorePersisting();

}  // namespace platform::sdl
