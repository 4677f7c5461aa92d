/*
 * Builds a menu around one item, places it and attaches it to a parent, logging whatever is
 * absent. Only a failed init returns null; a null item or parent still gives a menu.
 */
#include "toolkit/KOBButton.h"

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/node/MenuItem.h"

KOBButton* KOBButton::make(engine::MenuItem* item, engine::Node* parent, float x, float y) {
  auto* menu = new KOBButton();
  if (!menu->init()) {
    delete menu;
    engine::log("KOBButton: could not make a menu");
    return nullptr;
  }
  // From here the pool owns the menu, so the plain delete above is only right before this point.
  menu->autorelease();
  if (item) {
    menu->addChild(item);
  } else {
    engine::log("KOBButton: no item; the button is empty");
  }
  menu->setPosition(x, y);
  if (parent) {
    parent->addChild(menu, 0);
  } else {
    engine::log("KOBButton: no parent; the button is not shown");
  }
  return menu;
}

engine::Action* KOBButton::applyAction(engine::Action* action) {
  if (!action) {
    engine::log("KOBButton: no action to run");
    return nullptr;
  }
  return runAction(action);
}
