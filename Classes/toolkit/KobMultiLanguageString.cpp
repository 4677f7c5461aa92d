/*
 * Finds a key's text by falling back in steps: the entry of the current language, the English
 * entry, then the key itself. The language is resolved before its index is taken.
 */
#include "toolkit/KobMultiLanguageString.h"

#include "engine/base/Log.h"
#include "engine/data/Dictionary.h"
#include "shared/Globals.h"
#include "shared/LanguageResolution.h"

namespace {

constexpr size_t kEnglishEntry = 10;

// 11 (a language without a translation) reads like English, and so would anything unexpected.
size_t entryIndexFor(int language) {
  // The range is tested before the cast, as a negative number would become a huge index: 3 stays
  // 3, while 11 and -1 give 10.
  return (language >= 0 && language <= 10) ? static_cast<size_t>(language) : kEnglishEntry;
}

}  // namespace

std::string KobMultiLanguageString(const std::string& key) {
  resolveLanguageID();
  const size_t index = entryIndexFor(LanguageID);

  // Starting from the key lets the failing branches just log.
  std::string text = key;
  // Held only for this call: the text is copied out before the dictionary goes.
  engine::RefPtr<engine::Dictionary> dictionary =
      engine::Dictionary::createWithContentsOfFile(kMultiLanguageFile);
  if (!dictionary) {
    engine::warn("KobMultiLanguageString: no translations (%s); showing \"%s\"", kMultiLanguageFile,
                 key.c_str());
  } else if (!dictionary->objectForKey(key).isArray()) {
    engine::warn("KobMultiLanguageString: no translations of \"%s\" in %s", key.c_str(), kMultiLanguageFile);
  } else {
    const engine::Value& entries = dictionary->objectForKey(key);
    if (entries[index].isString()) {
      text = entries[index].asString();
    } else if (entries[kEnglishEntry].isString()) {
      // Not reached when `index` is already 10, since the same entry has just failed the test
      // above.
      engine::warn("KobMultiLanguageString: \"%s\" has no entry %zu; showing the English one", key.c_str(),
                   index);
      text = entries[kEnglishEntry].asString();
    } else {
      engine::warn("KobMultiLanguageString: \"%s\" has no entry %zu", key.c_str(), index);
    }
  }

  engine::log("String %s", text.c_str());
  // Logs the index used, so language 11 shows as 10.
  engine::log("LanguageID %zu", index);
  return text;
}
