/*
 * Turns applied commands, each given with the number of frames run before it, into script lines.
 * record and finish let waitUntil write out the frames passed since the last wait, and every line
 * goes through writeLine into the sink. Frame counts are expected in rising order, as lastFrame_
 * never goes back.
 */
#include "InputRecorder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ScriptParser.h"

namespace driver {

std::unique_ptr<InputRecorder> InputRecorder::openFile(const std::string& path, std::string& error) {
  std::FILE* opened = std::fopen(path.c_str(), "w");
  if (!opened) {
    error = "cannot write the recording to " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  std::shared_ptr<std::FILE> file(opened, [](std::FILE* f) { std::fclose(f); });
  // std::function needs a copyable target, hence the shared_ptr: the file closes when the last
  // copy of the sink goes. Flushing each line hands it to the system before the next input is
  // applied.
  return std::make_unique<InputRecorder>([file](const std::string& line) {
    return std::fwrite(line.data(), 1, line.size(), file.get()) == line.size() &&
           std::fputc('\n', file.get()) != EOF && std::fflush(file.get()) == 0;
  });
}

bool InputRecorder::isPlayerInput(CommandKind kind) {
  switch (kind) {
    case CommandKind::Down:
    case CommandKind::Move:
    case CommandKind::Up:
    case CommandKind::Back:
    case CommandKind::Host:
    case CommandKind::Background:
    case CommandKind::Foreground:
    case CommandKind::Http:
      return true;
    case CommandKind::Wait:
    case CommandKind::Frames:
    case CommandKind::Tap:
    case CommandKind::Dump:
    case CommandKind::Screenshot:
      return false;
  }
  return false;
}

void InputRecorder::writeComments(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) writeLine("# " + line);
}

void InputRecorder::record(uint64_t frame, const ScriptCommand& command) {
  if (!isPlayerInput(command.kind)) return;
  // Writes nothing when the frame has not moved on, so two fingers landing together also replay
  // together.
  waitUntil(frame);
  writeLine(ScriptParser::formatLine(command));
}

void InputRecorder::finish(uint64_t frame) { waitUntil(frame); }

void InputRecorder::waitUntil(uint64_t frame) {
  // A session left open for days still replays: no single wait is longer than a script allows.
  while (frame > lastFrame_) {
    ScriptCommand wait;
    wait.kind = CommandKind::Wait;
    // A gap of kMaxFrames + 10 becomes two waits, one of kMaxFrames and one of 10.
    wait.frames = std::min<int64_t>(static_cast<int64_t>(frame - lastFrame_), ScriptParser::kMaxFrames);
    lastFrame_ += static_cast<uint64_t>(wait.frames);
    writeLine(ScriptParser::formatLine(wait));
  }
}

void InputRecorder::writeLine(const std::string& line) {
  // After the first failure nothing more is sent, so a recording can be cut short but has no later
  // lines after a gap.
  if (healthy_ && !sink_(line)) healthy_ = false;
}

}  // namespace driver
