#pragma once
// Baseball, the fifth game of the mini-game chooser: the shared ball match on a baseball field. A
// hit swings the bat; the girl changes at every match (Char_Select alternates between two girls).
#include "minigames/BallMatch.h"

class BaseBall : public BallMatch {
 public:
  // A new scene holding one match at level level_no + 1 (null, with a log line, when it cannot be
  // built).
  static engine::Scene* scene();
  static BaseBall* create();

  // The bat shows at `point` for a moment.
  void UserTouchAction(engine::Vec2 point) override;

 protected:
  BaseBall();
  BallGirls chooseGirls() override;
  engine::Scene* resultScene() override;
};
