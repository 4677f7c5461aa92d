/*
 * Divides the window by the layout on each axis: a 1536 x 1024 window gives factors 2 and 1, mean
 * 1.5.
 */
#include "toolkit/KOBScreen.h"

#include "engine/director/Director.h"

float KOBScreen::fetchFactorX() { return engine::Director::getInstance()->getWinSize().width / kLayoutWidth; }

float KOBScreen::fetchFactorY() {
  return engine::Director::getInstance()->getWinSize().height / kLayoutHeight;
}

float KOBScreen::fetchMeanFactor() { return (fetchFactorX() + fetchFactorY()) / 2.0f; }

engine::Vec2 KOBScreen::fetchScaled(float x, float y) { return {x * fetchFactorX(), y * fetchFactorY()}; }
