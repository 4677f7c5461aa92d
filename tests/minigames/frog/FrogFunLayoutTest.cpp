// The frog game as built, against its layout table: every element's picture or text, position,
// anchor, scale, z-order, opacity, visibility and mirroring, in the game layer and on the result
// board. Moving and random elements (sun, clouds) are checked against their ranges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/label/Label.h"
#include "engine/node/Menu.h"
#include "engine/node/MenuItemImage.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "minigames/frog/FrogFixture.h"
#include "shared/Globals.h"
#include "toolkit/KOBLayer.h"
#include "toolkit/KOBPausePanel.h"

namespace frogtest {
namespace {

// The test builds the game once, lets one frame run, and compares what stands in the node tree
// with a table of expected elements. For each row, find() walks the direct children of the row's
// parent and picks the nth node with the wanted picture or text; the test then compares that
// node's properties with the row's columns. Nothing is played, so the values are those of the
// opening state. Checks that the columns cannot express follow the loop: tags, colours, fonts,
// children of the frog, random positions and parked nodes.
enum class Kind { Picture, Text, Button };
// Chooses the parent whose direct children are searched. It keeps equal texts apart: "0" is both
// the coin counter in the game layer and the best value on the board, each with nth 0.
enum class Where { Game, Board };

// One expected element. What, nth, kind and where serve to find the node; the remaining columns
// are compared with it. The fields are filled by position, so a new one must be added in the same
// place in every row of the table.
struct Row {
  Where where;
  Kind kind;
  const char* what;  // picture file, label text or the button's picture
  // Counts from 0 and only among nodes of the same kind, parent and picture or text, so a change
  // of drawing order among equals changes which row a node answers to.
  int nth;           // which of several with the same picture, in drawing order
  // Relative to the parent. Board rows therefore hold although the board itself is parked far off
  // the screen.
  float x, y;
  // For a button, the anchor, scale and opacity are those of the picture item, while position, z
  // and visibility are those of the menu around it.
  float anchorX, anchorY;
  float scaleX, scaleY;
  int z;
  int opacity;
  bool visible;
  // Compared only when the node found is a sprite; a button's node is a menu, so its value here
  // has no effect.
  bool mirrored;
};

constexpr Where G = Where::Game, B = Where::Board;
// B already stands for the board, so the button kind is U.
constexpr Kind P = Kind::Picture, T = Kind::Text, U = Kind::Button;

// clang-format off
const Row kLayout[] = {
    // where kind what                                 nth  x        y        anchor     scale        z    opac vis  mirror
    {G, P, "Frog_sky.png",                              0, 384,     850,     0.5, 0.5, 1,    1,    1,   255, true,  false},
    {G, P, "Frong_Main_Background_change.png",          0, 0,       563,     0,   0.5, 1,    1,    5,   255, true,  false},
    {G, P, "Frong_Main_Background_change.png",          1, 1536,    563,     0,   0.5, 1,    1,    5,   255, true,  true},
    {G, P, "Frong_Main_Background_change.png",          2, 3072,    563,     0,   0.5, 1,    1,    5,   255, true,  false},
    {G, P, "Frong_Main_Background_change.png",          3, 4608,    563,     0,   0.5, 1,    1,    5,   255, true,  true},
    {G, P, "Frog_river.png",                            0, 384,     512,     0.5, 0.5, 1,    1,    3,   255, true,  false},
    {G, P, "Frog_river_animtion.png",                   0, 0,       320,     0,   0.5, 1,    1,    4,   255, true,  false},
    {G, P, "Frog_river_animtion.png",                   1, 2048,    320,     0,   0.5, 1,    1,    4,   255, true,  false},
    {G, P, "Frog_river_animtion.png",                   2, 4096,    320,     0,   0.5, 1,    1,    4,   255, true,  false},
    {G, P, "ColorTap_Box.png",                          0, 180,     150,     0.5, 0.5, 1,    1,    20,  255, true,  false},
    {G, P, "Frog_Get_Coin.png",                         0, 160,     150,     0.5, 0.5, 0.5,  0.5,  21,  255, true,  false},
    {G, T, "0",                                         0, 220,     150,     0.5, 0.5, 1,    1,    22,  255, true,  false},
    {G, P, "Frog_Down_Water_Anim1.png",                 0, 1000000, 1000000, 0.5, 0.5, 1,    1,    7,   255, true,  false},
    {G, P, "Water_Ring_Anim18.png",                     0, 384,     450,     0.5, 0.5, 1,    1,    5,   255, true,  false},
    {G, P, "timer_background.png",                      0, 600,     900,     0.5, 0.5, 1,    1,    20,  255, true,  false},
    {G, T, "20",                                        0, 600,     900,     0.5, 0.5, 1,    1,    23,  255, true,  false},
    {G, P, "timer_foreground.png",                      0, 600,     900,     0.5, 0.5, 1,    1,    22,  255, true,  false},
    // The pops, in drawing order and above the frog (z 8) and the pickups (z 12): outer (z 13),
    // black (z 14), inner (z 15).
    {G, T, "+1 \n Coin",                                0, 384,     310,     0.5, 0.5, 1.05, 1.05, 13,  255, false, false},
    {G, T, "+1 \n Coin",                                1, 384,     310,     0.5, 0.5, 1,    1,    14,  255, false, false},
    {G, T, "+1 \n Coin",                                2, 384,     310,     0.5, 0.5, 0.9,  0.9,  15,  255, false, false},
    {G, T, "+5 \n Seconds",                             0, 384,     310,     0.5, 0.5, 1.05, 1.05, 13,  255, false, false},
    {G, T, "+5 \n Seconds",                             1, 384,     310,     0.5, 0.5, 1,    1,    14,  255, false, false},
    {G, T, "+5 \n Seconds",                             2, 384,     310,     0.5, 0.5, 0.9,  0.9,  15,  255, false, false},
    {G, U, "pause-button.png",                          0, 600,     750,     0.5, 0.5, 0.9,  0.9,  100, 255, true,  false},
    // The first stand and the frog.
    {G, P, "froge_stand.png",                           0, 384,     320,     0.5, 0.5, 1,    1,    6,   255, true,  false},
    {G, P, "jelly_jump_Normal.png",                     0, 384,     350,     0.5, 0.5, 1,    1,    8,   255, true,  false},
    {G, P, "jelly_jump_Happy.png",                      0, 384,     350,     0.5, 0.5, 1,    1,    8,   255, false, false},
    // The first visit's hint hand, hidden until its second of grace is over.
    {G, P, "img_hand.png",                              0, 0,       0,       0.5, 0.5, 1,    1,    30,  255, false, false},
    // Its hops from the frog, one slot and two, each shown with its tap.
    {G, P, "Frog_hop_short.png",                        0, 484,     418,     0.5, 0.5, 1,    1,    7,   255, false, false},
    {G, P, "Frog_hop_long.png",                         0, 584,     443,     0.5, 0.5, 1,    1,    7,   255, false, false},
    // The result board's children.
    {B, U, "frog_Lev_comp_bg.png",                      0, 384,     512,     0.5, 0.5, 1,    1,    50,  130, true,  false},
    {B, P, "ColorTap_Board1.png",                       0, 384,     512,     0.5, 0.5, 1,    1,    51,  255, true,  false},
    {B, U, "ColorTap_menu.png",                         0, 250,     400,     0.5, 0.5, 0.8,  0.8,  53,  255, true,  false},
    {B, U, "ColorTap_Replay.png",                       0, 550,     400,     0.5, 0.5, 0.8,  0.8,  53,  255, true,  false},
    {B, T, "Your \n Score",                             0, 225,     630,     0.5, 0.5, 1,    1,    54,  255, true,  false},
    {B, T, "Best \n Score",                             0, 550,     630,     0.5, 0.5, 1,    1,    54,  255, true,  false},
    {B, T, "00",                                        0, 250,     530,     0.5, 0.5, 1,    1,    54,  255, true,  false},
    {B, T, "0",                                         0, 550,     530,     0.5, 0.5, 1,    1,    54,  255, true,  false},
};
// clang-format on

// The node a row names, or null; for a button, the menu (`item` gets its picture item).
engine::Node* find(engine::Node* parent, const Row& row, engine::MenuItemImage** item) {
  // Counts the matches passed so far, not the children.
  int seen = 0;
  for (engine::Node* child : parent->getChildren()) {
    // Stays empty for a child of another kind, which then cannot match, as no row has an empty
    // text.
    std::string shown;
    engine::MenuItemImage* buttonItem = nullptr;
    if (row.kind == Kind::Text) {
      if (auto* label = dynamic_cast<engine::Label*>(child)) shown = label->getString();
    } else if (row.kind == Kind::Picture) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      // A label that is also a sprite must not pass as a picture, so labels are turned away first.
      if (sprite && !dynamic_cast<engine::Label*>(child)) shown = sprite->getFile();
    } else if (dynamic_cast<engine::Menu*>(child) && child->getChildrenCount() == 1) {
      buttonItem = dynamic_cast<engine::MenuItemImage*>(child->getChildren().front());
      if (buttonItem && buttonItem->getNormalImage()) shown = buttonItem->getNormalImage()->getFile();
    }
    // The order of the two tests matters: seen goes up only when the text matches. For "+1 \n
    // Coin" with nth 2, the first two matches give 0 and 1 and are skipped, and the third gives 2
    // and is returned.
    if (shown != row.what || seen++ != row.nth) continue;
    // Null for a picture or text row, which tells the caller to measure the node itself.
    if (item) *item = buttonItem;
    return child;
  }
  // Here the item is left untouched, so the caller sets it to null beforehand.
  return nullptr;
}

// Relative luminance and contrast ratio, as the web's accessibility guidelines define them.
double luminance(engine::Color3B colour) {
  const auto linear = [](uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}
double contrast(engine::Color3B a, engine::Color3B b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class FrogFunLayout : public FrogFixture {};

TEST_F(FrogFunLayout, EveryElementStandsWhereTheTableSays) {
  LanguageID = 10;
  ASSERT_NE(open(), nullptr);
  engine::Node* board = game->fetchResultBoard();
  ASSERT_NE(board, nullptr);

  for (const Row& row : kLayout) {
    SCOPED_TRACE(std::string(row.where == G ? "game: " : "board: ") + row.what + " #" +
                 std::to_string(row.nth));
    engine::MenuItemImage* item = nullptr;
    engine::Node* node = find(row.where == G ? static_cast<engine::Node*>(game) : board, row, &item);
    ASSERT_NE(node, nullptr) << "not built";
    EXPECT_FLOAT_EQ(node->getPositionX(), row.x);
    EXPECT_FLOAT_EQ(node->getPositionY(), row.y);
    EXPECT_EQ(node->getLocalZOrder(), row.z);
    EXPECT_EQ(node->isVisible(), row.visible);
    // A button's picture, scale and opacity are its item's; the item sits centred in its menu.
    engine::Node* picture = item ? static_cast<engine::Node*>(item) : node;
    if (item) {
      EXPECT_FLOAT_EQ(item->getPositionX(), 0);
      EXPECT_FLOAT_EQ(item->getPositionY(), 0);
    }
    EXPECT_FLOAT_EQ(picture->getAnchorPoint().x, row.anchorX);
    EXPECT_FLOAT_EQ(picture->getAnchorPoint().y, row.anchorY);
    EXPECT_FLOAT_EQ(picture->getScaleX(), row.scaleX);
    EXPECT_FLOAT_EQ(picture->getScaleY(), row.scaleY);
    EXPECT_EQ(picture->getOpacity(), row.opacity);
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
      EXPECT_EQ(sprite->isFlipX(), row.mirrored);
    }
  }

  // The first stand is the first of its group; the frog carries its eye at (57, 59).
  engine::Node* firstStand = game->getChildByTag(10001);
  ASSERT_NE(firstStand, nullptr);
  EXPECT_EQ(dynamic_cast<engine::Sprite*>(firstStand)->getFile(), "froge_stand.png");
  EXPECT_EQ(game->fetchStands().floorTag, 10000);
  const std::vector<engine::Sprite*> frogs = showing("jelly_jump_Normal.png");
  ASSERT_EQ(frogs.size(), 1u);
  const std::vector<engine::Sprite*> eyes = showing("Frog_Eye-Close.png", frogs.front());
  ASSERT_EQ(eyes.size(), 1u);
  EXPECT_FLOAT_EQ(eyes.front()->getPositionX(), 57);
  EXPECT_FLOAT_EQ(eyes.front()->getPositionY(), 59);
  for (engine::Node* yellow :
       {static_cast<engine::Node*>(frogs.front()), static_cast<engine::Node*>(eyes.front()),
        static_cast<engine::Node*>(showing("jelly_jump_Happy.png").front())})
    EXPECT_EQ(yellow->getColor(), engine::Color3B(255, 255, 0));

  // The labels' colours: the counter coin gold, the timer black, the pops black between white.
  EXPECT_EQ(labelsReading("0").front()->getColor(), engine::Color3B(255, 230, 120));
  EXPECT_EQ(labelsReading("20").front()->getColor(), engine::Color3B(0, 0, 0));
  const std::vector<engine::Label*> pops = labelsReading("+1 \n Coin");
  ASSERT_EQ(pops.size(), 3u);
  EXPECT_EQ(pops[0]->getColor(), engine::Color3B(255, 255, 255));
  EXPECT_EQ(pops[1]->getColor(), engine::Color3B(1, 1, 1));
  EXPECT_EQ(pops[2]->getColor(), engine::Color3B(255, 255, 255));
  EXPECT_EQ(pops[0]->getFontName(), "impact_3");
  EXPECT_FLOAT_EQ(pops[0]->getFontSize(), 50);
  EXPECT_EQ(labelsReading("0").front()->getFontName(), "CHEESEBU_1");
  EXPECT_FLOAT_EQ(labelsReading("0").front()->getFontSize(), 50);
  EXPECT_FLOAT_EQ(labelsReading("20").front()->getFontSize(), 30);
  EXPECT_EQ(labelsReading("Your \n Score", board).front()->getFontName(), "CHEESEBU");
  EXPECT_EQ(labelsReading("00", board).front()->getFontName(), "impact_3");
  EXPECT_FLOAT_EQ(labelsReading("00", board).front()->getFontSize(), 40);
  // The board's captions and values in plum, readable on its cream middle.
  for (engine::Node* child : board->getChildren()) {
    if (auto* label = dynamic_cast<engine::Label*>(child)) {
      EXPECT_EQ(label->getColor(), engine::Color3B(110, 50, 140)) << label->getString();
    }
  }

  // The counter reads on its box: against every pixel of the box where its digits stand (the
  // counter is 40 right of the box's centre), at least 4.5 : 1.
  const engine::TextureCache::Decoded box =
      engine::TextureCache::decode(std::string(LUMI_BUILD_RESOURCES) + "/ColorTap_Box.png", 4096);
  ASSERT_EQ(box.outcome, engine::TextureCache::Decoded::Outcome::Pixels);
  double lowest = 100;
  for (int y = box.height / 2 - 15; y < box.height / 2 + 17; ++y) {
    for (int x = box.width / 2 + 10; x < box.width / 2 + 100; ++x) {
      const uint8_t* pixel = &box.rgba[(static_cast<size_t>(y) * box.width + x) * 4];
      if (pixel[3] < 200) continue;
      lowest =
          std::min(lowest, contrast(labelsReading("0").front()->getColor(), {pixel[0], pixel[1], pixel[2]}));
    }
  }
  EXPECT_GE(lowest, 4.5);

  // Random and moving elements: the sun within its ranges, the five clouds starting off the left.
  const std::vector<engine::Sprite*> sun = showing("Frog_sun.png");
  ASSERT_EQ(sun.size(), 1u);
  EXPECT_GE(sun.front()->getPositionX(), 312);
  EXPECT_LT(sun.front()->getPositionX(), 667);
  EXPECT_GE(sun.front()->getPositionY(), 808);
  EXPECT_LT(sun.front()->getPositionY(), 894);
  EXPECT_EQ(sun.front()->getLocalZOrder(), 2);
  for (int k = 1; k <= 5; ++k) {
    const std::vector<engine::Sprite*> cloud = showing("frog_Cloud" + std::to_string(k) + ".png");
    ASSERT_EQ(cloud.size(), 1u) << k;
    EXPECT_EQ(cloud.front()->getLocalZOrder(), 3);
    EXPECT_NEAR(cloud.front()->getPositionX(), -500, 1);
    EXPECT_GE(cloud.front()->getPositionY(), 819);
    EXPECT_LT(cloud.front()->getPositionY(), 931);
  }

  // The sparkles stand stopped at the timer and the coin icon; board, panel and pause are parked.
  std::vector<engine::ParticleSystem*> sparkles;
  for (engine::Node* child : game->getChildren())
    if (auto* sparkle = dynamic_cast<engine::ParticleSystem*>(child)) sparkles.push_back(sparkle);
  ASSERT_EQ(sparkles.size(), 2u);
  for (engine::ParticleSystem* sparkle : sparkles) {
    EXPECT_FALSE(sparkle->isActive());
    EXPECT_EQ(sparkle->getLocalZOrder(), 50);
  }
  EXPECT_FLOAT_EQ(sparkles[0]->getPositionX(), 600);
  EXPECT_FLOAT_EQ(sparkles[1]->getPositionX(), 160);
  EXPECT_FLOAT_EQ(board->getPositionX(), 1000000);
  EXPECT_FLOAT_EQ(board->getPositionY(), 10000000);
  EXPECT_EQ(board->getLocalZOrder(), 50);
  KOBPausePanel* panel = game->fetchPausePanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->fetchIsOpen());
  EXPECT_EQ(panel->getLocalZOrder(), 100);
  EXPECT_EQ(panel->getOpacity(), 0);
}

}  // namespace
}  // namespace frogtest
