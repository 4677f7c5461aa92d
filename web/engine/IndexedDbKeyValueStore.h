#pragma once
// The stored settings of the page: the desktop's settings file (written crash-safely, a bad file
// kept aside) in a folder mounted from the browser's IndexedDB (web/site/lumi.js mounts it and
// reads it in before the game starts). After each save the folder is written back to IndexedDB
// in one transaction, so a reload or a closed tab finds either the old settings or the new ones.
// A save asked for while one is being written back is written back when that one is done.
#include "engine/storage/FileKeyValueStore.h"

namespace engine {

class IndexedDbKeyValueStore : public FileKeyValueStore {
 public:
  explicit IndexedDbKeyValueStore(std::string folder) : FileKeyValueStore(std::move(folder)) {}

 protected:
  bool save(const Values& values) override;
};

}  // namespace engine
