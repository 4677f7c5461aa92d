/*
 * Formats the text first, then wraps it in an auto-released object, so a caller that wants to keep
 * the object must retain it.
 */
#include "toolkit/KOBString.h"

#include <cstdarg>

#include "engine/base/Log.h"

KOBString* KOBString::stringWithFormat(const char* format, ...) {
  std::string text;
  if (format) {
    va_list args;
    va_start(args, format);
    text = engine::vformatString(format, args);
    va_end(args);
  } else {
    engine::log("KOBString: no format; the string is empty");
  }
  auto* string = new KOBString(std::move(text));
  string->autorelease();
  return string;
}
