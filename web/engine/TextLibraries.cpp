// The text libraries of the page: SDL_ttf (with FreeType and HarfBuzz) is linked into the
// program, so its functions are simply taken. Fontconfig is not there: the page's fonts are a
// fixed, bundled set listed in a table (FontLibrary.cpp beside this file), so its slots stay
// empty and nothing calls them.
#include "engine/label/TextLibraries.h"

namespace engine {

TextLibraries::TextLibraries(const char*, const char*) : libraries_("the text libraries", {}) {
#define LUMI_TAKE_ttf(function) function = &::function;
#define LUMI_TAKE_fc(function)
#define LUMI_TAKE(library, function) LUMI_TAKE_##library(function)
  LUMI_TEXT_FUNCTIONS(LUMI_TAKE)
#undef LUMI_TAKE
#undef LUMI_TAKE_fc
#undef LUMI_TAKE_ttf
}

const TextLibraries& TextLibraries::get() {
  static const TextLibraries linked(nullptr, nullptr);
  return linked;
}

}  // namespace engine
