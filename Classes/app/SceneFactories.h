#pragma once
// The one place that maps the scenes screens open by name (shared/SceneTable.h) to the game's
// classes. The application installs this table at launch; tests install it with entries of their own.
#include "shared/SceneTable.h"

namespace scenes {

// The game's own scenes: Start_Screen, Level_Screen, Phase1, MakeUp and the six mini-games.
SceneTable gameScenes();

}  // namespace scenes
