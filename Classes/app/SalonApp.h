#pragma once
// The application object the engine runs: at launch it works out the language, sets the design
// space and frame rate, starts the title scene and the background music that plays for the whole
// run; going to the background stops the frame loop and pauses sound, coming back restarts them.
#include <functional>

#include "engine/app/Application.h"

namespace engine {
class Scene;
}  // namespace engine

class SalonApp : public engine::Application {
 public:
  using SceneFactory = std::function<engine::Scene*()>;

  // Returns true once the first scene and the music are started; false (with a log line) when there
  // is no first scene to run.
  engine::Size designSize() const override { return {kDesignWidth, kDesignHeight}; }
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // Where the first scene comes from: the title screen (scenes::startScreen) unless replaced, as a
  // test does with a scene of its own. An empty factory restores the title screen.
  static void setFirstSceneFactory(SceneFactory factory);

  static constexpr float kDesignWidth = 768;
  static constexpr float kDesignHeight = 1024;
  static constexpr const char* kBackgroundMusic = "mg_bg.ogg";
  static constexpr float kBackgroundMusicVolume = 0.5f;
};
