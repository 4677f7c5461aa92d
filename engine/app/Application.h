#pragma once
// What the engine calls on the game: once at launch, and each time the application goes to the
// background or comes back. The window front end and the headless driver both run any Application.
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

class Application {
 public:
  virtual ~Application() = default;
  // The design area the scenes are laid out in, in points. The front end sizes its window and its
  // drawing target by it before launch; the application gives it to the director when it launches.
  virtual Size designSize() const = 0;
  // Builds the first scene (Director::runWithScene) and starts what plays for the whole run.
  // Returns false when the game cannot start.
  virtual bool applicationDidFinishLaunching() = 0;
  // The pictures the first scene shows when the device speaks `languageCode` (two letters; empty:
  // not known yet), so that a front end can decode them while it makes its renderer. Only a
  // matter of speed: a picture left out, or one the scene does not ask for, changes nothing else.
  virtual std::vector<std::string> launchPictures(const std::string& languageCode) const {
    (void)languageCode;
    return {};
  }
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
