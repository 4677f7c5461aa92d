#pragma once
// A key/value store that keeps its values only in memory: the store of the game's tests, and the
// fallback when no data folder can be used. It counts flushes and can be told to fail them, so a
// test can check that a write is followed by a flush and survives a failed one.
#include "engine/storage/KeyValueStore.h"

namespace engine {

class MemoryKeyValueStore : public KeyValueStore {
 public:
  MemoryKeyValueStore() = default;
  explicit MemoryKeyValueStore(Values initial) { replaceValues(std::move(initial)); }

  int flushCount() const { return flushes_; }
  // The values as of the last successful flush: what a restart would see.
  const Values& savedValues() const { return saved_; }
  void setFailFlushes(bool fail) { failFlushes_ = fail; }

 protected:
  bool save(const Values& values) override;

 private:
  int flushes_ = 0;
  bool failFlushes_ = false;
  Values saved_;
};

}  // namespace engine
