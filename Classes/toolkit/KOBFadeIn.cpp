#include "toolkit/KOBFadeIn.h"

engine::FadeIn* KOBFadeIn::applyFadeIn(float duration) { return engine::FadeIn::create(duration); }
