#pragma once
// Shows part of a sprite by a percentage: a bar that grows from its midpoint along the axes its
// bar-change rate names (the baseball bar: midpoint (0.5, 0), rate (0, 1), filling upwards), or a
// radial sweep clockwise from twelve o'clock around the midpoint. Progress actions drive it through
// PercentageTarget.
#include <string>

#include "engine/action/PercentageTarget.h"
#include "engine/base/Ref.h"
#include "engine/node/Node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node, public PercentageTarget {
 public:
  enum class Type { Radial, Bar };

  // Shows `sprite` (retained; not a child). Null gives an empty timer.
  static ProgressTimer* create(Sprite* sprite);

  std::string className() const override { return "ProgressTimer"; }

  void setType(Type type) { type_ = type; }
  Type getType() const { return type_; }
  // 0..100; values outside are clamped.
  void setPercentage(float percent) override;
  float getPercentage() const override { return percentage_; }
  // Fractions of the sprite's size: where the bar grows from, the centre of the sweep.
  void setMidpoint(Vec2 midpoint);
  Vec2 getMidpoint() const { return midpoint_; }
  // Bar only: 1 on an axis lets the bar grow along it, 0 keeps it full along it.
  void setBarChangeRate(Vec2 rate);
  Vec2 getBarChangeRate() const { return barChangeRate_; }
  // Radial only: sweep counter-clockwise.
  void setReverseDirection(bool reverse) { reverse_ = reverse; }
  bool isReverseDirection() const { return reverse_; }

  Sprite* getSprite() const { return sprite_.get(); }
  void setSprite(Sprite* sprite);

  // The shown part of the sprite for a bar, as fractions of its size.
  Rect barRect() const;

  void draw(Renderer& renderer, const AffineTransform& world, float opacity) override;
  // Adds the percentage shown ("percent").
  void describe(DumpFields& fields) const override;

 protected:
  ProgressTimer();

 private:
  void drawBar(Renderer& renderer, const AffineTransform& world, Color4B colour);
  void drawRadial(Renderer& renderer, const AffineTransform& world, Color4B colour);

  RefPtr<Sprite> sprite_;
  Type type_ = Type::Radial;
  float percentage_ = 0;
  Vec2 midpoint_{0.5f, 0.5f};
  Vec2 barChangeRate_{1, 1};
  bool reverse_ = false;
};

}  // namespace engine
