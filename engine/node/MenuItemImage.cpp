/*
 * Keeps up to three sprite children in slots and shows the one that fits the item's enabled and
 * pressed state. The image setters swap a child through replaceImage and then recompute
 * visibility. The state hooks call the base class first, because updateImagesVisibility reads the
 * state back through isEnabled() and isSelected().
 */
#include "engine/node/MenuItemImage.h"

#include "engine/node/DumpFields.h"
#include "engine/node/Sprite.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected) {
  return create(normal, selected, nullptr, Callback());
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     Callback callback) {
  return create(normal, selected, nullptr, std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Ref* target,
                                     Callback callback) {
  auto* item = new MenuItemImage();
  item->setNormalImage(Sprite::create(normal));
  // A second sprite is made even when both states use one file, since a node can have only one
  // parent.
  item->setSelectedImage(Sprite::create(selected.empty() ? normal : selected));
  if (target) {
    item->setTarget(target, std::move(callback));
  } else {
    item->setCallback(std::move(callback));
  }
  item->autorelease();
  return item;
}

MenuItemImage* MenuItemImage::createWithSprites(Sprite* normal, Sprite* selected, Callback callback) {
  auto* item = new MenuItemImage();
  item->setNormalImage(normal);
  item->setSelectedImage(selected);
  item->setCallback(std::move(callback));
  item->autorelease();
  return item;
}

void MenuItemImage::replaceImage(Sprite*& slot, Sprite* image) {
  // Without this early return, removing the current sprite could drop its last reference before it
  // is added again.
  if (image == slot) return;
  if (slot) removeChild(slot, true);
  slot = image;
  if (image) {
    // Puts the picture's bottom-left corner on the item's. With a sprite's default centre anchor,
    // a 100x40 picture would cover (-50, -20) to (50, 20) instead.
    image->setAnchorPoint({0, 0});
    image->setPosition(0, 0);
    addChild(image);
  }
}

void MenuItemImage::setNormalImage(Sprite* image) {
  replaceImage(normal_, image);
  // Clearing the normal picture keeps the last content size.
  if (normal_) setContentSize(normal_->getContentSize());
  updateImagesVisibility();
}

void MenuItemImage::setSelectedImage(Sprite* image) {
  replaceImage(selected_, image);
  updateImagesVisibility();
}

void MenuItemImage::setDisabledImage(Sprite* image) {
  replaceImage(disabled_, image);
  updateImagesVisibility();
}

void MenuItemImage::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  updateImagesVisibility();
}

void MenuItemImage::selected() {
  MenuItem::selected();
  updateImagesVisibility();
}

void MenuItemImage::unselected() {
  MenuItem::unselected();
  updateImagesVisibility();
}

void MenuItemImage::updateImagesVisibility() {
  // Exactly one picture shows; a missing selected or disabled picture falls back to the normal one.
  Sprite* shown = normal_;
  // Disabled wins over pressed: a disabled item without its own picture shows the normal one even
  // while selected.
  if (!isEnabled() && disabled_) {
    shown = disabled_;
  } else if (isEnabled() && isSelected() && selected_) {
    shown = selected_;
  }
  for (Sprite* image : {normal_, selected_, disabled_}) {
    if (image) image->setVisible(image == shown);
  }
}

void MenuItemImage::setColor(Color3B color) {
  MenuItem::setColor(color);
  // Hidden pictures are tinted too, so a later state change shows the same colour.
  for (Sprite* image : {normal_, selected_, disabled_}) {
    if (image) image->setColor(color);
  }
}

void MenuItemImage::describe(DumpFields& fields) const {
  MenuItem::describe(fields);
  // The picture the player sees now.
  for (Sprite* image : {normal_, selected_, disabled_}) {
    if (image && image->isVisible()) {
      fields.setString("file", image->getFile());
      break;
    }
  }
}

}  // namespace engine
