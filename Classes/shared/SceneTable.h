#pragma once
// The scenes that screens open by name (the first scene, the salon chooser, the two salon scenes, the
// six mini-games). Screens ask here and the application installs the factories (app/SceneFactories),
// so a screen names another without including it and the folders of the game form no loop. A scene
// answers null when it could not be built or when no factory is installed for it (logged).
#include <array>
#include <functional>
#include <string>
#include <vector>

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

  // The pictures each scene shows when it is built (and soon after), known before it is first
  // built, so that even its first opening can have them read ahead. Only a matter of speed: one
  // missing from a list is decoded when asked for, as always.
  struct Pictures {
    using List = std::vector<std::string>;
    List startScreen, levelScreen, phase1, makeUp;
    std::array<List, kMiniGameCount> miniGames;
  };
  Pictures pictures;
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

// A screen that will build one of these a moment from now (a button's delayed call, a finger down
// on a button) says so here: the pictures that scene shows, from the table and from what it asked
// for when it was last built, are decoded meanwhile off the engine thread, so that building it
// costs no decode. Nothing the game does depends on it (a picture not finished in time is decoded
// when asked for, as without it).
void readAheadStartScreen();
void readAheadLevelScreen();
void readAheadPhase1();
void readAheadMakeUp();
void readAheadMiniGame(int tag);

}  // namespace scenes
