#include "toolkit/KOBRotateTo.h"

engine::RotateBy* KOBRotateTo::applyRotate(float duration, float angle) {
  // Relative on purpose: see the class comment.
  return engine::RotateBy::create(duration, angle);
}
