// libFuzzer target: the settings loader must take any bytes (a torn or hostile settings.xml)
// without crashing, and whatever it accepts must survive being written and read again unchanged.
// Built and run by scripts/fuzz.sh.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/storage/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::KeyValueStore::Values values;
  std::string error;
  if (!engine::SettingsFile::parse(text, values, error)) {
    if (!values.empty() || error.empty()) __builtin_trap();
    return 0;
  }
  engine::KeyValueStore::Values again;
  if (!engine::SettingsFile::parse(engine::SettingsFile::serialize(values), again, error)) __builtin_trap();
  if (again.size() != values.size()) __builtin_trap();
  for (const auto& [key, value] : values) {
    auto it = again.find(key);
    if (it == again.end() || it->second.index() != value.index()) __builtin_trap();
    // NaN never equals itself; everything else must come back bit for bit.
    if (value == value && !(it->second == value)) __builtin_trap();
  }
  return 0;
}
