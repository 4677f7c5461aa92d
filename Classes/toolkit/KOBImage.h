#pragma once
// A picture on screen, made and placed the way every scene states it: centred on its position
// (anchor (0.5, 0.5)), z-order 0, no tag. The factories return these sprites auto-released; being a
// child of the parent keeps them alive, and scenes keep plain pointers to them. The operations are
// one-line settings named as the scenes call them.
//
// It adds no data to the engine's sprite, so a dump shows it as a plain "Sprite".
#include <string>

#include "engine/node/Sprite.h"

namespace engine {
class Action;
}  // namespace engine

class KOBImage : public engine::Sprite {
 public:
  // A sprite of `file` at (x, y), added to `parent` at z-order 0 with no tag. A null parent logs and
  // leaves the sprite unattached (it is still returned, auto-released).
  static KOBImage* imageAdd(engine::Node* parent, const std::string& file, float x, float y);
  // The same at (0, 0).
  static KOBImage* imageAdd(engine::Node* parent, const std::string& file);
  // The sprite only, added to nothing.
  static KOBImage* imageAdd(const std::string& file);

  // Shows the texture of `file` in the sprite's current rectangle: a larger picture is cut to the
  // old size, as the scenes only swap pictures of equal size.
  void imageChange(const std::string& file);
  // The same with a picture the scene holds already: a face changed every few seconds in play
  // then neither looks its file up nor decodes it again.
  void imageChange(engine::Texture* picture);

  void applyPosition(float x, float y) { setPosition(x, y); }
  void applyPositionX(float x) { setPositionX(x); }
  engine::Vec2 fetchPosition() const { return getPosition(); }
  float fetchPositionX() const { return getPositionX(); }
  float fetchPositionY() const { return getPositionY(); }

  void applyScale(float scale) { setScale(scale); }
  void applyScaleX(float scaleX) { setScaleX(scaleX); }
  void applyScaleY(float scaleY) { setScaleY(scaleY); }
  // Degrees, clockwise.
  void applyRotation(float degrees) { setRotation(degrees); }
  // Hiding does not stop the sprite's actions.
  void applyHidden(bool hidden) { setVisible(!hidden); }
  // `alpha` on the 0..255 scale, fraction dropped (127.9 gives 127); values outside it are clamped.
  void applyAlpha(float alpha);
  float fetchAlpha() const { return static_cast<float>(getOpacity()); }
  void applyTag(int tag) { setTag(tag); }
  // Fractions of the sprite's size.
  void applyAnchorPoint(float x, float y) { setAnchorPoint({x, y}); }
  void applyFlipX(bool flip) { setFlipX(flip); }
  // Runs `action` on the sprite and returns it.
  engine::Action* applyAction(engine::Action* action);

  // Shared with the other toolkit classes: the 0..255 opacity of a float, fraction dropped, clamped.
  static uint8_t alphaFromFloat(float alpha);

 protected:
  KOBImage() = default;
  ~KOBImage() override;

 private:
  static KOBImage* create(const std::string& file);
};
