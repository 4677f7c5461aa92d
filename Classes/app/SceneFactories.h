#pragma once
// The scenes that screens open by name (the first scene, the salon chooser, the two salon scenes, the
// six mini-games), built through one place, so screens name each other without including each
// other. A factory answers null only when its scene could not be built.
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

// Tests stand in a scene of their own (to watch a push and a pop, or a scene that cannot be
// built): while set, the factory answers `factory()` instead. An empty factory restores the real one.
using Factory = std::function<engine::Scene*()>;
void setPhase1Factory(Factory factory);
void setMakeUpFactory(Factory factory);
void setMiniGameFactory(int tag, Factory factory);
// Drops every stand-in.
void resetFactories();

}  // namespace scenes
