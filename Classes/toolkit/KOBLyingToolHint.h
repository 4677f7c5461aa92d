#pragma once
// A hint hand for a tool a child let go of on the girl's face. The tool stays lying there until it
// is picked up again, and until then the other tools and the top buttons do not answer; nothing
// else tells a child what to do. So once the screen has gone untouched for kWait seconds, a hand
// bobs beside the lying tool; any touch hides it again.
//
// The hand is in one of three phases: Hidden, Waiting (the tool is lying, the wait runs) and
// Showing. The wait is an action on the hand, so it pauses with the scene.
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {
class Node;
}  // namespace engine

class KOBImage;

class KOBLyingToolHint {
 public:
  enum class Phase { Hidden, Waiting, Showing };

  static constexpr float kWait = 3.0f;
  static constexpr float kBobTime = 0.6f;

  // Adds the hidden hand to `parent` at `z`, turned by `rotation` degrees and scaled by `scale` as
  // the scene's other pictures; it bobs by `bobHeight`.
  void build(engine::Node* parent, const std::string& handFile, int z, float rotation, float scale,
             float bobHeight);
  // The tool was let go and lies at `at`: the hand shows there after kWait without a touch.
  void watch(engine::Vec2 at);
  // A touch, or the tool is gone: hidden, the wait forgotten.
  void cancel();

  Phase fetchPhase() const { return phase_; }
  KOBImage* fetchHand() const;

 private:
  void show();

  engine::RefPtr<KOBImage> hand_;
  float bobHeight_ = 0;
  Phase phase_ = Phase::Hidden;
};
