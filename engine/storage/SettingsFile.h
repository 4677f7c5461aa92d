#pragma once
// The text form of the stored settings ("settings.xml" in the data folder): one element per value,
// named after its type, with the key as an attribute:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <settings version="1">
//     <bool key="IsLocalAppLanguage">true</bool>
//     <int key="MyLanguageCode">7</int>
//     <float key="volume">0.5</float>
//     <double key="ratio">0.25</double>
//     <string key="name">Lumi</string>
//   </settings>
//
// Numbers are written in their shortest exact form, so they read back bit for bit. A key or text
// that XML cannot carry unchanged (control characters, a NUL byte, bytes that are not UTF-8) is
// written in base64 with encoding="base64" on its element, so every value round-trips.
#include <string>
#include <string_view>

#include "engine/storage/KeyValueStore.h"

namespace engine {

class SettingsFile {
 public:
  // Reads a settings text into `values`. False, with `error` saying what is wrong, when the text
  // is not a complete settings file (truncated, not XML, unknown elements, a value that does not
  // read as its type); `values` is then left empty.
  static bool parse(std::string_view text, KeyValueStore::Values& values, std::string& error);
  static std::string serialize(const KeyValueStore::Values& values);
};

}  // namespace engine
