#pragma once
// The result screen after a baseball match: the ball-game result screen on the baseball field,
// with the word buttons MENU, NEXT and replay; next and replay start baseball again.
#include "minigames/BallResultScreen.h"

class BaseBallHittingViewLevel : public BallResultScreen {
 public:
  static engine::Scene* scene();
  static BaseBallHittingViewLevel* create();

 protected:
  BaseBallHittingViewLevel();
};
