#include "toolkit/KOBFadeOut.h"

engine::FadeOut* KOBFadeOut::applyFadeOut(float duration) { return engine::FadeOut::create(duration); }
