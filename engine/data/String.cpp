/*
 * Builds auto-released text objects, with both factories ending in create(), and reads leading
 * numbers from them with the C library.
 */
#include "engine/data/String.h"

#include <cstdarg>
#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {

String* String::create(const std::string& text) {
  auto* s = new String(text);
  s->autorelease();
  return s;
}

String* String::createWithFormat(const char* format, ...) {
  if (!format) return create("");
  va_list args;
  va_start(args, format);
  std::string text = vformatString(format, args);
  va_end(args);
  return create(text);
}

int String::intValue() const {
  const long v = std::strtol(text_.c_str(), nullptr, 10);
  // Matters where long is wider than int: "3000000000" gives 2147483647. For still longer digits
  // strtol itself stops at the limits of long.
  if (v > 2147483647L) return 2147483647;
  if (v < -2147483647L - 1) return -2147483647 - 1;
  return static_cast<int>(v);
}

double String::doubleValue() const { return std::strtod(text_.c_str(), nullptr); }

}  // namespace engine
