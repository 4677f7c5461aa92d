/*
 * Supplies the baseball field, the button pictures and the match factory that the shared result
 * screen uses for building, preloading and replaying.
 */
#include "minigames/BaseBallHittingViewLevel.h"

#include "minigames/BaseBall.h"

namespace {

const BallResultLook kBaseballResult = {
    "baseball_bg.png", {"MENU.png", 1.2f}, {"NEXT.png", 0.9f}, {"replay.png", 1.0f}, &BaseBall::scene};

}  // namespace

BaseBallHittingViewLevel::BaseBallHittingViewLevel() : BallScene(kBaseballResult) {}

void BaseBallHittingViewLevel::readAhead() { BallResultScreen::readAhead(kBaseballResult); }
