// Screenshots of the frog game for a person to look at, written under the build tree
// (screenshots/FrogFun/): mid-game, the pause panel over a jump, and the result board after a game with coins
// in English, in German (the longest captions) and in Arabic (right to left). The test checks that each
// picture was written at the design size; whether it looks right is for the eye.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "minigames/frog/FrogRun.h"
#include "support/SkipUnless.h"

namespace frogtest {
namespace {

std::filesystem::path screensFolder() {
  const std::filesystem::path folder =
      std::filesystem::path(LUMI_BUILD_RESOURCES).parent_path() / "screenshots" / "FrogFun";
  std::filesystem::create_directories(folder);
  return folder;
}

// Width and height from a PNG's header, or (0, 0).
std::pair<uint32_t, uint32_t> pngSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[24] = {};
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {0, 0};
  const auto word = [&](int at) {
    return (uint32_t(header[at]) << 24) | (uint32_t(header[at + 1]) << 16) | (uint32_t(header[at + 2]) << 8) |
           uint32_t(header[at + 3]);
  };
  return {word(16), word(20)};
}

struct Shot {
  const char* name;
  const char* deviceLanguage;
  int storedLanguage;  // -1: none chosen
};

const Shot kBoards[] = {{"board-en", "en", -1}, {"board-de", "de", -1}, {"board-ar", "en", 8}};

class FrogFunScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    LUMI_SKIP_UNLESS(gamerun::haveBuiltAssets(), "the generated assets are not built");
    seed_ = seedWhere([](const River& river) { return river.firstBatchCoins() >= 2; });
    ASSERT_FALSE(seed_.empty()) << "no seed opens with two coins in the first batch";
    walk_ = walkFirstBatch(firstRiver(seed_).firstBatchSize());
  }
  std::string seed_, walk_;
};

TEST_F(FrogFunScreens, MidGamePausedAndTheResultBoardInThreeLanguages) {
  const std::filesystem::path folder = screensFolder();
  gamerun::RunOptions options;
  options.seed = seed_;
  const std::filesystem::path midGame = folder / "midgame-en.png";
  // Mid-game: the clouds have come in, a coin was just taken (its pop rises).
  const Trace mid = gamerun::runGame(
      kEnterFrog + "wait 9.0\n" + walk_ + "wait 0.1\nscreenshot " + midGame.string() + "\n", options);
  ASSERT_EQ(mid.exitStatus, 0) << mid.errors;
  EXPECT_EQ(pngSize(midGame), std::make_pair(768u, 1024u));

  // The pause panel, opened while a jump is in flight: the jump goes on behind it.
  const std::filesystem::path paused = folder / "paused-en.png";
  const Trace pause = gamerun::runGame(kEnterFrog + "wait 1.0\n" + kTapRight + "frames 2\n" + kTapPause +
                                           "wait 0.1\nscreenshot " + paused.string() + "\n",
                                       options);
  ASSERT_EQ(pause.exitStatus, 0) << pause.errors;
  EXPECT_EQ(played(pause, "Button.m4a").size(), 1u) << "the panel opened";
  EXPECT_EQ(pngSize(paused), std::make_pair(768u, 1024u));

  for (const Shot& shot : kBoards) {
    SCOPED_TRACE(shot.name);
    testsupport::TempFolder data;
    if (shot.storedLanguage >= 0) {
      const std::string id = std::to_string(shot.storedLanguage);
      writeSettings(data.str(),
                    "  <bool key=\"IsLocalAppLanguage\">true</bool>\n  <int key=\"MyLanguageCode\">" + id +
                        "</int>\n  <int key=\"IsSeTLanguageManually\">1</int>\n  <int key=\"LanguageTag\">" +
                        id + "</int>\n");
    }
    options.dataDir = data.str();
    options.language = shot.deviceLanguage;
    const std::filesystem::path board = folder / (std::string(shot.name) + ".png");
    const Trace trace =
        gamerun::runGame(kEnterFrog + walk_ + "wait 23.0\nscreenshot " + board.string() + "\n", options);
    ASSERT_EQ(trace.exitStatus, 0) << trace.errors;
    EXPECT_EQ(played(trace, "level complete.ogg").size(), 1u);
    EXPECT_EQ(pngSize(board), std::make_pair(768u, 1024u));
  }
}

}  // namespace
}  // namespace frogtest
