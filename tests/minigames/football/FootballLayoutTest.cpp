// The football game as it is built: every element of its layout where it must stand, and the
// text sizes by interface language.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FootballFixture.h"
#include "engine/label/Label.h"
#include "engine/node/Menu.h"
#include "engine/node/MenuItem.h"
#include "engine/node/Sprite.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"
#include "toolkit/KOBButton.h"
#include "toolkit/KOBPausePanel.h"

namespace footballtest {
namespace {

// One expected row of the built tree. The table keeps build order, and the layout test sorts it by
// z before comparing it with the children index by index, so a new element needs a row at the
// place where it is built. The name in `what` labels failures and also picks out the one row whose
// rotation differs.
struct Element {
  const char* what;
  const char* className;
  const char* fileOrText;  // the picture a sprite shows, the text of a label
  float x, y;
  float scaleX, scaleY;
  int z;
  bool visible;
  int tag;  // -1: none
};

// The layout in the order it is built; children draw by z, ties in this order.
const Element kLayout[] = {
    {"sky", "Sprite", "footballsky.png", 384, 900, 1, 1, 0, true, -1},
    {"cloud 1", "Sprite", "footballcloud1.png", 100, 950, 1, 1, 0, true, -1},
    {"cloud 2", "Sprite", "footballcloud2.png", 200, 950, 1, 1, 0, true, -1},
    {"cloud 3", "Sprite", "footballcloud3.png", 300, 950, 1, 1, 0, true, -1},
    {"background", "Sprite", "footballbackground.png", 384, 512, 1, 1, 0, true, -1},
    {"sun", "Sprite", "footballsun.png", 700, 920, 1, 1, 0, true, -1},
    {"net", "Sprite", "footballnet.png", 384, 750, 1, 1, 0, true, -1},
    {"target", "Sprite", "footballtarget.png", 180, 770, 1, 1, 0, true, -1},
    {"left post", "Sprite", "footballside.png", 74, 630, 1, 1, 0, true, -1},
    {"right post", "Sprite", "footballside.png", 700, 630, 1, 1, 0, true, -1},
    {"keeper shadow", "Sprite", "mainShadow-1.png", 360, 700, 0.7f, 0.7f, 1, true, -1},
    {"keeper", "Sprite", "footballjellyHappy.png", 384, 700, 0.7f, 0.7f, 1, true, -1},
    {"goal zone", "Sprite", "footballtarget.png", 180, 770, 1, 1, 0, false, -1},
    {"ball", "Sprite", "football.png", 384, 150, 1, 1, 2, true, 1},
    {"score box", "Sprite", "ColorTap_Box.png", 360, 935, 0.9f, 1, 8, true, -1},
    {"score title", "Label", "Score", 320, 935, 0.7f, 0.7f, 8, true, -1},
    {"goal label", "Label", "Goal", 384, 550, 0, 0, 8, true, -1},
    {"missed label", "Label", "Missed It", 384, 550, 0, 0, 8, true, -1},
    {"score value", "Label", "0", 430, 935, 1, 1, 8, true, -1},
    {"pause button", "Menu", "", 150, 930, 1, 1, 0, true, -1},
    {"pause panel", "KOBPausePanel", "", 20000, 20000, 1, 1, 15, true, -1},
    // the first visit's swipe hint, hidden until its delay is over, turned to point down-left
    {"swipe hint hand", "Sprite", "img_hand.png", 0, 0, 1, 1, 10, false, -1},
};

// Labels give their string and sprites their picture file; any other node gives an empty string,
// so a row for such a node has nothing to compare here.
std::string fileOrTextOf(engine::Node* node) {
  if (auto* label = dynamic_cast<engine::Label*>(node)) return label->getString();
  if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) return sprite->getFile();
  return "";
}

// The first cast that succeeds names the node, so a derived class is reported under its base: the
// pause button, a KOBButton, comes out as "Menu". Reordering the casts can change the answer for a
// node that matches two of them. A node that matches none reports its own className().
std::string classOf(engine::Node* node) {
  if (dynamic_cast<engine::Label*>(node)) return "Label";
  if (dynamic_cast<engine::Menu*>(node)) return "Menu";
  if (dynamic_cast<KOBPausePanel*>(node)) return "KOBPausePanel";
  if (dynamic_cast<engine::Sprite*>(node)) return "Sprite";
  return node->className();
}

TEST_F(FootballFixture, TheBuiltTreeIsTheLayoutInDrawingOrder) {
  // Looked at as built, before the first frame moves the clouds.
  football* built = football::create();
  ASSERT_NE(built, nullptr);
  std::vector<const Element*> expected;
  for (const Element& e : kLayout) expected.push_back(&e);
  // The sort must be stable, because children of equal z keep their build order. For example, the
  // pause button (z 0) is built after the ball (z 2) but moves to index 11, right behind the goal
  // zone, and the swipe hint (z 10), built last, lands just before the pause panel (z 15).
  std::stable_sort(expected.begin(), expected.end(),
                   [](const Element* a, const Element* b) { return a->z < b->z; });

  const std::vector<engine::Node*>& children = built->getChildren();
  // Fatal on purpose: the loop indexes `expected` by child number, so an extra child would read
  // past its end.
  ASSERT_EQ(children.size(), expected.size());
  for (size_t i = 0; i < children.size(); ++i) {
    const Element& e = *expected[i];
    engine::Node* node = children[i];
    SCOPED_TRACE(e.what);
    EXPECT_EQ(classOf(node), e.className);
    // An empty entry in the row skips this comparison; class, position and the rest are still
    // checked.
    if (*e.fileOrText) {
      EXPECT_EQ(fileOrTextOf(node), e.fileOrText);
    }
    EXPECT_FLOAT_EQ(node->getPositionX(), e.x);
    EXPECT_FLOAT_EQ(node->getPositionY(), e.y);
    EXPECT_FLOAT_EQ(node->getScaleX(), e.scaleX);
    EXPECT_FLOAT_EQ(node->getScaleY(), e.scaleY);
    EXPECT_EQ(node->getLocalZOrder(), e.z);
    EXPECT_EQ(node->isVisible(), e.visible);
    EXPECT_EQ(node->getTag(), e.tag);
    // The expected angle is chosen by the row's name, compared as text. Renaming that row in the
    // table without changing this line would make the test expect 0 instead of -50.
    EXPECT_EQ(node->getRotation(), std::string(e.what) == "swipe hint hand" ? -50 : 0);
    // Limited to sprites, as the pause panel is expected at opacity 0, which is checked on its own
    // below.
    if (dynamic_cast<engine::Sprite*>(node)) {
      EXPECT_EQ(node->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
      EXPECT_EQ(node->getOpacity(), 255);
    }
  }

  // The two big texts in their colours, the pause button's picture at 0.8, the panel see-through.
  EXPECT_EQ(built->fetchGoalLabel()->getColor(), (engine::Color3B{0, 0, 255}));
  EXPECT_EQ(built->fetchMissedLabel()->getColor(), (engine::Color3B{255, 0, 0}));
  EXPECT_EQ(built->fetchGoalLabel()->getFontName(), "helvetica");
  KOBButton* pause = built->fetchPauseButton();
  // Stops the test before front() is called on an empty list.
  ASSERT_EQ(pause->getChildrenCount(), 1u);
  auto* item = dynamic_cast<engine::MenuItem*>(pause->getChildren().front());
  ASSERT_NE(item, nullptr);
  EXPECT_FLOAT_EQ(item->getScaleX(), 0.8f);
  EXPECT_EQ(item->getPosition(), engine::Vec2(0, 0));
  EXPECT_EQ(fileOrTextOf(item->getChildren().front()), "pause-button.png");
  EXPECT_EQ(built->fetchPausePanel()->getOpacity(), 0);
  EXPECT_EQ(built->fetchPausePanel()->getContentSize(), engine::Size(768, 1024));
  EXPECT_FALSE(built->fetchPausePanel()->fetchIsOpen());
}

TEST_F(FootballFixture, BuildingSetsTheScreenMarkersTheHostCallsAndTheInputSwitches) {
  // Starts from a value other than 10, so the check below proves that building the game wrote the
  // marker.
  which_screen = 1;
  football* built = football::create();
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(which_screen, 10);
  EXPECT_TRUE(built->isTouchEnabled());
  EXPECT_TRUE(built->isKeypadEnabled());
  EXPECT_EQ(host.methodNames(), std::vector<std::string>{"mainScreenFalse"});
  // "hideMore" every frame once the game runs.
  host.clearCalls();
  // This builds a second game; startGame() steps one frame and then clears the recorded host
  // calls, so its "mainScreenFalse" and first "hideMore" are not counted below.
  ASSERT_NE(startGame(), nullptr);
  stepFrames(5);
  // The whole list is compared: one call for each of the five frames, and no other host call among
  // them.
  EXPECT_EQ(host.methodNames(), std::vector<std::string>(5, "hideMore"));
  // The game answers the host's message (it leaves).
  messages.post(HostBridge::kChangeLabelSelector);
  stepFrames(2);
  // startGame() pushed the game over the fixture's scene, so leaving must bring that same scene
  // back.
  EXPECT_EQ(director()->getRunningScene(), scene);
}

// One language and the font sizes expected for it. `name` becomes the suffix of the generated
// test's name, so it must be unique and made of letters, digits or underscores.
struct LanguageCase {
  const char* name;
  const char* device;
  int storedChoice;  // -1: none, the device decides
  int languageId;
  float scoreTitle, goal, missed;
};

// WithParamInterface adds the parameter alone, since FootballFixture already brings the test base
// class.
class FootballFontTest : public FootballFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(FootballFontTest, TextSizesFollowTheLanguage) {
  const LanguageCase& c = GetParam();
  device.setLanguage(c.device);
  // The device language and the stored choice are set before startGame(), because the labels get
  // their sizes while the game is built. The Arabic case shows the precedence: the device says
  // "en", the stored choice is 8, and LanguageID must end up 8 rather than the 10 of the English
  // case.
  if (c.storedChoice >= 0) {
    store.setBoolForKey("IsLocalAppLanguage", true);
    store.setIntegerForKey("MyLanguageCode", c.storedChoice);
    store.setIntegerForKey("IsSeTLanguageManually", 1);
    store.setIntegerForKey("LanguageTag", c.storedChoice);
  }
  // Also fills the fixture's `game`, which every size check below reads.
  ASSERT_NE(startGame(), nullptr);
  EXPECT_EQ(LanguageID, c.languageId);
  EXPECT_EQ(game->fetchScoreTitle()->getFontSize(), c.scoreTitle);
  EXPECT_EQ(game->fetchGoalLabel()->getFontSize(), c.goal);
  EXPECT_EQ(game->fetchMissedLabel()->getFontSize(), c.missed);
  // The number keeps size 40 in every language, while the title beside it is 40 in Chinese and 30
  // in the other cases.
  EXPECT_EQ(game->fetchScoreValue()->getFontSize(), 40);
  // Every text is drawn whole: no glyph is missing in the language's script.
  for (engine::Label* label : {game->fetchScoreTitle(), game->fetchGoalLabel(), game->fetchMissedLabel()})
    EXPECT_TRUE(label->missingGlyphs().empty()) << label->getString();
}

// The cases cover three sets of sizes: Chinese with the larger title, French, German, Arabic and
// Hindi with 120 and 50 for the two big texts, and English and Italian with 150 for both.
INSTANTIATE_TEST_SUITE_P(Languages, FootballFontTest,
                         ::testing::Values(LanguageCase{"Chinese", "zh", -1, 0, 40, 150, 150},
                                           LanguageCase{"French", "fr", -1, 1, 30, 120, 50},
                                           LanguageCase{"German", "de", -1, 2, 30, 120, 50},
                                           LanguageCase{"Arabic", "en", 8, 8, 30, 120, 50},
                                           LanguageCase{"Hindi", "hi", -1, 9, 30, 120, 50},
                                           LanguageCase{"English", "en", -1, 10, 30, 150, 150},
                                           LanguageCase{"Italian", "it", -1, 11, 30, 150, 150}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

}  // namespace
}  // namespace footballtest
