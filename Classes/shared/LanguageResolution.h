#pragma once
// Works out the interface language (LanguageID) from the device language and the player's stored
// choice. The launch, the title screen and every keyed text lookup run it, so the language always
// follows the device until the player picks one in the language selection, and the pick from then on.
#include <string>

// Sets LanguageID: the stored manual choice when there is one, else the device language.
void resolveLanguageID();

// The LanguageID a device language code selects: "zh" 0, "fr" 1, "de" 2, "es" 3, "ru" 4, "ko" 5,
// "ja" 6, "nl" 7, "hi" 9, "en" 10, "it" 11 (no translation of its own), anything else 10. Arabic (8)
// is never chosen by the device. Case and a region suffix ("fr_FR", "pt-BR") do not matter.
int languageIdForDeviceCode(const std::string& code);

// The stored settings the language selection writes and the resolution reads.
namespace languagekeys {
inline constexpr const char* IsLocalAppLanguage = "IsLocalAppLanguage";
inline constexpr const char* MyLanguageCode = "MyLanguageCode";
inline constexpr const char* IsSeTLanguageManually = "IsSeTLanguageManually";
inline constexpr const char* LanguageTag = "LanguageTag";
}  // namespace languagekeys

// Arabic, the one language the game speaks that reads right to left. In it the pictures that
// point along the reading direction (the next arrow of the result boards, the salon chooser's
// back arrow) are mirrored, so "on" points the way the child reads. The replay arrow turns like a
// clock and the play triangle is a player's control: neither is mirrored.
inline constexpr int kArabicLanguage = 8;
bool languageReadsRightToLeft(int languageId);

// Languages a player can choose (the selection offers 0..10).
inline constexpr int kFirstChoosableLanguage = 0;
inline constexpr int kLastChoosableLanguage = 10;
