/*
 * Builds SDL events by hand and checks the script commands they become, without opening a window.
 * Tests pass events through feed, which hands them in order to a WindowInput along with a
 * Director, whose design resolution and frame size decide how pixels turn into design points.
 * WindowInput remembers fingers and background state between calls, so the order of events matters
 * both inside one feed and from one feed to the next. A single feed plays the part of one frame:
 * its commands share one list, and moves can merge there.
 */
#include <gtest/gtest.h>

#include "WindowInput.h"
#include "engine/director/Director.h"

namespace driver {
namespace {

// Zeroing the event first leaves unset fields defined. The which argument names the device, and
// one test uses it to mark a mouse event that SDL derived from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  e.button.which = which;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

// Touch positions are fractions of the window from 0 to 1, measured from the top left, and not
// pixels as for the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event key(SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

SDL_Event window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

class WindowInputTest : public ::testing::Test {
 protected:
  // The frame starts at the design size, so one pixel is one design unit until a test sets another
  // size.
  WindowInputTest() {
    director.setDesignResolution({768, 1024}, engine::ResolutionPolicy::NoBorder);
    director.setFrameSize({768, 1024});
  }
  // The list is new for each call but input is not: a button pressed in one feed is still down in
  // the next.
  std::vector<ScriptCommand> feed(std::initializer_list<SDL_Event> events) {
    std::vector<ScriptCommand> out;
    for (const SDL_Event& e : events) input.translate(e, director, out);
    return out;
  }

  engine::Director director;
  WindowInput input;
};

// Pixel y counts down from the top of the window, while design y counts up from the bottom.
struct MappingCase {
  engine::Size window;
  int pixelX, pixelY;
  float designX, designY;
};

TEST_F(WindowInputTest, TheMouseTouchesDesignPointsThroughTheNoBorderMapping) {
  // The larger of the two scales is used, so the design area covers the window and the excess is
  // cropped equally on both sides. At 1000x1000 the scale is 1000/768, which leaves 768 of the
  // 1024 design units visible in height; 128 are cut at each end, so the top row is 1024 - 128 =
  // 896.
  const MappingCase cases[] = {
      {{768, 1024}, 0, 0, 0, 1024},        // top-left pixel is the design area's top-left
      {{768, 1024}, 384, 512, 384, 512},   // same size: the same point, y flipped
      {{384, 512}, 192, 128, 384, 768},    // half size
      {{1000, 1000}, 500, 500, 384, 512},  // wider than tall: scaled by width, top and bottom cropped
      {{1000, 1000}, 0, 0, 0, 896},        // the top row shows design y 896, not 1024
      {{600, 1200}, 300, 0, 384, 1024},    // taller than wide: scaled by height, sides cropped
      {{600, 1200}, 0, 600, 128, 512},     // the left column shows design x 128
  };
  for (const MappingCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height);
    director.setFrameSize(c.window);
    // Releasing the button in each case leaves no finger down, so the next case starts afresh with
    // finger 0.
    const auto out = feed({mouseButton(SDL_MOUSEBUTTONDOWN, c.pixelX, c.pixelY),
                           mouseButton(SDL_MOUSEBUTTONUP, c.pixelX, c.pixelY)});
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].kind, CommandKind::Down);
    EXPECT_EQ(out[0].finger, 0);
    EXPECT_NEAR(out[0].x, c.designX, 0.01);
    EXPECT_NEAR(out[0].y, c.designY, 0.01);
    EXPECT_EQ(out[1].kind, CommandKind::Up);
  }
}

