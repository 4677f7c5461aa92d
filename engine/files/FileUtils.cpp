/*
 * Turns asset names into files by trying the search folders in order, the first match winning, and
 * reads them whole. No result is kept, so each lookup asks the file system again.
 */
#include "engine/files/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {

FileUtils& FileUtils::instance() {
  static FileUtils utils;
  return utils;
}

void FileUtils::setSearchPaths(std::vector<std::string> folders) {
  folders_ = std::move(folders);
  ++generation_;
}

void FileUtils::addSearchPathFront(const std::string& folder) {
  folders_.insert(folders_.begin(), folder);
  ++generation_;
}

bool FileUtils::isSafeRelativeName(const std::string& name) {
  if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find('\0') != std::string::npos) return false;
  // Whole path components are compared: "a..b.png" passes, while "a/../b.png" is refused although
  // it would stay inside.
  for (const auto& part : fs::path(name)) {
    if (part == "..") return false;
  }
  return true;
}

std::optional<std::string> FileUtils::fullPathFor(const std::string& name) const {
  if (!isSafeRelativeName(name)) {
    warn("asset name refused (outside the asset folders): %s", name.c_str());
    return std::nullopt;
  }
  for (const auto& folder : folders_) {
    if (folder.empty()) continue;  // "" / name would be a path relative to the working directory
    fs::path p = fs::path(folder) / name;
    // With an error_code a failed check does not throw; the folder counts as having no match.
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p.string();
  }
  return std::nullopt;
}

std::optional<std::string> FileUtils::readFile(const std::string& name) const {
  auto path = fullPathFor(name);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  // An empty file sets failbit on ss, but str() still yields "", not nullopt.
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace engine
