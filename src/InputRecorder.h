#pragma once
// Writes a player's input as a driver script while they play in the window: each touch, back key,
// host message and trip to the background as its command, with `wait` for the frames between, so
// `lumisalon --headless --script FILE` (with the seed and language the header names) replays the
// session into the same trace. Lines are written as they happen, so a session that ends in a crash
// still leaves the input that led there.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScriptCommand.h"

namespace driver {

class InputRecorder {
 public:
  // Receives each line, without its newline; false when it could not be written.
  using LineSink = std::function<bool(const std::string& line)>;

  explicit InputRecorder(LineSink sink) : sink_(std::move(sink)) {}
  // A recorder writing to `path`; null, with `error` set, when it cannot be opened.
  static std::unique_ptr<InputRecorder> openFile(const std::string& path, std::string& error);

  // Comment lines at the top ("# " is added).
  void writeComments(const std::vector<std::string>& lines);
  // `command` was applied after `frame` frames had run. Only input is kept: dumps and screenshots
  // are QA's own commands, not the player's.
  void record(uint64_t frame, const ScriptCommand& command);
  // The session ended after `frame` frames: the closing wait, so the replay lasts as long.
  void finish(uint64_t frame);

  bool healthy() const { return healthy_; }
  static bool isPlayerInput(CommandKind kind);

 private:
  void waitUntil(uint64_t frame);
  void writeLine(const std::string& line);

  LineSink sink_;
  uint64_t lastFrame_ = 0;
  bool healthy_ = true;
};

}  // namespace driver
