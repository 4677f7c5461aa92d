/*
 * Tests for null before asking the node for its box.
 */
#include "toolkit/KOBTouch.h"

#include "engine/node/Node.h"

bool KOBTouch::fetchHit(const engine::Node* node, engine::Vec2 point) {
  return node && node->getBoundingBox().containsPoint(point);
}
