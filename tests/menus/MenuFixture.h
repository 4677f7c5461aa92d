#pragma once
// The in-process fixture of the menu tests: the game fixture (headless director, recording
// services, manual clock) plus every picture the four menu screens show, written at the sizes the
// game's art is made at, so hit tests land where a player's finger would. A test shows a screen
// with show() and finds its layers with layerOf<T>().
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/node/Layer.h"
#include "engine/node/Scene.h"
#include "game/GameFixture.h"
#include "shared/BuildSettings.h"
#include "shared/Globals.h"
#include "support/SceneStandIns.h"
#include "support/TempFolder.h"

namespace menutest {

class MenuFixture : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    testsupport::installGameScenes();
    // The hit goes nowhere real, whatever the build names (by default it names nothing).
    settings::setAnalyticsEndpoint("http://127.0.0.1:9/collect");
    // Behind the test's own folder, so a test can still replace one picture with writePng().
    std::vector<std::string> paths = engine::FileUtils::instance().searchPaths();
    paths.insert(paths.empty() ? paths.end() : paths.begin() + 1, sharedPictures().scratch.str());
    engine::FileUtils::instance().setSearchPaths(paths);
  }

  void TearDown() override {
    testsupport::installGameScenes();
    settings::resetAnalyticsEndpoint();
    GameFixture::TearDown();
  }

  // Makes `next` the running scene (it takes effect in the first of the frames stepped).
  void show(engine::Scene* next) {
    ASSERT_NE(next, nullptr);
    director()->replaceScene(next);
    stepFrames(1);
  }

  engine::Scene* running() const { return director()->getRunningScene(); }

  // The host methods called since the last clearCalls(), in order.
  std::vector<std::string> hostMethods() const { return host.methodNames(); }
  size_t interstitials() const { return host.openedUrls().size(); }

  // A scene of the test's own, standing in for a game or salon scene.
  static engine::Scene* standInScene() {
    engine::Scene* standIn = engine::Scene::create();
    standIn->addChild(engine::Layer::create());
    return standIn;
  }

 private:
  struct Picture {
    std::string name;
    int width, height;
  };
  // The pictures are written once per test run, into a folder that goes when the run ends.
  struct SharedPictures {
    SharedPictures() {
      for (const Picture& picture : pictures()) write(picture);
    }
    void write(const Picture& picture) const {
      SDL_Surface* surface =
          SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGBA32);
      if (!surface) return;
      SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 90, 160, 200, 255));
      IMG_SavePNG(surface, (scratch.path() / picture.name).string().c_str());
      SDL_FreeSurface(surface);
    }
    testsupport::TempFolder scratch{"lumi-menu-pictures"};
  };
  static const SharedPictures& sharedPictures() {
    static const SharedPictures shared;
    return shared;
  }

  static std::vector<Picture> pictures() {
    std::vector<Picture> list = {
        {"MainScreen_Background.png", 768, 1024},
        {"Level_background.png", 768, 1024},
        {"PopUp_Bg.png", 768, 1024},
        {"MainScreen_Halloween-lumi-salon.png", 600, 280},
        {"MainScreen_play-button.png", 200, 200},
        {"sound-on-button.png", 100, 100},
        {"sound-off-button.png", 100, 100},
        {"MiniGame_Button.png", 130, 120},
        {"language-button.png", 120, 120},
        {"Level_back-button.png", 110, 100},
        {"Level_spa-view.png", 320, 320},
        {"Level_makeup.png", 320, 320},
        {"PopUp_Box.png", 620, 760},
        {"PopUp_Close.png", 80, 80},
        {"MiniGame_pop-Up.png", 600, 840},
        {"MiniGame_close.png", 76, 76},
    };
    for (const char* language : {"chinese", "french", "german", "spanish", "russain", "korea", "japanese",
                                 "dutch", "arabic", "hindi"})
      list.push_back({std::string("vd_title_") + language + ".png", 600, 280});
    for (int i = 0; i <= 10; ++i) list.push_back({"Language_" + std::to_string(i) + ".png", 300, 200});
    for (const char* game : {"Find-Jelly.png", "Basket-Ball.png", "Foot-Ball.png", "Flappy.png",
                             "Base-Ball.png", "Jump-in-Water.png"})
      list.push_back({game, 220, 200});
    return list;
  }
};

}  // namespace menutest
