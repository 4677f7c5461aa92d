#pragma once
// The keyed text lookup: the text of an English key in the current language, read from
// "MultiLanguage.plist" (a dictionary of English keys to arrays of 11 translations indexed by
// LanguageID). Every call re-resolves the language first, so a label always follows the device and
// the player's choice at that moment; the file is read once and kept until it changes on disk
// (engine::PropertyList), so a broken one is said once.
//
// The text comes back as a value the caller owns, valid for as long as the caller keeps it.
// When the file, the key or the entry is missing or broken the English entry, and failing that the
// key itself (which is the English text), is returned with a log line.
#include <string>

std::string KobMultiLanguageString(const std::string& key);

// The translation file the lookup reads.
inline constexpr const char* kMultiLanguageFile = "MultiLanguage.plist";
