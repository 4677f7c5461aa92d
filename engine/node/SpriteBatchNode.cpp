/*
 * Holds one texture and checks each added child against it. A mismatch is only logged, and the
 * child goes on to Node::addChild() either way.
 */
#include "engine/node/SpriteBatchNode.h"

#include "engine/base/Log.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, int capacity) {
  return createWithTexture(TextureCache::instance().addImage(file), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture* texture, int capacity) {
  auto* batch = new SpriteBatchNode();
  batch->texture_ = texture;
  // Zero or a negative capacity becomes the default, 29.
  batch->capacity_ = capacity > 0 ? capacity : kDefaultCapacity;
  batch->autorelease();
  return batch;
}

bool SpriteBatchNode::accepts(const Node* child) const {
  const auto* sprite = dynamic_cast<const Sprite*>(child);
  // Compares texture objects, not names; a null child or a non-sprite fails the cast and gives
  // false.
  return sprite && sprite->getTexture() == texture_.get();
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
  if (child && !accepts(child)) {
    log("SpriteBatchNode: a %s that does not show \"%s\" was added to its batch", child->className().c_str(),
        texture_ ? texture_->name().c_str() : "");
  }
  Node::addChild(child, zOrder, tag);
}

}  // namespace engine
