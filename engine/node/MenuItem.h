#pragma once
// A button inside a Menu: the menu hit-tests it, selects it while a touch stays on it and activates
// it when the touch ends on it.
//
// The callback gets the item as sender. An item made with a target calls back only while that
// target lives: the target is held weakly, so a screen that went away is never called (and the
// item does not keep a whole screen alive through a reference cycle).
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/node/Node.h"

namespace engine {

class MenuItem : public Node {
 public:
  using Callback = std::function<void(Ref* sender)>;

  std::string className() const override { return "MenuItem"; }

  void setCallback(Callback callback);
  // The callback runs only while `target` is alive (nullptr: no target, always runs).
  void setTarget(Ref* target, Callback callback);
  bool hasCallback() const { return static_cast<bool>(callback_); }

  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool isSelected() const { return selected_; }

  // Whether a point in the menu's (the parent's) coordinates lies on this item: inside its content
  // rectangle under its own transform, edges included.
  bool containsPoint(Vec2 pointInParent) const;

  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  // Runs the callback when the item is enabled.
  virtual void activate();

 protected:
  MenuItem();

 private:
  Callback callback_;
  WeakRef<Ref> target_;
  bool hasTarget_ = false;
  bool enabled_ = true;
  bool selected_ = false;
};

}  // namespace engine
