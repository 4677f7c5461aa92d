/*
 * Creates autoreleased touches, shifts their positions and flips y for view coordinates.
 */
#include "engine/input/Touch.h"

#include "engine/director/Director.h"

namespace engine {

Touch* Touch::create(int id, Vec2 location) {
  auto* touch = new Touch(id, location);
  touch->autorelease();
  return touch;
}

Vec2 Touch::getLocationInView() const {
  // With a design height of 320, y 100 becomes 220.
  return {location_.x, Director::getInstance()->getWinSize().height - location_.y};
}

void Touch::moveTo(Vec2 location) {
  previous_ = location_;
  location_ = location;
}

}  // namespace engine
