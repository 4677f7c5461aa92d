/*
 * Parses the font map text into a table from normalised font names to patterns and answers lookups
 * from it. Names pass through normalise() both when stored and when asked for, so case,
 * surrounding blanks and a font file extension make no difference.
 */
#include "engine/label/FontMap.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {

namespace {
// Stripping "\r" lets files with Windows line endings parse the same way.
std::string trim(const std::string& s) {
  const auto begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  const auto end = s.find_last_not_of(" \t\r");
  return s.substr(begin, end - begin + 1);
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

FontMap& FontMap::instance() {
  static FontMap map;
  if (!map.loaded_) map.reload();
  return map;
}

void FontMap::reload() {
  // Set even if reading fails, so a missing file is not tried again at each instance() call.
  loaded_ = true;
  // Counted here as well as in loadFromText(), because a missing file also empties the table.
  ++generation_;
  patterns_.clear();
  if (auto text = FileUtils::instance().readFile(kFile)) {
    if (loadFromText(*text, kFile) == 0)
      warn("font map %s has no mappings: every label uses %s", kFile, kDefaultPattern);
  } else {
    warn("font map %s missing: every label uses %s", kFile, kDefaultPattern);
  }
}

int FontMap::loadFromText(const std::string& text, const std::string& source) {
  ++generation_;
  patterns_.clear();
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    const std::string content = trim(line);
    if (content.empty() || content[0] == '#') continue;
    // The first "=" splits the line, so a pattern may contain more: "arial = Sans:lang=ja" maps to
    // "Sans:lang=ja".
    const auto eq = content.find('=');
    const std::string name = eq == std::string::npos ? "" : trim(content.substr(0, eq));
    const std::string pattern = eq == std::string::npos ? "" : trim(content.substr(eq + 1));
    if (name.empty() || pattern.empty()) {
      warn("font map %s line %d: expected \"name = pattern\", skipped", source.c_str(), lineNo);
      continue;
    }
    // A later line for the same normalised name replaces the earlier one, and the returned count
    // includes that name once.
    patterns_[normalise(name)] = pattern;
  }
  return static_cast<int>(patterns_.size());
}

std::string FontMap::normalise(const std::string& fontName) {
  std::string key = trim(fontName);
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Lower-casing comes first so that " Impact.TTF " becomes "impact.ttf" and then "impact".
  if (endsWith(key, ".ttf") || endsWith(key, ".otf")) key.resize(key.size() - 4);
  return key;
}

std::string FontMap::patternFor(const std::string& fontName) const {
  auto it = patterns_.find(normalise(fontName));
  if (it != patterns_.end()) return it->second;
  auto any = patterns_.find("*");
  return any != patterns_.end() ? any->second : std::string(kDefaultPattern);
}

}  // namespace engine
