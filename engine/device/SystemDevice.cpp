/*
 * Reduces the override and the locale variables to one two-letter language code, and passes random
 * requests to the engine's shared source.
 */
#include "engine/device/SystemDevice.h"

#include <cstdlib>

#include "engine/base/Random.h"

namespace engine {

std::string SystemDevice::twoLetterCode(const std::string& locale) {
  // The language is what comes before the territory, the codeset and the modifier.
  const std::string language = locale.substr(0, locale.find_first_of("_-.@"));
  // With no separator, find_first_of gives npos and substr keeps the whole text, so "C" arrives
  // here with length one and is refused.
  if (language.size() != 2) return {};
  std::string code;
  for (char c : language) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c < 'a' || c > 'z') return {};
    code += c;
  }
  return code;
}

std::string SystemDevice::resolveLanguage(const std::string& languageOverride, const char* lcAll,
                                          const char* lcMessages, const char* lang) {
  const std::string fromOverride = twoLetterCode(languageOverride);
  if (!fromOverride.empty()) return fromOverride;
  for (const char* value : {lcAll, lcMessages, lang}) {
    if (value && *value) {
      // The first non-empty value settles the matter even when it holds no code: "C" before
      // "fr_FR" gives "en", not "fr".
      const std::string code = twoLetterCode(value);
      return code.empty() ? "en" : code;
    }
  }
  return "en";
}

std::string SystemDevice::languageCode() const {
  return resolveLanguage(override_, std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

uint32_t SystemDevice::randomNumber() { return random().next(); }

}  // namespace engine
