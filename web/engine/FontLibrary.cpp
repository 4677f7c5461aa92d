// Finding faces in the page: no fontconfig, but the faces the build bundled, already chosen for
// each of the font map's patterns by the build machine's fontconfig (as the desktop chooses them)
// and subset to the characters of the game's texts. The table "fonts/webfonts.txt" names them:
//   match <TAB> pattern <TAB> file                  the face of a pattern
//   fallback <TAB> pattern <TAB> language <TAB> file the face of that language's characters
// A character the chosen face lacks is looked for in the pattern's fallback of the text's
// language first, then in every bundled face, in the table's order.
#include "engine/label/FontLibrary.h"

#include <sstream>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/label/TextLibraries.h"

namespace engine {

namespace {

constexpr const char* kTable = "fonts/webfonts.txt";
// Size at which a face is opened only to ask it which characters it has.
constexpr int kProbeSize = 12;

const TextLibraries& lib() { return TextLibraries::get(); }

struct Table {
  std::map<std::string, std::string> match;                             // pattern -> path
  std::map<std::pair<std::string, std::string>, std::string> fallback;  // (pattern, language) -> path
  std::vector<std::string> everyFace;                                   // table order, once each
};

const Table& table() {
  static const Table loaded = [] {
    Table t;
    const std::optional<std::string> text = FileUtils::instance().readFile(kTable);
    if (!text) {
      warn("fonts: no %s among the assets, labels stay empty", kTable);
      return t;
    }
    std::istringstream lines(*text);
    std::string line;
    int number = 0;
    const auto remember = [&t](const std::string& path) {
      for (const std::string& known : t.everyFace) {
        if (known == path) return;
      }
      t.everyFace.push_back(path);
    };
    while (std::getline(lines, line)) {
      ++number;
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> fields;
      std::istringstream split(line);
      std::string field;
      while (std::getline(split, field, '\t')) fields.push_back(field);
      std::optional<std::string> path;
      if (fields.size() == 3 && fields[0] == "match") {
        path = FileUtils::instance().fullPathFor(fields[2]);
        if (path) t.match[fields[1]] = *path;
      } else if (fields.size() == 4 && fields[0] == "fallback") {
        path = FileUtils::instance().fullPathFor(fields[3]);
        if (path) t.fallback[{fields[1], fields[2]}] = *path;
      } else {
        warn("fonts: %s:%d is not a line of the table; skipped", kTable, number);
        continue;
      }
      if (path) {
        remember(*path);
      } else {
        warn("fonts: %s:%d names a face that is not among the assets", kTable, number);
      }
    }
    return t;
  }();
  return loaded;
}

}  // namespace

FontLibrary& FontLibrary::instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() = default;

bool FontLibrary::ready() {
  if (started_) return ready_;
  started_ = true;
  ready_ = lib().TTF_WasInit() || lib().TTF_Init() == 0;
  if (!ready_) warn("fonts: SDL_ttf could not start (%s), labels stay empty", SDL_GetError());
  return ready_;
}

FontLibrary::~FontLibrary() = default;

FontFace FontLibrary::faceFor(const std::string& pattern) {
  auto it = byPattern_.find(pattern);
  if (it != byPattern_.end()) return it->second;
  FontFace face;
  const auto found = table().match.find(pattern);
  if (found != table().match.end()) face.file = found->second;
  if (!face.valid()) warn("fonts: no bundled face matches \"%s\"", pattern.c_str());
  byPattern_[pattern] = face;
  return face;
}

FontFace FontLibrary::fallbackFor(char32_t codepoint, const std::string& pattern,
                                  const std::string& language) {
  const auto key = std::make_tuple(codepoint, pattern, language);
  auto it = fallbacks_.find(key);
  if (it != fallbacks_.end()) return it->second;
  FontFace face;
  if (ready()) {
    std::vector<std::string> candidates;
    const auto preferred = table().fallback.find({pattern, language});
    if (preferred != table().fallback.end()) candidates.push_back(preferred->second);
    candidates.insert(candidates.end(), table().everyFace.begin(), table().everyFace.end());
    for (const std::string& path : candidates) {
      if (provides(open(FontFace{path, 0}, kProbeSize), codepoint)) {
        face.file = path;
        break;
      }
    }
  }
  fallbacks_[key] = face;
  return face;
}

_TTF_Font* FontLibrary::open(const FontFace& face, int pixelSize) {
  if (!face.valid() || pixelSize <= 0 || !ready()) return nullptr;
  return fonts_.open(face, pixelSize);
}

size_t FontLibrary::releaseUnused() { return fonts_.releaseUnused(); }

size_t FontLibrary::openFonts() const { return fonts_.openFonts(); }

}  // namespace engine
