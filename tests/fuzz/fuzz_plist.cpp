// libFuzzer target: the property-list reader must turn any bytes into a value or an error, never
// a crash, a hang or a sanitizer report. Built and run by scripts/fuzz.sh.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/data/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::PropertyList::Result r = engine::PropertyList::parse(text, "fuzz.plist");
  if (r.ok) {
    // Walk what was read the way scenes do, with lookups of every shape.
    const engine::Value& v = r.value;
    (void)v["Play"][10].asString();
    (void)v[0].asInt();
    (void)v.asDouble();
    for (const auto& [key, item] : v.asDictionary()) (void)item.asString(key);
  } else if (r.error.rfind("fuzz.plist: line ", 0) != 0) {
    __builtin_trap();  // every error must name the source and a line
  }
  return 0;
}
