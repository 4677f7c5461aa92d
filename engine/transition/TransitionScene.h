#pragma once
// A scene change shown as an effect: a scene that holds the outgoing scene (the one running when it
// was made) and the incoming one, draws both over its duration, and then hands over to the
// incoming scene through the director's replaceScene, so the director needs no special case.
//
// The incoming scene is entered when the transition starts, so its timers and actions already run
// during the effect; the outgoing scene has been exited by the director and shows as it was. Both
// are held by reference, not as children. The trace names the incoming scene (reportedScene).
//
// Each frame both scenes are drawn into design-sized render targets and the subclass composes the
// two pictures (tiles, wipes, flips...). A renderer without render targets shows the outgoing scene
// for the first half and the incoming one for the second.
#include <string>

#include "engine/base/Ref.h"
#include "engine/node/Scene.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer;

class TransitionScene : public Scene {
 public:
  std::string className() const override { return "TransitionScene"; }
  Scene* reportedScene() override { return incoming_.get(); }

  Scene* getIncomingScene() const { return incoming_.get(); }
  Scene* getOutgoingScene() const { return outgoing_.get(); }
  float getDuration() const { return duration_; }
  // 0 at the start, 1 at the end.
  float getProgress() const;
  bool isFinished() const { return finished_; }

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void visit(DrawContext& ctx) override;

 protected:
  TransitionScene() = default;
  // The outgoing scene is the director's running scene now.
  bool initWith(float duration, Scene* incoming);

  // Draws the frame at progress `t` (0..1) from the two pictures, which hold the whole design area
  // (texture pixel (x, H - y) is design point (x, y)).
  virtual void compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) = 0;

  // --- helpers for compose -------------------------------------------------------------------
  Size designSize() const { return size_; }
  // Draws the part `region` (design points) of `picture` onto the four corners (bottom-left,
  // bottom-right, top-left, top-right) with `colour` as tint and opacity.
  static void drawRegion(Renderer& renderer, const Texture& picture, const Rect& region,
                         const Vec2 corners[4], Color4B colour = {255, 255, 255, 255});
  // Draws the whole picture through `transform` (design space to design space).
  void drawWhole(Renderer& renderer, const Texture& picture, const AffineTransform& transform,
                 Color4B colour = {255, 255, 255, 255}) const;
  // The transform that scales by (sx, sy) and turns by `degrees` clockwise about `pivot`, then
  // moves by `offset`.
  static AffineTransform around(Vec2 pivot, float sx, float sy, float degrees, Vec2 offset = {0, 0});
  static Color4B withAlpha(float alpha);

 private:
  void finish();

  RefPtr<Scene> outgoing_, incoming_;
  RefPtr<Texture> outPicture_, inPicture_;
  float duration_ = 0;
  float elapsed_ = 0;
  bool finished_ = false;
  Size size_;  // the director's design size when the transition is made
};

}  // namespace engine
