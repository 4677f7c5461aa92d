#pragma once
// Reading a number out of text, and writing one, with std::from_chars's rules (no leading spaces, no '+', no
// hex floats, the whole "C" notation), for integers and floating point alike. Standard libraries that lack
// the floating-point std::from_chars (the browser build's libc++) get strtod under the same rules instead.
#include <charconv>
#include <type_traits>

namespace engine {

std::from_chars_result floatingFromChars(const char* first, const char* last, double& out);
std::from_chars_result floatingFromChars(const char* first, const char* last, float& out);
// The strtod version itself, whichever the standard library has (so it is tested everywhere).
std::from_chars_result portableFloatingFromChars(const char* first, const char* last, double& out);
std::from_chars_result portableFloatingFromChars(const char* first, const char* last, float& out);

template <typename T>
std::from_chars_result numberFromChars(const char* first, const char* last, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    return floatingFromChars(first, last, out);
  } else {
    return std::from_chars(first, last, out);
  }
}

// std::to_chars's shortest text that reads back to the same value; where the standard library
// has no floating-point std::to_chars, the shortest "%.*g" that does.
std::to_chars_result floatingToChars(char* first, char* last, double value);
std::to_chars_result floatingToChars(char* first, char* last, float value);
std::to_chars_result portableFloatingToChars(char* first, char* last, double value);
std::to_chars_result portableFloatingToChars(char* first, char* last, float value);

template <typename T>
std::to_chars_result numberToChars(char* first, char* last, T value) {
  if constexpr (std::is_floating_point_v<T>) {
    return floatingToChars(first, last, value);
  } else {
    return std::to_chars(first, last, value);
  }
}

}  // namespace engine
