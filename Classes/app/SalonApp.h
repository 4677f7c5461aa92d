#pragma once
// The application object the engine runs: at launch it installs the table of scenes the screens
// open, works out the language, sets the design space and frame rate, starts the title scene and the
// background music that plays for the whole run; going to the background stops the frame loop and
// pauses sound, coming back restarts them.
#include <utility>

#include "app/SceneFactories.h"
#include "engine/app/Application.h"

class SalonApp : public engine::Application {
 public:
  // The game's own scenes unless a test gives a table with scenes of its own.
  explicit SalonApp(scenes::SceneTable scenes = scenes::gameScenes()) : scenes_(std::move(scenes)) {}

  // Returns true once the first scene (the table's title screen) and the music are started; false
  // (with a log line) when there is no first scene to run.
  engine::Size designSize() const override { return {kDesignWidth, kDesignHeight}; }
  bool applicationDidFinishLaunching() override;
  std::vector<std::string> launchPictures(const std::string& languageCode) const override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  static constexpr float kDesignWidth = 768;
  static constexpr float kDesignHeight = 1024;
  static constexpr const char* kBackgroundMusic = "mg_bg.ogg";
  static constexpr float kBackgroundMusicVolume = 0.5f;

 private:
  scenes::SceneTable scenes_;
};
