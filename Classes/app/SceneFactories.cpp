#include "app/SceneFactories.h"

// Each screen joins the build with its header; until then its factory answers null.
#if __has_include("menus/Start_Screen.h")
#include "menus/Start_Screen.h"
#define LUMI_HAVE_START_SCREEN 1
#endif
#if __has_include("menus/Level_Screen.h")
#include "menus/Level_Screen.h"
#define LUMI_HAVE_LEVEL_SCREEN 1
#endif
#if __has_include("salon/Phase1.h")
#include "salon/Phase1.h"
#define LUMI_HAVE_PHASE1 1
#endif
#if __has_include("salon/MakeUp.h")
#include "salon/MakeUp.h"
#define LUMI_HAVE_MAKEUP 1
#endif
#if __has_include("minigames/Boo_Mini.h")
#include "minigames/Boo_Mini.h"
#define LUMI_HAVE_BOO_MINI 1
#endif
#if __has_include("minigames/BasketBall.h")
#include "minigames/BasketBall.h"
#define LUMI_HAVE_BASKETBALL 1
#endif
#if __has_include("minigames/football.h")
#include "minigames/football.h"
#define LUMI_HAVE_FOOTBALL 1
#endif
#if __has_include("minigames/FlappyFruit.h")
#include "minigames/FlappyFruit.h"
#define LUMI_HAVE_FLAPPYFRUIT 1
#endif
#if __has_include("minigames/BaseBall.h")
#include "minigames/BaseBall.h"
#define LUMI_HAVE_BASEBALL 1
#endif
#if __has_include("minigames/FrogFun.h")
#include "minigames/FrogFun.h"
#define LUMI_HAVE_FROGFUN 1
#endif

namespace scenes {

namespace {

constexpr int kMiniGameCount = 6;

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
  if (tag < 1 || tag > kMiniGameCount) return;
  standIns().miniGames[tag - 1] = std::move(factory);
}

void resetFactories() { standIns() = StandIns(); }

engine::Scene* startScreen() {
#ifdef LUMI_HAVE_START_SCREEN
  return Start_Screen::scene();
#else
  return nullptr;
#endif
}

engine::Scene* levelScreen() {
#ifdef LUMI_HAVE_LEVEL_SCREEN
  return Level_Screen::scene();
#else
  return nullptr;
#endif
}

engine::Scene* phase1() {
  if (standIns().phase1) return standIns().phase1();
#ifdef LUMI_HAVE_PHASE1
  return Phase1::scene();
#else
  return nullptr;
#endif
}

engine::Scene* makeUp() {
  if (standIns().makeUp) return standIns().makeUp();
#ifdef LUMI_HAVE_MAKEUP
  return MakeUp::scene();
#else
  return nullptr;
#endif
}

engine::Scene* miniGame(int tag) {
  if (tag >= 1 && tag <= kMiniGameCount && standIns().miniGames[tag - 1])
    return standIns().miniGames[tag - 1]();
  switch (tag) {
#ifdef LUMI_HAVE_BOO_MINI
    case 1:
      return Boo_Mini::scene();
#endif
#ifdef LUMI_HAVE_BASKETBALL
    case 2:
      return BasketBall::scene();
#endif
#ifdef LUMI_HAVE_FOOTBALL
    case 3:
      return football::scene();
#endif
#ifdef LUMI_HAVE_FLAPPYFRUIT
    case 4:
      return FlappyFruit::scene();
#endif
#ifdef LUMI_HAVE_BASEBALL
    case 5:
      return BaseBall::scene();
#endif
#ifdef LUMI_HAVE_FROGFUN
    case 6:
      return FrogFun::scene();
#endif
    default:
      return nullptr;
  }
}

}  // namespace scenes
