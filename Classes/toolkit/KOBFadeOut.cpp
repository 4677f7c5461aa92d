/*
 * Forwards the duration to the engine's fade-out, returned as a FadeTo.
 */
#include "toolkit/KOBFadeOut.h"

engine::FadeTo* KOBFadeOut::applyFadeOut(float duration) { return engine::FadeOut::create(duration); }
