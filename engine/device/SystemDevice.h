#pragma once
// The device of a desktop run: the language comes from --lang when given, else from the locale
// variables (LC_ALL, then LC_MESSAGES, then LANG, the first one set wins, as POSIX has it), else
// "en"; random numbers come from the engine's random source, so --seed makes a run repeatable.
#include <string>

#include "engine/device/Device.h"

namespace engine {

class SystemDevice : public Device {
 public:
  SystemDevice() = default;
  // `languageOverride` is the --lang value (ignored when it is not a language code).
  explicit SystemDevice(std::string languageOverride) : override_(std::move(languageOverride)) {}

  std::string languageCode() const override;
  uint32_t randomNumber() override;

  // The language rule itself: the override when it names a language, else the first of the three
  // locale values that is set and not empty; "C", "POSIX" and anything that is not a two-letter
  // code give "en". Null pointers count as unset.
  static std::string resolveLanguage(const std::string& languageOverride, const char* lcAll,
                                     const char* lcMessages, const char* lang);
  // "fr_FR.UTF-8" -> "fr", "DE" -> "de", "pt-BR" -> "pt"; empty when `locale` names no two-letter
  // language ("C", "POSIX", "fil_PH", "").
  static std::string twoLetterCode(const std::string& locale);

 private:
  std::string override_;
};

}  // namespace engine
