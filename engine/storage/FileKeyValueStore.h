#pragma once
// The stored settings of a real run, in "settings.xml" inside the data folder (--data-dir, else
// DataDirectory::defaultPath()); the folder is created on the first flush.
//
// Crash-safe: flush writes a temporary file beside the old one, flushes it to disk, renames it
// over the old file and flushes the folder, so a crash or power loss at any moment leaves either
// the old or the new settings, never a torn file. A settings file that does not read (corrupt,
// truncated, or one value that does not read) is renamed aside to a new name
// ("settings.xml.corrupt-20261101-120000", with "-2", "-3", ... when taken) and never overwritten;
// the store starts from the values that still read (defaults for the rest) and the log names what
// was left out. If the bad file cannot be moved aside, or an existing file cannot be read at all,
// or what stands at the name is not a regular file (a folder, a pipe, a device: never opened in a
// way that could block), the store refuses to save rather than replace something it could not read.
#include <string>

#include "engine/storage/KeyValueStore.h"

namespace engine {

class FileKeyValueStore : public KeyValueStore {
 public:
  static constexpr const char* kFileName = "settings.xml";
  // A larger settings file is treated as corrupt: kept aside, defaults used.
  static constexpr size_t kMaxFileBytes = 1024 * 1024;

  // Opens the store in `folder`, reading the settings already there.
  explicit FileKeyValueStore(std::string folder);
  // Saves changes that were never flushed, so nothing set is lost at a normal exit.
  ~FileKeyValueStore() override;
  void saveUnsaved() override;

  const std::string& folder() const { return folder_; }
  const std::string& filePath() const { return path_; }
  // Where a bad settings file was moved at load (empty when none was).
  const std::string& setAsidePath() const { return setAside_; }
  bool canSave() const { return canSave_; }

 protected:
  bool save(const Values& values) override;

 private:
  void load();
  void setAside(const std::string& reason, size_t valuesKept);
  void removeStaleTemporaries() const;
  std::string temporaryPath() const;

  std::string folder_;
  std::string path_;
  std::string setAside_;
  bool canSave_ = true;
};

}  // namespace engine
