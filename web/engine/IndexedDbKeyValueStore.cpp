#include "IndexedDbKeyValueStore.h"

#include <emscripten.h>

namespace engine {

namespace {

// The page's side, in JavaScript (kept as written, not formatted as C++).
// clang-format off
// One write-back at a time; one more queued behind it covers every save made meanwhile.
EM_JS(void, lumi_store_persist, (), {
  const sync = Module.lumiStoreSync || (Module.lumiStoreSync = {running : false, again : false});
  if (sync.running) {
    sync.again = true;
    return;
  }
  sync.running = true;
  const run = () => {
    FS.syncfs(
        false, (error) => {
          if (error) console.warn("settings: could not be written to the browser's storage: " + error);
          if (sync.again) {
            sync.again = false;
            run();
          } else {
            sync.running = false;
          }
        });
  };
  run();
});
// clang-format on

}  // namespace

bool IndexedDbKeyValueStore::save(const Values& values) {
  if (!FileKeyValueStore::save(values)) return false;
  lumi_store_persist();
  return true;
}

}  // namespace engine
