/*
 * Only creates the object; FadeTo does the fading towards 0.
 */
#include "engine/action/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration) { return autoreleased(new FadeOut(duration)); }

}  // namespace engine
