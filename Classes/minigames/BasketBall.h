#pragma once
// Basketball, the second game of the mini-game chooser: the shared ball match on a basketball court.
// An object can only be hit once it has grown close (x scale above 0.8), a hit ball flies into the
// basket and a hand shows on the touch; from level 3 the left girl is the second girl.
#include "minigames/BallMatch.h"
#include "minigames/BallScene.h"

class BasketBall : public BallScene<BasketBall, BallMatch> {
 public:
  // The touch marker shows the hand frames at `point`, then hides.
  void UserTouchAction(engine::Vec2 point) override;

 protected:
  bool isHittable(const KOBImage* object) const override;
  BallGirls chooseGirls() override;
  engine::Scene* resultScene() override;
  void readAheadResultScreen() override;
  friend BallScene<BasketBall, BallMatch>;
  BasketBall();
};
