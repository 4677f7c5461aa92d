#pragma once
// SDL_ttf and fontconfig, opened on the first text rather than linked (engine/dynload/SharedLibrary.h
// says why). The title screen draws no text, and linked they bring FreeType, HarfBuzz, GLib and a
// dozen more into every start and into every symbol lookup while the GL driver loads.
//
// The functions the label code calls, looked up once by name, with the types of the libraries' own
// headers: `TextLibraries::get().TTF_OpenFontIndex(...)`.
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

#include "engine/dynload/LibrarySet.h"

#define LUMI_TEXT_FUNCTIONS(X)   \
  X(ttf, TTF_Init)               \
  X(ttf, TTF_WasInit)            \
  X(ttf, TTF_OpenFontIndex)      \
  X(ttf, TTF_CloseFont)          \
  X(ttf, TTF_GlyphIsProvided32)  \
  X(ttf, TTF_SetFontDirection)   \
  X(ttf, TTF_SetFontScriptName)  \
  X(ttf, TTF_RenderUTF8_Blended) \
  X(ttf, TTF_SizeUTF8)           \
  X(ttf, TTF_FontAscent)         \
  X(ttf, TTF_FontDescent)        \
  X(ttf, TTF_FontLineSkip)       \
  X(fc, FcInit)                  \
  X(fc, FcNameParse)             \
  X(fc, FcConfigSubstitute)      \
  X(fc, FcDefaultSubstitute)     \
  X(fc, FcFontMatch)             \
  X(fc, FcFontSort)              \
  X(fc, FcFontSetDestroy)        \
  X(fc, FcPatternDestroy)        \
  X(fc, FcPatternDel)            \
  X(fc, FcPatternGetString)      \
  X(fc, FcPatternGetInteger)     \
  X(fc, FcPatternGetCharSet)     \
  X(fc, FcPatternAddString)      \
  X(fc, FcPatternAddCharSet)     \
  X(fc, FcCharSetCreate)         \
  X(fc, FcCharSetAddChar)        \
  X(fc, FcCharSetHasChar)        \
  X(fc, FcCharSetDestroy)

namespace engine {

struct TextLibraries {
#define LUMI_SLOT(library, function) decltype(&::function) function = nullptr;
  LUMI_TEXT_FUNCTIONS(LUMI_SLOT)
#undef LUMI_SLOT

  // The system's SDL_ttf and fontconfig, loaded by the first caller (any thread); never unloaded.
  static const TextLibraries& get();
  // These two libraries (by soname) instead; tests name missing ones.
  TextLibraries(const char* ttfSoname, const char* fontconfigSoname);
  // Whether every function was found; otherwise `error` says what is missing.
  bool usable() const { return error.empty(); }
  std::string error;

 private:
  enum Library { ttf, fc };
  LibrarySet libraries_;
};

}  // namespace engine
