#pragma once
// The game names its fonts by family ("CHEESEBU", "impact.ttf", "Arial", ...) and ships no font
// files, so each name is mapped to a free face through the font map file "fonts/fontmap.txt"
// (format documented at its top): "game font name = fontconfig pattern".
#include <string>
#include <unordered_map>

namespace engine {

class FontMap {
 public:
  static constexpr const char* kFile = "fonts/fontmap.txt";
  static constexpr const char* kDefaultPattern = "sans-serif";

  // Loads kFile through the asset search path on first use (a missing or broken file is logged and
  // every name draws with the default pattern).
  static FontMap& instance();

  // Replaces the mappings with those in `text`. Malformed lines are logged with `source` and their
  // line number, and skipped. Returns the number of mappings read.
  int loadFromText(const std::string& text, const std::string& source);
  void reload();

  // The fontconfig pattern of a game font name; the "*" entry (or kDefaultPattern) for others.
  std::string patternFor(const std::string& fontName) const;
  // Lower case, without a trailing ".ttf" / ".otf": the key names are compared by.
  static std::string normalise(const std::string& fontName);
  // Changes whenever the mappings are replaced: what was looked up before may be stale.
  unsigned generation() const { return generation_; }

 private:
  FontMap() = default;
  std::unordered_map<std::string, std::string> patterns_;
  bool loaded_ = false;
  unsigned generation_ = 0;
};

}  // namespace engine
