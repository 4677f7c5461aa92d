/*
 * Converts between bytes and base64 text, 24 bits at a time: four characters of six bits stand for
 * three bytes. Decoding gathers sextets into a group and writes its bytes when the fourth place is
 * filled, skipping whitespace wherever it falls. Encoding runs the same layout backwards and emits
 * no line breaks.
 */
#include "engine/data/Base64.h"

namespace engine {

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::optional<std::vector<uint8_t>> Base64::decode(std::string_view text) {
  std::vector<uint8_t> out;
  out.reserve(text.size() / 4 * 3);
  uint32_t group = 0;
  int filled = 0;   // sextets in the current group
  int padding = 0;  // '=' seen so far
  for (char c : text) {
    if (isSpace(c)) continue;
    if (c == '=') {
      if (filled < 2) return std::nullopt;  // "=" can only end a group of two or three
      ++padding;
      ++filled;
    } else {
      const int v = sextet(c);
      if (v < 0 || padding > 0) return std::nullopt;  // nothing may follow the padding
      group = (group << 6) | static_cast<uint32_t>(v);
      ++filled;
    }
    if (filled == 4) {
      // Padding was counted as filled places but shifted nothing in, so the missing low bits are
      // added here: for "QQ==" the group 1040 becomes 4259840, whose top byte is 65, the only byte
      // written.
      group <<= 6 * padding;
      out.push_back(static_cast<uint8_t>(group >> 16));
      if (padding < 2) out.push_back(static_cast<uint8_t>(group >> 8));
      if (padding < 1) out.push_back(static_cast<uint8_t>(group));
      if (padding > 0) padding = 3;  // the data ends here
      group = 0;
      filled = 0;
    }
  }
  // A group left open means characters are missing; empty or blank text passes and gives no bytes.
  if (filled != 0) return std::nullopt;
  return out;
}

std::string Base64::encode(const std::vector<uint8_t>& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
    uint32_t group = static_cast<uint32_t>(bytes[i]) << 16;
    if (n > 1) group |= static_cast<uint32_t>(bytes[i + 1]) << 8;
    if (n > 2) group |= bytes[i + 2];
    out += kAlphabet[(group >> 18) & 63];
    out += kAlphabet[(group >> 12) & 63];
    out += n > 1 ? kAlphabet[(group >> 6) & 63] : '=';
    out += n > 2 ? kAlphabet[group & 63] : '=';
  }
  return out;
}

}  // namespace engine
