// The flying-fruit game in process: its layout, its field, the flap rule, every ending, the items,
// the stored scores and every way out, on the generated asset set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/label/Label.h"
#include "engine/node/MenuItemImage.h"
#include "engine/node/SpriteBatchNode.h"
#include "engine/particle/ParticleSystem.h"
#include "minigames/FlappyFruit.h"
#include "minigames/flappy/FlappyFixture.h"
#include "shared/BuildSettings.h"
#include "shared/Globals.h"
#include "toolkit/KOBButton.h"
#include "toolkit/KobMultiLanguageString.h"

namespace flappytest {
namespace {

using engine::Node;

// A null node and a node that isn't a Sprite both make dynamic_cast yield null, so the answer is
// "" and callers can compare it with a picture name without checking the node first.
std::string fileOf(const Node* node) {
  if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) return sprite->getFile();
  return "";
}

// The picture of a one-item menu.
std::string menuPicture(const Node* menu) {
  // A null menu, a menu without items, a first child that isn't a MenuItemImage and an item
  // without a normal image all give "". A wrong tree then shows as a failed comparison rather than
  // a crash. Items after the first are not looked at.
  if (!menu || menu->getChildren().empty()) return "";
  auto* item = dynamic_cast<const engine::MenuItemImage*>(menu->getChildren().front());
  return item && item->getNormalImage() ? item->getNormalImage()->getFile() : "";
}

// Searches direct children and returns the first label. The node itself is dereferenced unchecked,
// so callers must pass one that exists.
const engine::Label* labelChild(const Node* node) {
  for (const Node* child : node->getChildren())
    if (auto* label = dynamic_cast<const engine::Label*>(child)) return label;
  return nullptr;
}

// The element of the game layer showing `file` at z `z`.
Node* childShowing(FlappyFruit* game, const std::string& file) {
  // Compares the picture name and takes the first match among the layer's direct children.
  // Pictures nested deeper, such as the pillars inside their batch, are not reached, and no match
  // gives null.
  for (Node* child : game->getChildren())
    if (fileOf(child) == file) return child;
  return nullptr;
}

// The text has to match exactly, so this suits labels whose text stays fixed, such as the "Score"
// title. Labels that change, such as the clock and the score value, are read through the game's
// own accessors instead.
engine::Label* labelAt(FlappyFruit* game, const std::string& text) {
  for (Node* child : game->getChildren())
    if (auto* label = dynamic_cast<engine::Label*>(child); label && label->getString() == text) return label;
  return nullptr;
}

using FlappyLayout = FlappyFixture;

// Each table row pairs a way to find a node with the values expected of it, and one loop checks
// them all. The game is opened but not started, so these are the positions before the per-frame
// step moves anything along with the camera.
TEST_F(FlappyLayout, TheBuiltTreeMatchesTheLayoutTable) {
  FlappyFruit* game = open();
  ASSERT_NE(game, nullptr);
  struct Row {
    const char* element;
    // A function rather than a node, so each lookup runs inside the loop, under that row's
    // SCOPED_TRACE, and a missing node is reported with its element name.
    std::function<Node*()> find;
    const char* file;  // picture, a menu's item picture, or a label's text
    float x, y;
    int z;
    bool visible;
  };
  const std::vector<Row> table = {
      {"camera target", [&] { return game->fetchCamera(); }, "Icon.png", 384, 512, 5, false},
      {"bird", [&] { return game->fetchBird(); }, "Flying_Bird_Ani1.png", 184, 512, 5, true},
      {"hit box", [&] { return game->fetchHitBox(); }, "Intersection.png", 184, 512, 5, false},
      {"top panel", [&] { return childShowing(game, "WISDOM_Button_Panel.png"); }, "WISDOM_Button_Panel.png",
       384, 959, 5, true},
      {"tutorial", [&] { return game->fetchTutorialMenu(); }, "Tutorial_flappy.png", 384, 512, 25, true},
      {"play button", [&] { return game->fetchPlayMenu(); }, "Play_Button_Bg.png", 381, 200, 25, true},
      {"help picture", [&] { return game->fetchHelpPicture(); }, "HelpScreen_FlappyFruit.png", 384, 512, 10,
       true},
      {"clock plate", [&] { return childShowing(game, "Timer_bg.png"); }, "Timer_bg.png", 223, 960, 5, true},
      {"clock minutes", [&] { return game->fetchMinutesLabel(); }, "1:", 233, 960, 5, true},
      {"clock seconds", [&] { return game->fetchSecondsLabel(); }, "00", 293, 960, 5, true},
      {"score plate", [&] { return childShowing(game, "score_bg.png"); }, "score_bg.png", 530, 957, 5, true},
      {"score title", [&] { return labelAt(game, "Score"); }, "Score", 530, 987, 5, true},
      {"score value", [&] { return game->fetchScoreLabel(); }, "0", 530, 934, 5, true},
      {"HOME button", [&] { return game->fetchHomeMenu(); }, "LFD_pre.png", 140, 850, 20, true},
  };
  for (const Row& row : table) {
    SCOPED_TRACE(row.element);
    Node* node = row.find();
    ASSERT_NE(node, nullptr);
    // Being a direct child matters here: positions and z orders below are relative to the game
    // layer and would mean something else under another parent.
    EXPECT_EQ(node->getParent(), game);
    std::string shown = fileOf(node);
    // fileOf gives "" for nodes that are not sprites, so labels and menus replace it with their
    // text or their item's picture before the comparison with the row's `file`.
    if (auto* label = dynamic_cast<engine::Label*>(node)) shown = label->getString();
    if (dynamic_cast<engine::Menu*>(node)) shown = menuPicture(node);
    EXPECT_EQ(shown, row.file);
    EXPECT_FLOAT_EQ(node->getPositionX(), row.x);
    EXPECT_FLOAT_EQ(node->getPositionY(), row.y);
    EXPECT_EQ(node->getLocalZOrder(), row.z);
    EXPECT_EQ(node->isVisible(), row.visible);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1);
  }

