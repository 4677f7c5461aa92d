// Find the jelly played through the real game, headless, from the title screen and the mini-game
// chooser, judged on the trace: sounds, host calls, interstitials, scene changes and dumps.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "shared/BuildSettings.h"
#include "support/GameRun.h"
#include "support/SkipUnless.h"

namespace {

using gamerun::Json;
using gamerun::Trace;
using Strings = std::vector<std::string>;

const std::string kScripts = (std::filesystem::path(__FILE__).parent_path() / "scripts").string();
// From the title screen: the mini-game chooser, then its first game.
const std::string kToGame = "wait 0.5\ntap 150 850\nwait 1.5\ntap 255 780\n";
// The interstitial of the build's main ad unit, whatever the build set it to.
const std::string kInterstitial = std::string("admob") + settings::AdUnitMain;

std::string readScript(const std::string& name) {
  std::ifstream in(kScripts + "/" + name);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The sound files played, in order, keeping only those named in `files`.
Strings soundsAmong(const Trace& trace, const Strings& files) {
  Strings out;
  for (const Json& line : trace.ofType("sound")) {
    const std::string file = line.value("file", "");
    for (const std::string& f : files)
      if (file == f) out.push_back(file);
  }
  return out;
}
// For every shuffle, the time from "bumblee glass on" to the next "bumblee glass off": the level's
// touch delay.
std::vector<double> touchDelays(const Trace& trace) {
  std::vector<double> out;
  double on = -1;
  for (const Json& line : trace.ofType("sound")) {
    const std::string file = line.value("file", "");
    if (file == "bumblee glass on.ogg") on = line.value("t", 0.0);
    if (file == "bumblee glass off.ogg" && on >= 0) {
      out.push_back(line.value("t", 0.0) - on);
      on = -1;
    }
  }
  return out;
}
double firstTime(const Trace& trace, const std::string& file) {
  for (const Json& line : trace.ofType("sound"))
    if (line.value("file", "") == file) return line.value("t", 0.0);
  return -1;
}
// The glasses in a dump (pottyGlass first, as built), as (x, y).
std::vector<std::pair<double, double>> glasses(const Json& dump) {
  std::vector<std::pair<double, double>> out;
  for (const gamerun::FoundNode& found : gamerun::nodesShowing(dump, "glass.png", "Sprite"))
    out.push_back({found.node.value("x", 0.0), found.node.value("y", 0.0)});
  return out;
}
std::pair<double, double> nextButton(const Json& dump) {
  const auto found = gamerun::nodesShowing(dump, "ColorTap_Next.png", "Sprite");
  if (found.empty()) return {-1, -1};
  return {found[0].node.value("x", 0.0), found[0].node.value("y", 0.0)};
}

// The result board's scale in a dump (the layer holding the Next button).
double boardScale(const Json& dump) {
  const auto found = gamerun::nodesShowing(dump, "ColorTap_Next.png", "Sprite");
  if (found.empty()) return -1;
  return found[0].parent.value("sx", -1.0);
}

class BooTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LUMI_SKIP_UNLESS(gamerun::haveBuiltAssets(), "the generated assets are not built");
  }
  static Trace run(const std::string& script, gamerun::RunOptions options = {}) {
    Trace trace = gamerun::runGame(script, options);
    EXPECT_EQ(trace.exitStatus, 0) << trace.errors;
    return trace;
  }
  // The end of every way out: one interstitial, and the title screen back with the chooser open.
  static void expectBackOnTheTitleWithTheChooser(const Trace& trace) {
    size_t interstitials = 0;
    for (const Json& line : trace.ofType("openurl")) interstitials += line.value("url", "") == kInterstitial;
    // One for opening the chooser, one for leaving the game.
    EXPECT_EQ(interstitials, 2u);
    const Strings changes = trace.sceneChanges();
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), "pop Start_Screen 1");
    const Json last = trace.ofType("dump").back();
    EXPECT_EQ(last.value("scene", ""), "Start_Screen");
    EXPECT_EQ(gamerun::nodesOfClass(last, "MiniGame_LavelScreen").size(), 1u);
  }
};

