#pragma once
// The commands of a parsed script, kept compactly. A soak's recording or a generated script holds
// millions of commands; as ScriptCommand each would carry a string and padding (72 bytes), here a
// command is 20 bytes and only the few that have a text keep one, apart.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "ScriptCommand.h"

namespace driver {

class CommandList {
 public:
  // Keeps `command`. Its frame count must fit 32 bits (the parser allows a day of frames at most),
  // its finger and status 16 bits.
  void push_back(const ScriptCommand& command);
  // The command kept at `index`, as it was given.
  ScriptCommand operator[](size_t index) const;

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool contains(CommandKind kind) const;
  void clear();

 private:
  struct Entry {
    CommandKind kind;
    uint16_t small;  // finger, or the answer's status
    uint32_t line;
    float x, y;
    uint32_t value;  // frames, or the index of the text
  };
  static_assert(sizeof(Entry) == 20, "a kept command stays small");

  // A deque grows without moving what it holds, so keeping a long script never needs its old and
  // its new copy at once.
  std::deque<Entry> entries_;
  std::vector<std::string> texts_;
};

}  // namespace driver
