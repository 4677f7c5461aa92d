#pragma once
// The scenes that screens open by name (the first scene, the salon chooser, the two salon scenes, the
// six mini-games), built through one place. A factory answers null while its scene is not part of
// the build yet, so the application frame and the toolkit build and test before every screen exists;
// each screen is wired here automatically as soon as its header is in the tree.
#include <functional>

namespace engine {
class Scene;
}  // namespace engine

namespace scenes {

// The title screen (Start_Screen::scene()).
engine::Scene* startScreen();
// The salon chooser (Level_Screen::scene()).
engine::Scene* levelScreen();
// The spa treatment scene (Phase1::scene()).
engine::Scene* phase1();
// The make-up scene (MakeUp::scene()).
engine::Scene* makeUp();
// The mini-game of chooser tag 1..6 (find the jelly, basketball, football, flying fruit, baseball,
// frog jump); null for any other tag.
engine::Scene* miniGame(int tag);

// Tests stand in a scene of their own for a scene that is not built yet (or to watch a push and a
// pop): while set, the factory answers `factory()` instead. An empty factory restores the real one.
using Factory = std::function<engine::Scene*()>;
void setPhase1Factory(Factory factory);
void setMakeUpFactory(Factory factory);
void setMiniGameFactory(int tag, Factory factory);
// Drops every stand-in.
void resetFactories();

}  // namespace scenes
