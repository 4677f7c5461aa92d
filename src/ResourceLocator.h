#pragma once
// Where the built-in assets are, found from the executable's own location so the game needs no
// option wherever it lands: "Resources" beside the executable (the build tree), or
// "../share/lumisalon/Resources" beside its folder (an install under any prefix).
#include <string>
#include <vector>

namespace driver {

class ResourceLocator {
 public:
  // The folder of the running executable (empty when the system cannot tell).
  static std::string executableFolder();
  // The built-in asset folders for an executable in `folder`, in search order; those that exist.
  static std::vector<std::string> builtInFolders(const std::string& folder);
  // The built-in folders of the running executable.
  static std::vector<std::string> builtInFolders() { return builtInFolders(executableFolder()); }
};

}  // namespace driver
