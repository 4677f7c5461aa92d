/*
 * Turns an effect number into a sequence of engine actions and starts it on a node. Movement
 * effects shift the node by a full window width or height, or by small shake offsets, from its
 * position at the call. Scale effects ignore the node's current scale and aim at fixed multiples
 * of the mean screen factor. Nothing here stops actions already running on the node.
 */
#include "toolkit/KOBActionEffects.h"

#include <vector>

#include "engine/action/DelayTime.h"
#include "engine/action/Ease.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "toolkit/KOBScreen.h"

namespace {

// Shake targets relative to the position at call time; the last one returns there.
const engine::Vec2 kShakeOffsets[] = {{3, 3},  {0, -4}, {-5, 0}, {3, 1}, {3, 3},  {0, -5}, {-5, 0}, {3, 3},
                                      {0, -4}, {-5, 0}, {3, 3},  {3, 3}, {0, -4}, {-5, 0}, {3, 3},  {0, 0}};

// The distances are the window's size; the scales are multiples of the mean screen factor. Both
// follow the window, which the game always reports at its design size.
engine::Size windowSize() { return engine::Director::getInstance()->getWinSize(); }
float meanScreenFactor() { return KOBScreen::fetchMeanFactor(); }

// The node jumps to its outside position at once, before the delay, so it waits out of place and
// not at home. With a window 1000 wide, a node at x 200 entering from the left is put at -800 and
// moves back to 200. The position at the call is taken as home, so call this while the node is at
// its resting place.
void enterFrom(engine::Node* sprite, engine::Vec2 offset, float duration, float delay, bool bounce) {
  const engine::Vec2 home = sprite->getPosition();
  sprite->setPosition(home + offset);
  engine::MoveTo* back = engine::MoveTo::create(duration, home);
  engine::FiniteTimeAction* eased =
      bounce ? static_cast<engine::FiniteTimeAction*>(engine::EaseBounceOut::create(back))
             : engine::EaseBackOut::create(back);
  sprite->runAction(engine::Sequence::create(engine::DelayTime::create(delay), eased, nullptr));
}

// The target is fixed at the call, but the node stays put until the delay has passed. At y 100 in
// a window 640 high, leaving by the bottom ends at -540. The node is neither hidden nor removed
// afterwards.
void leaveBy(engine::Node* sprite, engine::Vec2 offset, float duration, float delay) {
  const engine::Vec2 target = sprite->getPosition() + offset;
  sprite->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay), engine::EaseBackIn::create(engine::MoveTo::create(duration, target)),
      nullptr));
}

// Each of the two steps lasts `duration`, so the whole pulse takes twice that after the delay.
// With a factor of 1.5 the node goes to 1.2 and then to 1.5, whatever scale it had before.
void pulse(engine::Node* sprite, float duration, float delay) {
  const float k = meanScreenFactor();
  sprite->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                             engine::ScaleTo::create(duration, 0.8f * k),
                                             engine::ScaleTo::create(duration, 1.0f * k), nullptr));
}

// Offsets are added to the start, not to each other: from (100, 50) the node goes to (103, 53),
// then (100, 46), then (95, 50). The sixteen steps of 0.03 s take 0.48 s after the delay.
void shake(engine::Node* sprite, float delay) {
  const engine::Vec2 start = sprite->getPosition();
  std::vector<engine::FiniteTimeAction*> steps{engine::DelayTime::create(delay)};
  for (const engine::Vec2& offset : kShakeOffsets)
    steps.push_back(engine::MoveTo::create(KOBActionEffects::kShakeStep, start + offset));
  sprite->runAction(engine::Sequence::create(steps));
}

// Three steps of `duration` each: with a factor of 2 the scale goes to (1.8, 2), then (2, 1.8),
// then (2, 2).
void squash(engine::Node* sprite, float duration) {
  const float k = meanScreenFactor();
  sprite->runAction(engine::Sequence::create(engine::ScaleTo::create(duration, 0.9f * k, 1.0f * k),
                                             engine::ScaleTo::create(duration, 1.0f * k, 0.9f * k),
                                             engine::ScaleTo::create(duration, 1.0f * k, 1.0f * k), nullptr));
}

}  // namespace

void KOBActionEffects::KOBEntryAction(engine::Node* sprite, float duration, float delay,
                                      ActionEffects effect) {
  if (!sprite) {
    engine::log("KOBEntryAction: no node for effect %d", static_cast<int>(effect));
    return;
  }
  const engine::Size win = windowSize();
  switch (effect) {
    case EnterFromTop:
      enterFrom(sprite, {0, win.height}, duration, delay, false);
      break;
    case EnterFromBottom:
      enterFrom(sprite, {0, -win.height}, duration, delay, false);
      break;
    case EnterFromLeft:
      enterFrom(sprite, {-win.width, 0}, duration, delay, false);
      break;
    case EnterFromRight:
      // This is the one entrance that bounces on arrival; the other three overshoot home and
      // settle back.
      enterFrom(sprite, {win.width, 0}, duration, delay, true);
      break;
    case LeaveToTop:
      leaveBy(sprite, {0, win.height}, duration, delay);
      break;
    case LeaveToBottom:
      leaveBy(sprite, {0, -win.height}, duration, delay);
      break;
    case LeaveToLeft:
      leaveBy(sprite, {-win.width, 0}, duration, delay);
      break;
    case LeaveToRight:
      leaveBy(sprite, {win.width, 0}, duration, delay);
      break;
    case Pulse:
      pulse(sprite, duration, delay);
      break;
    case Shake:
      shake(sprite, delay);
      break;
    case Squash:
      squash(sprite, duration);
      break;
    default:
      // Not an effect: nothing moves.
      break;
  }
}

void KOBActionEffects::KOBEntryAction(engine::Node* sprite, float duration, ActionEffects effect) {
  KOBEntryAction(sprite, duration, 0.0f, effect);
}

void KOBActionEffects::applyButtonPop(engine::Node* button) {
  if (!button) return;
  // The three squash steps take 0.3 s in all and end at the mean screen factor, not at the scale
  // the button had before.
  KOBEntryAction(button, kButtonPopTime, kButtonPopTime, Squash);
  button->setScale(0);
}
