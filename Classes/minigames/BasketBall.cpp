#include "minigames/BasketBall.h"

#include "engine/action/CallFunc.h"
#include "minigames/BasketBallHittingViewLevel.h"
#include "shared/Globals.h"
#include "toolkit/KOBArray.h"
#include "toolkit/KOBFrameAnimation.h"
#include "toolkit/KOBHide.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBSequence.h"
#include "toolkit/KOBShow.h"
#include "toolkit/KOBString.h"

namespace {

// As baseball's (see BaseBall.cpp), on the court: the bat's place is taken by a hand picture that is
// never shown, both targets are the basket, and only the exit strip requests an interstitial.
// clang-format off
constexpr BallGameLook kBasketballLook = {"BasketBall_bg.png", 100, "Basketball.png", 530, "BasketBall_hand_ani_2.png",
                                          "ColorTap_menu.png", 0.7f, 0.4f, "Basket_ball.ogg",
                                          {270, 290, 430, 460}, {270, 290, 430, 460}, false, true, true};
// clang-format on

// Thrown objects grow from nothing in their first second; only a grown one can be caught.
constexpr float kHittableAboveScaleX = 0.8f;
constexpr float kHandFrame = 0.05f;
constexpr const char* kHandFrames = "BasketBall_hand_ani_%d.png";
constexpr const char* kMarkerPicture = "TennisTouch.png";

bool isGirl(int girl) { return girl >= 1 && girl <= 4; }

}  // namespace

BasketBall::BasketBall() : BallScene(kBasketballLook) {}

BallGirls BasketBall::chooseGirls() {
  const int girl = Selected_Character;
  const int second = isGirl(girl) ? 5 - girl : girl;
  BallGirls girls;
  girls.thrower = girls.offsetRow = girl;
  girls.laterLeft = girls.facePoint = second;
  return girls;
}

bool BasketBall::isHittable(const KOBImage* object) const {
  return object->getScaleX() > kHittableAboveScaleX;
}

void BasketBall::UserTouchAction(engine::Vec2 point) {
  KOBImage* marker = touchMarker();
  marker->stopAllActions();
  marker->applyPosition(point.x, point.y);
  KOBArray frames;
  for (int frame = 1; frame <= 2; ++frame) frames.setObject(KOBString::stringWithFormat(kHandFrames, frame));
  marker->applyAction(KOBSequence::applySequence(
      KOBShow::create(), KOBFrameAnimation::applyFrame(kHandFrame, frames), KOBHide::create(),
      engine::CallFunc::create([marker] { marker->imageChange(kMarkerPicture); }), nullptr));
}

engine::Scene* BasketBall::resultScene() { return BasketBallHittingViewLevel::scene(); }

void BasketBall::readAheadResultScreen() { BasketBallHittingViewLevel::readAhead(); }
