#pragma once
// Where the stored settings live when --data-dir is not given: $XDG_DATA_HOME/lumisalon, else
// ~/.local/share/lumisalon. As the XDG rules say, a relative XDG_DATA_HOME is ignored.
#include <string>

namespace engine {

class DataDirectory {
 public:
  // The default folder for this user; empty when neither variable nor the password database
  // gives a home folder.
  static std::string defaultPath();
  // The rule itself, on given values (null or empty counts as unset).
  static std::string resolve(const char* xdgDataHome, const char* home);

  static constexpr const char* kAppFolder = "lumisalon";
};

}  // namespace engine
