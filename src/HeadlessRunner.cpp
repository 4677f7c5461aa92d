#include "HeadlessRunner.h"

#include "ScriptPlayer.h"
#include "Session.h"

namespace driver {

int HeadlessRunner::run(Session& session, const HeadlessRun& run) {
  if (!session.launch()) return 1;
  const auto withinLimit = [&] {
    return !run.frameLimit || static_cast<int64_t>(session.frame()) < *run.frameLimit;
  };
  if (run.script) {
    ScriptPlayer player(*run.script);
    // The commands due after the last allowed frame still run: they happen between frames.
    while (!session.ended() && player.prepareFrame(session) && withinLimit()) session.runFrame();
  } else {
    const int64_t frames = run.frameLimit.value_or(kDefaultFrames);
    while (!session.ended() && static_cast<int64_t>(session.frame()) < frames) session.runFrame();
  }
  if (!run.screenshotPath.empty()) session.screenshot(run.screenshotPath);
  return session.failedScreenshots() > 0 ? 1 : 0;
}

}  // namespace driver
