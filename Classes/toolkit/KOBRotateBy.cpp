/*
 * Hands duration and angle unchanged to the engine's RotateBy factory.
 */
#include "toolkit/KOBRotateBy.h"

engine::RotateBy* KOBRotateBy::applyRotate(float duration, float angle) {
  return engine::RotateBy::create(duration, angle);
}
