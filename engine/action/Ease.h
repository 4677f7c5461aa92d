#pragma once
// The one ease action: runs another action over the same duration with its progress reshaped by one
// of the curves of EaseCurve.h. The inner action starts when the ease starts.
//
// The names the scenes use (EaseIn, EaseSineInOut, EaseBackOut, ...) are factories of this class,
// listed below: each only picks a curve, so that what an ease does is read in one place.
#include "engine/action/ActionInterval.h"
#include "engine/base/Ref.h"

namespace engine {

class Ease : public ActionInterval {
 public:
  enum class Curve {
    PowerIn,
    PowerOut,
    PowerInOut,  // progress to the power `parameter` (the rate)
    SineIn,
    SineOut,
    SineInOut,
    BackIn,
    BackOut,
    BackInOut,  // pull back (or overshoot) by about 10 %
    ElasticIn,
    ElasticOut,
    ElasticInOut,  // oscillate with period `parameter`
    BounceIn,
    BounceOut,
    BounceInOut,
  };

  // A null action is replaced by an empty wait (with a log line). `parameter` is the rate of the
  // power curves and the period of the elastic ones; the other curves have none.
  static Ease* create(FiniteTimeAction* action, Curve curve, float parameter = 0);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

  FiniteTimeAction* getInnerAction() const { return inner_.get(); }
  Curve getCurve() const { return curve_; }
  float getParameter() const { return parameter_; }
  // The eased progress at t.
  float ease(float t) const;

 private:
  Ease(FiniteTimeAction* action, Curve curve, float parameter);

  RefPtr<FiniteTimeAction> inner_;
  Curve curve_;
  float parameter_;
};

// --- the named eases -------------------------------------------------------------------------------
// Accelerate, decelerate, or both, by a power of the progress.
struct EaseIn {
  static Ease* create(FiniteTimeAction* action, float rate) {
    return Ease::create(action, Ease::Curve::PowerIn, rate);
  }
};
struct EaseOut {
  static Ease* create(FiniteTimeAction* action, float rate) {
    return Ease::create(action, Ease::Curve::PowerOut, rate);
  }
};
struct EaseInOut {
  static Ease* create(FiniteTimeAction* action, float rate) {
    return Ease::create(action, Ease::Curve::PowerInOut, rate);
  }
};
// Gentle starts and stops along a quarter sine.
struct EaseSineIn {
  static Ease* create(FiniteTimeAction* action) { return Ease::create(action, Ease::Curve::SineIn); }
};
struct EaseSineOut {
  static Ease* create(FiniteTimeAction* action) { return Ease::create(action, Ease::Curve::SineOut); }
};
struct EaseSineInOut {
  static Ease* create(FiniteTimeAction* action) { return Ease::create(action, Ease::Curve::SineInOut); }
};
// First pull back a little, then go; go a little past the end, then come back; both.
struct EaseBackIn {
  static Ease* create(FiniteTimeAction* action) { return Ease::create(action, Ease::Curve::BackIn); }
};
struct EaseBackOut {
  static Ease* create(FiniteTimeAction* action) { return Ease::create(action, Ease::Curve::BackOut); }
};
struct EaseBackInOut {
  static Ease* create(FiniteTimeAction* action) { return Ease::create(action, Ease::Curve::BackInOut); }
};
// Oscillate at the start, the end or both; `period` in units of the duration (0.3 the usual).
struct EaseElasticIn {
  static Ease* create(FiniteTimeAction* action, float period = 0.3f) {
    return Ease::create(action, Ease::Curve::ElasticIn, period);
  }
};
struct EaseElasticOut {
  static Ease* create(FiniteTimeAction* action, float period = 0.3f) {
    return Ease::create(action, Ease::Curve::ElasticOut, period);
  }
};
struct EaseElasticInOut {
  static Ease* create(FiniteTimeAction* action, float period = 0.3f) {
    return Ease::create(action, Ease::Curve::ElasticInOut, period);
  }
};
// Bounce like a dropped ball at the start, the end or both.
struct EaseBounceIn {
  static Ease* create(FiniteTimeAction* action) { return Ease::create(action, Ease::Curve::BounceIn); }
};
struct EaseBounceOut {
  static Ease* create(FiniteTimeAction* action) { return Ease::create(action, Ease::Curve::BounceOut); }
};
struct EaseBounceInOut {
  static Ease* create(FiniteTimeAction* action) { return Ease::create(action, Ease::Curve::BounceInOut); }
};

}  // namespace engine
