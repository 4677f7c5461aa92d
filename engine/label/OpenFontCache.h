#pragma once
// The SDL_ttf fonts opened so far, by face and pixel size, whichever way the faces were found
// (fontconfig on the desktop, the bundled table in the browser). A label re-rendered every second
// opens nothing; the fonts no label has drawn with since the last release are closed at a scene
// change, since each face at each size costs megabytes.
#include <cstddef>
#include <map>
#include <string>
#include <tuple>
#include <utility>

struct _TTF_Font;

namespace engine {

struct FontFace {
  std::string file;
  int index = 0;  // face inside a collection (.ttc)
  bool operator<(const FontFace& o) const { return std::tie(file, index) < std::tie(o.file, o.index); }
  bool operator==(const FontFace& o) const { return file == o.file && index == o.index; }
  bool valid() const { return !file.empty(); }
};

class OpenFontCache {
 public:
  OpenFontCache() = default;
  // Closes every font still open, while SDL_ttf is up (after its shutdown they are gone already).
  ~OpenFontCache();
  OpenFontCache(const OpenFontCache&) = delete;
  OpenFontCache& operator=(const OpenFontCache&) = delete;

  // The face opened at `pixelSize` (null, logged once, when the file cannot be opened). SDL_ttf
  // must be started.
  _TTF_Font* open(const FontFace& face, int pixelSize);
  // Closes the fonts not opened again since the last call. Fonts that could not be opened stay
  // known, so they are still reported once. Returns how many were closed.
  size_t releaseUnused();
  size_t openFonts() const;
  // Whether the opened font has a glyph for `codepoint` (its character map, not a drawn box).
  static bool provides(_TTF_Font* font, char32_t codepoint);

 private:
  struct OpenFont {
    _TTF_Font* font = nullptr;
    bool usedSinceRelease = true;
  };
  using Key = std::pair<FontFace, int>;
  // A face and size looked up as they are, without the copy a key would make: a label whose text
  // changes every second opens its font each time.
  struct FaceAtSize {
    const FontFace& face;
    int pixelSize;
  };
  struct Order {
    using is_transparent = void;
    bool operator()(const Key& a, const Key& b) const { return a < b; }
    bool operator()(const Key& a, const FaceAtSize& b) const {
      return std::tie(a.first.file, a.first.index, a.second) <
             std::tie(b.face.file, b.face.index, b.pixelSize);
    }
    bool operator()(const FaceAtSize& a, const Key& b) const {
      return std::tie(a.face.file, a.face.index, a.pixelSize) <
             std::tie(b.first.file, b.first.index, b.second);
    }
  };
  std::map<Key, OpenFont, Order> open_;
};

}  // namespace engine
