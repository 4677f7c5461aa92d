/*
 * Turns a layer's touches into tap, double-tap, long-tap and swipe callbacks, following one finger
 * at a time. trackBegin opens a gesture and arms the long-tap timer, trackMove notes straying, and
 * trackEnd decides what the lift was. Times are differences of clock_, so the timer that advances
 * it has to be running before a touch is timed.
 */
#include "engine/gesture/XTLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"

namespace engine {

namespace {
const char* const kLongTapTimer = "XTLayer.longTap";
const char* const kClockTimer = "XTLayer.clock";
// The clock is a sum of float frame steps: allow for its rounding at the limits.
constexpr double kTimeSlack = 1e-6;
}  // namespace

XTLayer* XTLayer::create() { return createWithInit(new XTLayer()); }

void XTLayer::keepClock() {
  if (isScheduled(kClockTimer)) return;
  schedule(
      [this](float dt) {
        clock_ += dt;
        lastStep_ = dt;
      },
      kClockTimer, 0);
}

void XTLayer::onEnter() {
  keepClock();
  Layer::onEnter();
}

void XTLayer::onTouchesBegan(const std::vector<Touch*>& touches) {
  for (const Touch* touch : touches) trackBegin(touch);
  xtTouchesBegan(touches);
}

void XTLayer::onTouchesMoved(const std::vector<Touch*>& touches) {
  for (const Touch* touch : touches) trackMove(touch);
  xtTouchesMoved(touches);
}

void XTLayer::onTouchesEnded(const std::vector<Touch*>& touches) {
  // The scene sees the end before the gesture it makes, as it saw the begin first.
  xtTouchesEnded(touches);
  for (const Touch* touch : touches) trackEnd(touch, false);
}

void XTLayer::onTouchesCancelled(const std::vector<Touch*>& touches) {
  xtTouchesEnded(touches);
  // A cancelled touch still lowers the finger count but makes no gesture.
  for (const Touch* touch : touches) trackEnd(touch, true);
}

void XTLayer::onExit() {
  abandonGesture();
  // A count left over from before the exit would make the next first touch look like a second
  // finger.
  fingersDown_ = 0;
  haveLastTap_ = false;
  Layer::onExit();
}

void XTLayer::trackBegin(const Touch* touch) {
  ++fingersDown_;
  if (fingersDown_ > 1) {
    abandonGesture();
    return;
  }
  keepClock();
  tracking_ = true;
  trackedId_ = touch->getId();
  startPoint_ = touch->getLocation();
  startTime_ = now();
  longTapFired_ = false;
  strayed_ = false;
  // Runs once, after the delay, unless straying, a lift or a second finger unschedules it first.
  schedule([this](float) { fireLongTap(); }, kLongTapTimer, 0, 0, static_cast<float>(kLongTapDuration));
}

void XTLayer::trackMove(const Touch* touch) {
  if (!tracking_ || touch->getId() != trackedId_) return;
  if ((touch->getLocation() - startPoint_).length() > kTapMaxDistance) {
    // Remembered until the next touch down: a finger that wanders 30 points out and comes back
    // makes neither a tap nor a long tap.
    strayed_ = true;
    unschedule(kLongTapTimer);
  }
}

void XTLayer::trackEnd(const Touch* touch, bool cancelled) {
  if (fingersDown_ > 0) --fingersDown_;
  if (!tracking_ || touch->getId() != trackedId_) return;
  tracking_ = false;
  unschedule(kLongTapTimer);
  if (cancelled || longTapFired_) return;

  const Vec2 end = touch->getLocation();
  const double duration = now() - startTime_;
  const Vec2 travel = end - startPoint_;
  const float distance = travel.length();

  if (!strayed_ && distance <= kTapMaxDistance && duration <= kTapMaxDuration + kTimeSlack) {
    // Measured from the first lift to the second touch down, not to the second lift: a lift at
    // 1.00 s and a touch at 1.25 s are 0.25 s apart, within the limit.
    const bool isDouble = haveLastTap_ && startTime_ - lastTapTime_ <= kDoubleTapInterval + kTimeSlack &&
                          (startPoint_ - lastTapPoint_).length() <= kDoubleTapMaxDistance;
    if (isDouble) {
      haveLastTap_ = false;
      xtDoubleTapGesture(end);
    } else {
      haveLastTap_ = true;
      lastTapPoint_ = end;
      lastTapTime_ = now();
      xtTapGesture(end);
    }
    return;
  }
  // A lift after 0.4 s in place, or 40 points away, reports nothing, yet it still ends the wait
  // for a second tap.
  haveLastTap_ = false;
  if (distance >= kSwipeMinDistance && duration <= kSwipeMaxDuration + kTimeSlack) {
    SwipeDirection direction;
    // A tie counts as horizontal: travel (50, 50) is about 71 points long and goes Right.
    if (std::fabs(travel.x) >= std::fabs(travel.y)) {
      direction = travel.x >= 0 ? SwipeDirection::Right : SwipeDirection::Left;
    } else {
      direction = travel.y >= 0 ? SwipeDirection::Up : SwipeDirection::Down;
    }
    // A swipe within one frame has no measurable duration: count it as one frame long.
    const double seconds = std::max(duration, static_cast<double>(lastStep_));
    // 120 points in 0.2 s give a speed of 600.
    xtSwipeGesture(direction, distance, static_cast<float>(distance / seconds));
  }
}

void XTLayer::abandonGesture() {
  tracking_ = false;
  haveLastTap_ = false;
  unschedule(kLongTapTimer);
}

void XTLayer::fireLongTap() {
  if (!tracking_ || strayed_ || longTapFired_) return;
  longTapFired_ = true;
  haveLastTap_ = false;
  xtLongTapGesture(startPoint_);
}

}  // namespace engine
