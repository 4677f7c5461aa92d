/*
 * Picks the per-user data folder by trying the environment first and the password database second,
 * with one rule joining the folder name to whichever base is absolute.
 */
#include "engine/platform/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace engine {

std::string DataDirectory::resolve(const char* xdgDataHome, const char* home) {
  if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/" + kAppFolder;
  if (home && home[0] == '/') return std::string(home) + "/.local/share/" + kAppFolder;
  return {};
}

std::string DataDirectory::defaultPath() {
  std::string path = resolve(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!path.empty()) return path;
  // No usable HOME: ask the password database, as the shell would.
  std::vector<char> buf(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A zero result can still mean no entry, hence the test of `found`; its strings live in `buf`.
  if (getpwuid_r(getuid(), &entry, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir) {
    return resolve(nullptr, found->pw_dir);
  }
  return {};
}

}  // namespace engine
