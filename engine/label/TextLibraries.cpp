#include "engine/label/TextLibraries.h"

namespace engine {

// The sonames of the binary interfaces our headers describe (SDL_ttf 2.x, fontconfig 2.x).
constexpr const char* kTtfSoname = "libSDL2_ttf-2.0.so.0";
constexpr const char* kFontconfigSoname = "libfontconfig.so.1";

TextLibraries::TextLibraries(const char* ttfSoname, const char* fontconfigSoname) {
  if (!(ttf = SharedLibrary::open(ttfSoname, error)) ||
      !(fc = SharedLibrary::open(fontconfigSoname, error))) {
    error = "the text libraries cannot be loaded: " + error;
    return;
  }
  std::string missing;
#define LUMI_BIND(library, function) bindSymbol(*library, #function, function, missing);
  LUMI_TEXT_FUNCTIONS(LUMI_BIND)
#undef LUMI_BIND
  if (!missing.empty()) error = "the text libraries have no " + missing;
}

const TextLibraries& TextLibraries::get() {
  static const TextLibraries loaded(kTtfSoname, kFontconfigSoname);
  return loaded;
}

}  // namespace engine
