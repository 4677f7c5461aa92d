#pragma once
// Scenes of a test's own in place of the game's: the screens build what they open through the
// installed scene table, so a test replaces one entry to watch a push and a pop, or to stand for a
// scene that cannot be built (a factory answering null). installGameScenes() puts the game's own
// table back; the game fixture does it before and after every test.
#include "support/SceneStandIns.h"

namespace testsupport {

using SceneFactory = scenes::SceneTable::Factory;

inline void installGameScenes() { scenes::installSceneTable(scenes::gameScenes()); }

inline void standIn(SceneFactory scenes::SceneTable::*entry, SceneFactory factory) {
  scenes::SceneTable table = scenes::installedSceneTable();
  table.*entry = std::move(factory);
  scenes::installSceneTable(std::move(table));
}

inline void standInPhase1(SceneFactory factory) { standIn(&scenes::SceneTable::phase1, std::move(factory)); }

inline void standInMakeUp(SceneFactory factory) { standIn(&scenes::SceneTable::makeUp, std::move(factory)); }

// `tag` 1..6, as the mini-game chooser numbers its games.
inline void standInMiniGame(int tag, SceneFactory factory) {
  scenes::SceneTable table = scenes::installedSceneTable();
  table.miniGames.at(tag - 1) = std::move(factory);
  scenes::installSceneTable(std::move(table));
}

}  // namespace testsupport
