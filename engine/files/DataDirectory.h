#pragma once
// Where an application's stored settings live when no folder is given: $XDG_DATA_HOME/<folder>,
// else ~/.local/share/<folder>, the folder named by the front end. As the XDG rules say, a
// relative XDG_DATA_HOME is ignored.
#include <string>

namespace engine {

class DataDirectory {
 public:
  // The default folder `folder` for this user; empty when neither variable nor the password
  // database gives a home folder, or `folder` is empty.
  static std::string defaultPath(const std::string& folder);
  // The rule itself, on given values (null or empty counts as unset).
  static std::string resolve(const char* xdgDataHome, const char* home, const std::string& folder);
};

}  // namespace engine
