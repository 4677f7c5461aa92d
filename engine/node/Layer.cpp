/*
 * Sets the anchor rules on construction and takes the window size in init(), which reads it once.
 */
#include "engine/node/Layer.h"

#include "engine/director/Director.h"

namespace engine {

Layer* Layer::create() { return createWithInit(new Layer()); }

Layer::Layer() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
}

bool Layer::init() {
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

}  // namespace engine
