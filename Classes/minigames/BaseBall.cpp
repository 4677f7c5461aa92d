#include "minigames/BaseBall.h"

#include "minigames/BaseBallHittingViewLevel.h"
#include "shared/Globals.h"
#include "toolkit/KOBDelayTime.h"
#include "toolkit/KOBFadeIn.h"
#include "toolkit/KOBFadeOut.h"
#include "toolkit/KOBHide.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBSequence.h"
#include "toolkit/KOBShow.h"

namespace {

// The field, the girls' height, the ball and its throwing height, the bat; the MENU button and the
// exit strip; the hit sound; where a tapped hint ball and a batted ball fly; whether MENU and the
// exit strip request an interstitial, and whether the host's message is answered.
// clang-format off
constexpr BallGameLook kBaseballLook = {"baseball_bg.png", 200, "baseball_ball.png", 630, "baseball_bat.png",
                                        "MENU.png", 1.2f, 0.65f, "baseball.ogg",
                                        {100, 650, 550, 650}, {250, 550, 400, 650}, true, false, false};
// clang-format on

constexpr float kBatFade = 0.1f;

// 1 <-> 4, 2 <-> 3; anything else stays as it is.
int nextGirl(int girl) { return girl >= 1 && girl <= 4 ? 5 - girl : girl; }

}  // namespace

BaseBall::BaseBall() : BallScene(kBaseballLook) {}

BallGirls BaseBall::chooseGirls() {
  Char_Select = nextGirl(Char_Select);
  BallGirls girls;
  girls.thrower = girls.laterLeft = girls.offsetRow = girls.facePoint = Char_Select;
  return girls;
}

void BaseBall::UserTouchAction(engine::Vec2 point) {
  KOBImage* swing = bat();
  swing->applyPosition(point.x, point.y);
  swing->applyAction(KOBSequence::applySequence(
      KOBShow::create(), KOBFadeIn::applyFadeIn(kBatFade), KOBDelayTime::applyDelayTime(kBatFade),
      KOBFadeOut::applyFadeOut(kBatFade), KOBHide::create(), nullptr));
}

engine::Scene* BaseBall::resultScene() { return BaseBallHittingViewLevel::scene(); }

void BaseBall::readAheadResultScreen() { BaseBallHittingViewLevel::readAhead(); }
