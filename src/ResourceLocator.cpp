/*
 * Turns the link /proc/self/exe into the list of asset folders that exist. A failed lookup gives
 * an empty folder name and then an empty list, because the filesystem calls report through
 * error_code and do not throw.
 */
#include "ResourceLocator.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace driver {

std::string ResourceLocator::executableFolder() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  return exe.parent_path().string();
}

std::vector<std::string> ResourceLocator::builtInFolders(const std::string& folder) {
  std::vector<std::string> found;
  if (folder.empty()) return found;
  // For "/opt/bin" the candidates are "/opt/bin/Resources" and "/opt/share/lumisalon/Resources".
  const fs::path base(folder);
  for (const fs::path& candidate :
       {base / "Resources", base.parent_path() / "share" / "lumisalon" / "Resources"}) {
    std::error_code ec;
    if (fs::is_directory(candidate, ec)) found.push_back(candidate.lexically_normal().string());
  }
  return found;
}

}  // namespace driver
