#include "app/SceneFactories.h"

#include "menus/Level_Screen.h"
#include "menus/Start_Screen.h"
#include "minigames/BaseBall.h"
#include "minigames/BasketBall.h"
#include "minigames/Boo_Mini.h"
#include "minigames/FlappyFruit.h"
#include "minigames/FrogFun.h"
#include "minigames/football.h"
#include "salon/MakeUp.h"
#include "salon/Phase1.h"

namespace scenes {

namespace {

constexpr int kMiniGameCount = 6;

// An empty Factory means the real scene. Mini-game tags start at 1, so tag n is kept at index n -
// 1.
struct StandIns {
  Factory phase1;
  Factory makeUp;
  Factory miniGames[kMiniGameCount];
};

StandIns& standIns() {
  static StandIns instance;
  return instance;
}

}  // namespace

void setPhase1Factory(Factory factory) { standIns().phase1 = std::move(factory); }

void setMakeUpFactory(Factory factory) { standIns().makeUp = std::move(factory); }

void setMiniGameFactory(int tag, Factory factory) {
  // Tags outside 1..6 are ignored, which keeps the index inside the array.
  if (tag < 1 || tag > kMiniGameCount) return;
  standIns().miniGames[tag - 1] = std::move(factory);
}

// Assigning a fresh object empties all the factories at once.
void resetFactories() { standIns() = StandIns(); }

engine::Scene* startScreen() { return Start_Screen::scene(); }

engine::Scene* levelScreen() { return Level_Screen::scene(); }

engine::Scene* phase1() {
  if (standIns().phase1) return standIns().phase1();
  return Phase1::scene();
}

engine::Scene* makeUp() {
  if (standIns().makeUp) return standIns().makeUp();
  return MakeUp::scene();
}

engine::Scene* miniGame(int tag) {
  // The range test must come before the lookup. Tag 3 checks miniGames[2] and, if that is empty,
  // goes on to football; tag 7 skips the lookup and ends in null.
  if (tag >= 1 && tag <= kMiniGameCount && standIns().miniGames[tag - 1])
    return standIns().miniGames[tag - 1]();
  switch (tag) {
    case 1:
      return Boo_Mini::scene();
    case 2:
      return BasketBall::scene();
    case 3:
      return football::scene();
    case 4:
      return FlappyFruit::scene();
    case 5:
      return BaseBall::scene();
    case 6:
      return FrogFun::scene();
    default:
      return nullptr;
  }
}

}  // namespace scenes
