#pragma once
// A menu item made of pictures: the normal one, the one shown while pressed, and an optional one
// for a disabled item. Its content size is the normal picture's; the pictures are its children at
// its bottom-left corner.
#include <string>

#include "engine/node/MenuItem.h"

namespace engine {

class Sprite;

class MenuItemImage : public MenuItem {
 public:
  // Missing pictures show the texture cache's placeholder. An empty `selected` reuses `normal`.
  static MenuItemImage* create(const std::string& normal, const std::string& selected);
  static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback);
  // The callback runs only while `target` lives.
  static MenuItemImage* create(const std::string& normal, const std::string& selected, Ref* target,
                               Callback callback);
  // From sprites made elsewhere (a texture of the engine's own, say). `selected` may be null.
  static MenuItemImage* createWithSprites(Sprite* normal, Sprite* selected, Callback callback = Callback());
  // Binds a member function of `target`, as screens do for their buttons.
  template <typename T>
  static MenuItemImage* create(const std::string& normal, const std::string& selected, T* target,
                               void (T::*method)(Ref* sender)) {
    return create(normal, selected, static_cast<Ref*>(target),
                  [target, method](Ref* sender) { (target->*method)(sender); });
  }

  std::string className() const override { return "MenuItemImage"; }

  Sprite* getNormalImage() const { return normal_; }
  Sprite* getSelectedImage() const { return selected_; }
  Sprite* getDisabledImage() const { return disabled_; }
  void setNormalImage(Sprite* image);
  void setSelectedImage(Sprite* image);
  void setDisabledImage(Sprite* image);

  void setEnabled(bool enabled) override;
  void selected() override;
  void unselected() override;
  // The pictures take the item's colour (items cascade their opacity).
  void setColor(Color3B color) override;
  void describe(DumpFields& fields) const override;

 protected:
  MenuItemImage() = default;

 private:
  void replaceImage(Sprite*& slot, Sprite* image);
  void updateImagesVisibility();

  Sprite* normal_ = nullptr;  // children of this item
  Sprite* selected_ = nullptr;
  Sprite* disabled_ = nullptr;
};

}  // namespace engine
