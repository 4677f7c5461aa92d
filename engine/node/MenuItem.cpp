/*
 * Holds a button's callback and optional target, and decides in activate() whether the callback
 * may run.
 */
#include "engine/node/MenuItem.h"

#include "engine/base/Log.h"

namespace engine {

MenuItem::MenuItem() {
  setAnchorPoint({0.5f, 0.5f});
  setCascadeOpacityEnabled(true);
}

void MenuItem::setCallback(Callback callback) {
  callback_ = std::move(callback);
  target_.reset();
  hasTarget_ = false;
}

void MenuItem::setTarget(Ref* target, Callback callback) {
  callback_ = std::move(callback);
  target_ = target;
  // A dead target reads as null, just like one never given; this flag tells the two apart.
  hasTarget_ = target != nullptr;
}

bool MenuItem::containsPoint(Vec2 pointInParent) const {
  // Mapping the point back into the item's own space lets a scaled or rotated item be tested
  // against a plain rectangle.
  const Vec2 local = parentToNodeTransform().apply(pointInParent);
  const Size size = getContentSize();
  return Rect{0, 0, size.width, size.height}.containsPoint(local);
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  if (hasTarget_ && !target_.get()) {
    log("MenuItem: the target of a %s is gone; its callback is skipped", className().c_str());
    return;
  }
  // The callback may remove this item or change scene: keep both alive until it returns.
  RefPtr<MenuItem> keepItem(this);
  RefPtr<Ref> keepTarget(target_.get());
  // The callback may call setCallback on this item, so a copy runs and the function is not
  // replaced while executing.
  Callback callback = callback_;
  callback(this);
}

}  // namespace engine
