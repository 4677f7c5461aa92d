#pragma once
// The pictures the game's scenes show when they are built, so that a screen about to open one can
// have them decoded ahead (shared/SceneTable.h), even before its first building.
#include "shared/SceneTable.h"

namespace scenes {

SceneTable::Pictures scenePictures();

}  // namespace scenes