  // Fonts, colours and the labels that sit inside pictures.
  EXPECT_EQ(game->fetchMinutesLabel()->getFontName(), "Arial");
  EXPECT_FLOAT_EQ(game->fetchMinutesLabel()->getFontSize(), 55);
  EXPECT_FLOAT_EQ(game->fetchSecondsLabel()->getFontSize(), 55);
  EXPECT_FLOAT_EQ(game->fetchScoreLabel()->getFontSize(), 55);
  EXPECT_FLOAT_EQ(labelAt(game, "Score")->getFontSize(), 40);
  EXPECT_EQ(labelAt(game, "Score")->getColor(), engine::Color3B(0, 0, 0));
  const engine::Label* help = labelChild(game->fetchHelpPicture());
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->getString(), "Tap to play");
  EXPECT_FLOAT_EQ(help->getFontSize(), 40);
  EXPECT_EQ(help->getColor(), engine::Color3B(255, 0, 0));
  EXPECT_EQ(help->getLocalZOrder(), 100);
  // The label is a child of the picture, so half the picture's width, not a layer coordinate, is
  // what centres it.
  EXPECT_FLOAT_EQ(help->getPositionX(), game->fetchHelpPicture()->getContentSize().width / 2);
  EXPECT_GE(help->getNumberOfRunningActions(), 1u);  // it pulses
  const Node* playItem = game->fetchPlayMenu()->getChildren().front();
  const engine::Label* play = labelChild(playItem);
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->getString(), "Play");
  EXPECT_FLOAT_EQ(play->getFontSize(), 55);
  EXPECT_FLOAT_EQ(play->getPositionX(), playItem->getContentSize().width / 2);
  // The HOME menu is visible but deaf while the tutorial is up; pressing Play is what enables its
  // touches, as the tutorial test shows.
  EXPECT_FALSE(game->fetchHomeMenu()->isTouchEnabled());

  // The three batches, in the order background, ground, pillars, all at z 0 and (0, 0).
  std::vector<std::string> batches;
  for (Node* child : game->getChildren()) {
    // The three batches share z 0, so their order among the layer's children is what tells
    // background, ground and pillars apart. Collecting the names in child order makes that order
    // part of the check.
    if (auto* batch = dynamic_cast<engine::SpriteBatchNode*>(child)) {
      batches.push_back(batch->getTexture() ? batch->getTexture()->name() : "");
      EXPECT_EQ(batch->getLocalZOrder(), 0);
      EXPECT_EQ(batch->getPosition(), engine::Vec2(0, 0));
      EXPECT_EQ(batch->getCapacity(), 200);
    }
  }
  EXPECT_EQ(batches, (std::vector<std::string>{"Flying_Bird_Bg.png", "Flying_Bird_Grass.png", "Piller.png"}));
}

// Plays one short game per language up to a pillar crash, then checks the scoreboard twice: at
// scale 0 right after the crash, and at scale 1 once the growth has had time to finish.
TEST_F(FlappyLayout, TheScoreboardMatchesItsTableAndGrowsFromNothing) {
  // The captions are smaller in the languages 1 to 9 only.
  struct Language {
    int id;
    float captionSize;
  };
  // 0 and 10 sit just outside the range 1 to 9 and expect size 35; 2 and 9 sit inside it, 9 being
  // its upper edge, and expect 20.
  for (const Language language : {Language{0, 35}, Language{2, 20}, Language{9, 20}, Language{10, 35}}) {
    SCOPED_TRACE("LanguageID " + std::to_string(language.id));
    // Both keys have to be stored before the game opens. The assertion on LanguageID below
    // confirms that the choice was taken up, as otherwise the caption sizes would be compared for
    // the wrong language.
    store.setIntegerForKey("IsSeTLanguageManually", 1);
    store.setIntegerForKey("LanguageTag", language.id);
    FlappyFruit* game = openStarted();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(LanguageID, language.id);
    flapTap();
    crashIntoPillar(game);
    ASSERT_TRUE(game->fetchIsGameOver());
    // The scoreboard is laid out around the bird, not the camera. With the bird at 184, `left` is
    // -16, which puts the home picture at -16 + 250 = 234 and the replay picture at -16 + 500 =
    // 484.
    const float left = game->fetchBird()->getPositionX() - 200;  // X(d) = bird x - 200 + d

    struct Row {
      const char* element;
      Node* node;
      const char* shown;  // picture, or a label's text (a caption's translation key)
      float d, y;
      int z;
    };
    // Captions are found by their translated text in the current language, so a missing or
    // different translation shows up as a null node in the loop below.
    const auto caption = [&](const char* key) { return labelAt(game, KobMultiLanguageString(key)); };
    const std::vector<Row> table = {
        {"box", childShowing(game, "Level_Complete_BOX.png"), "Level_Complete_BOX.png", 384, 512, 50},
        {"home picture", game->fetchHomePicture(), "level_complete_MENU.png", 250, 400, 50},
        {"replay picture", game->fetchReplayPicture(), "level_complete_REPLAY.png", 500, 400, 50},
        {"your score", caption("Your Score"), "Your Score", 250, 620, 50},
        {"best score", caption("Best Score"), "Best Score", 500, 620, 50},
        {"score value", game->fetchYourScoreValue(), "0", 250, 530, 54},
        {"best value", game->fetchBestScoreValue(), "0", 500, 530, 54},
    };
    for (const Row& row : table) {
      SCOPED_TRACE(row.element);
      ASSERT_NE(row.node, nullptr);
      EXPECT_EQ(row.node->getParent(), game);
      EXPECT_FLOAT_EQ(row.node->getPositionX(), left + row.d);
      EXPECT_FLOAT_EQ(row.node->getPositionY(), row.y);
      EXPECT_EQ(row.node->getLocalZOrder(), row.z);
      EXPECT_TRUE(row.node->isVisible());
      EXPECT_EQ(row.node->getOpacity(), 255);
      // This has to be checked before any further frame is stepped, because the growth starts with
      // the next frames.
      EXPECT_FLOAT_EQ(row.node->getScale(), 0);  // it grows from nothing
      if (auto* label = dynamic_cast<engine::Label*>(row.node)) {
        const bool isCaption =
            std::string(row.shown) == "Your Score" || std::string(row.shown) == "Best Score";
        // For captions `shown` holds the translation key and is translated before comparing; for
        // the two values it is the text itself. The same flag picks the font size, as the values
        // stay at 35 in all four languages.
        EXPECT_EQ(label->getString(), isCaption ? KobMultiLanguageString(row.shown) : row.shown);
        EXPECT_EQ(label->getFontName(), "Bubblegum");
        EXPECT_FLOAT_EQ(label->getFontSize(), isCaption ? language.captionSize : 35);
        EXPECT_EQ(label->getColor(), engine::Color3B(94, 136, 0));
      } else {
        EXPECT_EQ(fileOf(row.node), row.shown);
      }
    }
    // At 60 frames a second 0.3 s is 18 frames; the extra frame makes sure that the growth has
    // reached its end value.
    stepFrames(19);  // 0.3 s
    for (const Row& row : table) EXPECT_FLOAT_EQ(row.node->getScale(), 1) << row.element;
    // Leaves the finished game and steps a frame before the next language opens its own, so the
    // passes do not stack scenes on each other.
    director()->popScene();
    stepFrames(1);
  }
}

using FlappyField = FlappyFixture;

