/*
 * Builds JSON text by appending to a string, with no state kept between calls. Strings are walked
 * one UTF-8 sequence at a time, and jsonString is the same walk into a fresh buffer. Numbers take
 * a separate path that chooses between two printf formats.
 */
#include "engine/base/JsonString.h"

#include <cmath>
#include <cstdio>

#include "engine/base/Utf8.h"

namespace engine {

void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      switch (c) {
        case '"':
          out += "\\\"";
          break;
        case '\\':
          out += "\\\\";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\r':
          out += "\\r";
          break;
        case '\t':
          out += "\\t";
          break;
        case '\b':
          out += "\\b";
          break;
        case '\f':
          out += "\\f";
          break;
        default:
          if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
          } else {
            out += static_cast<char>(c);
          }
      }
      ++i;
      continue;
    }
    const size_t length = utf8SequenceLength(text, i);
    if (length == 0) {
      out += "\xEF\xBF\xBD";  // U+FFFD
      // Stepping a single byte lets the scan pick up again at the next valid sequence.
      ++i;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  out += '"';
}

std::string jsonString(std::string_view text) {
  std::string out;
  appendJsonString(out, text);
  return out;
}

std::string jsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  if (value == 0) return "0";  // also for -0
  char buf[32];
  // Whole values get every digit: 12345678 stays as it is, where %.7g would give 1.234568e+07.
  if (std::fabs(value) < 1e15 && std::floor(value) == value) {
    std::snprintf(buf, sizeof buf, "%.0f", value);
    return buf;
  }
  // Floats carry about 7 significant digits: enough to read back what a node holds.
  std::snprintf(buf, sizeof buf, "%.7g", value);
  return buf;
}

}  // namespace engine
