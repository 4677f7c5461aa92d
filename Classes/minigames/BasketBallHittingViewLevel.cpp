/*
 * Gives the shared result screen its basketball pictures and the match that next and replay start;
 * the constructor and the preload read the same record, so the two cannot differ.
 */
#include "minigames/BasketBallHittingViewLevel.h"

#include "minigames/BasketBall.h"

namespace {

const BallResultLook kBasketballResult = {"BasketBall_bg.png",
                                          {"ColorTap_menu.png", 0.7f},
                                          {"ColorTap_Next.png", 0.7f},
                                          {"ColorTap_Replay.png", 0.7f},
                                          &BasketBall::scene};

}  // namespace

BasketBallHittingViewLevel::BasketBallHittingViewLevel() : BallScene(kBasketballResult) {}

void BasketBallHittingViewLevel::readAhead() { BallResultScreen::readAhead(kBasketballResult); }
