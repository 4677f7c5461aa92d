#pragma once
// A node holding menu items that takes touches before any layer does: a touch that begins on one
// of its enabled, visible items is claimed by the menu and swallowed (no layer sees it). The item
// shows its selected picture while the touch stays on it and is activated when the touch ends on
// it; a touch that ends elsewhere activates nothing.
//
// A menu follows one touch at a time. Like a layer it is window-sized and placed by its
// bottom-left corner, so items are positioned in the menu's own coordinates: an item at (0, 0) in a
// menu at (x, y) shows centred on (x, y). A new menu stands at the centre of the window.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/node/Layer.h"

namespace engine {

class MenuItem;
class Touch;

class Menu : public Layer {
 public:
  static Menu* create();
  static Menu* createWithItems(const std::vector<MenuItem*>& items);
  template <typename... Items>
  static Menu* create(MenuItem* first, Items*... rest) {
    return createWithItems(std::vector<MenuItem*>{first, rest...});
  }

  std::string className() const override { return "Menu"; }

  // A disabled menu claims no touch (its items keep their own state).
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

  // The topmost enabled, visible item under `touch`, or nullptr.
  MenuItem* itemForTouch(const Touch* touch) const;
  // Whether the menu can claim a touch now: enabled, touches on, not already following one.
  bool canClaimTouch() const;

  // Called by the touch dispatcher. Began returns whether the menu claims the touch.
  bool onTouchBegan(Touch* touch);
  void onTouchMoved(Touch* touch);
  void onTouchEnded(Touch* touch);
  void onTouchCancelled(Touch* touch);
  bool isTracking() const { return tracking_; }
  Menu* asMenu() override { return this; }

 protected:
  Menu();
  bool init() override;

 private:
  bool enabled_ = true;
  bool tracking_ = false;
  RefPtr<MenuItem> selectedItem_;
};

}  // namespace engine
