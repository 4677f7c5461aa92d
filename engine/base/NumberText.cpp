/*
 * Converts floating-point numbers to and from text, through the standard library where its feature
 * macro announces support and through strtod and snprintf otherwise. The floating entry points
 * follow that choice, while the portable ones go to the strtod and snprintf code in either case.
 * The two halves of the portable code are linked: the writer finds its digits by printing a
 * candidate and reading it back with the portable reader.
 */
#include "engine/base/NumberText.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

namespace {

// What strtod reads and std::from_chars does not: leading spaces, a '+'.
bool strtodOnly(const char* first, const char* last) {
  if (first == last) return false;
  const char c = *first;
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v' || c == '+';
}

// std::from_chars reads no hexadecimal floats: of "0x1p3" it takes the "0" alone.
const char* beforeHex(const char* first, const char* last) {
  // For "-0x1p3" this steps over the sign and cuts the text after the 0, so the result is -0 and
  // parsing stops at the x.
  const char* digits = (first != last && *first == '-') ? first + 1 : first;
  if (last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) return digits + 1;
  return last;
}

template <typename T>
std::from_chars_result strtodParse(const char* first, const char* last, T& out) {
  // Both cases are refused up front, because strtod would skip the space or take the plus and
  // report success.
  if (first == last || strtodOnly(first, last)) return {first, std::errc::invalid_argument};
  const std::string text(first, beforeHex(first, last));  // strtod wants its text to end
  char* end = nullptr;
  // strtod sets errno on a range error but doesn't clear it on success, so an old ERANGE would
  // otherwise be mistaken for this call's.
  errno = 0;
  // A float is read by strtof directly, as going through double would round twice and could land
  // on a neighbouring float.
  const T value = std::is_same_v<T, float> ? static_cast<T>(std::strtof(text.c_str(), &end))
                                           : static_cast<T>(std::strtod(text.c_str(), &end));
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  // end points into the local copy, so its offset is carried over to the caller's range.
  const char* ptr = first + (end - text.c_str());
  // strtod says ERANGE of a subnormal result too, which std::from_chars takes.
  if (errno == ERANGE && (value == 0 || std::isinf(value))) return {ptr, std::errc::result_out_of_range};
  out = value;
  return {ptr, std::errc()};
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

template <typename T>
std::from_chars_result parse(const char* first, const char* last, T& out) {
  return std::from_chars(first, last, out, std::chars_format::general);
}

#else

template <typename T>
std::from_chars_result parse(const char* first, const char* last, T& out) {
  return strtodParse(first, last, out);
}

#endif

// The fewest significant digits that read back to `value`, then as std::to_chars writes them:
// fixed or scientific, whichever is shorter (fixed on a tie), the digits padded with zeros.
template <typename T>
std::to_chars_result shortestText(char* first, char* last, T value) {
  std::string out;
  if (std::isnan(value)) {
    out = std::signbit(value) ? "-nan" : "nan";
  } else if (std::isinf(value)) {
    out = value < 0 ? "-inf" : "inf";
  } else {
    char text[48];
    int precision = 1;
    // 1500 prints as 2e+03 at one digit, which fails to read back, then as 1.5e+03, which matches.
    // 17 digits are enough for any double, so the loop ends with a match.
    for (; precision <= 17; ++precision) {
      const int n = std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
      T back = 0;
      // Reading back as T matters: 0.1f matches at one digit, though the same value widened to
      // double would need many more.
      if (strtodParse(text, text + n, back).ec == std::errc() && back == value) break;
    }
    // text: [-]d[.ddd]e[+-]xx
    std::string all = text;
    // The sign is taken off here and put back at the end, so the digit positions below are the
    // same for both signs.
    const bool negative = all[0] == '-';
    if (negative) all.erase(0, 1);
    const size_t e = all.find('e');
    std::string digits = all.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::atoi(all.c_str() + e + 1);
    const int count = static_cast<int>(digits.size());
    std::string fixed;
    if (exponent >= 0) {
      // With 1500 the digits are 15 and the exponent 3, so no digit falls after the point. With
      // 12.5 they are 125 and 1, and the split gives 12 and 5.
      if (exponent + 1 >= count) {
        // A whole number: std::to_chars writes its exact digits, not the shortest padded.
        char whole[400];
        // The largest double has 309 digits before the point, which fits the buffer.
        std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
        fixed = whole;
      } else {
        fixed = digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
                digits.substr(static_cast<size_t>(exponent + 1));
      }
    } else {
      // 0.05 has exponent -2, so one zero goes between the point and the 5.
      fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    const std::string scientific =
        digits.substr(0, 1) + (count > 1 ? "." + digits.substr(1) : "") + exponentText;
    // 0.001 and 1e-03 are both five characters, so fixed wins; 100000 loses to the shorter 1e+05.
    out = (negative ? "-" : "") + (fixed.size() <= scientific.size() ? fixed : scientific);
  }
  // The text is complete before its size is checked, so a range that is too small is left
  // unwritten. On success no terminating zero is added, and ptr marks the end.
  if (out.size() > static_cast<size_t>(last - first)) return {last, std::errc::value_too_large};
  std::memcpy(first, out.data(), out.size());
  return {first + out.size(), std::errc()};
}

}  // namespace

std::from_chars_result portableFloatingFromChars(const char* first, const char* last, double& out) {
  return strtodParse(first, last, out);
}

std::from_chars_result portableFloatingFromChars(const char* first, const char* last, float& out) {
  return strtodParse(first, last, out);
}

std::to_chars_result portableFloatingToChars(char* first, char* last, double value) {
  return shortestText(first, last, value);
}

std::to_chars_result portableFloatingToChars(char* first, char* last, float value) {
  return shortestText(first, last, value);
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::to_chars_result floatingToChars(char* first, char* last, double value) {
  return std::to_chars(first, last, value);
}
std::to_chars_result floatingToChars(char* first, char* last, float value) {
  return std::to_chars(first, last, value);
}
#else
std::to_chars_result floatingToChars(char* first, char* last, double value) {
  return shortestText(first, last, value);
}
std::to_chars_result floatingToChars(char* first, char* last, float value) {
  return shortestText(first, last, value);
}
#endif

std::from_chars_result floatingFromChars(const char* first, const char* last, double& out) {
  return parse(first, last, out);
}

std::from_chars_result floatingFromChars(const char* first, const char* last, float& out) {
  return parse(first, last, out);
}

}  // namespace engine