// Walks the pillars in tag order and hands each one the items that stand behind it. Items carry no
// link to their pillar, so they are matched by consecutive tags and by distance.
TEST_F(FlappyField, TwoHundredPillarsWithABalloonOrAGroupBehindEach) {
  FlappyFruit* game = open();
  ASSERT_EQ(game->fetchPillarCount(), 200);
  engine::SpriteBatchNode* pillars = game->fetchPillarBatch();
  ASSERT_EQ(pillars->getChildrenCount(), 200u);
  float previousX = 0;
  // Runs on across all pillars and is never reset. It moves past an item once that item is
  // assigned, so after the last pillar it tells how many items were matched.
  int itemTag = FlappyFruit::kFirstItemTag;
  for (int i = 1; i <= 200; ++i) {
    SCOPED_TRACE("pillar " + std::to_string(i));
    auto* pillar =
        dynamic_cast<engine::Sprite*>(pillars->getChildByTag(FlappyFruit::kFirstPillarTag + i - 1));
    ASSERT_NE(pillar, nullptr);
    EXPECT_TRUE(pillar->isFlipY());
    EXPECT_EQ(pillar->getTexture(), pillars->getTexture());
    const float x = pillar->getPositionX(), y = pillar->getPositionY();
    if (i == 1) {
      EXPECT_FLOAT_EQ(x, 600);
    } else {
      // Pillar 1 is fixed at 600 and each later gap is drawn from 450 to 500. The last of the 200
      // pillars therefore stands between 600 + 199 * 450 = 90150 and 600 + 199 * 500 = 100100.
      EXPECT_GE(x - previousX, 450);
      EXPECT_LE(x - previousX, 500);
    }
    EXPECT_GE(y, 25);
    EXPECT_LE(y, 225);
    previousX = x;

    // The items of this pillar: one balloon (even), or two or three of one picture (odd).
    std::vector<engine::Sprite*> items;
    // Ends when no item has the next tag, or when the next item belongs further on. `itemTag` is
    // left unchanged on such a break, so the same item is offered to the next pillar.
    while (auto* item = dynamic_cast<engine::Sprite*>(game->getChildByTag(itemTag))) {
      if (!items.empty() && item->getPositionX() > items.front()->getPositionX() + 250) break;
      // The centre item stands 225 to 250 behind the pillar, so a pair starts no nearer than 125
      // and a vee ends no further than 325; the window of 100 to 330 holds both. The next pillar
      // is at least 450 away, which keeps its items out.
      if (item->getPositionX() < x + 100 || item->getPositionX() > x + 330) break;
      items.push_back(item);
      ++itemTag;
      // Even pillars own exactly one balloon, so the search stops there.
      if (i % 2 == 0) break;
    }
    ASSERT_FALSE(items.empty());
    for (engine::Sprite* item : items) {
      EXPECT_EQ(item->getLocalZOrder(), 3);
      EXPECT_EQ(item->getNumberOfRunningActions(), 1u);  // the wobble
      EXPECT_EQ(item->getFile(), items.front()->getFile());
    }
    if (i % 2 == 0) {
      ASSERT_EQ(items.size(), 1u);
      EXPECT_EQ(items[0]->getFile(), "Flying_Bird_Ballon.png");
      const float X = items[0]->getPositionX(), Y = items[0]->getPositionY();
      EXPECT_GE(X, x + 225);
      EXPECT_LE(X, x + 250);
      // Two height bands are allowed with a gap between them: 200 or 600 pass, 400 fails. The
      // groups below have bands of their own.
      EXPECT_TRUE((Y >= 150 && Y <= 300) || (Y >= 550 && Y <= 800)) << Y;
    } else {
      static const std::set<std::string> kGroupPictures = {"Flying_Bird_Coin.png", "Flying_Bird_Star1.png",
                                                           "Flying_Bird_Star2.png", "Flying_Bird_Star3.png"};
      EXPECT_EQ(kGroupPictures.count(items[0]->getFile()), 1u) << items[0]->getFile();
      // The centre item stands at (X, Y); the pair's first 100 to the left, the vee's sides 75 out, 75 down.
      const engine::Vec2 centre = items.size() == 2 ? items[1]->getPosition() : items[1]->getPosition();
      // Index 1 is the centre in both shapes, since a pair is numbered left, centre and a vee
      // left, centre, right. With the centre at (840, 600) the pair's first item is at (740, 600)
      // and the vee's sides are at (765, 525) and (915, 525).
      EXPECT_GE(centre.x, x + 225);
      EXPECT_LE(centre.x, x + 250);
      EXPECT_TRUE((centre.y >= 250 && centre.y <= 450) || (centre.y >= 550 && centre.y <= 830)) << centre.y;
      if (items.size() == 2) {
        EXPECT_EQ(items[0]->getPosition(), engine::Vec2(centre.x - 100, centre.y));
      } else {
        ASSERT_EQ(items.size(), 3u);
        EXPECT_EQ(items[0]->getPosition(), engine::Vec2(centre.x - 75, centre.y - 75));
        EXPECT_EQ(items[2]->getPosition(), engine::Vec2(centre.x + 75, centre.y - 75));
      }
    }
  }
  // Equality means that each item was claimed by some pillar. An item out of place would have
  // stopped the walk early and left the tag short of the end.
  EXPECT_EQ(itemTag, FlappyFruit::kFirstItemTag + game->fetchItemCount());
  // The smallest field is 100 balloons plus 100 pairs, which is 300 items. With a vee behind each
  // odd pillar it would be 100 + 300 = 400.
  EXPECT_GE(game->fetchItemCount(), 300);
  EXPECT_LE(game->fetchItemCount(), FlappyFruit::kMostItems);
}

// Finds each strip by its batch texture and follows the tiles in child order, predicting each
// position from the previous tile's width.
TEST_F(FlappyField, FiftyGroundAndBackgroundTilesOverlapByTwoPoints) {
  FlappyFruit* game = open();
  struct Strip {
    const char* file;
    float firstX, y;
  };
  for (const Strip& strip :
       {Strip{"Flying_Bird_Bg.png", 384, 512}, Strip{"Flying_Bird_Grass.png", 384, 100}}) {
    SCOPED_TRACE(strip.file);
    engine::SpriteBatchNode* batch = nullptr;
    for (Node* child : game->getChildren())
      if (auto* b = dynamic_cast<engine::SpriteBatchNode*>(child); b && b->getTexture()->name() == strip.file)
        batch = b;
    ASSERT_NE(batch, nullptr);
    ASSERT_EQ(batch->getChildrenCount(), 50u);
    float x = strip.firstX;
    for (Node* tile : batch->getChildren()) {
      EXPECT_FLOAT_EQ(tile->getPositionX(), x);
      EXPECT_FLOAT_EQ(tile->getPositionY(), strip.y);
      // Tiles are placed by their centres, so the step from one to the next is the full width less
      // the overlap. Tiles 768 wide would stand at 384, 1150, 1916 and so on.
      x += tile->getContentSize().width - 2;
    }
  }
  // The sky's particles start at the centre, under everything.
  int particles = 0;
  for (Node* child : game->getChildren())
    if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) {
      ++particles;
      EXPECT_EQ(p->getPosition(), engine::Vec2(384, 512));
      EXPECT_EQ(p->getLocalZOrder(), 0);
    }
  EXPECT_EQ(particles, 1);
}

// Compares the second pillar of two games, because the first one stands at x 600 in each and could
// not show a difference.
TEST_F(FlappyField, EachBuildDrawsANewField) {
  FlappyFruit* first = open();
  // The coordinates are copied out as numbers before the first scene is popped, so the comparison
  // does not need the first game's nodes any more.
  const float firstY =
      first->fetchPillarBatch()->getChildByTag(FlappyFruit::kFirstPillarTag + 1)->getPositionY();
  const float firstGap =
      first->fetchPillarBatch()->getChildByTag(FlappyFruit::kFirstPillarTag + 1)->getPositionX();
  director()->popScene();
  FlappyFruit* second = open();
  ASSERT_NE(second, first);
  const Node* pillar = second->fetchPillarBatch()->getChildByTag(FlappyFruit::kFirstPillarTag + 1);
  // Fails only when both coordinates repeat; one of them landing on the same value by chance is
  // allowed.
  EXPECT_FALSE(pillar->getPositionY() == firstY && pillar->getPositionX() == firstGap);
}

using FlappyTutorial = FlappyFixture;

