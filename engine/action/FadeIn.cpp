/*
 * Only creates the object; the fade itself is inherited from FadeTo.
 */
#include "engine/action/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration) { return autoreleased(new FadeIn(duration)); }

}  // namespace engine
