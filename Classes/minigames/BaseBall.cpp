#include "minigames/BaseBall.h"

#include "app/Globals.h"
#include "minigames/BaseBallHittingViewLevel.h"
#include "toolkit/KOBDelayTime.h"
#include "toolkit/KOBFadeIn.h"
#include "toolkit/KOBFadeOut.h"
#include "toolkit/KOBHide.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBSequence.h"
#include "toolkit/KOBShow.h"

namespace {

constexpr BallGameLook kBaseballLook = {
    "baseball_bg.png",
    200,  // girl layers
    "baseball_ball.png",
    630,  // throwing height
    "baseball_bat.png",
    "MENU.png",
    1.2f,   // MENU scale
    0.65f,  // exit strip scale
    "baseball.ogg",
    {100, 650, 550, 650},  // a tapped hint ball flies up the field
    {250, 550, 400, 650},  // so does a batted ball
    true,                  // MENU requests an interstitial
    false,                 // the exit strip does not
    false,                 // no host message
};

constexpr float kBatFade = 0.1f;

// 1 <-> 4, 2 <-> 3; anything else stays as it is.
int nextGirl(int girl) { return girl >= 1 && girl <= 4 ? 5 - girl : girl; }

}  // namespace

BaseBall::BaseBall() : BallMatch(kBaseballLook) {}

engine::Scene* BaseBall::scene() { return sceneOf<BaseBall>("BaseBall"); }

BaseBall* BaseBall::create() { return createWithInit(new BaseBall()); }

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
