#pragma once
// Plays a parsed script into a session: before each frame it runs the commands that are due (every
// command up to the next one that takes time) and says whether the frame should run. `tap X Y` is
// `down X Y`, one frame, `up X Y`; `wait S` is S seconds of whole frames.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "CommandList.h"
#include "ScriptCommand.h"

namespace driver {

class Session;

class ScriptPlayer {
 public:
  // Plays `commands` where they are, without a copy: they must outlive the player.
  explicit ScriptPlayer(const CommandList& commands);

  // Runs what is due before the next frame. True when a frame should run now; false once the
  // script is over (its last command has run).
  bool prepareFrame(Session& session);

 private:
  const CommandList& commands_;
  size_t next_ = 0;
  int64_t framesLeft_ = 0;
  std::optional<ScriptCommand> tapUp_;  // the up of a tap, due before the frame after its down
};

}  // namespace driver
