/*
 * Draws the incoming scene whole, then lays the outgoing scene over it as a grid of 12 by 16
 * tiles, each of which shrinks or goes missing as t grows. Every call of compose works out the
 * picture afresh from t. The one thing kept between calls is the turn-off order, made on the first
 * frame that needs it.
 */
#include "engine/transition/TransitionTiles.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "engine/render/Renderer.h"

namespace engine {

TransitionTiles* TransitionTiles::create(float duration, Scene* incoming, Style style) {
  auto* transition = new TransitionTiles(style);
  // After a failed initWith the object has not been autoreleased yet, so it is deleted here and
  // the caller gets null.
  if (!transition->initWith(duration, incoming)) {
    delete transition;
    return nullptr;
  }
  transition->autorelease();
  return transition;
}

void TransitionTiles::compose(Renderer& renderer, float t, const Texture& outgoing, const Texture& incoming) {
  drawWhole(renderer, incoming, AffineTransform{});
  const Size size = designSize();
  const float tw = size.width / kColumns, th = size.height / kRows;
  if (style_ == Style::TurnOff && turnOffOrder_.empty()) {
    // A private, fixed-seed shuffle: drawing happens only when a frame is wanted (headless runs
    // draw for screenshots only), so taking from the game's random source here would make a run
    // depend on its screenshots.
    turnOffOrder_.resize(kColumns * kRows);
    std::iota(turnOffOrder_.begin(), turnOffOrder_.end(), 0);
    std::mt19937 shuffle(0x7117u);
    // Swaps each place with one at or below it, from the end down. The generator's raw output is
    // used because the standard fixes it, whereas the result of std::shuffle may differ between
    // libraries.
    for (size_t i = turnOffOrder_.size() - 1; i > 0; --i) {
      std::swap(turnOffOrder_[i], turnOffOrder_[shuffle() % (i + 1)]);
    }
  }
  std::vector<bool> off;
  if (style_ == Style::TurnOff) {
    off.assign(turnOffOrder_.size(), false);
    // Halfway, 0.5 * 192 gives 96 tiles off. The loop's second test keeps a t above 1 inside the
    // list.
    const size_t count = static_cast<size_t>(t * static_cast<float>(turnOffOrder_.size()));
    for (size_t i = 0; i < count && i < turnOffOrder_.size(); ++i)
      off[static_cast<size_t>(turnOffOrder_[i])] = true;
  }
  constexpr float kBand = 0.3f;  // how much of the sweep one tile takes to vanish
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      float scale = 1;
      if (style_ == Style::TurnOff) {
        if (off[static_cast<size_t>(row * kColumns + col)]) continue;
      } else {
        // Where the tile stands along the sweep: 0 goes first, 1 last.
        const float fx = (col + 0.5f) / kColumns, fy = (row + 0.5f) / kRows;
        float order = 0;
        switch (style_) {
          case Style::TowardsBottomLeft:
            order = 1 - (fx + fy) / 2;
            break;
          case Style::Downwards:
            order = 1 - fy;
            break;
          case Style::TowardsTopRight:
            order = (fx + fy) / 2;
            break;
          case Style::Upwards:
            order = fy;
            break;
          case Style::TurnOff:
            break;
        }
        // The front runs to 1.3 rather than 1, so that the last tiles also have time to vanish. At
        // t = 0.5 it stands at 0.65, and a tile of order 0.5 gets scale 1 - 0.15 / 0.3 = 0.5.
        const float front = t * (1 + kBand);
        scale = 1 - std::clamp((front - order) / kBand, 0.0f, 1.0f);
        if (scale <= 0) continue;
      }
      const Rect region{col * tw, row * th, tw, th};
      const Vec2 centre{region.midX(), region.midY()};
      const float hw = tw * scale / 2, hh = th * scale / 2;
      const Vec2 corners[4] = {{centre.x - hw, centre.y - hh},
                               {centre.x + hw, centre.y - hh},
                               {centre.x - hw, centre.y + hh},
                               {centre.x + hw, centre.y + hh}};
      drawRegion(renderer, outgoing, region, corners);
    }
  }
}

}  // namespace engine