// Follows the phases from Tutorial through WaitingForFirstTap to Running, then opens a second game
// in the same visit to see that it starts in the waiting state.
TEST_F(FlappyTutorial, WaitsForPlayThenStaysAwayForTheRestOfTheVisit) {
  FlappyFruit* game = open();
  EXPECT_EQ(which_screen, 10);
  // Touches beside the tutorial do not start the game beneath it, nor does the HOME button answer.
  flapTap();
  // The HOME button is tried at both of its places on the screen: 140, where it is built, and 134,
  // where it stands once the per-frame step holds it 250 left of the camera (384 - 250).
  tap(134, 850);
  tap(140, 850);
  stepFrames(30);
  EXPECT_EQ(game->fetchPhase(), FlappyFruit::Phase::Tutorial);
  EXPECT_EQ(game->fetchBird()->getPosition(), engine::Vec2(184, 512));
  // The click sound belongs to answered buttons, so a count of 0 shows that neither tap reached
  // HOME; the unchanged phase and bird position rule out a flap.
  EXPECT_EQ(played("physical_Tap.ogg"), 0u);
  EXPECT_EQ(running(), game);

  tap(381, 200);  // Play
  EXPECT_EQ(played("physical_Tap.ogg"), 1u);
  // This global outlives the game layer, and it is what carries "tutorial already seen" over to
  // the next game below.
  EXPECT_EQ(Flappy_HelpOnce, 1);
  // Menus are checked for both visibility and being enabled: hiding alone would not prove that a
  // later tap on the same spot goes unanswered.
  EXPECT_FALSE(game->fetchTutorialMenu()->isVisible());
  EXPECT_FALSE(game->fetchTutorialMenu()->isEnabled());
  EXPECT_FALSE(game->fetchPlayMenu()->isVisible());
  EXPECT_FALSE(game->fetchPlayMenu()->isEnabled());
  EXPECT_TRUE(game->fetchHomeMenu()->isTouchEnabled());
  EXPECT_EQ(game->fetchPhase(), FlappyFruit::Phase::WaitingForFirstTap);
  // Waiting: the help picture stays, nothing moves until the first tap.
  stepFrames(30);
  EXPECT_TRUE(game->fetchHelpPicture()->isVisible());
  EXPECT_FLOAT_EQ(game->fetchCamera()->getPositionX(), 384);
  flapTap();
  EXPECT_EQ(game->fetchPhase(), FlappyFruit::Phase::Running);
  EXPECT_FALSE(game->fetchHelpPicture()->isVisible());
  // Apart from being hidden, the picture is moved far above the playing field, so both its
  // visibility and its position are part of the expected state.
  EXPECT_EQ(game->fetchHelpPicture()->getPosition(), engine::Vec2(45564, 54564));

  // The next game of this visit skips the tutorial, and Play's sound with it.
  director()->popScene();
  stepFrames(1);
  FlappyFruit* again = open();
  EXPECT_FALSE(again->fetchTutorialMenu()->isVisible());
  EXPECT_TRUE(again->fetchHomeMenu()->isTouchEnabled());
  // The count runs over both games, so it still stands at the one click from the first game's Play
  // button.
  EXPECT_EQ(played("physical_Tap.ogg"), 1u);
  flapTap();
  EXPECT_EQ(again->fetchPhase(), FlappyFruit::Phase::Running);
}

using FlappyFlight = FlappyFixture;

// Samples one flap at its top, halfway down and at the ground. The numbers rest on 60 frames a
// second: the hop takes 12 frames and the sink takes 78.
TEST_F(FlappyFlight, ATapHopsOneHundredThirtyThenTheBirdSinksToTheBottomInOnePointThreeSeconds) {
  FlappyFruit* game = openStarted();
  // Without this the bird could meet a pillar first, and the game would end before the ground does
  // it.
  clearPillars(game);
  touchDown(kTapX, kTapY);
  stepFrames(1);  // the tap's frame
  EXPECT_EQ(played("bird jump.ogg"), 1u);
  stepFrames(12);  // 0.2 s: the top of the hop
  // The start height of 512 plus the hop of 130.
  EXPECT_NEAR(game->fetchBird()->getPositionY(), 642, 0.5);
  EXPECT_NEAR(game->fetchBird()->getRotation(), -20, 0.5);
  stepFrames(39);  // half-way down
  // The sink runs from 642 to 0 in a straight line over 78 frames, so after 39 of them the bird is
  // at 642 / 2 = 321.
  EXPECT_NEAR(game->fetchBird()->getPositionY(), 321, 1);
  EXPECT_NEAR(game->fetchBird()->getRotation(), 20, 0.5);  // nose down since the hop ended
  // The game ends in the frame the bird first is below the ground line.
  while (!game->fetchIsGameOver() && director()->getFrameCount() < 1000) stepFrames(1);
  // The bird falls 642 / 78, about 8.2 points, each frame. The first position below the line at
  // 140 is therefore above 131, which is why these two bounds can be so tight.
  EXPECT_LT(game->fetchBird()->getPositionY(), 140);
  EXPECT_GT(game->fetchBird()->getPositionY(), 130);
  EXPECT_EQ(played("fall.ogg"), 1u);
  EXPECT_EQ(game->fetchBird()->getNumberOfRunningActions(), 0u);  // stopped where it was
}

// Climbs above 800 by tapping, then shows that one more tap gives no lift and that the sink begins
// at once from the height reached.
TEST_F(FlappyFlight, ATapAboveTheCeilingOnlyStartsTheSink) {
  FlappyFruit* game = openStarted();
  clearPillars(game);
  // Up to the ceiling with taps every 0.2 s.
  while (game->fetchBird()->getPositionY() <= 800) {
    // With about 130 points a hop the bird goes from 512 to roughly 642, 772 and 902, so the third
    // hop takes it past 800 and ends the loop.
    flapTap();
    stepFrames(10);
  }
  touchDown(kTapX, kTapY);
  stepFrames(1);  // the tap's frame: the sink starts from here
  const float above = game->fetchBird()->getPositionY();
  ASSERT_GT(above, 800);
  touchUp(kTapX, kTapY);
  // Tracks the highest point over the whole stretch; checking the final height alone would miss a
  // short lift that had already been lost again.
  float highest = 0;
  for (int i = 0; i < 39; ++i) {
    stepFrames(1);
    highest = std::max(highest, game->fetchBird()->getPositionY());
  }
  EXPECT_LT(highest, above);  // no lift at all
  // A straight line to y 0 in 1.3 s (78 frames) from where it was.
  EXPECT_NEAR(game->fetchBird()->getPositionY(), above * (1 - 39.0f / 78), 0.5);
}

