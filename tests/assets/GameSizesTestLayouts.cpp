// The size rules of the mini-games, checked on the generated pictures placed where the scenes put
// them: what a glass hides, where the frog may land, whether the bird can clear a pillar, which
// boxes swallow taps, and that no two buttons of one row can take the same touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSizesTestPictures.h"

namespace gamesizes {
namespace {

// --- find the jelly ------------------------------------------------------------------------------
// Glasses rest at x 244 and 558 (y 552) and lift to y 762; the jelly and the potty stand at y 512,
// at the x the reveal gives them after each level (224 for level 1's jelly, 588 on the right in
// levels 10 to 14).

TEST(FindTheJellySizes, ARestingGlassHidesWhatStandsUnderIt) {
  struct Case {
    const char* object;
    float objectX;
    float glassX;
  };
  const Case cases[] = {{"JELLY.png", 224, 244}, {"JELLY.png", 244, 244}, {"JELLY.png", 558, 558},
                        {"JELLY.png", 588, 558}, {"POTTY.png", 244, 244}, {"POTTY.png", 558, 558},
                        {"POTTY.png", 588, 558}};
  for (const Case& c : cases) {
    const engine::Rect glass = boxOf("glass.png", c.glassX, 552);
    const engine::Rect object = boxOf(c.object, c.objectX, 512);
    EXPECT_TRUE(contains(glass, object))
        << c.object << " at x " << c.objectX << " " << describe(object) << " sticks out of the glass at x "
        << c.glassX << " " << describe(glass);
  }
}

TEST(FindTheJellySizes, TheTwoGlassesAtRestDoNotOverlap) {
  // a tap inside both boxes would count as the wrong pick, so at rest every tap must mean one glass
  EXPECT_FALSE(boxOf("glass.png", 244, 552).intersectsRect(boxOf("glass.png", 558, 552)));
}

TEST(FindTheJellySizes, ALiftedGlassShowsWhatItHid) {
  for (const char* object : {"JELLY.png", "POTTY.png"}) {
    const float glassBottom = boxOf("glass.png", 244, 762).minY();
    EXPECT_GT(glassBottom, boxOf(object, 244, 512).maxY()) << object << " stays covered after the reveal";
  }
}

// --- frog jump ------------------------------------------------------------------------------------
// Stands every 200 on y 320; a batch ends with one empty slot, so neighbours across it are 400 apart.

TEST(FrogSizes, StandsLeaveWaterBetweenThemAndAWholeSlotOfWaterBetweenBatches) {
  const engine::Rect stand = boxOf("froge_stand.png", 384, 320);
  const engine::Rect next = boxOf("froge_stand.png", 584, 320);
  const engine::Rect acrossGap = boxOf("froge_stand.png", 784, 320);
  EXPECT_GT(next.minX() - stand.maxX(), 0) << "neighbouring stands merge into one";
  // the empty slot must read as water at a glance: more open water than a stand is wide
  EXPECT_GE(acrossGap.minX() - stand.maxX(), stand.size.width)
      << "the empty slot between batches shows only " << acrossGap.minX() - stand.maxX() << " px of water";
}

TEST(FrogSizes, TheFrogSitsOnItsStandAndItsPrizesFitOnTheStand) {
  const engine::Rect stand = boxOf("froge_stand.png", 384, 320);
  const engine::Rect frog = boxOf("jelly_jump_Normal.png", 384, 350);
  EXPECT_GE(frog.minY(), stand.minY()) << "the frog's feet hang below its stand";
  EXPECT_LE(frog.minY(), stand.maxY()) << "the frog floats above its stand";
  EXPECT_LE(frog.size.width, stand.size.width) << "the frog is wider than its stand";
  for (const char* prize : {"Frog_Get_Coin_Shedow.png", "Frog_Time-plus.png"}) {
    const engine::Rect box = boxOf(prize, 384, 330, 0.5f);
    EXPECT_GE(box.minX(), stand.minX()) << prize;
    EXPECT_LE(box.maxX(), stand.maxX()) << prize;
  }
}

// --- flying fruit ---------------------------------------------------------------------------------
// Pillar centres lie at y 25..225; the bird dies below y 140 and cannot climb by tapping above
// y 800. Items hang 225..250 right of a pillar, the next pillar comes 450..500 after it.

TEST(FlappySizes, TheBirdHasRoomToFlyOverTheTallestPillar) {
  const float hitBox = static_cast<float>(pictureSize("Intersection.png").h);
  const float tallestTop = boxOf("Piller.png", 600, 225).maxY();
  EXPECT_GE(800 - tallestTop, 3 * hitBox) << "between the tallest pillar (top " << tallestTop
                                          << ") and the ceiling at 800 the bird has too little room";
}

TEST(FlappySizes, EvenTheLowestPillarStandsInTheBirdsWay) {
  const float hitBox = static_cast<float>(pictureSize("Intersection.png").h);
  EXPECT_GT(boxOf("Piller.png", 600, 25).maxY(), 140 + 2 * hitBox)
      << "a bird skimming just above the ground could pass over the lowest pillar";
}

TEST(FlappySizes, TheTopPanelIsShallowAndHoldsBothPlatesWhole) {
  const engine::Rect panel = boxOf("WISDOM_Button_Panel.png", 384, 959);
  EXPECT_GE(panel.maxY(), 1024) << "the panel reaches the top edge";
  EXPECT_GE(panel.minY(), 890) << "a shallow panel";
  for (const engine::Rect plate : {boxOf("Timer_bg.png", 223, 960), boxOf("score_bg.png", 530, 957)}) {
    EXPECT_TRUE(contains(panel, plate));
    EXPECT_LE(plate.maxY(), 1024) << "the plate is whole on the screen";
  }
  // The highest a bird flies: a hop of 130 from just under the ceiling (800). It may pass behind
  // the panel but is never wholly hidden.
  for (const char* frame : {"Flying_Bird_Ani1.png", "Flying_Bird_Ani6.png"})
    EXPECT_LT(boxOf(Placed{frame, 384, 930, 1, -20}).minY(), panel.minY()) << frame;
}

TEST(FlappySizes, TheHitBoxIsInsideTheBird) {
  for (const char* frame : {"Flying_Bird_Ani1.png", "Flying_Bird_Ani6.png"}) {
    EXPECT_TRUE(contains(boxOf(frame, 184, 512), boxOf("Intersection.png", 184, 512))) << frame;
  }
}

TEST(FlappySizes, ItemsOfAGroupAndItemsAndPillarsKeepApart) {
  for (const char* item : {"Flying_Bird_Coin.png", "Flying_Bird_Star1.png", "Flying_Bird_Star2.png",
                           "Flying_Bird_Star3.png", "Flying_Bird_Ballon.png"}) {
    // three in a bow (75 apart, the outer two 75 lower) and two in a row (100 apart)
    EXPECT_FALSE(boxOf(item, 925, 425).intersectsRect(boxOf(item, 1000, 500))) << item;
    EXPECT_FALSE(boxOf(item, 900, 500).intersectsRect(boxOf(item, 1000, 500))) << item;
    // whatever the heights, an item never sits on a pillar: compare the x extents only
    const engine::Rect pillar = boxOf("Piller.png", 700, 225), nextPillar = boxOf("Piller.png", 1150, 225);
    const engine::Rect nearest = boxOf(item, 700 + 225 - 100, 500),
                       farthest = boxOf(item, 700 + 250 + 75, 500);
    EXPECT_GT(nearest.minX(), pillar.maxX()) << item;
    EXPECT_LT(farthest.maxX(), nextPillar.minX()) << item;
  }
}

// --- baseball and basketball ----------------------------------------------------------------------

TEST(BallGameSizes, TheHiddenMachinesDoNotSwallowTapsAtTheThrowingHands) {
  const engine::Rect machines[] = {boxOf("tennis_ball_auto_machine.png", 130, 670),
                                   boxOf("tennis_ball_auto_machine.png", 600, 670)};
  const engine::Vec2 hands[] = {{510, 630}, {300, 630}, {510, 530}, {300, 530}};
  for (const engine::Rect& m : machines)
    for (engine::Vec2 hand : hands)
      EXPECT_FALSE(m.containsPoint(hand)) << "a tap on a ball just thrown from (" << hand.x << ", " << hand.y
                                          << ") would hit a hidden machine " << describe(m);
}

TEST(BallGameSizes, TheProgressFillSitsInsideItsFrame) {
  EXPECT_TRUE(
      contains(boxOf("loading_panel_bg1.png", 140, 600), boxOf("loading_panel_progress2.png", 140, 600)));
}

TEST(BallGameSizes, TheResultBoardHoldsItsStarsAndButtons) {
  const engine::Rect board = boxOf("level_complete_board.png", 384, 512);
  for (float x : {210.f, 384.f, 560.f})
    EXPECT_TRUE(contains(board, boxOf("level_complete_star-1.png", x, 570)));
  EXPECT_TRUE(contains(board, boxOf("MENU.png", 240, 400, 1.2f)));
  EXPECT_TRUE(contains(board, boxOf("replay.png", 530, 400)));
}

// --- rows of buttons ------------------------------------------------------------------------------

struct ButtonRow {
  const char* screen;
  std::vector<Placed> buttons;
};

TEST(ButtonRowSizes, NoTwoButtonsOfARowOverlap) {
  const ButtonRow rows[] = {
      {"baseball result",
       {{"MENU.png", 240, 400, 1.2f}, {"NEXT.png", 384, 400, 0.9f}, {"replay.png", 530, 400, 1}}},
      {"basketball result",
       {{"ColorTap_menu.png", 240, 400, 0.7f},
        {"ColorTap_Next.png", 384, 400, 0.7f},
        {"ColorTap_Replay.png", 530, 400, 0.7f}}},
      {"find-the-jelly board",
       {{"ColorTap_menu.png", 204, 412, 0.7f},
        {"ColorTap_Next.png", 384, 412, 0.7f},
        {"ColorTap_Replay.png", 564, 412, 0.7f}}},
      {"pause panel",
       {{"ColorTap_menu.png", 200, 500, 0.8f},
        {"ColorTap_resume.png", 390, 500, 0.8f},
        {"ColorTap_Replay.png", 580, 500, 0.8f}}},
      {"frog board", {{"ColorTap_menu.png", 250, 400, 0.8f}, {"ColorTap_Replay.png", 550, 400, 0.8f}}},
      {"flying-fruit scoreboard",
       {{"level_complete_MENU.png", 250, 400}, {"level_complete_REPLAY.png", 500, 400}}},
  };
  for (const ButtonRow& row : rows)
    for (size_t i = 0; i + 1 < row.buttons.size(); ++i) {
      const engine::Rect a = boxOf(row.buttons[i]), b = boxOf(row.buttons[i + 1]);
      EXPECT_FALSE(a.intersectsRect(b))
          << row.screen << ": " << row.buttons[i].file << " " << describe(a) << " and "
          << row.buttons[i + 1].file << " " << describe(b) << " overlap";
    }
}

TEST(ButtonRowSizes, TheFlyingFruitScoreboardHoldsItsButtons) {
  const engine::Rect box = boxOf("Level_Complete_BOX.png", 384, 512);
  EXPECT_TRUE(contains(box, boxOf("level_complete_MENU.png", 250, 400)));
  EXPECT_TRUE(contains(box, boxOf("level_complete_REPLAY.png", 500, 400)));
}

}  // namespace
}  // namespace gamesizes
