/*
 * Flattens a script into steps in which taps and waits have become plain frame counts, then feeds
 * them to the session one frame at a time. The expansion is settled in the constructor, so
 * prepareFrame needs only a cursor and a countdown.
 */
#include "ScriptPlayer.h"

#include "Session.h"

namespace driver {

ScriptPlayer::ScriptPlayer(const std::vector<ScriptCommand>& commands) {
  for (const ScriptCommand& command : commands) {
    if (command.kind == CommandKind::Tap) {
      ScriptCommand down = command;
      down.kind = CommandKind::Down;
      ScriptCommand oneFrame = ScriptCommand::frameCount(1);
      oneFrame.line = command.line;
      ScriptCommand up = command;
      up.kind = CommandKind::Up;
      steps_.push_back(down);
      steps_.push_back(oneFrame);
      steps_.push_back(up);
    } else if (command.advancesTime()) {
      ScriptCommand frames = ScriptCommand::frameCount(command.frames);
      frames.line = command.line;
      steps_.push_back(frames);
    } else {
      steps_.push_back(command);
    }
  }
}

bool ScriptPlayer::prepareFrame(Session& session) {
  // A count of 0 goes straight on to the next step. For down, frames 2, up: call one applies down,
  // call two only counts, call three applies up and returns false.
  while (framesLeft_ == 0 && next_ < steps_.size()) {
    const ScriptCommand& step = steps_[next_++];
    if (step.kind == CommandKind::Frames) {
      framesLeft_ = step.frames;
    } else {
      session.apply(step);
    }
  }
  if (framesLeft_ == 0) return false;
  --framesLeft_;
  return true;
}

}  // namespace driver
