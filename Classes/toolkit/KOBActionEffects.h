#pragma once
// The one ready-made effect of the game: buttons and panels that fly in, fly out, pulse, shake or
// squash. Every target is computed when the effect is called, from where the node is at that moment,
// so an effect started away from a node's resting place ends where it started.
#include "engine/node/Node.h"

class KOBActionEffects {
 public:
  enum ActionEffects {
    EnterFromTop = 0,
    EnterFromBottom = 1,
    EnterFromLeft = 2,
    EnterFromRight = 3,
    LeaveToTop = 4,
    LeaveToBottom = 5,
    LeaveToLeft = 6,
    LeaveToRight = 7,
    Pulse = 8,
    Shake = 9,
    Squash = 10,
  };

  // Runs `effect` on `sprite` now. `duration` and `delay` are seconds; Shake ignores `duration` and
  // Squash ignores `delay`. Any value outside the enumeration does nothing.
  static void KOBEntryAction(engine::Node* sprite, float duration, float delay, ActionEffects effect);
  // The same with no delay.
  static void KOBEntryAction(engine::Node* sprite, float duration, ActionEffects effect);

  // A tapped button pops back from nothing: a squash of kButtonPopTime that starts from scale 0.
  // The scale is set after the squash is started, so its first step grows from 0 on the next
  // frame and the button is invisible in between.
  static void applyButtonPop(engine::Node* button);
  static constexpr float kButtonPopTime = 0.1f;

  // Each Shake step lasts this long; sixteen steps.
  static constexpr float kShakeStep = 0.03f;
};

using ActionEffects = KOBActionEffects::ActionEffects;