TEST_F(BooTraceTest, PlayThroughWinsFourteenThenEightAtRepeatSpeedAlsoAfterReplay) {
  const Trace trace = run(readScript("win_to_repeat.txt"));
  EXPECT_EQ(trace.sceneChanges().at(1), "push Boo_Mini 2");
  // Levels 1..14 at their first showing, 8 again at repeat speed, 9 at repeat speed (lost), Replay,
  // 1..7, and 8 still at repeat speed.
  const std::vector<double> expected = {1.6, 1.5, 1.5, 4.0, 4.6, 2.8, 3.1, 3.1, 3.1, 2.85, 2.85, 2.85,
                                        1.7, 1.7, 2.1, 2.1, 1.6, 1.5, 1.5, 4.0, 4.6, 2.8,  3.1,  2.1};
  const std::vector<double> delays = touchDelays(trace);
  ASSERT_EQ(delays.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(delays[i], expected[i], 1.5 / 60) << "shuffle " << i + 1;
  Strings outcomes(15, "level complete.ogg");
  outcomes.push_back("level fail.ogg");
  outcomes.insert(outcomes.end(), 8, "level complete.ogg");
  EXPECT_EQ(soundsAmong(trace, {"level complete.ogg", "level fail.ogg"}), outcomes);
  // Menu on the last board leaves.
  expectBackOnTheTitleWithTheChooser(trace);
}

TEST_F(BooTraceTest, LostEarlyTheBoardOffersReplayAndMenuOnlyAndTheBackKeyLeavesMidShuffle) {
  const Trace trace = run(readScript("lose_and_leave.txt"));
  EXPECT_EQ(soundsAmong(trace, {"level complete.ogg", "level fail.ogg", "Button.ogg"}),
            (Strings{"level fail.ogg", "Button.ogg", "level complete.ogg", "Button.ogg"}));
  // The tap that did nothing landed on a board already half grown: only the lock kept it out.
  const double locked = boardScale(trace.dump(0));
  EXPECT_GT(locked, 0.3);
  EXPECT_LT(locked, 1.0);
  // After the wrong pick Next is parked and both glasses are up; the later right pick brings it back.
  const Json lost = trace.dump(1);
  EXPECT_EQ(boardScale(lost), 1.0);
  EXPECT_EQ(nextButton(lost), std::make_pair(14000.0, 14000.0));
  EXPECT_EQ(glasses(lost), (std::vector<std::pair<double, double>>{{558, 762}, {244, 762}}));
  EXPECT_EQ(nextButton(trace.dump(2)), std::make_pair(384.0, 412.0));
  // Level 2 came next: 0.3 s into its shuffle jellyGlass is 150 below its resting place and
  // pottyGlass 150 above.
  EXPECT_EQ(glasses(trace.dump(3)), (std::vector<std::pair<double, double>>{{558, 702}, {244, 402}}));
  // The back key: the host hears the game is not the main screen, sound stops, an interstitial.
  std::vector<std::string> afterBack;
  bool seen = false;
  for (const Json& line : trace.lines) {
    const std::string type = line.value("type", "");
    if (type == "sound" && line.value("op", "") == "stopAllEffects") seen = true;
    if (!seen) continue;
    if (type == "openurl" || type == "scene") afterBack.push_back(type);
  }
  EXPECT_EQ(afterBack, (Strings{"openurl", "scene"}));
  expectBackOnTheTitleWithTheChooser(trace);
}

TEST_F(BooTraceTest, ATapInsideBothGlassesIsAWrongPick) {
  testsupport::TempFolder assets;
  // Glasses 420 wide: resting at 244 and 558 they overlap on x 348..454.
  SDL_Surface* wide = SDL_CreateRGBSurfaceWithFormat(0, 420, 300, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(wide, nullptr);
  SDL_FillRect(wide, nullptr, SDL_MapRGBA(wide->format, 90, 200, 220, 200));
  ASSERT_EQ(IMG_SavePNG(wide, assets.file("glass.png").c_str()), 0);
  SDL_FreeSurface(wide);
  gamerun::RunOptions options;
  options.assetsDir = assets.str();
  const Trace trace = run(kToGame + "wait 2.65\ntap 400 552\nwait 0.5\n", options);
  EXPECT_EQ(soundsAmong(trace, {"level complete.ogg", "level fail.ogg"}), Strings{"level fail.ogg"});
}

TEST_F(BooTraceTest, TheBackgroundHoldsTheShuffleAndABrokenSoundIsSilentWithOneLogLine) {
  testsupport::TempFolder assets;
  { std::ofstream(assets.file("level fail.ogg")) << "not a sound"; }
  gamerun::RunOptions options;
  options.assetsDir = assets.str();
  // 0.4 s into level 1's shuffle the game goes to the background for 2 s.
  const Trace trace = run(
      kToGame + "wait 1.2\nbackground\nwait 2\nforeground\nwait 1.5\ntap 558 552\nwait 2\ndump\n", options);
  EXPECT_NEAR(firstTime(trace, "bumblee glass off.ogg") - firstTime(trace, "bumblee glass on.ogg"), 1.6 + 2.0,
              1.5 / 60);
  size_t unreadable = 0;
  for (const std::string& text : trace.logTexts())
    unreadable += text.find("level fail.ogg") != std::string::npos;
  EXPECT_EQ(unreadable, 1u);
  // The wrong pick went on as ever: glasses up, Next parked.
  EXPECT_EQ(glasses(trace.dump(0)), (std::vector<std::pair<double, double>>{{558, 762}, {244, 762}}));
  EXPECT_EQ(nextButton(trace.dump(0)), std::make_pair(14000.0, 14000.0));
}

TEST_F(BooTraceTest, PausedOnlyThePanelAnswersAndResumeGoesOnWhereTheShuffleStood) {
  // 0.2 s into level 1's shuffle: pause; taps on the glasses (above the panel's buttons), on the
  // board's Next and beside the panel; 3 s later Resume.
  const Trace trace = run(kToGame +
                          "wait 1.0\ntap 630 900\ndump\n"
                          "tap 244 690\ntap 558 690\ntap 384 412\ntap 700 100\nwait 3\ndump\n"
                          "tap 390 500\nwait 2\n");
  EXPECT_EQ(
      soundsAmong(trace, {"Button.ogg", "bumblee glass off.ogg", "level complete.ogg", "level fail.ogg"}),
      (Strings{"Button.ogg", "Button.ogg", "bumblee glass off.ogg"}));
  EXPECT_EQ(glasses(trace.dump(0)), glasses(trace.dump(1)));
  const auto panel = gamerun::nodesShowing(trace.dump(1), "ColorTap_resume.png", "Sprite");
  ASSERT_EQ(panel.size(), 1u);
  EXPECT_EQ(panel[0].parent.value("x", -1.0), 0);
  EXPECT_EQ(panel[0].parent.value("y", -1.0), 0);
  // Touch comes back 1.6 s after the shuffle began plus the time it stood paused.
  std::vector<double> buttons;
  for (const Json& line : trace.ofType("sound"))
    if (line.value("file", "") == "Button.ogg") buttons.push_back(line.value("t", 0.0));
  ASSERT_EQ(buttons.size(), 2u);
  const double paused = buttons[1] - buttons[0];
  EXPECT_NEAR(firstTime(trace, "bumblee glass off.ogg") - firstTime(trace, "bumblee glass on.ogg"),
              1.6 + paused, 2.5 / 60);
}

TEST_F(BooTraceTest, ThePanelsReplayPresentsAFreshGameAndItsMenuLeaves) {
  const Trace trace =
      run(kToGame + "wait 0.5\ntap 630 900\ntap 580 500\nwait 1\ntap 630 900\ntap 200 500\nwait 0.5\ndump\n");
  const Strings changes = trace.sceneChanges();
  ASSERT_GE(changes.size(), 3u);
  EXPECT_EQ(changes[1], "push Boo_Mini 2");
  EXPECT_EQ(changes[2], "replace Boo_Mini 2");
  EXPECT_EQ(soundsAmong(trace, {"Button.ogg"}).size(), 4u);
  expectBackOnTheTitleWithTheChooser(trace);
}

TEST_F(BooTraceTest, TheHostMessageLeavesWithAnInterstitial) {
  const Trace trace = run(kToGame + "wait 1.2\nhost ChangeLabelSelector\nwait 0.5\ndump\n");
  for (const Json& line : trace.ofType("message")) EXPECT_TRUE(line.value("delivered", false));
  EXPECT_EQ(trace.ofType("message").size(), 1u);
  expectBackOnTheTitleWithTheChooser(trace);
}

// --- screenshots -----------------------------------------------------------------------------------

// Where the looked-at pictures stay after the run: <build>/screenshots/Boo_Mini.
std::filesystem::path screenshotFolder() {
  return std::filesystem::path(LUMI_BUILD_RESOURCES).parent_path() / "screenshots" / "Boo_Mini";
}

struct Rgb {
  int r, g, b;
};
// The colour at design point (x, y) of a design-sized screenshot (origin bottom left).
Rgb pixelAt(SDL_Surface* shot, int x, int y) {
  const int row = shot->h - 1 - y;
  Uint32 value = 0;
  const auto* at =
      static_cast<const Uint8*>(shot->pixels) + row * shot->pitch + x * shot->format->BytesPerPixel;
  SDL_memcpy(&value, at, shot->format->BytesPerPixel);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(value, shot->format, &r, &g, &b);
  return {r, g, b};
}
int distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
// How many pixels of the rows y0..y1 (design) differ between two screenshots.
int differingPixels(SDL_Surface* a, SDL_Surface* b, int y0, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = 0; x < a->w; x += 2) n += distance(pixelAt(a, x, y), pixelAt(b, x, y)) > 30;
  return n;
}

struct ShotLanguage {
  std::string name;
  std::string device;  // the device language
  std::string choose;  // what the player taps on the title screen first (Arabic is only chosen)
};

TEST_F(BooTraceTest, ScreenshotsMidShuffleAndOfBothBoardsInEnglishGermanAndArabic) {
  const std::filesystem::path folder = screenshotFolder();
  std::filesystem::create_directories(folder);
  const std::vector<ShotLanguage> languages = {
      {"en", "en", ""},
      {"de", "de", ""},
      // The language overlay of the title screen, Arabic; the title comes back in Arabic.
      {"ar", "en", "wait 1.2\ntap 625 850\nwait 1.0\ntap 580 400\nwait 0.8\n"},
  };
  const auto file = [&](const std::string& language, const std::string& moment) {
    return (folder / (language + "_" + moment + ".png")).string();
  };
  struct Shots {
    SDL_Surface *mid, *won, *lost;
  };
  std::vector<Shots> shots;
  for (const ShotLanguage& language : languages) {
    SCOPED_TRACE(language.name);
    gamerun::RunOptions options;
    options.language = language.device;
    // 0.4 s into level 1's shuffle; the board after the right pick; level 2 lost (jellyGlass stops
    // on the left) and its board.
    run(language.choose + kToGame + "wait 1.2\nscreenshot " + file(language.name, "mid_shuffle") +
            "\nwait 1.45\ntap 244 552\nwait 1.7\nscreenshot " + file(language.name, "board_completed") +
            "\ntap 384 412\nwait 4.25\ntap 558 552\nwait 1.7\nscreenshot " +
            file(language.name, "board_failed") + "\n",
        options);
    Shots loaded{IMG_Load(file(language.name, "mid_shuffle").c_str()),
                 IMG_Load(file(language.name, "board_completed").c_str()),
                 IMG_Load(file(language.name, "board_failed").c_str())};
    for (SDL_Surface* shot : {loaded.mid, loaded.won, loaded.lost}) {
      ASSERT_NE(shot, nullptr) << SDL_GetError();
      EXPECT_EQ(shot->w, 768);
      EXPECT_EQ(shot->h, 1024);
    }
    shots.push_back(loaded);
    // The pause button shows while the glasses shuffle and is gone once a pick is made.
    EXPECT_GT(distance(pixelAt(loaded.mid, 630, 900), pixelAt(loaded.won, 630, 900)), 60);
    // The completed board shows Next between Menu and Replay (its green rim, left of the arrow); the
    // failed board has only the board's cream where Next stood.
    const Rgb cream = pixelAt(loaded.won, 384, 500);
    EXPECT_GT(distance(pixelAt(loaded.won, 344, 412), cream), 100);
    EXPECT_LT(distance(pixelAt(loaded.lost, 344, 412), cream), 20);
    // Menu and Replay on both boards (the buttons' coloured rims, left of their white icons).
    for (SDL_Surface* board : {loaded.won, loaded.lost}) {
      EXPECT_GT(distance(pixelAt(board, 164, 412), cream), 100);
      EXPECT_GT(distance(pixelAt(board, 524, 412), cream), 100);
    }
    // The completed and the failed texts differ.
    EXPECT_GT(differingPixels(loaded.won, loaded.lost, 567, 617), 100);
  }
  // Every language writes its own texts on the board.
  if (shots.size() == languages.size()) {
    for (size_t a = 0; a < shots.size(); ++a)
      for (size_t b = a + 1; b < shots.size(); ++b) {
        EXPECT_GT(differingPixels(shots[a].won, shots[b].won, 567, 617), 100) << a << " " << b;
        EXPECT_GT(differingPixels(shots[a].lost, shots[b].lost, 567, 617), 100) << a << " " << b;
      }
  }
  for (const Shots& s : shots)
    for (SDL_Surface* shot : {s.mid, s.won, s.lost}) SDL_FreeSurface(shot);
  std::cout << "screenshots in " << folder.string() << "\n";
}

}  // namespace
