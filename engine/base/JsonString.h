#pragma once
// The two pieces of JSON text the engine writes itself (tree dumps; the trace reuses them): strings
// and numbers. UTF-8 passes through untouched; quotes, backslashes and control characters are
// escaped, and a byte that is not part of valid UTF-8 becomes U+FFFD, so a broken name in a picture
// or a label can never make a dump line unreadable.
#include <string>
#include <string_view>

namespace engine {

// Appends `text` as a quoted JSON string.
void appendJsonString(std::string& out, std::string_view text);
std::string jsonString(std::string_view text);
// Shortest form that reads back to the same float ("384", "0.9"); NaN and infinities, which JSON
// cannot hold, become null.
std::string jsonNumber(double value);

}  // namespace engine
