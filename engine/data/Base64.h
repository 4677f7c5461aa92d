#pragma once
// Base64 as property lists use it for <data>: line breaks and spaces inside are allowed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Base64 {
 public:
  // The bytes `text` encodes, or nullopt when it is not valid base64 (a stray character, a
  // misplaced '=', a length that does not add up).
  static std::optional<std::vector<uint8_t>> decode(std::string_view text);
  static std::string encode(const std::vector<uint8_t>& bytes);
};

}  // namespace engine