// A window of another shape shows the whole design area between bars; presses on the bars go
// nowhere and a finger sliding onto them stays on the area's edge.
TEST_F(WindowInputTest, AWindowOfAnotherShapeMapsItsDesignAreaAndIgnoresTheBars) {
  struct Case {
    engine::Size window;
    SDL_FRect area;
  };
  // Here the smaller scale is used and the area is centred. For 1280x720 it is 720/1024, which
  // makes the area 768 * 720 / 1024 = 540 wide and leaves bars of (1280 - 540) / 2 = 370.
  const Case areas[] = {{{1280, 720}, {370, 0, 540, 720}},
                        {{1920, 1080}, {555, 0, 810, 1080}},
                        {{768, 1024}, {0, 0, 768, 1024}},
                        {{600, 1200}, {0, 200, 600, 800}}};
  for (const Case& c : areas) {
    const SDL_FRect area = WindowInput::designArea(c.window, {768, 1024});
    EXPECT_FLOAT_EQ(area.x, c.area.x);
    EXPECT_FLOAT_EQ(area.y, c.area.y);
    EXPECT_FLOAT_EQ(area.w, c.area.w);
    EXPECT_FLOAT_EQ(area.h, c.area.h);
  }
  // The input gets the size of the whole window, but the director gets only that of the design
  // area inside it. The two must agree, or the bars would be counted as part of the picture.
  input.setWindow({1280, 720}, {768, 1024});
  director.setFrameSize({540, 720});
  // The title's language button (625, 850) is on screen: the area's top right quarter.
  auto out = feed({mouseButton(SDL_MOUSEBUTTONDOWN, 370 + 625 * 540 / 768, 720 - 850 * 720 / 1024)});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_NEAR(out[0].x, 625, 1.5);
  EXPECT_NEAR(out[0].y, 850, 1.5);
  // Sliding onto the right bar and letting go there: the finger ends on the edge.
  out = feed({mouseMotion(1200, 100), mouseButton(SDL_MOUSEBUTTONUP, 1200, 100)});
  ASSERT_EQ(out.size(), 2u);
  EXPECT_NEAR(out[1].x, 768, 0.01);
  // A press on a bar is no touch at all, and neither is its release.
  EXPECT_TRUE(
      feed({mouseButton(SDL_MOUSEBUTTONDOWN, 100, 360), mouseButton(SDL_MOUSEBUTTONUP, 100, 360)}).empty());
  EXPECT_EQ(input.fingersDown(), 0u);
}

TEST_F(WindowInputTest, PointsAreRoundedToHundredthsSoARecordingReadsBackExactly) {
  // This size gives uneven fractions: pixel 123 maps to 123 * 768 / 700 = 134.9486, which is
  // rounded to 134.95.
  director.setFrameSize({700, 900});
  const auto out = feed({mouseButton(SDL_MOUSEBUTTONDOWN, 123, 457)});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_FLOAT_EQ(out[0].x * 100, std::round(out[0].x * 100));
  EXPECT_FLOAT_EQ(out[0].y * 100, std::round(out[0].y * 100));
}

TEST_F(WindowInputTest, TheMouseMovesOnlyWhileItsButtonIsDown) {
  // The first motion and the release without a press give nothing, nor does the motion after the
  // button is up, so six events leave three commands.
  const auto out = feed({mouseMotion(10, 10), mouseButton(SDL_MOUSEBUTTONUP, 10, 10),
                         mouseButton(SDL_MOUSEBUTTONDOWN, 20, 20), mouseMotion(30, 30),
                         mouseButton(SDL_MOUSEBUTTONUP, 30, 30), mouseMotion(40, 40)});
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].kind, CommandKind::Down);
  EXPECT_EQ(out[1].kind, CommandKind::Move);
  EXPECT_EQ(out[2].kind, CommandKind::Up);
}

TEST_F(WindowInputTest, MovesOfOneFingerInAFrameCollapseIntoTheLast) {
  // The moves to 10, 20 and 30 become one move to 30. The other finger's press then stands
  // between, so the moves to 40 and 50 form a new command after it and the order of the two
  // fingers is kept.
  const auto out = feed({mouseButton(SDL_MOUSEBUTTONDOWN, 0, 0), mouseMotion(10, 0), mouseMotion(20, 0),
                         mouseMotion(30, 0), finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), mouseMotion(40, 0),
                         mouseMotion(50, 0)});
  std::vector<std::pair<CommandKind, float>> got;
  for (const auto& c : out) got.emplace_back(c.kind, c.x);
  EXPECT_EQ(got, (std::vector<std::pair<CommandKind, float>>{{CommandKind::Down, 0},
                                                             {CommandKind::Move, 30},
                                                             {CommandKind::Down, 384},
                                                             {CommandKind::Move, 50}}));
}

