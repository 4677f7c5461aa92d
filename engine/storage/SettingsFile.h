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
#include <vector>

#include "engine/storage/KeyValueStore.h"

namespace engine {

class SettingsFile {
 public:
  // Reads a settings text into `values`; true when all of it read. Otherwise `problems` says what
  // is wrong, one entry each. When the text as a whole is not a settings file (truncated, not XML,
  // another top element or version) `values` is left empty. A single value that does not read (a
  // number out of range, an unknown element, a key that does not decode) is left out and named,
  // and every value that does read is still in `values`: one damaged number must not take the
  // language choice and the best scores with it.
  static bool parse(std::string_view text, KeyValueStore::Values& values, std::vector<std::string>& problems);
  static std::string serialize(const KeyValueStore::Values& values);
};

}  // namespace engine
