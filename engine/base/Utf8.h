#pragma once
// Where text from outside is written out (JSON in the trace, lines on a terminal), each byte that
// is not part of valid UTF-8 is shown for what it is rather than passed on.
#include <cstddef>
#include <string_view>

namespace engine {

// Length of the valid UTF-8 sequence starting at text[i] (1 to 4), or 0 when it is not one.
size_t utf8SequenceLength(std::string_view text, size_t i);

}  // namespace engine
