#include "shared/LanguageResolution.h"

#include <cctype>
#include <variant>

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"
#include "shared/Globals.h"

namespace {

bool isChoosable(int language) {
  return language >= kFirstChoosableLanguage && language <= kLastChoosableLanguage;
}

}  // namespace

int languageIdForDeviceCode(const std::string& code) {
  std::string primary;
  for (char c : code) {
    if (c == '_' || c == '-' || c == '.') break;
    primary += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  struct Entry {
    const char* code;
    int language;
  };
  static const Entry kTable[] = {{"zh", 0}, {"fr", 1}, {"de", 2}, {"es", 3},  {"ru", 4}, {"ko", 5},
                                 {"ja", 6}, {"nl", 7}, {"hi", 9}, {"en", 10}, {"it", 11}};
  for (const Entry& entry : kTable) {
    if (primary == entry.code) return entry.language;
  }
  return 10;
}

bool languageReadsRightToLeft(int languageId) { return languageId == kArabicLanguage; }

void resolveLanguageID() {
  const std::string deviceCode = engine::Services::device().languageCode();
  engine::KeyValueStore& store = engine::Services::store();
  const int manual = store.getIntegerForKey(languagekeys::IsSeTLanguageManually, 0);
  const int tag = store.getIntegerForKey(languagekeys::LanguageTag, 0);
  engine::log("value of var_get_key is=%d", tag);

  LanguageID = languageIdForDeviceCode(deviceCode);
  if (manual == 1) {
    // Only a whole number the selection offers counts: a missing, mistyped or fractional tag
    // would otherwise read as 0 (Chinese) or be cut to another language nobody chose.
    const auto stored = store.values().find(languagekeys::LanguageTag);
    const int* exact = stored == store.values().end() ? nullptr : std::get_if<int>(&stored->second);
    if (exact && isChoosable(*exact)) {
      LanguageID = *exact;
    } else if (!exact) {
      engine::warn("stored manual language has no integer LanguageTag; using the device language %d",
                   LanguageID);
    } else {
      engine::warn("stored LanguageTag %d is not one of 0..10; using the device language %d", *exact,
                   LanguageID);
    }
  }

  if (store.getBoolForKey(languagekeys::IsLocalAppLanguage, false)) {
    // The choice is stored in several flushed writes; a run killed between them leaves the flag
    // without its code. Reading the missing (or mistyped) code as 0 would switch the game to a
    // language nobody chose, so the flag only counts together with an integer code.
    const auto code = store.values().find(languagekeys::MyLanguageCode);
    if (code == store.values().end() || !std::holds_alternative<int>(code->second)) {
      engine::warn("stored language choice has no integer MyLanguageCode; keeping language %d", LanguageID);
      return;
    }
    const int chosen = std::get<int>(code->second);
    // Every per-language table is indexed with LanguageID: a damaged stored number must not reach
    // them, so only a language the selection offers replaces the one worked out above.
    if (isChoosable(chosen)) {
      LanguageID = chosen;
    } else {
      engine::warn("stored language %d is not one of 0..10; keeping language %d", chosen, LanguageID);
    }
  }
}
