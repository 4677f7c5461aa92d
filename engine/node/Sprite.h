#pragma once
// A picture on screen: a texture and the rectangle of it that is shown. The content size is the
// rectangle's size; the anchor starts at the centre.
//
// Swapping the texture keeps the rectangle, so a new picture shows in the old size (scenes only
// swap pictures of equal size). The one exception is a sprite that has no rectangle yet (an empty
// sprite): it takes the whole of its first texture, since showing nothing is never what is meant.
#include <string>

#include "engine/base/Ref.h"
#include "engine/node/Node.h"

namespace engine {

class Texture;

class Sprite : public Node {
 public:
  // A sprite of asset `file`, through the texture cache; a missing picture shows the cache's
  // placeholder (and logs its name), never nullptr.
  static Sprite* create(const std::string& file);
  static Sprite* create();  // no picture yet
  static Sprite* createWithTexture(Texture* texture);
  static Sprite* createWithTexture(Texture* texture, const Rect& rect);

  std::string className() const override { return "Sprite"; }

  Texture* getTexture() const { return texture_.get(); }
  // Keeps the texture rectangle (see above).
  void setTexture(Texture* texture);
  void setTexture(const std::string& file);
  // The asset name of the picture shown now, or "" without one.
  std::string getFile() const;

  // In texture pixels, origin top-left of the picture. Sets the content size.
  void setTextureRect(const Rect& rect);
  const Rect& getTextureRect() const { return rect_; }

  void setFlipX(bool flip) { flipX_ = flip; }
  void setFlipY(bool flip) { flipY_ = flip; }
  bool isFlipX() const { return flipX_; }
  bool isFlipY() const { return flipY_; }

  BlendFunc getBlendFunc() const { return blend_; }
  void setBlendFunc(BlendFunc blend) { blend_ = blend; }

  void draw(Renderer& renderer, const AffineTransform& world, float opacity) override;
  void describe(DumpFields& fields) const override;

 protected:
  Sprite();
  ~Sprite() override;
  bool initWithTexture(Texture* texture, const Rect& rect);

 private:
  RefPtr<Texture> texture_;
  Rect rect_;
  bool flipX_ = false, flipY_ = false;
  BlendFunc blend_;
};

}  // namespace engine
