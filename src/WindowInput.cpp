/*
 * Filters SDL events through a small amount of held state and appends the resulting commands to
 * the caller's list. A press is recorded in mouseDown_ or fingers_ before touch turns its pixel
 * position into a design point, and later moves and releases count only while that record exists.
 * Focus and minimise events meet in updateBackground, which wipes those records on the way out.
 * setWindow has to run again whenever the window size changes, because the bar test and the pixel
 * mapping both use the area it stores.
 */
#include "WindowInput.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/director/Director.h"

namespace driver {

namespace {

// Rounds to the nearest hundredth, so 12.346 becomes 1234.6, then 1235, then 12.35.
float toHundredths(float value) { return std::round(value * 100.0f) / 100.0f; }

}  // namespace

SDL_FRect WindowInput::designArea(engine::Size window, engine::Size design) {
  // The smaller ratio makes the whole design fit. A 640x960 design in a 1600x900 window gives
  // min(2.5, 0.9375) = 0.9375, so the area is 600x900 at x = 500, y = 0. Both design sides must be
  // non-zero.
  const float scale = std::min(window.width / design.width, window.height / design.height);
  const float w = design.width * scale, h = design.height * scale;
  return {(window.width - w) / 2, (window.height - h) / 2, w, h};
}

void WindowInput::touch(CommandKind kind, float pixelX, float pixelY, int finger,
                        const engine::Director& director, std::vector<ScriptCommand>& out) {
  // Positions become relative to the area because the director's frame is the area, not the
  // window. With the area at x = 500 and 600 wide, a drag to pixel 1200 gives 700 and is clamped
  // to 600. An empty area leaves the pixels as they are.
  if (area_.w > 0 && area_.h > 0) {
    pixelX = std::clamp(pixelX - area_.x, 0.0f, area_.w);
    pixelY = std::clamp(pixelY - area_.y, 0.0f, area_.h);
  }
  const engine::Vec2 point = director.frameToDesign({pixelX, pixelY});
  ScriptCommand command = ScriptCommand::touch(kind, toHundredths(point.x), toHundredths(point.y), finger);
  // Only the last command is compared, so order between fingers is kept: moves of fingers 1, 1, 2,
  // 1 leave three commands. A Down or Up is never overwritten.
  if (kind == CommandKind::Move && !out.empty() && out.back().kind == CommandKind::Move &&
      out.back().finger == finger) {
    out.back() = command;
    return;
  }
  out.push_back(command);
}

void WindowInput::setWindow(engine::Size window, engine::Size design) {
  window_ = window;
  area_ = designArea(window, design);
}

bool WindowInput::onBars(float pixelX, float pixelY) const {
  if (area_.w <= 0 || area_.h <= 0) return false;
  // The left and top edges belong to the area, the right and bottom ones to the bars: with x from
  // 500 and a width of 600, pixel 1099 is inside and 1100 is not.
  return pixelX < area_.x || pixelY < area_.y || pixelX >= area_.x + area_.w || pixelY >= area_.y + area_.h;
}

// Searches the ids in use, not the SDL keys, for the first gap: with 1 and 3 taken it returns 2.
// Starting at 1 keeps 0 free for the mouse.
int WindowInput::allocateFinger() {
  std::set<int> used;
  for (const auto& entry : fingers_) used.insert(entry.second);
  int id = 1;
  while (used.count(id)) ++id;
  return id;
}

void WindowInput::updateBackground(std::vector<ScriptCommand>& out) {
  const bool background = !focused_ || minimised_;
  // Minimising can bring both a focus loss and a minimise event; the first sends Background and
  // the second changes nothing. Foreground needs focus back and the window restored, in either
  // order.
  if (background == background_) return;
  background_ = background;
  if (background) {
    // The session cancels every touch still down; later ups of those fingers mean nothing.
    mouseDown_ = false;
    // A finger still held when the window returns is unknown here, so its moves are dropped until
    // it is pressed again.
    fingers_.clear();
    out.push_back(ScriptCommand::plain(CommandKind::Background));
  } else {
    out.push_back(ScriptCommand::plain(CommandKind::Foreground));
  }
}

void WindowInput::windowEvent(const SDL_WindowEvent& event, std::vector<ScriptCommand>& out) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      break;
    default:
      return;
  }
  updateBackground(out);
}

void WindowInput::translate(const SDL_Event& event, const engine::Director& director,
                            std::vector<ScriptCommand>& out) {
  // Finger positions come as fractions of the window.
  const engine::Size frame = window_.width > 0 ? window_ : director.getFrameSize();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Touch screens also send mouse events; their fingers arrive as finger events.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      if (background_ || mouseDown_) return;
      if (onBars(static_cast<float>(event.button.x), static_cast<float>(event.button.y))) return;
      mouseDown_ = true;
      touch(CommandKind::Down, static_cast<float>(event.button.x), static_cast<float>(event.button.y), 0,
            director, out);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
      touch(CommandKind::Move, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), 0,
            director, out);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      // A press that was refused, or forgotten in the background, gets no Up without a Down.
      if (!mouseDown_) return;
      mouseDown_ = false;
      // Releases skip the bar test: letting go over a bar must still end the touch, at the area's
      // edge.
      touch(CommandKind::Up, static_cast<float>(event.button.x), static_cast<float>(event.button.y), 0,
            director, out);
      break;
    case SDL_FINGERDOWN: {
      if (background_ || fingers_.count(event.tfinger.fingerId)) return;
      // Scaling by the window size puts fingers in the same pixels as the mouse: 0.5 across a 1600
      // wide window is 800.
      if (onBars(event.tfinger.x * frame.width, event.tfinger.y * frame.height)) return;
      const int id = allocateFinger();
      fingers_[event.tfinger.fingerId] = id;
      touch(CommandKind::Down, event.tfinger.x * frame.width, event.tfinger.y * frame.height, id, director,
            out);
      break;
    }
    case SDL_FINGERMOTION: {
      const auto it = fingers_.find(event.tfinger.fingerId);
      if (it == fingers_.end()) return;
      touch(CommandKind::Move, event.tfinger.x * frame.width, event.tfinger.y * frame.height, it->second,
            director, out);
      break;
    }
    case SDL_FINGERUP: {
      const auto it = fingers_.find(event.tfinger.fingerId);
      if (it == fingers_.end()) return;
      // The id is copied first because erasing the entry invalidates the iterator.
      const int id = it->second;
      fingers_.erase(it);
      touch(CommandKind::Up, event.tfinger.x * frame.width, event.tfinger.y * frame.height, id, director,
            out);
      break;
    }
    case SDL_KEYDOWN:
      // Holding Escape down gives one Back, not a stream of them.
      if (event.key.repeat || background_) return;
      switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK:
          out.push_back(ScriptCommand::plain(CommandKind::Back));
          break;
        case SDLK_F2:
          out.push_back(ScriptCommand::withText(CommandKind::Host, kHostMessage));
          break;
        default:
          break;
      }
      break;
    case SDL_WINDOWEVENT:
      windowEvent(event.window, out);
      break;
    default:
      break;
  }
}

}  // namespace driver
