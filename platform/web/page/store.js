// The preference store's folder on the browser's IndexedDB: read in before the game starts,
// written back after each commit (Module.persistStore, called by the game). Where the browser
// keeps nothing (a private window, no quota) the folder stays in memory and the page says so.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("store");
  holdStore(() => FS.syncfs(true, (error) => {
    if (error) storeFailed(error);
    removeRunDependency("store");
  }));
});

// One tab at a time has the store: each tab works on its own copy, so a second one would write
// its copy over the first one's games. A later tab says the game is open elsewhere and starts
// once the other one is closed. The lock is held as long as the page lives.
function holdStore(start) {
  const forever = new Promise(() => {});
  const take = () => {
    shown("elsewhere", false);
    start();
    return forever;
  };
  try {
    navigator.locks.request("morris-store", { ifAvailable: true }, (lock) => {
      if (lock) return take();
      shown("elsewhere", true);
      navigator.locks.request("morris-store", take).catch(start);
      return undefined;
    }).catch(start);
  } catch {
    // A browser without the lock API (or one that refuses it here) has only this tab.
    start();
  }
}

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
