#pragma once
// A reference-counted text object: what the scenes' formatted strings are made of. Formatting
// sizes the text to fit, so no format or argument can overflow a buffer.
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class String : public Ref {
 public:
  // A new auto-released string holding `text`.
  static String* create(const std::string& text);
  // A new auto-released string holding the printf-style formatting of `format` with its arguments.
  static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

  const char* getCString() const { return text_.c_str(); }
  const std::string& getString() const { return text_; }
  size_t length() const { return text_.size(); }
  // The leading number of the text, as strtol / strtod read it; 0 when there is none.
  int intValue() const;
  double doubleValue() const;

 protected:
  explicit String(std::string text) : text_(std::move(text)) {}

 private:
  std::string text_;
};

}  // namespace engine
