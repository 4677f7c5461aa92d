/*
 * Returns the engine's hide action through its CallFuncN type.
 */
#include "toolkit/KOBHide.h"

engine::CallFuncN* KOBHide::create() { return engine::Hide::create(); }
