#include "toolkit/KOBHide.h"

engine::Hide* KOBHide::create() { return engine::Hide::create(); }
