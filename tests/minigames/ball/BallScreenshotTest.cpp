// Screenshots of the ball games for review, saved under the build's screenshots/ball folder by the
// real binary: a match in play (balls in flight, the bar half full), the three-star and the failed
// result screens, the hint and the result titles in German and Arabic.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BallRun.h"
#include "support/SkipUnless.h"

namespace balltest {
namespace {

std::filesystem::path reviewFolder() {
  const std::filesystem::path folder =
      std::filesystem::path(LUMI_BUILD_RESOURCES).parent_path() / "screenshots" / "ball";
  std::filesystem::create_directories(folder);
  return folder;
}

// A PNG the binary wrote: its signature and a width and height of the design area's shape.
void expectScreenshot(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << file << " was not written";
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(header) + 1, 3), "PNG") << file;
  const unsigned width = header[16] << 24 | header[17] << 16 | header[18] << 8 | header[19];
  const unsigned height = header[20] << 24 | header[21] << 16 | header[22] << 8 | header[23];
  EXPECT_GT(width, 0u) << file;
  EXPECT_EQ(width * 4, height * 3) << file;
}

// The kept play-through of `game` up to the line after the `hits`-th tap of its level-3 match (the
// one after the second press of the result screen's next button).
std::string keptLevelThree(const BallGame& game, int hits) {
  std::istringstream in(
      readScript(&game == &kBaseballRun ? "baseball_levels_1_to_5.txt" : "basketball_levels_1_to_3.txt"));
  std::string out, line;
  int nexts = 0, taps = 0;
  while (std::getline(in, line)) {
    out += line + "\n";
    if (line == "tap 384 400") {
      ++nexts;
    } else if (nexts == 2 && line.rfind("tap ", 0) == 0 && ++taps == hits) {
      if (std::getline(in, line)) out += line + "\n";
      return out;
    }
  }
  ADD_FAILURE() << "the kept play-through has no level 3 with " << hits << " taps";
  return out;
}

class BallScreenshots : public ::testing::TestWithParam<const BallGame*> {
 protected:
  void SetUp() override {
    LUMI_SKIP_UNLESS(gamerun::haveBuiltAssets(), "the generated assets are not built");
  }
};
const BallGame* const kGames[] = {&kBaseballRun, &kBasketballRun};
INSTANTIATE_TEST_SUITE_P(Ball, BallScreenshots, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<const BallGame*>& info) {
                           return std::string(info.param->layer);
                         });

TEST_P(BallScreenshots, AMatchInPlayAndBothResultScreens) {
  const BallGame& game = *GetParam();
  const std::filesystem::path folder = reviewFolder();
  const std::string name = game.layer;
  const std::string start = openFromTitle(game) + "wait 0.2\n";
  // Level 3 of the kept play-through (both girls throw), ten balls batted: the bar at 50 %; then
  // the first moment with two objects up.
  std::string inPlay = keptLevelThree(game, 10);
  {
    std::string probe = inPlay;
    for (int step = 0; step < 120; ++step) probe += "frames 3\ndump\n";
    const std::vector<Json> dumps = run(probe).ofType("dump");
    int wait = 0;
    for (size_t i = dumpCommands(inPlay); i < dumps.size() && wait == 0; ++i) {
      size_t up = 0;
      for (const Json& node : layerChildren(dumps[i])) {
        const std::string file = node.value("file", "");
        up += (file == game.ball || file == "Bomb.png") && node.value("z", 0) == 5 &&
              node.value("visible", false) && node.value("sx", 0.0) > 0.6 && node.value("y", 0.0) > 100;
      }
      if (up >= 2) wait = static_cast<int>(3 * (i - dumpCommands(inPlay) + 1));
    }
    EXPECT_GT(wait, 0) << "never two objects up at once";
    inPlay += "frames " + std::to_string(wait) + "\n";
  }
  const std::filesystem::path playing = folder / (name + "_in_play.png");
  const std::filesystem::path won = folder / (name + "_three_stars.png");
  const std::filesystem::path lost = folder / (name + "_failed.png");
  Trace trace = run(inPlay + "dump\nscreenshot " + playing.string() + "\n");
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  expectScreenshot(playing);

  trace = run(playBalls(start + kTapHint, game, 10) + "wait 3.5\nscreenshot " + won.string() + "\n");
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  expectScreenshot(won);
  trace = run(start + kTapHint + "wait 38\nscreenshot " + lost.string() + "\n");
  ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
  expectScreenshot(lost);

  // The hint and both titles in a long language and a right-to-left one.
  // German from the device; Arabic only by the player's choice on the salon chooser, kept in the
  // settings of the data folder the runs share.
  for (const char* language : {"de", "ar"}) {
    testsupport::TempFolder data;
    gamerun::RunOptions options;
    options.seed = "11";
    options.dataDir = data.str();
    options.language = std::string(language) == "de" ? "de" : "en";
    if (std::string(language) == "ar") {
      trace = gamerun::runGame("wait 1.2\ntap 389 405\nwait 1\ntap 600 600\nwait 1\ntap 580 400\nwait 0.5\n",
                               options);
      ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
    }
    const std::filesystem::path hint = folder / (name + "_hint_" + language + ".png");
    const std::filesystem::path failed = folder / (name + "_failed_" + language + ".png");
    const std::filesystem::path passed = folder / (name + "_passed_" + language + ".png");
    trace = gamerun::runGame(start + "screenshot " + hint.string() + "\n" + kTapHint +
                                 "wait 38\nscreenshot " + failed.string() + "\n",
                             options);
    ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
    expectScreenshot(hint);
    expectScreenshot(failed);
    // Four hits: one star, the passed title.
    trace = gamerun::runGame(untilResult(playBalls(start + kTapHint, game, 4), game) +
                                 "wait 3.5\nscreenshot " + passed.string() + "\n",
                             options);
    ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
    expectScreenshot(passed);
  }
}

}  // namespace
}  // namespace balltest
