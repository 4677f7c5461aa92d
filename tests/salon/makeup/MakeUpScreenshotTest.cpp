// Screenshots of the make-up scene through the real game, kept in <build>/art-review/makeup/<lang>/
// for a person to look at: at the start, after cream 1 was let go away from the face, while each
// cream is rubbed, when cream 1's job is done (and once more after an item tap), after every item
// was tapped to a new variant, and with the mini-game chooser over the scene. The pictures are also
// read back: the still picture gives way to cream 1's coat only where the stick worked, it is gone
// once cream 1 is let go or done, cream 2's coat shows while it is rubbed, and the scene shows no
// text, so German and Arabic draw exactly what English draws.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "salon/makeup/MakeUpScripts.h"
#include "support/GameRun.h"
#include "support/PngPixels.h"
#include "support/SkipUnless.h"

namespace {

using makeuptest::itemTap;
using makeuptest::kReach;
using makeuptest::rub;

// An RGBA picture read back from a screenshot, origin top-left as the file has it.
struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> px;

  // Mean absolute difference per colour channel over the (2r+1)-square around design point (x, y).
  double patchDifference(const Picture& other, int x, int y, int r = 5) const {
    double sum = 0;
    int n = 0;
    for (int dy = -r; dy <= r; ++dy) {
      for (int dx = -r; dx <= r; ++dx) {
        const size_t i = offset(x + dx, y + dy);
        for (int c = 0; c < 3; ++c) sum += std::abs(int(px[i + c]) - int(other.px[i + c]));
        n += 3;
      }
    }
    return sum / n;
  }
  // The share of pixels in the design box [x0, x1) x [y0, y1) that differ from `other` by more than
  // `tolerance` in a colour channel; the whole picture without a box.
  double changedShare(const Picture& other, int tolerance, int x0 = 0, int y0 = 0, int x1 = 768,
                      int y1 = 1024) const {
    size_t changed = 0, all = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const size_t i = offset(x, y);
        bool differs = false;
        for (int c = 0; c < 3; ++c) differs |= std::abs(int(px[i + c]) - int(other.px[i + c])) > tolerance;
        changed += differs;
        ++all;
      }
    }
    return all ? static_cast<double>(changed) / static_cast<double>(all) : 0;
  }

 private:
  // Design points have their origin bottom-left.
  size_t offset(int x, int y) const { return (static_cast<size_t>(h - 1 - y) * w + x) * 4; }
};

Picture readPicture(const std::string& path) {
  Picture picture;
  testsupport::PngPixels read = testsupport::readPng(path);
  if (!read.error.empty()) {
    ADD_FAILURE() << path << " does not load: " << read.error;
    return picture;
  }
  picture.w = read.width;
  picture.h = read.height;
  picture.px = std::move(read.rgba);
  return picture;
}

const char* const kShots[] = {"start",          "cream1_let_go", "cream1_mid", "cream1_done",
                              "cream1_cleared", "cream2_mid",    "items",      "chooser"};

std::string shotScript(const std::filesystem::path& dir) {
  auto shot = [&](const char* name) {
    return "screenshot " + (dir / (std::string(name) + ".png")).string() + "\n";
  };
  std::string s = kReach;
  s += shot("start");
  // Cream 1 taken and let go away from the face; then item 8 (the lips) changes under where its
  // still picture was.
  s += "down 130 570\nframes 1\nmove 400 900\nframes 1\nup 400 900\nwait 0.6\n";
  // (Every sparkle has died out 2.5 s after its tap.)
  s += itemTap(8) + "wait 2.5\n" + shot("cream1_let_go");
  // Cream 1 rubbed most of the way (coat at 200), the stick then lifted off the face to show it.
  s += "down 130 570\nframes 1\n" + rub(420, 480, 100) + "move 640 800\nframes 1\n" + shot("cream1_mid");
  s += rub(420, 480, 30) + "up 420 480\nwait 1.2\n" + shot("cream1_done");
  // Item 6 (her face paint) changes where the still picture was.
  s += itemTap(6) + "wait 2.5\n" + shot("cream1_cleared");
  // Cream 2 rubbed half way (coat at 120), the applicator then moved off the face.
  s += "down 130 450\nframes 1\n" + rub(400, 600, 60) + "move 700 950\nframes 1\n" + shot("cream2_mid");
  s += rub(400, 600, 70) + "up 400 600\nwait 1.2\n";
  for (int item = 3; item <= 9; ++item) s += itemTap(item) + "wait 0.6\n";
  s += "wait 1\n" + shot("items");
  s += "tap 600 920\nwait 1.2\n" + shot("chooser");
  return s;
}

class MakeUpScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LUMI_SKIP_UNLESS(gamerun::haveBuiltAssets(), "the generated pictures are not built");
  }

  // The screenshots of one run in `language`, by name.
  std::map<std::string, Picture> shoot(const std::string& language) {
    const std::filesystem::path dir =
        std::filesystem::path(LUMI_BUILD_RESOURCES).parent_path() / "art-review" / "makeup" / language;
    std::filesystem::create_directories(dir);
    gamerun::RunOptions options;
    options.language = language;
    const gamerun::Trace trace = gamerun::runGame(shotScript(dir), options);
    EXPECT_EQ(trace.exitStatus, 0) << trace.errors;
    std::map<std::string, Picture> shots;
    for (const char* name : kShots) {
      shots[name] = readPicture((dir / (std::string(name) + ".png")).string());
      EXPECT_EQ(shots[name].w, 768) << name;
      EXPECT_EQ(shots[name].h, 1024) << name;
    }
    return shots;
  }
};

// Design points to look at (the girl's layer stands 10 to the left of the scene).
constexpr int kLipsX = 395, kLipsY = 448;
constexpr int kNoseX = 400, kNoseY = 520;  // in the middle of where the stick's tip works
constexpr int kHairX = 395, kHairY = 700;  // on the girl, far from every cream
// A patch differs when its channels move by this much on average, and is the same below kSame.
constexpr double kDiffers = 12, kSame = 2;

TEST_F(MakeUpScreenshotTest, TheCoatsShowWhereTheyBelongAndEveryLanguageDrawsTheSame) {
  std::map<std::string, Picture> en = shoot("en");
  for (const char* name : kShots)
    if (en[name].px.size() != 768u * 1024u * 4u) FAIL() << name << " is not a design-sized picture";

  // Let go before the face: the still picture is gone, so the new lips show.
  EXPECT_GT(en["cream1_let_go"].patchDifference(en["start"], kLipsX, kLipsY), kDiffers);
  // Mid-rub: the coat shows through where the stick worked, the still picture stands elsewhere.
  EXPECT_GT(en["cream1_mid"].patchDifference(en["cream1_let_go"], kNoseX, kNoseY), kDiffers);
  EXPECT_LT(en["cream1_mid"].patchDifference(en["cream1_let_go"], kHairX, kHairY), kSame);
  // Done: the coat faded and the still picture cleared, the face as before.
  EXPECT_LT(en["cream1_done"].patchDifference(en["cream1_let_go"], kNoseX, kNoseY), kSame);
  // ... and truly gone: her new face paint shows.
  EXPECT_GT(en["cream1_cleared"].changedShare(en["cream1_done"], 24, 250, 380, 560, 720), 0.005);
  // Cream 2's pale coat, half built up, lightens most of her face a little.
  EXPECT_GT(en["cream2_mid"].changedShare(en["cream1_cleared"], 4, 300, 480, 480, 640), 0.5);
  // Every item on a new variant: a good part of her head looks different.
  EXPECT_GT(en["items"].changedShare(en["cream1_cleared"], 24, 250, 380, 560, 720), 0.02);
  // The chooser covers the scene.
  EXPECT_GT(en["chooser"].changedShare(en["items"], 24), 0.5);

  for (const char* language : {"de", "ar"}) {
    std::map<std::string, Picture> other = shoot(language);
    for (const char* name : kShots) {
      if (other[name].px.size() != en[name].px.size()) continue;  // reported by shoot()
      EXPECT_LT(other[name].changedShare(en[name], 8), 0.001) << language << " " << name;
    }
  }
}

}  // namespace
