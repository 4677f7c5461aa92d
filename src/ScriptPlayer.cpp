/*
 * Turns a command list into frames: commands that take no time go straight to the session, the
 * others become a count that prepareFrame hands out one frame per call.
 */
#include "ScriptPlayer.h"

#include "Session.h"

namespace driver {

ScriptPlayer::ScriptPlayer(const CommandList& commands) : commands_(commands) {}

bool ScriptPlayer::prepareFrame(Session& session) {
  // A command of 0 frames leaves the count at zero, so the loop goes straight on to the next one.
  while (framesLeft_ == 0) {
    if (tapUp_) {
      session.apply(*tapUp_);
      tapUp_.reset();
      continue;
    }
    if (next_ >= commands_.size()) break;
    ScriptCommand command = commands_[next_++];
    if (command.kind == CommandKind::Tap) {
      command.kind = CommandKind::Down;
      session.apply(command);
      command.kind = CommandKind::Up;
      tapUp_ = command;
      framesLeft_ = 1;
    } else if (command.advancesTime()) {
      framesLeft_ = command.frames;
    } else {
      session.apply(command);
    }
  }
  if (framesLeft_ == 0) return false;
  --framesLeft_;
  return true;
}

}  // namespace driver
