// Pictures the mini-games swap in place must share one size: a sprite keeps its texture rectangle
// when its picture changes, so a frame of another size would show cropped or with a border, and a
// box used in a hit test would change under the player's finger. Pictures that cover the screen
// must cover all of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSizesTestPictures.h"

namespace gamesizes {
namespace {

std::vector<std::string> numbered(const std::string& prefix, int first, int last, const std::string& suffix) {
  std::vector<std::string> out;
  for (int i = first; i <= last; ++i) out.push_back(prefix + std::to_string(i) + suffix);
  return out;
}

struct Family {
  const char* what;
  std::vector<std::string> files;
};

std::vector<Family> swappedFamilies() {
  std::vector<Family> families = {
      {"bomb blast", numbered("Bomb_Animation", 1, 14, ".png")},
      {"frog splash", numbered("Frog_Down_Water_Anim", 1, 10, ".png")},
      {"landing ring", numbered("Water_Ring_Anim1", 1, 8, ".png")},
      {"countdown", numbered("Count", 1, 3, ".png")},
      {"bird flap", {"Flying_Bird_Ani1.png", "Flying_Bird_Ani6.png"}},
      {"bee wings", {"bee1.png", "bee2.png"}},
      {"keeper faces and shadow",
       {"footballjellyHappy.png", "footballjellyNormal.png", "footballjellySad.png", "mainShadow-1.png"}},
      {"basketball touch marker and hand",
       {"TennisTouch.png", "BasketBall_hand_ani_1.png", "BasketBall_hand_ani_2.png"}},
      {"ball-game clock", {"time-button.png", "time-button red.png"}},
      // the closed eyes are a child centred on the frog, so they land on its eyes only at its size
      {"frog and its eyelids", {"jelly_jump_Normal.png", "jelly_jump_Happy.png", "Frog_Eye-Close.png"}},
      {"result stars", {"level_complete_star-1.png", "level_complete_star-2.png"}},
  };
  for (int girl = 1; girl <= 4; ++girl) {
    const std::string n = std::to_string(girl);
    families.push_back({"girl body and shadows",
                        {"char" + n + "_body_1.png", "char" + n + "_body_2.png",
                         "baseball_char" + n + "_shadow1.png", "baseball_char" + n + "_shadow2.png"}});
    families.push_back({"girl face and blink", {"char" + n + "_face_1.png", "char" + n + "_face_2.png"}});
  }
  return families;
}

TEST(GameFrameSizes, EveryPictureSwappedInPlaceHasItsFamilysSize) {
  for (const Family& family : swappedFamilies()) {
    const PictureSize first = pictureSize(family.files.front());
    EXPECT_GT(first.w, 0) << family.what;
    for (const std::string& file : family.files)
      EXPECT_EQ(pictureSize(file), first)
          << family.what << ": " << file << " differs from " << family.files.front();
  }
}

TEST(GameFrameSizes, ScreenCoveringPicturesAreTheWholeDesignScreen) {
  for (const char* file :
       {"baseball_bg.png", "BasketBall_bg.png", "Flying_Bird_Bg.png", "findthejellyBACKGROUND.png",
        "Frog_river.png", "footballbackground.png", "ColorTap_Board1.png", "frog_Lev_comp_bg.png"})
    EXPECT_EQ(pictureSize(file), (PictureSize{768, 1024})) << file;
}

// The frog's river strips and bank panels wrap at fixed steps: each must be at least as wide as
// its step, or water and sky would show gaps as they drift.
TEST(GameFrameSizes, ScrollingStripsCoverTheStepBetweenThem) {
  struct Strip {
    const char* file;
    int step;
  };
  for (const Strip& s :
       {Strip{"Frog_river_animtion.png", 2063}, Strip{"Frong_Main_Background_change.png", 1536}})
    EXPECT_GE(pictureSize(s.file).w, s.step) << s.file;
}

}  // namespace
}  // namespace gamesizes
