/*
 * Builds a menu item from a normal and a pressed picture, and adds a hook that runs when the item
 * goes from unpressed to pressed. The hook is separate from the item's callback, which make()
 * hands to the base class.
 */
#include "toolkit/KOBButtonImage.h"

#include "engine/node/Sprite.h"

KOBButtonImage* KOBButtonImage::imageAdd(const std::string& normal, const std::string& selected) {
  return make(normal, selected, nullptr, Callback());
}

void KOBButtonImage::selected() {
  const bool wasSelected = isSelected();
  engine::MenuItemImage::selected();
  // A finger sliding back onto the item is not a new press.
  if (!wasSelected && onPress_) onPress_();
}

void KOBButtonImage::applyFlipX(bool flip) {
  for (engine::Sprite* picture : {getNormalImage(), getSelectedImage(), getDisabledImage()})
    if (picture) picture->setFlipX(flip);
}

KOBButtonImage* KOBButtonImage::make(const std::string& normal, const std::string& selected,
                                     engine::Ref* target, Callback callback) {
  auto* item = new KOBButtonImage();
  item->setNormalImage(engine::Sprite::create(normal));
  // An empty pressed name falls back to the normal picture, as a second sprite of its own.
  item->setSelectedImage(engine::Sprite::create(selected.empty() ? normal : selected));
  if (target) {
    item->setTarget(target, std::move(callback));
  } else {
    item->setCallback(std::move(callback));
  }
  item->autorelease();
  return item;
}
