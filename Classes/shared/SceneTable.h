#pragma once
// The scenes that screens open by name (the first scene, the salon chooser, the two salon scenes, the
// six mini-games). Screens ask here and the application installs the factories (app/SceneFactories),
// so a screen names another without including it and the folders of the game form no loop. A scene
// answers null when it could not be built or when no factory is installed for it (logged).
#include <array>
#include <functional>

namespace engine {
class Scene;
}  // namespace engine

namespace scenes {

constexpr int kMiniGameCount = 6;

struct SceneTable {
  using Factory = std::function<engine::Scene*()>;
  Factory startScreen;
  Factory levelScreen;
  Factory phase1;
  Factory makeUp;
  // Chooser tags 1..6 at indices 0..5: find the jelly, basketball, football, flying fruit, baseball,
  // frog jump.
  std::array<Factory, kMiniGameCount> miniGames;
};

// Replaces the whole table; later calls below build through it.
void installSceneTable(SceneTable table);
const SceneTable& installedSceneTable();

// The title screen.
engine::Scene* startScreen();
// The salon chooser.
engine::Scene* levelScreen();
// The spa treatment scene.
engine::Scene* phase1();
// The make-up scene.
engine::Scene* makeUp();
// The mini-game of chooser tag 1..6; null for any other tag.
engine::Scene* miniGame(int tag);

// A screen that will build one of these a moment from now (a button's delayed call) says so here:
// the pictures that scene showed when it was last built are decoded meanwhile, off the engine
// thread, so that building it costs no decode. A scene not built yet reads nothing ahead.
void readAheadStartScreen();
void readAheadLevelScreen();
void readAheadPhase1();
void readAheadMakeUp();
void readAheadMiniGame(int tag);

}  // namespace scenes
