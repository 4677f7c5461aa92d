/*
 * Keeps a pixel canvas that nodes are drawn into, and a texture, shown by a child sprite, that
 * receives its contents. Clearing or visiting a node changes the canvas only; publish() copies it
 * across, once at end() for a begin/end batch or straight away outside one. The blank_ flag lets
 * the per-frame visit skip a canvas known to be all zeros.
 */
#include "engine/effects/RenderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
int clampSize(int n) { return std::clamp(n, 1, 4096); }
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
  if (width < 1 || height < 1 || width > 4096 || height > 4096) {
    log("render texture of %d x %d clamped to 1..4096 pixels a side", width, height);
  }
  return createWithInit(new RenderTexture(clampSize(width), clampSize(height)));
}

RenderTexture::RenderTexture(int width, int height) : canvas_(width, height) {}

bool RenderTexture::init() {
  texture_ = Texture::createWithPixels(canvas_.width(), canvas_.height(), canvas_.pixels(), "render texture");
  sprite_ = Sprite::createWithTexture(texture_.get());
  if (!sprite_) return false;
  setContentSize({static_cast<float>(canvas_.width()), static_cast<float>(canvas_.height())});
  // The node's position is the picture's centre, as the scenes place it.
  sprite_->setPosition(0, 0);
  addChild(sprite_.get());
  return true;
}

Texture* RenderTexture::getTexture() const { return texture_.get(); }

void RenderTexture::clear(float r, float g, float b, float a) {
  // Clamping comes first so the result fits a byte; 0.5 becomes 127.5 and rounds to 128.
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  clear(Color4B{byte(r), byte(g), byte(b), byte(a)});
}

void RenderTexture::clear(Color4B colour) {
  canvas_.clear(colour);
  blank_ = colour.r == 0 && colour.g == 0 && colour.b == 0 && colour.a == 0;
  if (!drawing_) publish();
}

void RenderTexture::begin() { drawing_ = true; }

void RenderTexture::visit(DrawContext& ctx) {
  // A source of all zeros adds nothing through any source factor; only the destination factor
  // decides whether what is under it stays.
  const BlendFactor keep = sprite_->getBlendFunc().dst;
  const bool keepsWhatIsUnder = keep == BlendFactor::One || keep == BlendFactor::OneMinusSrcAlpha ||
                                keep == BlendFactor::OneMinusSrcColor;
  // A count of one means the sprite alone; with further children the normal visit must run, or
  // they would not be drawn.
  if (blank_ && keepsWhatIsUnder && getChildrenCount() == 1) return;
  Node::visit(ctx);
}

void RenderTexture::visit(Node* node) {
  if (!node) return;
  if (!drawing_) log("render texture: visit outside begin/end, drawn anyway");
  DrawContext ctx;
  ctx.renderer = &canvas_;
  node->visit(ctx);
  // Set without looking at the pixels: a node that drew nothing costs a needless draw, never a
  // missing picture.
  blank_ = false;
  if (!drawing_) publish();
}

void RenderTexture::end() {
  drawing_ = false;
  publish();
}

void RenderTexture::publish() { texture_->copyPixels(canvas_.width(), canvas_.height(), canvas_.pixels()); }

float RenderTexture::coverage(uint8_t alphaThreshold) const {
  const std::vector<uint8_t>& px = canvas_.pixels();
  if (px.empty()) return 0;
  size_t covered = 0;
  // Alpha is the fourth byte of each pixel, and the comparison is strict: alphas 0, 10, 200 and
  // 255 with threshold 10 count two of four, giving 0.5.
  for (size_t i = 3; i < px.size(); i += 4) covered += px[i] > alphaThreshold ? 1 : 0;
  return static_cast<float>(covered) / static_cast<float>(px.size() / 4);
}

}  // namespace engine
