// The preference store's folder on the browser's IndexedDB: read in before the game starts,
// written back after each commit (Module.persistStore, called by the game). Where the browser
// keeps nothing (a private window, no quota) the folder stays in memory and the page says so.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("store");
  FS.syncfs(true, (error) => {
    if (error) storeFailed(error);
    removeRunDependency("store");
  });
});

let storeLost = false;
let storeAgain = false;

function storeFailed(error) {
  if (storeLost) return;
  storeLost = true;
  const reason = (error && (error.message || error.name)) || String(error);
  err(`morris: preferences: the browser keeps no lasting storage for this page (${reason}); ` +
      "this run keeps its preferences in memory");
  if (Module.storageLost) Module.storageLost();
}

Module.storePersisting = false;
Module.persistStore = () => {
  if (storeLost) return;
  if (Module.storePersisting) {
    storeAgain = true;
    return;
  }
  Module.storePersisting = true;
  FS.syncfs(false, (error) => {
    Module.storePersisting = false;
    if (error) storeFailed(error);
    if (storeAgain) {
      storeAgain = false;
      Module.persistStore();
    }
  });
};