// Records the camera's x once per frame and checks the differences between samples, then checks
// that the layer and its fixed furniture follow the camera.
TEST_F(FlappyFlight, CameraMovesStackToSixPointsAFrameAndTheFurnitureStaysOnScreen) {
  FlappyFruit* game = openStarted();
  clearPillars(game);
  flapTap();  // the per-frame step starts with this tap
  std::vector<float> xs;
  for (int i = 0; i < 40; ++i) {
    // Sampled before the step, so xs[0] is the position right after the first tap and xs[i] the
    // one i frames later.
    xs.push_back(game->fetchCamera()->getPositionX());
    stepFrames(1);
    if (i == 20) touchDown(kTapX, kTapY);  // a flap on the way changes nothing here
    if (i == 21) touchUp(kTapX, kTapY);
  }
  // Each frame's move adds 6 points over 0.3 s (a third of a point a frame): the speed ramps up
  // for 18 frames, a third of a point more each frame, then holds at 6.
  for (size_t i = 2; i < xs.size(); ++i) {
    // Two differences need three samples, hence the start at 2. Each move lasts 18 frames and adds
    // 6 / 18 of a point per frame, so the speed goes 1/3, 2/3, 1 and so on. From the 18th frame
    // one move ends as another begins, and the sum stays at 6.
    const float speed = xs[i] - xs[i - 1], before = xs[i - 1] - xs[i - 2];
    // The last ramp value below 6 is 17 / 3, about 5.67, so 5.99 separates the ramp from the
    // steady speed while leaving room for float rounding.
    if (before < 5.99f) {
      EXPECT_NEAR(speed - before, 1.0f / 3, 0.01) << i;
    } else {
      EXPECT_NEAR(speed, 6, 0.01) << i;
    }
  }
  // The loop above accepts a ramp that is still rising, so this makes sure that the steady speed
  // was in fact reached within the 40 samples.
  EXPECT_NEAR(xs[39] - xs[38], 6, 0.01);

  // Taken before the frame is stepped: the per-frame step places things by the camera's position
  // at its start, and the camera then moves on within the same frame.
  const float c = game->fetchCamera()->getPositionX();
  stepFrames(1);
  // After a frame's step everything sits where the camera was at its start.
  const float atStep = c;
  // The layer moves against the camera so that the camera's point stays at screen x 384. With the
  // camera at 600 the layer is at -216, and HOME, at 350 in the layer, shows at 134.
  EXPECT_NEAR(game->getPositionX(), 384 - atStep, 0.01);
  EXPECT_FLOAT_EQ(game->getPositionY(), 0);
  EXPECT_NEAR(game->fetchHomeMenu()->getPositionX(), atStep - 250, 0.01);
  EXPECT_FLOAT_EQ(game->fetchHomeMenu()->getPositionY(), 850);
  EXPECT_NEAR(childShowing(game, "WISDOM_Button_Panel.png")->getPositionX(), atStep, 0.01);
  // These offsets are not those of the layout table. The plate is built at 223, but once the step
  // runs it stands at 384 - 231 = 153 on the screen.
  EXPECT_NEAR(childShowing(game, "Timer_bg.png")->getPositionX(), atStep - 231, 0.01);
  EXPECT_NEAR(game->fetchMinutesLabel()->getPositionX(), atStep - 221, 0.01);
  EXPECT_NEAR(game->fetchSecondsLabel()->getPositionX(), atStep - 161, 0.01);
  EXPECT_NEAR(childShowing(game, "score_bg.png")->getPositionX(), atStep + 224, 0.01);
  EXPECT_NEAR(labelAt(game, "Score")->getPositionX(), atStep + 224, 0.01);
  EXPECT_FLOAT_EQ(labelAt(game, "Score")->getPositionY(), 987);
  EXPECT_NEAR(game->fetchScoreLabel()->getPositionX(), atStep + 226, 0.01);
  // The hit box keeps the bird's column, 200 left of the camera, which is the distance between 384
  // and 184 in the built layout.
  EXPECT_EQ(game->fetchHitBox()->getPositionX(), atStep - 200);
  EXPECT_FLOAT_EQ(game->fetchCamera()->getPositionY(), 512);
}

using FlappyEndings = FlappyFixture;

// Moves a pillar into the flight path, waits for the crash, then steps one more second to show
// that scrolling, callbacks and clock have stopped while the drop and the scoreboard still play
// out.
TEST_F(FlappyEndings, APillarStopsEverythingAndDropsTheBirdOntoTheGroundLine) {
  FlappyFruit* game = openStarted();
  flapTap();
  // Put the first pillar in the bird's way.
  Node* pillar = game->fetchPillarBatch()->getChildByTag(FlappyFruit::kFirstPillarTag);
  // Placed 60 ahead at the bird's own height, which at up to 6 points a frame is reached soon
  // after the tap, well before the first tick of the clock.
  pillar->setPosition(game->fetchBird()->getPositionX() + 60, game->fetchBird()->getPositionY());
  host.clearCalls();
  while (!game->fetchIsGameOver() && director()->getFrameCount() < 200) stepFrames(1);
  ASSERT_TRUE(game->fetchIsGameOver());
  // A pillar has "level fail.ogg" as its sound; "fall.ogg" is heard when the ground or a bee ends
  // the game.
  EXPECT_EQ(played("fall.ogg"), 0u);
  EXPECT_EQ(played("level fail.ogg"), 1u);
  // Despite the name this is the layer's x, which follows the camera with the opposite sign, so it
  // serves to tell whether the view still scrolls.
  const float cameraAtEnd = game->getPositionX();
  host.clearCalls();
  stepFrames(60);
  EXPECT_NEAR(game->fetchBird()->getPositionY(), 140, 0.01);
  EXPECT_FLOAT_EQ(game->getPositionX(), cameraAtEnd);  // the view no longer scrolls
  EXPECT_EQ(host.count("hideMore"), 0u);               // every callback is gone
  // A clock that was still running would have gone to 0:59 during the 60 frames just stepped.
  EXPECT_EQ(game->fetchSecondsLabel()->getString(), "00");
  EXPECT_EQ(game->fetchMinutesLabel()->getString(), "1:");
  // The scoreboard grew from nothing around the bird.
  const float birdX = game->fetchBird()->getPositionX();
  ASSERT_NE(game->fetchReplayPicture(), nullptr);
  EXPECT_FLOAT_EQ(game->fetchReplayPicture()->getScale(), 1);
  EXPECT_FLOAT_EQ(game->fetchReplayPicture()->getPositionX(), birdX - 200 + 500);
  EXPECT_FLOAT_EQ(game->fetchHomePicture()->getPositionX(), birdX - 200 + 250);
  EXPECT_EQ(game->fetchYourScoreValue()->getString(), "0");
}

// Waits for two bees on their eight-second beat, checks the second while it is still fresh, then
// puts that same bee in front of the bird.
TEST_F(FlappyEndings, ABeeEveryEightSecondsAndOneThatMeetsTheBirdEndsTheGame) {
  FlappyFruit* game = openStarted();
  clearPillars(game);
  flapTap();
  for (int s = 1; s <= 2; ++s) {
    // Just before and at the bee's second.
    flyFor(game, 8 * 60 - 10 - (s == 1 ? 2 : 0));
    // The flight stops about 10 frames short of the due second, and up to 20 single frames are
    // then stepped until the count changes. A bee that is early or late by more than this fails
    // the assertion on the count.
    const int before = game->fetchBeeCount();
    for (int i = 0; i < 20 && game->fetchBeeCount() == before; ++i) stepFrames(1);
    ASSERT_EQ(game->fetchBeeCount(), s);
  }
  EXPECT_EQ(played("bee.ogg"), 2u);
  // A fresh bee: 1000 ahead of the bird, at 0.8, flapping and flying.
  Node* fresh = bee(game, 1);
  // The tolerance of 12 is two frames of the bird's travel at 6 points a frame, since bird and bee
  // may both have moved by the time they are read.
  EXPECT_NEAR(fresh->getPositionX(), game->fetchBird()->getPositionX() + 1000, 12);
  EXPECT_FLOAT_EQ(fresh->getScaleX(), 0.8f);
  EXPECT_EQ(fresh->getLocalZOrder(), 10);
  EXPECT_EQ(fresh->getNumberOfRunningActions(), 2u);
  EXPECT_GE(fresh->getPositionY(), 100);
  EXPECT_LE(fresh->getPositionY(), 950);

  // Now let it meet the bird.
  fresh->stopAllActions();
  fresh->setPosition(game->fetchBird()->getPositionX() + 12, game->fetchBird()->getPositionY());
  // The sound record is not cleared in this test, so the ending is measured as one more "fall.ogg"
  // than before.
  const size_t falls = played("fall.ogg");
  stepFrames(1);
  EXPECT_TRUE(game->fetchIsGameOver());
  EXPECT_EQ(played("fall.ogg"), falls + 1);
  EXPECT_EQ(fresh->getNumberOfRunningActions(), 0u);
}

