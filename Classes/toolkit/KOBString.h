#pragma once
// The scenes' formatted text objects: file names of frame animations, numbers for labels. Each is
// an auto-released engine string; formatting sizes the text to fit, so no format can overflow.
#include "engine/data/String.h"

class KOBString : public engine::String {
 public:
  // The printf-style formatting of `format` with its arguments, in a new auto-released string.
  static KOBString* stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

  // The text, valid for as long as this string object lives.
  const char* fetchstring() const { return getCString(); }

 protected:
  explicit KOBString(std::string text) : engine::String(std::move(text)) {}
};
