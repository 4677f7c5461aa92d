/*
 * Makes sprites from textures in the shared cache and changes their picture, opacity or action.
 * The imageAdd forms all go through create(), which sizes the sprite to the whole texture. The
 * image comes back auto-released, so a parent or a reference taken by the caller must keep it
 * alive.
 */
#include "toolkit/KOBImage.h"

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

KOBImage::~KOBImage() = default;

KOBImage* KOBImage::create(const std::string& file) {
  engine::Texture* texture = engine::TextureCache::instance().addImage(file);
  auto* image = new KOBImage();
  if (!image->initWithTexture(texture, engine::Rect{0, 0, static_cast<float>(texture->width()),
                                                    static_cast<float>(texture->height())})) {
    // Not yet auto-released at this point, so a failed image has to be deleted by hand.
    delete image;
    engine::log("KOBImage: could not make a sprite of %s", file.c_str());
    return nullptr;
  }
  image->autorelease();
  return image;
}

KOBImage* KOBImage::imageAdd(engine::Node* parent, const std::string& file, float x, float y) {
  KOBImage* image = create(file);
  if (!image) return nullptr;
  image->setPosition(x, y);
  if (parent) {
    parent->addChild(image, 0);
  } else {
    engine::log("KOBImage: no parent for %s; the sprite is not shown", file.c_str());
  }
  return image;
}

KOBImage* KOBImage::imageAdd(engine::Node* parent, const std::string& file) {
  return imageAdd(parent, file, 0, 0);
}

KOBImage* KOBImage::imageAdd(const std::string& file) { return create(file); }

void KOBImage::imageChange(const std::string& file) {
  imageChange(engine::TextureCache::instance().addImage(file));
}

void KOBImage::imageChange(engine::Texture* picture) {
  // The rectangle is read before the texture is swapped so it can be put back. A sprite showing
  // 100 by 80 still shows 100 by 80 of a 200 by 200 picture.
  const engine::Rect kept = getTextureRect();
  setTexture(picture);
  // An empty sprite takes its first picture whole; every other keeps the rectangle it had.
  if (kept.size.width > 0 || kept.size.height > 0) setTextureRect(kept);
}

uint8_t KOBImage::alphaFromFloat(float alpha) {
  // A float outside 0..255 does not fit the byte: clamp instead of wrapping into a random opacity.
  if (!(alpha > 0)) return 0;  // also NaN
  if (alpha >= 255) return 255;
  // The fraction is cut off, not rounded: 127.9 gives 127.
  return static_cast<uint8_t>(alpha);
}

void KOBImage::applyAlpha(float alpha) { setOpacity(alphaFromFloat(alpha)); }

engine::Action* KOBImage::applyAction(engine::Action* action) {
  if (!action) {
    engine::log("KOBImage: no action to run");
    return nullptr;
  }
  return runAction(action);
}
