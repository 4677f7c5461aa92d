/*
 * Builds a per-user data path as text, without creating or checking the folder. The environment is
 * tried first; the password entry then goes through the same resolve, so a relative home is
 * refused there too.
 */
#include "engine/files/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace engine {

std::string DataDirectory::resolve(const char* xdgDataHome, const char* home, const std::string& folder) {
  if (folder.empty()) return {};
  if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/" + folder;
  if (home && home[0] == '/') return std::string(home) + "/.local/share/" + folder;
  return {};
}

std::string DataDirectory::defaultPath(const std::string& folder) {
  if (folder.empty()) return {};
  std::string path = resolve(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), folder);
  if (!path.empty()) return path;
  // No usable HOME: ask the password database, as the shell would.
  std::vector<char> buf(16384);
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r returns 0 even for a user without an entry, leaving found null, hence both checks.
  if (getpwuid_r(getuid(), &entry, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir) {
    return resolve(nullptr, found->pw_dir, folder);
  }
  return {};
}

}  // namespace engine
