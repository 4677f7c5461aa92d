#pragma once
// Finds and opens font faces: a fontconfig pattern (from the font map) to a face file, a fallback
// face for a character the chosen face lacks (fontconfig charset queries, with a language hint so
// that Han characters get Japanese, Korean or Chinese forms as the text needs), and SDL_ttf fonts
// by face and pixel size. Everything is cached: a label re-rendered every second costs no lookup.
// The browser finds its faces in a bundled table instead (web/engine/FontLibrary.cpp); both open
// them through the same cache.
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/label/OpenFontCache.h"

namespace engine {

class FontLibrary {
 public:
  static FontLibrary& instance();

  // The face fontconfig matches for `pattern`; invalid (logged once) when none is installed.
  FontFace faceFor(const std::string& pattern);
  // A face that has `codepoint`, as close to `pattern` as fontconfig can find; invalid when no
  // installed face has it. `language` ("ja", "zh-cn", "ar", ...) may be empty.
  FontFace fallbackFor(char32_t codepoint, const std::string& pattern, const std::string& language);
  // The face opened at `pixelSize` (null, logged once, when the file cannot be opened).
  _TTF_Font* open(const FontFace& face, int pixelSize);
  // Whether the opened font has a glyph for `codepoint` (its character map, not a drawn box).
  static bool provides(_TTF_Font* font, char32_t codepoint) {
    return OpenFontCache::provides(font, codepoint);
  }
  // Closes the fonts no label has rendered with since the last call (at a scene change: each
  // face at each size costs megabytes, the fallback faces of Asian scripts most). Fonts that could
  // not be opened stay known, so they are still reported once. Returns how many were closed.
  size_t releaseUnused();
  size_t openFonts() const;

  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

 private:
  FontLibrary();
  ~FontLibrary();
  // Starts fontconfig and SDL_ttf the first time it is asked; whether both did.
  bool ready();
  bool started_ = false;
  bool ready_ = false;
  std::unordered_map<std::string, FontFace> byPattern_;
  std::map<std::tuple<char32_t, std::string, std::string>, FontFace> fallbacks_;
  OpenFontCache fonts_;
};

}  // namespace engine
