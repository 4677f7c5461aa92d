#pragma once
// The asset search path: an optional user folder (--assets), then the built-in Resources folders.
// A name resolves only inside those folders: absolute paths and names with ".." are refused with a
// log line, so no asset name (from a script, a particle file, a setting) can reach other files.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
 public:
  static FileUtils& instance();

  // Folders searched in order. Non-existent folders are kept (they may appear later) but skipped.
  void setSearchPaths(std::vector<std::string> folders);
  void addSearchPathFront(const std::string& folder);
  const std::vector<std::string>& searchPaths() const { return folders_; }
  // Changes with every change of the search path (what keeps assets read knows to read afresh).
  uint64_t generation() const { return generation_; }

  // The full path of asset `name`, or nullopt (with a log line when the name is refused).
  std::optional<std::string> fullPathFor(const std::string& name) const;
  // True when `name` is a plain relative name that stays inside a folder ("a/b.png", not "../x").
  static bool isSafeRelativeName(const std::string& name);

  std::optional<std::string> readFile(const std::string& name) const;

 private:
  std::vector<std::string> folders_;
  uint64_t generation_ = 0;
};

}  // namespace engine
