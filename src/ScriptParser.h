#pragma once
// Reads a driver script: one command a line, `#` starts a comment, blank lines are ignored.
//
//   wait S            advance S seconds (rounded to whole frames)
//   frames N          advance N frames
//   down X Y [ID]     finger ID (default 0) touches design point (X, Y); also move, up
//   tap X Y           down, one frame, up
//   back              the back key
//   host NAME         a message from the host
//   background        the application leaves the foreground; foreground brings it back
//   dump              the running scene's node tree into the trace
//   screenshot FILE   the current frame into a PNG file
//   http STATUS [DATA] the oldest waiting HTTP request is answered with STATUS (0: it failed) and
//                     DATA (base64 of the body, or of the failure's text); a script with any
//                     `http` line never asks the network: it replays the answers a window saw
//
// The whole script is read before anything runs, so a mistake on line 40 stops the run before
// line 1 has done anything: a half-run script would leave QA a trace that looks like a result. It
// is read line by line into a compact list, so its memory is a small multiple of the commands kept
// (about 20 bytes each), whatever the size of the file.
// The same rules turn a command back into its line, which is how the window records a session.
#include <optional>
#include <string>
#include <vector>

#include "CommandList.h"
#include "ScriptCommand.h"

namespace driver {

struct ScriptError {
  int line = 0;  // 1-based; 0 when the script as a whole could not be read
  std::string message;
};

struct ParsedScript {
  CommandList commands;
  std::optional<ScriptError> error;  // set when the script must not run
  bool ok() const { return !error.has_value(); }
};

class ScriptParser {
 public:
  // Longest script: a day of play, counting every command's frames (a wait or frame count its own,
  // a tap the one frame between its down and its up). More is a typing mistake or a runaway
  // generator, and would keep a headless run busy for hours.
  static constexpr int64_t kMaxFrames = 60LL * 60 * 60 * 24;
  // Highest finger id.
  static constexpr int kMaxFinger = 1000;
  // Largest script and longest line: far beyond any real script, small enough that a wrong file
  // (a device, a disk image) is refused before it fills the memory.
  static constexpr size_t kMaxScriptBytes = 64u * 1024 * 1024;
  static constexpr size_t kMaxLineBytes = 4096;

  // Parses a whole script text; stops at the first bad line (or at the line where the script
  // passes a day of frames).
  static ParsedScript parse(const std::string& text);
  // One line (without its newline); nullopt for a blank or comment-only line, the error otherwise.
  static std::optional<ScriptCommand> parseLine(const std::string& line, int lineNumber, ScriptError& error);
  // Reads `path` ("-" for standard input) piece by piece and parses it as it goes.
  static ParsedScript parseFile(const std::string& path);

  // The script line of `command` (no newline). Numbers are written so that they read back to the
  // same value, so a formatted command parses to the command itself.
  static std::string formatLine(const ScriptCommand& command);
  // The first word of every command a script may hold.
  static std::vector<std::string> commandWords();
  // Seconds of a whole number of frames, as short as reads back to those frames ("0.5", "0.0167").
  static std::string secondsForFrames(int64_t frames);
  // Shortest text that reads back to the same float ("383.5", "12").
  static std::string formatCoordinate(float value);
};

}  // namespace driver
