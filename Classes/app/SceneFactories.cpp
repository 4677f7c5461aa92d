/*
 * Fills the scene table with functions that build the game's screens, so nothing is built until an
 * entry is called.
 */
#include "app/SceneFactories.h"

#include "app/ScenePictures.h"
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

SceneTable gameScenes() {
  SceneTable table;
  table.startScreen = Start_Screen::scene;
  table.levelScreen = Level_Screen::scene;
  table.phase1 = Phase1::scene;
  table.makeUp = MakeUp::scene;
  // Same order as the chooser's buttons, tags 1 to 6: football is third, like Foot-Ball.png with
  // tag 3.
  table.miniGames = {Boo_Mini::scene,    BasketBall::scene, football::scene,
                     FlappyFruit::scene, BaseBall::scene,   FrogFun::scene};
  table.pictures = scenePictures();
  return table;
}

}  // namespace scenes
