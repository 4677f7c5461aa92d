/*
 * Resolves font patterns and single characters to face files through fontconfig, and opens those
 * faces through SDL_ttf. Both lookups follow one path: check the cache, start the libraries
 * through ready(), build a fontconfig request, copy the result into a FontFace and cache it.
 * Failures are cached as invalid faces, so they are not looked up again. Library functions are
 * called through the TextLibraries table.
 */
#include "engine/label/FontLibrary.h"

#include "engine/base/Log.h"
#include "engine/label/TextLibraries.h"

namespace engine {

namespace {

const TextLibraries& lib() { return TextLibraries::get(); }

// Copies the path out, because fontconfig owns the string and it goes away with the pattern.
// Without a file entry the face keeps its default file.
FontFace faceOf(FcPattern* match) {
  FontFace face;
  FcChar8* file = nullptr;
  int index = 0;
  if (lib().FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
    face.file = reinterpret_cast<char*>(file);
  if (lib().FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
  return face;
}

bool hasChar(FcPattern* font, char32_t codepoint) {
  FcCharSet* charset = nullptr;
  return lib().FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch &&
         lib().FcCharSetHasChar(charset, static_cast<FcChar32>(codepoint));
}

}  // namespace

FontLibrary& FontLibrary::instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() = default;

bool FontLibrary::ready() {
  // Started at the first text, not with the library: fontconfig reads its whole configuration
  // when it starts, and the title draws no text (it only lets go of unused fonts at each scene).
  if (started_) return ready_;
  // Set before anything can fail, so a failed start is not retried and its warning appears once;
  // later calls return ready_, which is still false.
  started_ = true;
  if (!lib().usable()) {
    warn("fonts: %s, labels stay empty", lib().error.c_str());
    return false;
  }
  const bool fc = lib().FcInit() == FcTrue;
  // SDL_ttf may already have been started elsewhere, in which case it is not started again.
  const bool ttf = lib().TTF_WasInit() || lib().TTF_Init() == 0;
  ready_ = fc && ttf;
  if (!fc) warn("fonts: fontconfig could not start, labels stay empty");
  if (!ttf) warn("fonts: SDL_ttf could not start (%s), labels stay empty", SDL_GetError());
  return ready_;
}

FontLibrary::~FontLibrary() = default;

FontFace FontLibrary::faceFor(const std::string& pattern) {
  auto it = byPattern_.find(pattern);
  if (it != byPattern_.end()) return it->second;
  FontFace face;
  if (ready()) {
    FcPattern* request = lib().FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (request) {
      // Fontconfig expects the configuration's substitutions first and the defaults second, both
      // before matching.
      lib().FcConfigSubstitute(nullptr, request, FcMatchPattern);
      lib().FcDefaultSubstitute(request);
      FcResult result = FcResultNoMatch;
      if (FcPattern* match = lib().FcFontMatch(nullptr, request, &result)) {
        face = faceOf(match);
        lib().FcPatternDestroy(match);
      }
      lib().FcPatternDestroy(request);
    }
  }
  if (!face.valid()) warn("fonts: no installed face matches \"%s\"", pattern.c_str());
  // An invalid face is stored too, which keeps the warning above to once per pattern.
  byPattern_[pattern] = face;
  return face;
}

FontFace FontLibrary::fallbackFor(char32_t codepoint, const std::string& pattern,
                                  const std::string& language) {
  // Language is part of the key because the same Han character may need a different face for "ja"
  // than for "zh-cn".
  const auto key = std::make_tuple(codepoint, pattern, language);
  auto it = fallbacks_.find(key);
  if (it != fallbacks_.end()) return it->second;
  FontFace face;
  if (ready()) {
    FcPattern* request = lib().FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (request) {
      // Keep weight and slant from the pattern, but let the character decide the family.
      lib().FcPatternDel(request, FC_FAMILY);
      // A style name would tie the match to the original face as the family does.
      lib().FcPatternDel(request, FC_STYLE);
      FcCharSet* charset = lib().FcCharSetCreate();
      lib().FcCharSetAddChar(charset, static_cast<FcChar32>(codepoint));
      lib().FcPatternAddCharSet(request, FC_CHARSET, charset);
      // The request holds its own reference to the set, so this one can be released at once.
      lib().FcCharSetDestroy(charset);
      if (!language.empty())
        lib().FcPatternAddString(request, FC_LANG, reinterpret_cast<const FcChar8*>(language.c_str()));
      lib().FcConfigSubstitute(nullptr, request, FcMatchPattern);
      lib().FcDefaultSubstitute(request);
      FcResult result = FcResultNoMatch;
      // The sorted list runs from the closest face to the furthest. The charset in the request is
      // a preference, not a guarantee, so each candidate is tested and the first that has the
      // character wins.
      if (FcFontSet* sorted = lib().FcFontSort(nullptr, request, FcFalse, nullptr, &result)) {
        for (int i = 0; i < sorted->nfont && !face.valid(); ++i) {
          if (hasChar(sorted->fonts[i], codepoint)) face = faceOf(sorted->fonts[i]);
        }
        lib().FcFontSetDestroy(sorted);
      }
      lib().FcPatternDestroy(request);
    }
  }
  fallbacks_[key] = face;
  return face;
}

_TTF_Font* FontLibrary::open(const FontFace& face, int pixelSize) {
  // ready() comes last, so an invalid face or a size of zero or less does not start the libraries.
  if (!face.valid() || pixelSize <= 0 || !ready()) return nullptr;
  return fonts_.open(face, pixelSize);
}

size_t FontLibrary::releaseUnused() { return fonts_.releaseUnused(); }

size_t FontLibrary::openFonts() const { return fonts_.openFonts(); }

}  // namespace engine
