#pragma once
// One driver command, as a script line names it or as the window turns a player's input into it.
// Both front ends feed the game through these, so a recorded session replays headless exactly.
#include <cstdint>
#include <string>

namespace driver {

enum class CommandKind : uint8_t {
  Wait,        // seconds, rounded to whole frames
  Frames,      // a number of frames
  Down,        // a finger touches the screen
  Move,        // a finger moves
  Up,          // a finger leaves the screen
  Tap,         // down, one frame, up
  Back,        // the back key
  Host,        // a message from the host
  Background,  // the application leaves the foreground
  Foreground,  // the application comes back
  Dump,        // the running scene's node tree into the trace
  Screenshot,  // the current frame into a PNG file
  Http,        // an HTTP answer arrives (recorded in the window; the replay never asks the network)
};

struct ScriptCommand {
  CommandKind kind = CommandKind::Frames;
  // Wait and Frames: how many frames the command advances.
  int64_t frames = 0;
  // Down, Move, Up, Tap: design point and finger.
  float x = 0;
  float y = 0;
  int finger = 0;
  // Host: the message name; Screenshot: the file; Http: the answer's body, or the failure's text
  // when `status` is 0.
  std::string text;
  // Http: the answer's status (0: the request failed).
  int status = 0;
  // Where the command came from (1-based script line; 0 when it did not come from a script).
  int line = 0;

  static ScriptCommand touch(CommandKind kind, float x, float y, int finger) {
    ScriptCommand c;
    c.kind = kind;
    c.x = x;
    c.y = y;
    c.finger = finger;
    return c;
  }
  static ScriptCommand plain(CommandKind kind) {
    ScriptCommand c;
    c.kind = kind;
    return c;
  }
  static ScriptCommand withText(CommandKind kind, std::string text) {
    ScriptCommand c;
    c.kind = kind;
    c.text = std::move(text);
    return c;
  }
  static ScriptCommand frameCount(int64_t frames) {
    ScriptCommand c;
    c.kind = CommandKind::Frames;
    c.frames = frames;
    return c;
  }

  bool advancesTime() const { return kind == CommandKind::Wait || kind == CommandKind::Frames; }
  bool isTouch() const {
    return kind == CommandKind::Down || kind == CommandKind::Move || kind == CommandKind::Up ||
           kind == CommandKind::Tap;
  }
};

}  // namespace driver
