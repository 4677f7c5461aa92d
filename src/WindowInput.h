#pragma once
// Turns the window's SDL events into driver commands: the mouse is finger 0, each finger of a
// touch screen gets the lowest free id from 1, positions become design points through the
// director's no-border mapping (rounded to 1/100 point, so a recording reads back exactly);
// Escape, Backspace and the Android back key are the back key; F2 is the host's
// "ChangeLabelSelector" message; losing focus or being minimised is the background, coming back
// the foreground.
//
// On the desktop the window may have any shape: the game shows its design area in the largest
// rectangle of the design's proportions centred in the window, with bars beside it (the phone's
// no-border crop would cut the top and bottom off every screen in a landscape window). Presses
// on the bars go nowhere; a finger that slides onto them stays on the area's edge.
//
// The commands of one frame are collected in a list the window applies before that frame runs;
// moves of the same finger that follow each other in it collapse into the last, so a fast mouse
// does not flood the scene (or the recording) with moves it would never see drawn.
#include <SDL.h>

#include <map>
#include <vector>

#include "ScriptCommand.h"
#include "engine/base/Types.h"

namespace engine {
class Director;
}

namespace driver {

class WindowInput {
 public:
  static constexpr const char* kHostMessage = "ChangeLabelSelector";

  // Appends the commands `event` stands for to `frameCommands`.
  void translate(const SDL_Event& event, const engine::Director& director,
                 std::vector<ScriptCommand>& frameCommands);

  // The largest rectangle of `design`'s proportions centred in a `window`-sized window, in window
  // pixels.
  static SDL_FRect designArea(engine::Size window, engine::Size design);
  // The window is `window` pixels: the design area is designArea(window, design), and the
  // director's frame must be that area (the caller gives it the area's size). Until this is called
  // the director's whole frame is the area.
  void setWindow(engine::Size window, engine::Size design);

  bool isInBackground() const { return background_; }
  size_t fingersDown() const { return fingers_.size() + (mouseDown_ ? 1 : 0); }

 private:
  void touch(CommandKind kind, float pixelX, float pixelY, int finger, const engine::Director& director,
             std::vector<ScriptCommand>& out);
  bool onBars(float pixelX, float pixelY) const;
  void windowEvent(const SDL_WindowEvent& event, std::vector<ScriptCommand>& out);
  void updateBackground(std::vector<ScriptCommand>& out);
  int allocateFinger();

  bool mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;  // SDL finger -> our id
  bool focused_ = true;
  bool minimised_ = false;
  bool background_ = false;
  SDL_FRect area_{0, 0, 0, 0};  // empty: the director's whole frame
  engine::Size window_{0, 0};
};

}  // namespace driver
