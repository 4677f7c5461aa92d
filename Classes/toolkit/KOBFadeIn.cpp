/*
 * Forwards the duration to the engine's fade-in, returned as a FadeTo.
 */
#include "toolkit/KOBFadeIn.h"

engine::FadeTo* KOBFadeIn::applyFadeIn(float duration) { return engine::FadeIn::create(duration); }
