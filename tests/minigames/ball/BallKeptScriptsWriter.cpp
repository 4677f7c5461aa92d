// Writes the play-through scripts kept in scripts/ (disabled: run it by hand when the game's timing
// or art changes and the kept runs no longer hit their balls):
//   minigames_tests --gtest_also_run_disabled_tests --gtest_filter='*WriteKeptScripts*'
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "BallRun.h"

namespace balltest {
namespace {

void save(const std::string& name, const std::string& header, const std::string& script) {
  std::ofstream out(scriptsFolder() / name);
  out << header << script;
  ASSERT_TRUE(out.good()) << name;
}

// The countdown of a level after the first: "321 Go" at once, play 2.4 s later (and 0.2 s of it).
const char* kCountdown = "wait 2.6\n";
// From level 3 a ball is worth 5 points: sixteen make 80 %, two stars when the clock runs out (the
// search does not find twenty safe balls in 30 s among two girls' bombs).
constexpr int kBallsFromLevelThree = 16;
// The result screen's buttons have jumped up by 2.5 s.
const char* kButtonsUp = "wait 2.6\n";

TEST(BallKeptScriptsWriter, DISABLED_WriteKeptScripts) {
  // Baseball: every level won, then past the last one.
  std::string script = openFromTitle(kBaseballRun) + kTapHint + kCountdown;
  script = playBalls(script, kBaseballRun, 10);
  for (int level = 2; level <= 5; ++level) {
    script +=
        "wait 0.5\ndump\n" + std::string(kButtonsUp) + "tap 384 400\nwait 0.5\n" + kCountdown + "dump\n";
    script =
        untilResult(playBalls(script, kBaseballRun, level == 2 ? 10 : kBallsFromLevelThree), kBaseballRun);
  }
  // Level 5 won: no next button; the back key keeps the count, so the next match is level 5 again.
  script += "wait 0.5\ndump\n" + std::string(kButtonsUp) + "back\nwait 1\n";
  script += "tap 255 275\nwait 1.2\ndump\n" + std::string(kCountdown) + "dump\n";
  // MENU starts again from level 1 (the hint).
  script += "tap 160 900\nwait 1\ntap 255 275\nwait 1.2\ndump\n";
  save("baseball_levels_1_to_5.txt",
       "# Baseball from the title screen: levels 1 to 5 won (10, 10, 16, 16, 16 balls), level 5 again\n"
       "# after the back key on its result screen, then MENU and level 1 again. Written by\n"
       "# BallKeptScriptsWriter.DISABLED_WriteKeptScripts (seed 11).\n",
       script);

  // Basketball: levels 1 to 3 won, the third with the second girl on the left.
  std::string basket = openFromTitle(kBasketballRun) + "wait 0.2\n" + kTapHint + kCountdown;
  basket = playBalls(basket, kBasketballRun, 10);
  for (int level = 2; level <= 3; ++level) {
    basket +=
        "wait 0.5\ndump\n" + std::string(kButtonsUp) + "tap 384 400\nwait 0.5\n" + kCountdown + "dump\n";
    basket = untilResult(playBalls(basket, kBasketballRun, level == 2 ? 10 : kBallsFromLevelThree),
                         kBasketballRun);
  }
  basket += "wait 0.5\ndump\n" + std::string(kButtonsUp) + "tap 240 400\nwait 1\n";
  save("basketball_levels_1_to_3.txt",
       "# Basketball from the title screen: levels 1 to 3 won (10, 10, 16 balls), then the result\n"
       "# screen's menu button back to the chooser. Written by "
       "BallKeptScriptsWriter.DISABLED_WriteKeptScripts\n"
       "# (seed 11).\n",
       basket);
}

}  // namespace
}  // namespace balltest
