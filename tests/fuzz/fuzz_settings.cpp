// libFuzzer target: the settings loader must take any bytes (a torn or hostile settings.xml)
// without crashing, and whatever values it reads must survive being written and read again
// unchanged.
// Built and run by scripts/fuzz.sh.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::KeyValueStore::Values values;
  std::vector<std::string> problems;
  // A text that does not read whole must say why; what did read is kept, so it too must survive
  // being written and read again.
  if (!engine::SettingsFile::parse(text, values, problems) && problems.empty()) __builtin_trap();
  engine::KeyValueStore::Values again;
  if (!engine::SettingsFile::parse(engine::SettingsFile::serialize(values), again, problems))
    __builtin_trap();
  if (again.size() != values.size()) __builtin_trap();
  for (const auto& [key, value] : values) {
    auto it = again.find(key);
    if (it == again.end() || it->second.index() != value.index()) __builtin_trap();
    // NaN never equals itself; everything else must come back bit for bit.
    if (value == value && !(it->second == value)) __builtin_trap();
  }
  return 0;
}