// Reads the clock in the middle of chosen seconds, where it is 30 frames away from a tick on
// either side, then closes in on the ending from 3 frames before to 3 frames after.
TEST_F(FlappyEndings, TimeIsUpSixtyOneSecondsAfterTheFirstTapWithTheClockAtZero) {
  FlappyFruit* game = openStarted();
  clearPillars(game);
  flapTap();
  const uint64_t first = director()->getFrameCount() - 1;  // the frame the tap landed in
  // Targets are absolute frames counted from the first tap, so rounding and frames already stepped
  // do not add up. flyTo(1.5) aims at frame first + 90 and flies whatever is left until then.
  const auto flyTo = [&](double seconds) {
    flyFor(game, static_cast<int>(first + std::lround(seconds * 60) - director()->getFrameCount()));
  };
  // A full minute reads 1:00, the first tick 0:59.
  flyTo(0.5);
  EXPECT_EQ(game->fetchMinutesLabel()->getString(), "1:");
  EXPECT_EQ(game->fetchSecondsLabel()->getString(), "00");
  flyTo(1.5);
  EXPECT_EQ(game->fetchMinutesLabel()->getString(), "0:");
  EXPECT_EQ(game->fetchSecondsLabel()->getString(), "59");
  flyTo(50.5);
  EXPECT_EQ(game->fetchSecondsLabel()->getString(), "10");
  EXPECT_EQ(game->fetchMinutesLabel()->getString(), "0:");
  EXPECT_EQ(game->fetchSecondsLabel()->getColor(), engine::Color3B());
  flyTo(51.5);
  // Below ten the zero moves into the minutes label, so "0:0" and "9" read together as 0:09. Both
  // labels turn red at the same tick, while at 10 the seconds still had the default colour.
  EXPECT_EQ(game->fetchSecondsLabel()->getString(), "9");
  EXPECT_EQ(game->fetchMinutesLabel()->getString(), "0:0");
  EXPECT_EQ(game->fetchSecondsLabel()->getColor(), engine::Color3B(255, 0, 0));
  EXPECT_EQ(game->fetchMinutesLabel()->getColor(), engine::Color3B(255, 0, 0));
  EXPECT_GE(game->fetchSecondsLabel()->getNumberOfRunningActions(), 1u);
  flyTo(60.5);
  EXPECT_EQ(game->fetchSecondsLabel()->getString(), "0");
  // Reaching zero does not end the game. The clock shows 0 from second 60, and the next tick, at
  // second 61, is the one that ends it.
  EXPECT_FALSE(game->fetchIsGameOver());
  EXPECT_EQ(game->fetchTimeLeft(), 0);
  // 60.95 s is frame 3657 and 61.05 s is frame 3663 after the tap, so the ending is pinned to
  // within 3 frames of frame 3660.
  flyTo(60.95);
  EXPECT_FALSE(game->fetchIsGameOver());
  flyTo(61.05);
  ASSERT_TRUE(game->fetchIsGameOver());
  EXPECT_EQ(game->fetchMinutesLabel()->getString(), "0:0");
  EXPECT_EQ(game->fetchSecondsLabel()->getString(), "0");
  stepFrames(40);
  EXPECT_NEAR(game->fetchBird()->getPositionY(), 140, 0.01);
}

using FlappyItems = FlappyFixture;

// Lays two items in the bird's way and steps single frames, so that each collection can be seen by
// itself: the score, the hidden item, the sounds, the splash and the stored value.
TEST_F(FlappyItems, TwoItemsOnTheBirdAreCollectedInTwoFrames) {
  FlappyFruit* game = openStarted();
  clearPillars(game);
  // Started before play so that the writes and flushes counted at the end cover the whole game.
  watchStore();
  flapTap();
  stepFrames(12);  // at the top of the hop: the bird only moves along with the camera for a moment
  // Items 0 and 1 sit on the hit box from the next frame on (a frame moves the bird 6 points).
  const float x = game->fetchBird()->getPositionX() + 6, y = game->fetchBird()->getPositionY() - 2;
  for (int i : {0, 1}) {
    // The wobble action is stopped so that it can't shift the item from where the test puts it.
    // Item 1 stands 6 points further on, one frame of the bird's travel.
    item(game, i)->stopAllActions();
    item(game, i)->setPosition(x + 6 * i, y);
  }
  // Drops the sound of the flap, so that the list read below holds just the sounds of collecting.
  sound.clearCalls();
  stepFrames(1);
  EXPECT_EQ(game->fetchScore(), 1);
  EXPECT_FALSE(item(game, 0)->isVisible());
  EXPECT_TRUE(item(game, 1)->isVisible());
  EXPECT_EQ(game->fetchScoreLabel()->getString(), "1");
  stepFrames(1);
  EXPECT_EQ(game->fetchScore(), 2);
  EXPECT_FALSE(item(game, 1)->isVisible());
  stepFrames(5);
  EXPECT_EQ(game->fetchScore(), 2);  // a hidden item is never collected again

  // Each collection: a voice line and the coin sound, a splash and stars where the item was.
  const std::set<std::string> voices = {"be careful.ogg",
                                        "good work.ogg",
                                        "you collect lots of fruit.ogg",
                                        "awesome.ogg",
                                        "correct move.ogg",
                                        "superb.ogg",
                                        "keep moving.ogg",
                                        "look there is a obstacle.ogg",
                                        "amazing.ogg",
                                        "you doing a great job.ogg"};
  const std::vector<std::string> effects = sound.playedEffects();
  // Two sounds for each of the two collections, in the order voice, coin. The voice is picked from
  // several lines, so the test asks for membership in the set instead of one name.
  ASSERT_EQ(effects.size(), 4u);
  EXPECT_EQ(voices.count(effects[0]), 1u) << effects[0];
  EXPECT_EQ(effects[1], "coin collect.ogg");
  EXPECT_EQ(voices.count(effects[2]), 1u) << effects[2];
  EXPECT_EQ(effects[3], "coin collect.ogg");
  int splashes = 0;
  for (Node* child : game->getChildren())
    if (fileOf(child) == "WaterDropBlast.png") {
      ++splashes;
      EXPECT_EQ(child->getLocalZOrder(), 3);
    }
  EXPECT_EQ(splashes, 2);
  // "HighScore" follows the score while it passes the stored one, written through at once.
  EXPECT_EQ(store.getIntegerForKey("HighScore"), 2);
  // Nothing was stored before, so both points pass the stored score, and each brings one write and
  // one flush.
  EXPECT_EQ(setsOf("HighScore"), 2u);
  EXPECT_EQ(flushes(), 2u);
}

