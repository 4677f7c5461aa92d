#pragma once
// The result screen after a baseball match: the ball-game result screen on the baseball field,
// with the word buttons MENU, NEXT and replay; next and replay start baseball again.
#include "minigames/BallResultScreen.h"
#include "minigames/BallScene.h"

class BaseBallHittingViewLevel : public BallScene<BaseBallHittingViewLevel, BallResultScreen> {
 protected:
  friend BallScene<BaseBallHittingViewLevel, BallResultScreen>;

 public:
  // Decodes this screen's pictures ahead, off the engine thread.
  static void readAhead();

 protected:
  BaseBallHittingViewLevel();
};
