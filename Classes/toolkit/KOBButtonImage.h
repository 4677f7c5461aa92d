#pragma once
// A button picture for a KOBButton menu: a normal picture and one shown while pressed, with an
// optional target and callback. The menu calls the callback, with the item as sender, when a touch
// that began on the item ends on it, and only while the target still exists (it is held weakly).
#include <functional>
#include <string>
#include <type_traits>

#include "engine/node/MenuItemImage.h"

class KOBButtonImage : public engine::MenuItemImage {
 public:
  // An item with no callback (a touch blocker, say).
  static KOBButtonImage* imageAdd(const std::string& normal, const std::string& selected);
  // An item calling `callback` of `target` with the item as sender.
  template <typename Target, typename Owner>
  static KOBButtonImage* imageAdd(const std::string& normal, const std::string& selected, Target* target,
                                  void (Owner::*callback)(engine::Ref* sender)) {
    static_assert(std::is_base_of<Owner, Target>::value, "the callback must be a member of the target");
    static_assert(std::is_base_of<engine::Ref, Target>::value, "targets are engine objects");
    return make(normal, selected, target, [target, callback](engine::Ref* sender) {
      (static_cast<Owner*>(target)->*callback)(sender);
    });
  }
  // The same for a callback that does not look at the sender.
  template <typename Target, typename Owner>
  static KOBButtonImage* imageAdd(const std::string& normal, const std::string& selected, Target* target,
                                  void (Owner::*callback)()) {
    static_assert(std::is_base_of<Owner, Target>::value, "the callback must be a member of the target");
    static_assert(std::is_base_of<engine::Ref, Target>::value, "targets are engine objects");
    return make(normal, selected, target,
                [target, callback](engine::Ref*) { (static_cast<Owner*>(target)->*callback)(); });
  }

  // Called when a finger comes down on the item, before its callback (which waits for the finger
  // to lift on it): a moment to get ready for what the callback will do.
  void applyPressCallback(std::function<void()> onPress) { onPress_ = std::move(onPress); }
  void selected() override;

  void applyScale(float scale) { setScale(scale); }
  void applyScaleX(float scaleX) { setScaleX(scaleX); }
  void applyScaleY(float scaleY) { setScaleY(scaleY); }
  // Mirrors every picture of the button left to right, each within its own box.
  void applyFlipX(bool flip);

 protected:
  KOBButtonImage() = default;

 private:
  static KOBButtonImage* make(const std::string& normal, const std::string& selected, engine::Ref* target,
                              Callback callback);
  std::function<void()> onPress_;
};
