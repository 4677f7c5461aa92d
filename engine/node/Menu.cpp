/*
 * Turns one touch into the selection and activation of an item. onTouchBegan claims the touch and
 * sets tracking_, onTouchMoved shifts the selection as the touch crosses items, and onTouchEnded
 * or onTouchCancelled clears both. While tracking_ is set, selectedItem_ is null if the touch has
 * slid off the items.
 */
#include "engine/node/Menu.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/node/MenuItem.h"

namespace engine {

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
  auto* menu = new Menu();
  if (!menu->init()) {
    delete menu;
    return nullptr;
  }
  for (MenuItem* item : items) {
    if (item) menu->addChild(item);
  }
  menu->autorelease();
  return menu;
}

Menu::Menu() {
  setTouchEnabled(true);
  setCascadeOpacityEnabled(true);
}

bool Menu::init() {
  if (!Layer::init()) return false;
  const Size win = getContentSize();
  // Layer::init() has already set the content size to the window's, so a 960 by 640 window puts
  // the menu at (480, 320).
  setPosition(win.width / 2, win.height / 2);
  return true;
}

bool Menu::canClaimTouch() const { return enabled_ && isTouchEnabled() && !tracking_; }

MenuItem* Menu::itemForTouch(const Touch* touch) const {
  if (!touch) return nullptr;
  const Vec2 local = convertTouchToNodeSpace(touch);
  const std::vector<Node*>& children = getChildren();
  // Drawn last is on top, so it is asked first.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    // Hidden or disabled items are passed over, so they do not block an enabled item beneath them.
    if (item && item->isVisible() && item->isEnabled() && item->containsPoint(local)) return item;
  }
  return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
  if (!canClaimTouch() || !isVisibleInTree()) return false;
  MenuItem* item = itemForTouch(touch);
  if (!item) return false;
  tracking_ = true;
  selectedItem_ = item;
  item->selected();
  return true;
}

void Menu::onTouchMoved(Touch* touch) {
  if (!tracking_) return;
  MenuItem* item = itemForTouch(touch);
  // Also returns when both are null, so selected() and unselected() run only when the item under
  // the touch changes.
  if (item == selectedItem_.get()) return;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_ = item;
  if (item) item->selected();
}

void Menu::onTouchEnded(Touch* touch) {
  if (!tracking_) return;
  tracking_ = false;
  // The local reference keeps the item alive once selectedItem_ is cleared. Clearing the state
  // before activate() means a callback finds the menu no longer tracking.
  RefPtr<MenuItem> item = selectedItem_;
  selectedItem_.reset();
  if (!item) return;
  item->unselected();
  // Only a touch that ends on the item (as the item stands now) activates it.
  if (itemForTouch(touch) == item.get()) item->activate();
}

void Menu::onTouchCancelled(Touch* touch) {
  (void)touch;
  if (!tracking_) return;
  tracking_ = false;
  if (selectedItem_) selectedItem_->unselected();
  selectedItem_.reset();
}

}  // namespace engine