TEST_F(WindowInputTest, TouchScreenFingersGetTheLowestFreeIdAndTheirMouseEchoesAreIgnored) {
  // Finger 0 is what the mouse gets, so touches start at 1. Finger 900 takes 1 and 901 takes 2;
  // lifting 900 frees 1, which 902 then takes while 901 keeps 2.
  const auto out = feed({
      finger(SDL_FINGERDOWN, 900, 0.25f, 0.5f),
      mouseButton(SDL_MOUSEBUTTONDOWN, 192, 512, SDL_TOUCH_MOUSEID),  // SDL's mouse copy of that finger
      finger(SDL_FINGERDOWN, 901, 0.75f, 0.5f),
      finger(SDL_FINGERUP, 900, 0.25f, 0.5f),
      finger(SDL_FINGERDOWN, 902, 0.5f, 0.25f),
      finger(SDL_FINGERMOTION, 903, 0.5f, 0.5f),  // never went down
      finger(SDL_FINGERUP, 901, 0.75f, 0.5f),
  });
  std::vector<std::pair<CommandKind, int>> got;
  for (const auto& c : out) got.emplace_back(c.kind, c.finger);
  EXPECT_EQ(got, (std::vector<std::pair<CommandKind, int>>{{CommandKind::Down, 1},
                                                           {CommandKind::Down, 2},
                                                           {CommandKind::Up, 1},
                                                           {CommandKind::Down, 1},
                                                           {CommandKind::Up, 2}}));
  EXPECT_NEAR(out[0].x, 192, 0.01);
  // A quarter of the way down the window is three quarters of the way up the design area: 0.75 *
  // 1024 = 768.
  EXPECT_NEAR(out[3].y, 768, 0.01);
}

TEST_F(WindowInputTest, BackKeysHostKeyAndRepeats) {
  // Escape, Backspace and the system back key each give a back command. The held Escape's repeat
  // and the letter give none, so six keys leave four commands.
  const auto out = feed({key(SDLK_ESCAPE), key(SDLK_ESCAPE, true), key(SDLK_BACKSPACE), key(SDLK_AC_BACK),
                         key(SDLK_F2), key(SDLK_a)});
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].kind, CommandKind::Back);
  EXPECT_EQ(out[1].kind, CommandKind::Back);
  EXPECT_EQ(out[2].kind, CommandKind::Back);
  EXPECT_EQ(out[3].kind, CommandKind::Host);
  EXPECT_EQ(out[3].text, "ChangeLabelSelector");
}

TEST_F(WindowInputTest, LosingFocusOrMinimisingIsOneTripToTheBackground) {
  // Minimising already sends the game to the background, so the loss of focus that follows adds no
  // second command. The move, the release and the key that arrive afterwards are dropped.
  auto out = feed({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), window(SDL_WINDOWEVENT_MINIMIZED),
                   window(SDL_WINDOWEVENT_FOCUS_LOST), mouseMotion(20, 20),
                   mouseButton(SDL_MOUSEBUTTONUP, 20, 20), key(SDLK_ESCAPE)});
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].kind, CommandKind::Down);
  EXPECT_EQ(out[1].kind, CommandKind::Background);
  EXPECT_TRUE(input.isInBackground());
  EXPECT_EQ(input.fingersDown(), 0u) << "the session cancels touches that were down";

  // Both causes must be gone before the game returns: restoring the window undoes the minimising,
  // but the lost focus still holds it back until it is regained.
  out = feed({window(SDL_WINDOWEVENT_RESTORED)});
  EXPECT_TRUE(out.empty()) << "still without focus";
  out = feed({window(SDL_WINDOWEVENT_FOCUS_GAINED)});
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].kind, CommandKind::Foreground);
  EXPECT_FALSE(input.isInBackground());
}

}  // namespace
}  // namespace driver
