/*
 * Runs an inner action on reshaped progress: update turns t into eased progress and passes it to
 * the inner action's own update. The duration is read from the inner action once, at construction,
 * while start and stop are forwarded so that both run on the same target.
 */
#include "engine/action/Ease.h"

#include "engine/action/DelayTime.h"
#include "engine/action/EaseCurve.h"
#include "engine/base/Log.h"

namespace engine {

Ease* Ease::create(FiniteTimeAction* action, Curve curve, float parameter) {
  return autoreleased(new Ease(action, curve, parameter));
}

Ease::Ease(FiniteTimeAction* action, Curve curve, float parameter)
    : ActionInterval(0), inner_(action), curve_(curve), parameter_(parameter) {
  // The replacement must come before the duration is read below; it also lets the other methods
  // use inner_ without a null check.
  if (!inner_) {
    log("ease: created without an action; it only waits");
    inner_ = DelayTime::create(0);
  }
  duration_ = inner_->getDuration();
}

void Ease::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

// Stops in the reverse order of starting: the inner action first, then this one.
void Ease::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void Ease::update(float t) {
  if (!target_) return;
  // Every curve ends at 1; passing it exactly keeps the inner action's exact end.
  inner_->update(t == 1.0f ? 1.0f : ease(t));
}

float Ease::ease(float t) const {
  switch (curve_) {
    case Curve::PowerIn:
      return ease::powerIn(t, parameter_);
    case Curve::PowerOut:
      return ease::powerOut(t, parameter_);
    case Curve::PowerInOut:
      return ease::powerInOut(t, parameter_);
    case Curve::SineIn:
      return ease::sineIn(t);
    case Curve::SineOut:
      return ease::sineOut(t);
    case Curve::SineInOut:
      return ease::sineInOut(t);
    case Curve::BackIn:
      return ease::backIn(t);
    case Curve::BackOut:
      return ease::backOut(t);
    case Curve::BackInOut:
      return ease::backInOut(t);
    case Curve::ElasticIn:
      return ease::elasticIn(t, parameter_);
    case Curve::ElasticOut:
      return ease::elasticOut(t, parameter_);
    case Curve::ElasticInOut:
      return ease::elasticInOut(t, parameter_);
    case Curve::BounceIn:
      return ease::bounceIn(t);
    case Curve::BounceOut:
      return ease::bounceOut(t);
    case Curve::BounceInOut:
      return ease::bounceInOut(t);
  }
  // Reached only when curve_ holds none of the listed values; progress then stays linear.
  return t;
}

}  // namespace engine
