/*
 * Packs each command into a fixed-size entry and rebuilds it on reading. push_back and operator[]
 * group the kinds in the same way, and their switches must change together, or small and value
 * would be read back as the wrong thing. A finger, status, frame count or text that the kind does
 * not use is dropped.
 */
#include "CommandList.h"

#include <algorithm>

namespace driver {

void CommandList::push_back(const ScriptCommand& command) {
  Entry entry{};
  entry.kind = command.kind;
  entry.line = static_cast<uint32_t>(command.line);
  entry.x = command.x;
  entry.y = command.y;
  switch (command.kind) {
    case CommandKind::Wait:
    case CommandKind::Frames:
      entry.value = static_cast<uint32_t>(command.frames);
      break;
    case CommandKind::Host:
    case CommandKind::Screenshot:
    case CommandKind::Http:
      entry.small = static_cast<uint16_t>(command.status);
      // Taken before the push, so it is the index the text is about to get.
      entry.value = static_cast<uint32_t>(texts_.size());
      texts_.push_back(command.text);
      break;
    default:
      entry.small = static_cast<uint16_t>(command.finger);
      break;
  }
  entries_.push_back(entry);
}

ScriptCommand CommandList::operator[](size_t index) const {
  const Entry& entry = entries_[index];
  ScriptCommand command;
  command.kind = entry.kind;
  command.line = static_cast<int>(entry.line);
  command.x = entry.x;
  command.y = entry.y;
  switch (entry.kind) {
    case CommandKind::Wait:
    case CommandKind::Frames:
      command.frames = entry.value;
      break;
    case CommandKind::Host:
    case CommandKind::Screenshot:
    case CommandKind::Http:
      command.status = entry.small;
      command.text = texts_[entry.value];
      break;
    default:
      command.finger = entry.small;
      break;
  }
  return command;
}

bool CommandList::contains(CommandKind kind) const {
  return std::any_of(entries_.begin(), entries_.end(), [kind](const Entry& e) { return e.kind == kind; });
}

void CommandList::clear() {
  // Swapping with an empty container gives the memory back, where a vector's own clear() would
  // keep its capacity.
  std::deque<Entry>().swap(entries_);
  std::vector<std::string>().swap(texts_);
}

}  // namespace driver
