/*
 * Hands out the engine's Show action through a CallFuncN pointer.
 */
#include "toolkit/KOBShow.h"

engine::CallFuncN* KOBShow::create() { return engine::Show::create(); }
