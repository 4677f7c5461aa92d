/*
 * Fills the table of library functions once, on the first get, and keeps the loader's error text.
 */
#include "engine/label/TextLibraries.h"

namespace engine {

TextLibraries::TextLibraries(const char* ttfSoname, const char* fontconfigSoname)
    : libraries_("the text libraries", {ttfSoname, fontconfigSoname}) {
// X(ttf, TTF_Init) becomes libraries_.bind(ttf, "TTF_Init", TTF_Init), so name and slot stay in
// step.
#define LUMI_BIND(library, function) libraries_.bind(library, #function, function);
  LUMI_TEXT_FUNCTIONS(LUMI_BIND)
#undef LUMI_BIND
  error = libraries_.error();
}

const TextLibraries& TextLibraries::get() {
  static const TextLibraries loaded(runtime::ttf.soname, runtime::fontconfig.soname);
  return loaded;
}

}  // namespace engine
