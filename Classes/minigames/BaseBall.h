#pragma once
// Baseball, the fifth game of the mini-game chooser: the shared ball match on a baseball field. A
// hit swings the bat; the girl changes at every match (Char_Select alternates between two girls).
#include "minigames/BallMatch.h"
#include "minigames/BallScene.h"

class BaseBall : public BallScene<BaseBall, BallMatch> {
 public:
  // The bat shows at `point` for a moment.
  void UserTouchAction(engine::Vec2 point) override;

 protected:
  friend BallScene<BaseBall, BallMatch>;
  BaseBall();
  BallGirls chooseGirls() override;
  engine::Scene* resultScene() override;
  void readAheadResultScreen() override;
};
