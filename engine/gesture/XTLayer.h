#pragma once
// The touch-gesture layer the salon scenes derive from. Every touch of the layer reaches
// xtTouchesBegan / xtTouchesMoved / xtTouchesEnded (cancelled touches end too), and single-finger
// gestures are recognised on top:
//
//   tap         the finger lifts within kTapMaxDuration (0.3 s) of touching down, having strayed
//               at most kTapMaxDistance (20 points) from where it began;
//   double tap  a second tap that begins within kDoubleTapInterval (0.3 s) of the first one's
//               lift and within kDoubleTapMaxDistance (40 points) of it: reported as a double tap
//               instead of a second tap (a third tap starts over);
//   long tap    the finger stays down kLongTapDuration (0.5 s) within kTapMaxDistance of where it
//               began: reported once, while still down, at the start point; its lift is no tap;
//   swipe       the finger lifts within kSwipeMaxDuration (1.0 s) at least kSwipeMinDistance
//               (60 points) from where it began: reported with the direction of the larger axis,
//               the straight distance and the speed in points per second.
//
// A second finger going down abandons the gesture of the first (pinches are no taps). Times come
// from the layer's own clock, which the frames' dt advance through one of its timers like any other
// timer (never the wall clock, nor a global), so headless runs recognise the same gestures every
// time, and while the layer is paused its gestures wait: the clock and the long-tap timer stop with
// it.
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/node/Layer.h"

namespace engine {

class Touch;

class XTLayer : public Layer {
 public:
  enum class SwipeDirection { Up, Down, Left, Right };

  static constexpr double kTapMaxDuration = 0.3;
  static constexpr float kTapMaxDistance = 20.0f;
  static constexpr double kDoubleTapInterval = 0.3;
  static constexpr float kDoubleTapMaxDistance = 40.0f;
  static constexpr double kLongTapDuration = 0.5;
  static constexpr double kSwipeMaxDuration = 1.0;
  static constexpr float kSwipeMinDistance = 60.0f;

  static XTLayer* create();

  virtual void xtTouchesBegan(const std::vector<Touch*>& touches) { (void)touches; }
  virtual void xtTouchesMoved(const std::vector<Touch*>& touches) { (void)touches; }
  virtual void xtTouchesEnded(const std::vector<Touch*>& touches) { (void)touches; }

  virtual void xtTapGesture(Vec2 point) { (void)point; }
  virtual void xtDoubleTapGesture(Vec2 point) { (void)point; }
  virtual void xtLongTapGesture(Vec2 point) { (void)point; }
  virtual void xtSwipeGesture(SwipeDirection direction, float distance, float speed) {
    (void)direction;
    (void)distance;
    (void)speed;
  }

  void onTouchesBegan(const std::vector<Touch*>& touches) override;
  void onTouchesMoved(const std::vector<Touch*>& touches) override;
  void onTouchesEnded(const std::vector<Touch*>& touches) override;
  void onTouchesCancelled(const std::vector<Touch*>& touches) override;
  void onEnter() override;
  void onExit() override;

 protected:
  XTLayer() = default;

 private:
  // Starts the clock's timer unless it runs (a cleanup or unscheduleAllCallbacks stops it).
  void keepClock();
  double now() const { return clock_; }
  void trackBegin(const Touch* touch);
  void trackMove(const Touch* touch);
  void trackEnd(const Touch* touch, bool cancelled);
  void abandonGesture();
  void fireLongTap();

  double clock_ = 0;            // seconds this layer has run
  float lastStep_ = 1 / 60.0f;  // the dt of its last frame
  int fingersDown_ = 0;
  bool tracking_ = false;  // one finger whose gesture is still open
  int trackedId_ = -1;
  Vec2 startPoint_;
  double startTime_ = 0;
  bool longTapFired_ = false;
  bool strayed_ = false;      // moved farther than a tap allows
  bool haveLastTap_ = false;  // a tap that may become the first of a double tap
  Vec2 lastTapPoint_;
  double lastTapTime_ = 0;
};

}  // namespace engine
