#pragma once
// A node whose sprite children all show parts of one texture (tiles, pillars): the scenes build
// their children from getTexture(). Children are drawn like any others; the shared texture is what
// lets a backend batch them.
#include <string>

#include "engine/base/Ref.h"
#include "engine/node/Node.h"

namespace engine {

class Texture;

class SpriteBatchNode : public Node {
 public:
  static constexpr int kDefaultCapacity = 29;

  // `capacity` is a size hint only: more children than that are fine.
  static SpriteBatchNode* create(const std::string& file, int capacity = kDefaultCapacity);
  static SpriteBatchNode* createWithTexture(Texture* texture, int capacity = kDefaultCapacity);

  std::string className() const override { return "SpriteBatchNode"; }

  Texture* getTexture() const { return texture_.get(); }
  int getCapacity() const { return capacity_; }

  // Whether `child` fits this batch: a sprite of the batch's texture. Anything else is still
  // added (and logged), so a wrong picture shows instead of vanishing.
  bool accepts(const Node* child) const;
  using Node::addChild;
  void addChild(Node* child, int zOrder, int tag) override;

 protected:
  SpriteBatchNode() = default;

 private:
  RefPtr<Texture> texture_;
  int capacity_ = kDefaultCapacity;
};

}  // namespace engine
