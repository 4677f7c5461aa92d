#pragma once
// A one-item menu: the button form scenes use when the engine menu's own touch handling should do
// the work (the menu takes a touch that begins on its item before any layer sees it, shows the
// pressed picture, and calls the item's callback when the touch ends on it).
//
// The menu is placed at (x, y) and its item keeps its own position (0, 0), so the button shows
// centred on (x, y).
#include <utility>

#include "engine/node/Menu.h"

namespace engine {
class Action;
}  // namespace engine

class KOBButton : public engine::Menu {
 public:
  // A menu holding `item` alone at (x, y), added to `parent` at z-order 0. Arguments after `y` are
  // ignored, so a call that lists a second item makes a button of the first only.
  template <typename... Ignored>
  static KOBButton* btnAdd(engine::MenuItem* item, engine::Node* parent, float x, float y,
                           Ignored&&... ignored) {
    (void)sizeof...(ignored);
    return make(item, parent, x, y);
  }

  // Hides or shows the menu and with it its button.
  void applyHidden(bool hidden) { setVisible(!hidden); }
  // Runs `action` on the menu and returns it.
  engine::Action* applyAction(engine::Action* action);

 protected:
  KOBButton() = default;

 private:
  static KOBButton* make(engine::MenuItem* item, engine::Node* parent, float x, float y);
};
