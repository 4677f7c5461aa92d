/*
 * Runs a scene change as a scene of its own. On entering, it starts the incoming scene and the
 * per-frame update; update adds up the time, while visit turns that time into a progress value,
 * draws both scenes into pictures and lets the subclass compose them. When the time is up, finish
 * hands the incoming scene to the director. A subclass needs a successful initWith before any of
 * this, since onEnter uses the incoming scene without a null test.
 */
#include "engine/transition/TransitionScene.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

bool TransitionScene::initWith(float duration, Scene* incoming) {
  if (!Scene::init() || !incoming) return false;
  duration_ = std::max(duration, 0.0f);
  incoming_ = incoming;
  Director* director = Director::getInstance();
  outgoing_ = director->getRunningScene();
  size_ = director->getWinSize();
  setContentSize(size_);
  return true;
}

float TransitionScene::getProgress() const {
  // A zero duration counts as complete, which also avoids dividing by zero.
  if (finished_ || duration_ <= 0) return 1;
  return std::clamp(elapsed_ / duration_, 0.0f, 1.0f);
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  // The scene we lead to runs during the effect; the director will not enter it a second time.
  if (!incoming_->isRunning()) incoming_->onEnter();
  scheduleUpdate();
}

void TransitionScene::onExit() {
  // Replaced before it finished (another scene change came first): the scene we entered never
  // takes over, so it must leave as well.
  if (!finished_ && incoming_ && incoming_->isRunning()) {
    incoming_->onExitTransitionDidStart();
    incoming_->onExit();
    incoming_->cleanup();
  }
  Scene::onExit();
}

void TransitionScene::update(float dt) {
  if (finished_) return;
  elapsed_ += dt;
  if (elapsed_ >= duration_) finish();
}

void TransitionScene::finish() {
  // Set before the director is called, so that the onExit this leads to leaves the incoming scene
  // running.
  finished_ = true;
  unscheduleUpdate();
  Director::getInstance()->replaceScene(incoming_.get());
}

void TransitionScene::visit(DrawContext& ctx) {
  if (!isVisible() || !ctx.renderer) return;
  Renderer& renderer = *ctx.renderer;
  const float t = getProgress();
  if (!renderer.supportsTargets()) {
    Scene* shown = t < 0.5f ? outgoing_.get() : incoming_.get();
    if (shown) shown->visit(ctx);
    return;
  }
  const int w = static_cast<int>(size_.width), h = static_cast<int>(size_.height);
  // Created on the first visit that needs them and reused for the later frames.
  if (!outPicture_) outPicture_ = Texture::createRenderTarget(w, h, "transition: outgoing");
  if (!inPicture_) inPicture_ = Texture::createRenderTarget(w, h, "transition: incoming");
  const Color4B black{0, 0, 0, 255};
  auto drawInto = [&](Texture& picture, Scene* scene) {
    renderer.beginTarget(picture, black);
    if (scene) {
      DrawContext sceneCtx;
      sceneCtx.renderer = &renderer;
      scene->visit(sceneCtx);
    }
    renderer.endTarget();
  };
  drawInto(*outPicture_, outgoing_.get());
  drawInto(*inPicture_, incoming_.get());
  compose(renderer, t, *outPicture_, *inPicture_);
}

void TransitionScene::drawRegion(Renderer& renderer, const Texture& picture, const Rect& region,
                                 const Vec2 corners[4], Color4B colour) {
  if (region.size.width <= 0 || region.size.height <= 0 || colour.a == 0) return;
  Quad quad;
  quad.texture = &picture;
  const float h = static_cast<float>(picture.height());
  // Flips y, as the picture counts from the top and design space from the bottom: with h = 300, a
  // region from y = 0 to 100 has its texture rect start at 200.
  quad.textureRect = Rect{region.minX(), h - region.maxY(), region.size.width, region.size.height};
  for (int i = 0; i < 4; ++i) quad.corners[i] = corners[i];
  quad.color = colour;
  renderer.drawQuad(quad);
}

void TransitionScene::drawWhole(Renderer& renderer, const Texture& picture, const AffineTransform& transform,
                                Color4B colour) const {
  const Vec2 corners[4] = {transform.apply(Vec2{0, 0}), transform.apply(Vec2{size_.width, 0}),
                           transform.apply(Vec2{0, size_.height}),
                           transform.apply(Vec2{size_.width, size_.height})};
  drawRegion(renderer, picture, Rect{0, 0, size_.width, size_.height}, corners, colour);
}

// The translation keeps the pivot fixed apart from the offset: scaling by 0.5 about x = 100
// without turning gives tx = 100 - 50 = 50, so x = 100 stays at 100.
AffineTransform TransitionScene::around(Vec2 pivot, float sx, float sy, float degrees, Vec2 offset) {
  const float r = -degrees * 3.14159265358979f / 180.0f;  // clockwise
  const float c = std::cos(r), s = std::sin(r);
  AffineTransform t;
  t.a = c * sx;
  t.b = s * sx;
  t.c = -s * sy;
  t.d = c * sy;
  // p' = pivot + offset + R S (p - pivot)
  t.tx = pivot.x + offset.x - (t.a * pivot.x + t.c * pivot.y);
  t.ty = pivot.y + offset.y - (t.b * pivot.x + t.d * pivot.y);
  return t;
}

Color4B TransitionScene::withAlpha(float alpha) {
  // Clamping first keeps the value inside a byte; 0.5 gives 127.5, rounded to 128.
  return {255, 255, 255, static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f))};
}

}  // namespace engine
