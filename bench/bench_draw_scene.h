/*
 * Builds the benchmark scene from pictures computed in memory, with positions, angles, scales and
 * opacities derived from loop indices alone, so repeated calls lay out the same quads and timings
 * stay comparable.
 */
#pragma once
// The scene both drawing benchmarks time, at 768 x 1024: a full-screen background, 300 sprites of
// 128 points (rotated, scaled, half of them translucent, spread over several z-orders) and 5
// labels.
#include <string>
#include <vector>

#include "engine/label/Label.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/render/Texture.h"

namespace benchdraw {

inline engine::Texture* pictureOf(int w, int h, bool disc, const std::string& name) {
  std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[static_cast<size_t>((y * w + x) * 4)];
      p[0] = static_cast<uint8_t>(x * 255 / w);
      p[1] = static_cast<uint8_t>(y * 255 / h);
      p[2] = 160;
      const float dx = x - w / 2.0f, dy = y - h / 2.0f;
      // The conditional applies to the whole "or": without disc every pixel is opaque. With it, a
      // 128-wide picture keeps pixels whose squared distance from the centre is under 4096, so
      // corner (0, 0), at 8192, is transparent.
      p[3] = !disc || dx * dx + dy * dy < w * w / 4.0f ? 255 : 0;
    }
  }
  return engine::Texture::createWithPixels(w, h, std::move(px), name);
}

inline engine::Scene* drawScene() {
  engine::Scene* scene = engine::Scene::create();
  engine::Sprite* background =
      engine::Sprite::createWithTexture(pictureOf(768, 1024, false, "background.png"));
  background->setPosition(384, 512);
  scene->addChild(background, -10);
  engine::Texture* ball = pictureOf(128, 128, true, "ball.png");
  for (int i = 0; i < 300; ++i) {
    engine::Sprite* s = engine::Sprite::createWithTexture(ball);
    // 97 shares no factor with 768, nor 151 with 1024, so no two sprites share an x or a y; i = 10
    // lands at (202, 486).
    s->setPosition(static_cast<float>((i * 97) % 768), static_cast<float>((i * 151) % 1024));
    s->setRotation(static_cast<float>((i * 37) % 360));
    s->setScale(0.6f + static_cast<float>(i % 5) * 0.2f, 0.7f + static_cast<float>(i % 3) * 0.2f);
    if (i % 2) s->setOpacity(128);
    // Orders 0 to 3 stay between the background's -10 and the labels' 10.
    scene->addChild(s, i % 4);
  }
  for (int i = 0; i < 5; ++i) {
    engine::Label* label = engine::Label::create("Score " + std::to_string(100 * i), "CHEESEBU", 40);
    label->setPosition(384, 150.0f + 170.0f * static_cast<float>(i));
    scene->addChild(label, 10);
  }
  return scene;
}

}  // namespace benchdraw
