#pragma once
// The result screen after a basketball match: the ball-game result screen on the court, with the
// round board buttons; next and replay start basketball again.
#include "minigames/BallResultScreen.h"
#include "minigames/BallScene.h"

class BasketBallHittingViewLevel : public BallScene<BasketBallHittingViewLevel, BallResultScreen> {
 protected:
  friend BallScene<BasketBallHittingViewLevel, BallResultScreen>;

 public:
  // Decodes this screen's pictures ahead, off the engine thread.
  static void readAhead();

 protected:
  BasketBallHittingViewLevel();
};
