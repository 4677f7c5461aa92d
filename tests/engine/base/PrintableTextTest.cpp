// What reaches the terminal from outside text: control characters escaped, so an answer or a file
// can neither drive the terminal nor start a line of its own; readable text untouched.
#include <gtest/gtest.h>

#include "engine/base/PrintableText.h"

namespace {

TEST(PrintableText, ControlCharactersAreShownEscapedAndTheRestPassesThrough) {
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"plain text, 100% \"quoted\" C:\\path", "plain text, 100% \"quoted\" C:\\path"},
      {"\x1b]0;title\x07", "\\x1b]0;title\\x07"},
      {"\x1b[2J", "\\x1b[2J"},
      {"ok\r\nfake: line\tend", "ok\\r\\nfake: line\\tend"},
      {std::string("nul\0del\x7f", 8), "nul\\x00del\\x7f"},
      {"\xc2\x9b"
       "31m and \xc2\x85",
       "\\u009b31m and \\u0085"},
      {"\xc3\xa9t\xc3\xa9 \xe4\xb8\xad \xd8\xb9 \xf0\x9f\x98\x80 \xc2\xa0",
       "\xc3\xa9t\xc3\xa9 \xe4\xb8\xad \xd8\xb9 \xf0\x9f\x98\x80 \xc2\xa0"},
      {"broken \xff\xc3 and \x9b alone", "broken \\xff\\xc3 and \\x9b alone"},
      {"cut short \xe4\xb8", "cut short \\xe4\\xb8"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::printableText(c.in), c.out) << c.out;
  }
}

}  // namespace