// Starts with 1 stored and collects two items: the first point equals the stored score and writes
// nothing, the second passes it and writes 2.
TEST_F(FlappyItems, HighScoreOnlyChangesWhenTheScorePassesIt) {
  store.setIntegerForKey("HighScore", 1);
  FlappyFruit* game = openStarted();
  clearPillars(game);
  watchStore();
  flapTap();
  stepFrames(12);
  putItemsOnBird(game, 2);
  stepFrames(1);
  EXPECT_EQ(game->fetchScore(), 1);
  EXPECT_EQ(setsOf("HighScore"), 0u);  // equal is not passing
  stepFrames(1);
  EXPECT_EQ(game->fetchScore(), 2);
  EXPECT_EQ(setsOf("HighScore"), 1u);
  EXPECT_EQ(store.getIntegerForKey("HighScore"), 2);
}

using FlappyScores = FlappyFixture;

// Unlike "HighScore", this key is written at the end of the game and also when the score merely
// equals it. Each case plays a whole game with a chosen number of items.
TEST_F(FlappyScores, TheBestScoreIsWrittenWhenTheScoreReachesIt) {
  struct Case {
    const char* name;
    std::optional<int> storedBest;
    int score;
    bool written;
    const char* bestShown;
  };
  // The order matters, because the store is shared by the cases: "nothing stored yet" has to come
  // first, since it leaves a value behind. The later cases set their own.
  const Case cases[] = {
      {"nothing stored yet", std::nullopt, 0, true, "0"},
      {"equal is written again", 2, 2, true, "2"},
      {"a better score", 1, 2, true, "2"},
      {"a lower score", 5, 2, false, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.storedBest) store.setIntegerForKey("Best_Flappy_bird", *c.storedBest);
    // Cleared after the starting value is set. From the second case on the store is already being
    // watched, and that value would otherwise count as a write by the game.
    storeEvents.clear();
    watchStore();
    FlappyFruit* game = openStarted();
    clearPillars(game);
    flapTap();
    stepFrames(12);
    putItemsOnBird(game, c.score);
    // One item is collected per frame, so as many frames are stepped as there are items; with a
    // score of 0 nothing is placed or stepped.
    stepFrames(c.score);
    ASSERT_EQ(game->fetchScore(), c.score);
    crashIntoPillar(game);
    ASSERT_TRUE(game->fetchIsGameOver());
    EXPECT_EQ(setsOf("Best_Flappy_bird"), c.written ? 1u : 0u);
    // The default of -1 tells a missing key from a stored 0. `storedBest` is dereferenced just for
    // the unwritten case, which has a value.
    EXPECT_EQ(store.getIntegerForKey("Best_Flappy_bird", -1), c.written ? c.score : *c.storedBest);
    if (c.written) {
      // The last store event has to be the flush, and the value is then looked up among the saved
      // ones, so a score that was set but not yet written through would fail.
      EXPECT_EQ(storeEvents.back().op, engine::StoreOp::Flush);
      EXPECT_EQ(std::get<int>(store.savedValues().at("Best_Flappy_bird")), c.score);
    }
    EXPECT_EQ(game->fetchYourScoreValue()->getString(), std::to_string(c.score));
    EXPECT_EQ(game->fetchBestScoreValue()->getString(), c.bestShown);
    director()->popScene();
    stepFrames(1);
  }
}

