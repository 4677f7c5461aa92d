#pragma once
// Lines shown on a terminal carry text from outside the game (an HTTP answer, a file's contents, a
// script line). A control character in there could retitle or clear the terminal, or start a
// forged line, so it is shown escaped: \n, \r and \t by name, other control characters and bytes
// that are not UTF-8 as \xNN, the C1 controls as \u0080 to \u009f. Everything else, backslashes
// included, passes untouched.
#include <string>
#include <string_view>

namespace engine {

std::string printableText(std::string_view text);

}  // namespace engine
