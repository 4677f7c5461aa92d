/*
 * Counts every save, refused ones included; a refusal leaves the earlier snapshot intact.
 */
#include "engine/storage/MemoryKeyValueStore.h"

namespace engine {

bool MemoryKeyValueStore::save(const Values& values) {
  ++flushes_;
  if (failFlushes_) return false;
  saved_ = values;
  return true;
}

}  // namespace engine