// Damages both keys in five ways, plays a one-point game for each and expects it to go as if 0 had
// been stored, with a log line to tell of it.
TEST_F(FlappyScores, ADamagedStoredScoreReadsAsZeroWithOneLogLine) {
  struct Case {
    const char* name;
    std::function<void(engine::KeyValueStore&, const std::string&)> damage;
  };
  // Three values of the wrong type and two integers out of range. 2000000000 still fits a 32-bit
  // int, so it has to be turned down by a limit, not by overflow. A fraction cut to 3 would have
  // beaten the score of 1; -4 would not have, so there the log line is what shows the check.
  const Case cases[] = {
      {"a text", [](engine::KeyValueStore& s, const std::string& k) { s.setStringForKey(k, "lots"); }},
      {"a fraction", [](engine::KeyValueStore& s, const std::string& k) { s.setDoubleForKey(k, 3.5); }},
      {"a true/false value",
       [](engine::KeyValueStore& s, const std::string& k) { s.setBoolForKey(k, true); }},
      {"negative", [](engine::KeyValueStore& s, const std::string& k) { s.setIntegerForKey(k, -4); }},
      {"impossibly large",
       [](engine::KeyValueStore& s, const std::string& k) { s.setIntegerForKey(k, 2000000000); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.damage(store, "Best_Flappy_bird");
    c.damage(store, "HighScore");
    log.lines.clear();
    FlappyFruit* game = openStarted();
    clearPillars(game);
    flapTap();
    stepFrames(12);
    putItemsOnBird(game, 1);
    stepFrames(1);
    ASSERT_EQ(game->fetchScore(), 1);
    crashIntoPillar(game);
    ASSERT_TRUE(game->fetchIsGameOver());
    // Read as 0: the first point passes "HighScore", and the score is the best.
    EXPECT_EQ(store.getIntegerForKey("HighScore", -1), 1);
    EXPECT_EQ(store.getIntegerForKey("Best_Flappy_bird", -1), 1);
    EXPECT_EQ(game->fetchBestScoreValue()->getString(), "1");
    size_t bestLines = 0, highLines = 0;
    for (const std::string& line : log.lines) {
      // rfind with position 0 tests whether the line starts with the key's message, and the
      // resulting true or false is added as 1 or 0.
      bestLines += line.rfind("stored Best_Flappy_bird", 0) == 0;
      highLines += line.rfind("stored HighScore", 0) == 0;
    }
    // One line per key and game: none would hide the damage, and more would mean that it is
    // reported again on later reads.
    EXPECT_EQ(bestLines, 1u);
    EXPECT_EQ(highLines, 1u);
    director()->popScene();
    stepFrames(1);
  }
}

using FlappyWaysOut = FlappyFixture;

// Leaves a running game by each route and compares the host calls, the ad address and the sounds
// made on the way out.
TEST_F(FlappyWaysOut, HomeButtonAndBackKeyPopWithTheirInterstitials) {
  struct Case {
    const char* name;
    std::function<void()> leave;
    std::vector<std::string> hostCalls;  // besides "hideMore"
    const char* adUnit;
    const char* sound;
  };
  const Case cases[] = {
      {"HOME button", [this] { tap(134, 850); }, {}, settings::AdUnitAlt, "physical_Tap.ogg"},
      {"back key", [this] { backKey(); }, {"mainScreenFalse"}, settings::AdUnitMain, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlappyFruit* game = openStarted();
    clearPillars(game);
    flapTap();
    stepFrames(30);
    // Cleared right before leaving, so that calls and sounds from opening and flying do not mix
    // with those of the exit.
    host.clearCalls();
    sound.clearCalls();
    c.leave();
    stepFrames(1);
    EXPECT_EQ(running(), nullptr);
    EXPECT_EQ(director()->getRunningScene(), scene);
    // The running game itself sends "hideMore", so how many turn up depends on the frames stepped;
    // it is left out to keep the comparison exact.
    std::vector<std::string> calls;
    for (const std::string& m : host.methodNames())
      if (m != "hideMore") calls.push_back(m);
    EXPECT_EQ(calls, c.hostCalls);
    // The whole list is compared, so a second ad request on the same exit fails as well as a wrong
    // unit.
    EXPECT_EQ(host.openedUrls(), std::vector<std::string>{std::string("admob") + c.adUnit});
    // The back key has no click sound; its case is recognised by the null and expects all effects
    // to be stopped exactly once.
    if (c.sound) {
      EXPECT_EQ(sound.playedEffects(), std::vector<std::string>{c.sound});
    } else {
      EXPECT_EQ(sound.count(engine::SoundOp::StopAllEffects), 1u);
    }
  }
}

// Crashes twice: the first scoreboard leads to a fresh game through the replay picture, the second
// back to the scene beneath through the home picture.
TEST_F(FlappyWaysOut, TheScoreboardReplaysAFreshGameOrGoesHome) {
  FlappyFruit* game = openStarted();
  flapTap();
  crashIntoPillar(game);
  ASSERT_TRUE(game->fetchIsGameOver());
  // The pictures grow from scale 0 for 0.3 s, or 18 frames, so 20 frames give them their full size
  // before they are tapped.
  stepFrames(20);
  // Touches elsewhere do nothing now, not even a flap.
  sound.clearCalls();
  flapTap();
  EXPECT_TRUE(sound.playedEffects().empty());

  // Replay: the picture's box, in the layer's own coordinates, back on the screen.
  const engine::Vec2 replay = game->fetchReplayPicture()->getPosition() + game->getPosition();
  // The layer has scrolled, so its own offset is added to get the screen point. The picture is 300
  // right of the bird and the bird is at about 184 on the screen, which makes about 484.
  tap(replay.x, replay.y);
  stepFrames(1);
  FlappyFruit* fresh = running();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, game);
  // A depth of 2 shows that the fresh game took the old one's place on top of the starting scene
  // instead of being stacked above it.
  EXPECT_EQ(director()->getSceneDepth(), 2u);
  EXPECT_EQ(sound.playedEffects(), std::vector<std::string>{"physical_Tap.ogg"});
  EXPECT_EQ(fresh->fetchPhase(), FlappyFruit::Phase::WaitingForFirstTap);
  EXPECT_EQ(fresh->fetchScore(), 0);
  EXPECT_FALSE(fresh->fetchTutorialMenu()->isVisible());
  EXPECT_TRUE(fresh->fetchHelpPicture()->isVisible());

  // Home from the scoreboard: the other ad unit, and back to the screen beneath.
  flapTap();
  crashIntoPillar(fresh);
  stepFrames(20);
  host.clearCalls();
  const engine::Vec2 home = fresh->fetchHomePicture()->getPosition() + fresh->getPosition();
  tap(home.x, home.y);
  stepFrames(1);
  EXPECT_EQ(running(), nullptr);
  EXPECT_EQ(host.openedUrls(), std::vector<std::string>{std::string("admob") + settings::AdUnitAlt});
}

// Sends replay, home and back key into the same frame. A pop for each of them would also take away
// the scene under the game, so the depth has to stay at 1.
TEST_F(FlappyWaysOut, TwoWaysOutInOneFramePopOnlyTheGame) {
  FlappyFruit* game = openStarted();
  flapTap();
  crashIntoPillar(game);
  stepFrames(20);
  const engine::Vec2 replay = game->fetchReplayPicture()->getPosition() + game->getPosition();
  const engine::Vec2 home = game->fetchHomePicture()->getPosition() + game->getPosition();
  host.clearCalls();
  // Two fingers on the scoreboard and the back key, all in one frame.
  touchDown(home.x, home.y, 0);
  // The second finger has its own id, so both touches are down at once and neither replaces the
  // other.
  touchDown(replay.x, replay.y, 1);
  director()->getKeypadDispatcher()->queueBackKey();
  stepFrames(1);
  touchUp(home.x, home.y, 0);
  touchUp(replay.x, replay.y, 1);
  stepFrames(2);
  EXPECT_EQ(director()->getRunningScene(), scene);
  EXPECT_EQ(director()->getSceneDepth(), 1u);
  // A single ad request shows that one exit was carried out and the others were dropped.
  EXPECT_EQ(host.openedUrls().size(), 1u);
}

using FlappySafety = FlappyFixture;

TEST_F(FlappySafety, BrokenPicturesShowThePlaceholderAndTheGamePlaysOn) {
  // The pictures span the pillars, the bird, its hit box, a bee, the scoreboard and an item, so a
  // failed load is met at several points of a game.
  for (const char* file : {"Piller.png", "Flying_Bird_Ani1.png", "Intersection.png", "bee1.png",
                           "level_complete_REPLAY.png", "Flying_Bird_Coin.png"}) {
    // Written before the game opens, so that loading finds the broken contents.
    writeAsset(file, "not a picture");
  }
  FlappyFruit* game = openStarted();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->fetchPillarCount(), 200);
  flapTap();
  // No further tap follows the first, so the bird would sink to the ground within 1.3 s even if it
  // met no pillar; 480 frames leave plenty of time for an ending.
  stepFrames(8 * 60);
  EXPECT_TRUE(game->fetchIsGameOver());  // something ended it: the game ran
  EXPECT_NE(game->fetchReplayPicture(), nullptr);
  EXPECT_TRUE(log.contains("Piller.png"));
}

// First overlaps two fingers, with one moving while the other lifts, then stops and restarts the
// frame loop in mid-flight.
TEST_F(FlappySafety, SeveralFingersFlapOnceEachAndBackgroundingPausesTheGame) {
  FlappyFruit* game = openStarted();
  clearPillars(game);
  touchDown(500, 300, 0);
  touchDown(650, 300, 1);
  stepFrames(1);
  // Moving a finger that is already down must not count as another tap; the upper bound of 2 flaps
  // below covers that.
  touchMove(520, 320, 0);
  touchUp(650, 300, 1);
  stepFrames(1);
  touchUp(520, 320, 0);
  stepFrames(1);
  EXPECT_EQ(game->fetchPhase(), FlappyFruit::Phase::Running);
  EXPECT_LE(played("bird jump.ogg"), 2u);
  EXPECT_GE(played("bird jump.ogg"), 1u);
  // The frame loop stops while the game is in the background: nothing moves, nothing ends.
  const float camera = game->fetchCamera()->getPositionX();
  // The 600 frames that follow are 10 s of play, far longer than the 1.3 s sink, so a game that
  // kept running would have ended.
  director()->stopAnimation();
  stepFrames(600);
  EXPECT_FLOAT_EQ(game->fetchCamera()->getPositionX(), camera);
  EXPECT_FALSE(game->fetchIsGameOver());
  director()->startAnimation();
  stepFrames(1);
  // The camera moves again in the first frame after the restart, which shows that its moves were
  // kept and not dropped.
  EXPECT_GT(game->fetchCamera()->getPositionX(), camera);
}

}  // namespace
}  // namespace flappytest
