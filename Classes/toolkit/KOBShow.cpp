#include "toolkit/KOBShow.h"

engine::Show* KOBShow::create() { return engine::Show::create(); }
