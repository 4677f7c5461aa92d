// The play area of both ball games as built, against the layout table of the game (picture,
// position, scale, z, visibility, mirroring and anchor of every element), with the column that
// differs between baseball and basketball filled in per game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "BallFixture.h"
#include "engine/label/Label.h"
#include "engine/node/Layer.h"
#include "engine/node/Menu.h"
#include "engine/node/Sprite.h"
#include "engine/particle/ParticleSystem.h"
#include "minigames/BaseBall.h"
#include "minigames/BasketBall.h"

namespace balltest {
namespace {

using engine::Vec2;

// What differs between the two games' tables.
struct Column {
  // Becomes the last part of the test name, so it must be unique among the columns and hold
  // nothing but letters, digits and underscores; gtest refuses other names.
  const char* name;
  BallMatch* (*create)();
  const char* background;
  // Height of both girl layers, which differ from each other only in x: -300 for A and 120 for B.
  float layerY;
  const char* ball;
  // Height at which the balls and bombs of both sets wait; the left set stands at x 510, the right
  // set at x 300.
  float throwY;
  const char* bat;
  const char* menu;
  float menuScale;
  float exitStripScale;
  int girlB, girlA;              // girl pictures in layer B and layer A at build
  Vec2 face;                     // the face point
  // The shadow offsets are added to the body point and faceA to the face point. Layer B has no
  // face offset, because its face stands on the face point itself.
  Vec2 shadowB, shadowA, faceA;  // offsets of the girl row used
};
// Both wrappers return the base type, so that one function pointer type in the column can hold
// either game.
BallMatch* makeBaseBall() { return BaseBall::create(); }
BallMatch* makeBasketBall() { return BasketBall::create(); }
// Baseball with Char_Select 1 shows girl 4 (remapped); basketball with Selected_Character 1 shows
// girl 1 with girl 4's face point.
const Column kColumns[] = {
    {"BaseBall",
     &makeBaseBall,
     "baseball_bg.png",
     200,
     "baseball_ball.png",
     630,
     "baseball_bat.png",
     "MENU.png",
     1.2f,
     0.65f,
     4,
     4,
     {530, 610},
     {-30, -70},
     {30, -80},
     {-50, 0}},
    {"BasketBall",
     &makeBasketBall,
     "BasketBall_bg.png",
     100,
     "Basketball.png",
     530,
     "BasketBall_hand_ani_2.png",
     "ColorTap_menu.png",
     0.7f,
     0.4f,
     1,
     1,
     {530, 610},
     {-30, -70},
     {30, -80},
     {-60, 0}},
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Column.
// Without it a failing test would print the column as raw bytes.
void PrintTo(const Column& column, std::ostream* out) { *out << column.name; }

// One kind of child that a parent must have. Elements that agree in every compared property share
// a row and are told apart by nothing but their number, as with the 21 balls of a set.
struct Row {
  std::string what;
  std::string file;  // "" for a node without a picture
  Vec2 at;
  float sx, sy;
  int z;
  bool visible;
  // The exact number of children that must match, not a minimum: one ball too many fails the row
  // just as one too few does.
  int count = 1;
  bool flipX = false;
};

// The tolerance is absolute and serves positions and scales alike. For scales it is fairly coarse:
// 0.655 would still pass for 0.65, while 0.66 is at the limit.
bool same(float a, float b) { return std::fabs(a - b) < 0.01f; }

// True when the node agrees with the row in all compared properties. Mirroring is compared for
// sprites alone, so flipX in a row for a plain node, such as a layer or the menu, has no effect.
bool matches(const engine::Node* node, const Row& row) {
  const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
  // A label counts as having no picture even where the cast to Sprite succeeds. That is why the
  // rows of the time label and the hint label carry an empty file name.
  const std::string file = sprite && !dynamic_cast<const engine::Label*>(node) ? sprite->getFile() : "";
  return file == row.file && same(node->getPositionX(), row.at.x) && same(node->getPositionY(), row.at.y) &&
         same(node->getScaleX(), row.sx) && same(node->getScaleY(), row.sy) &&
         node->getLocalZOrder() == row.z && node->isVisible() == row.visible &&
         (!sprite || sprite->isFlipX() == row.flipX);
}

// Checks in both directions: each row must find its count of children, and the counts together
// must make up the number of children. A node that fits two rows would be counted in both, so rows
// for one parent have to differ in at least one compared property.
void expectRows(const engine::Node* parent, const std::vector<Row>& rows) {
  size_t expected = 0;
  for (const Row& row : rows) {
    size_t found = 0;
    for (const engine::Node* child : parent->getChildren()) found += matches(child, row);
    EXPECT_EQ(found, static_cast<size_t>(row.count)) << row.what;
    expected += static_cast<size_t>(row.count);
  }
  // Catches a child that no row describes. For the play area the counts add up to 67, of which 48
  // are the balls and bombs of the two sets, so a 68th child fails here even if each row is
  // satisfied.
  EXPECT_EQ(parent->getChildrenCount(), expected) << "elements the table does not list";
}

class BallLayout : public BallFixture, public ::testing::WithParamInterface<Column> {};
INSTANTIATE_TEST_SUITE_P(Ball, BallLayout, ::testing::ValuesIn(kColumns),
                         [](const ::testing::TestParamInfo<Column>& info) {
                           return std::string(info.param.name);
                         });

TEST_P(BallLayout, ThePlayAreaStandsAsTheTableSays) {
  const Column& c = GetParam();
  level_no = 1;  // level 2: no hint, so the hint's pieces are as built
  BallMatch* match = c.create();
  ASSERT_NE(match, nullptr);

  const float entry = 768;  // bodies and faces start their entry one screen to the right
  const Vec2 body{500, 400};
  const std::string g = std::to_string(c.girlB);
  const std::vector<Row> rows = {
      {"background", c.background, {384, 512}, 1, 1, 1, true},
      {"layer A", "", {-300, c.layerY}, 1, 1, 2, false},
      {"layer B", "", {120, c.layerY}, 1, 1, 2, false},
      {"bat", c.bat, {600, 650}, 1, 1, 6, false},
      {"mirrored machine", "tennis_ball_auto_machine.png", {130, 670}, 1, 1, 2, false, 1, true},
      {"machine", "tennis_ball_auto_machine.png", {600, 670}, 1, 1, 2, false},
      // Slots 15 and 23 are built as balls and take the bomb at their first throw.
      {"left set balls", c.ball, {510, c.throwY}, 1, 1, 5, false, 23},
      {"left set bomb", "Bomb.png", {510, c.throwY}, 0.5f, 0.5f, 5, false, 1},
      {"right set balls", c.ball, {300, c.throwY}, 1, 1, 5, false, 23},
      {"right set bomb", "Bomb.png", {300, c.throwY}, 0.5f, 0.5f, 5, false, 1},
      {"blasts", "Bomb_Animation1.png", {10000, 10000}, 1, 1, 5, true, 2},
      {"touch marker", "TennisTouch.png", {10000, 10000}, 1, 1, 50, true},
      {"progress frame", "loading_panel_bg1.png", {140, 600}, 0, 1, 4, true},
      {"progress bar", "", {140, 600}, 1, 1, 4, true},
      {"clock frame", "time-button.png", {630, 950}, 0, 1, 1, true},
      {"time label", "", {630, 950}, 0, 0, 2, true},
      {"countdown", "Count3.png", {384, 512}, 1, 1, 5, false},
      {"exit strip", "ColorTap_menu.png", {944, 92}, c.exitStripScale, c.exitStripScale, 1, true},
      {"hit particles", "", {384, 512}, 1, 1, 30, true},
      {"hint label", "", {384, 610}, 1, 1, 8, false},
      {"hint ball", c.ball, {10000, 10000}, 1, 1, 7, true},
      {"MENU", "", {160, 900}, 1, 1, 100, true},
  };
  expectRows(match, rows);

  // The girls: shadow, body and face in each layer, mirrored in A.
  const std::string a = std::to_string(c.girlA);
  for (const engine::Node* child : match->getChildren()) {
    if (child->className() != "Layer") continue;
    const bool mirrored = child->getPositionX() < 0;
    const std::string girl = mirrored ? a : g;
    const Vec2 shadow = body + (mirrored ? c.shadowA : c.shadowB);
    const Vec2 face = c.face + (mirrored ? c.faceA : Vec2{});
    SCOPED_TRACE(mirrored ? "layer A" : "layer B");
    expectRows(
        child,
        {
            {"shadow", "baseball_char" + girl + "_shadow1.png", shadow, 1, 1, 2, true, 1, mirrored},
            {"body", "char" + girl + "_body_1.png", {body.x + entry, body.y}, 1, 1, 2, true, 1, mirrored},
            {"face", "char" + girl + "_face_1.png", {face.x + entry, face.y}, 1, 1, 2, true, 1, mirrored},
        });
  }

  // What the rows cannot say.
  EXPECT_EQ(match->bat()->getAnchorPoint(), (Vec2{0.3f, 0.7f}));
  EXPECT_FLOAT_EQ(match->bar()->getPercentage(), 0);
  EXPECT_EQ(match->bar()->getMidpoint(), (Vec2{0.5f, 0}));
  EXPECT_EQ(match->bar()->getBarChangeRate(), (Vec2{0, 1}));
  for (const engine::Node* child : match->getChildren()) {
    if (auto* label = dynamic_cast<const engine::Label*>(child)) {
      EXPECT_EQ(label->getFontName(), "CHEESEBU");
      EXPECT_FLOAT_EQ(label->getFontSize(), 30);
      if (label->getLocalZOrder() == 2) {
        EXPECT_EQ(label->getString(), "30");
        EXPECT_EQ(label->getColor(), (engine::Color3B{30, 60, 15}));
      } else {
        EXPECT_EQ(label->getString(), "tap on the ball");
      }
    }
    if (auto* particles = dynamic_cast<const engine::ParticleSystem*>(child)) {
      EXPECT_FALSE(particles->isActive());
    }
    if (auto* menu = dynamic_cast<const engine::Menu*>(child)) {
      ASSERT_EQ(menu->getChildrenCount(), 1u);
      const auto* item = menu->getChildren().front();
      EXPECT_FLOAT_EQ(item->getScaleX(), c.menuScale);
    }
  }
  EXPECT_EQ(match->level(), 2);
}

// The hint speaks the game's language, in each of the eleven its own words (never the English key
// but in English), Arabic in Arabic letters, and no lookup falls back.
TEST_P(BallLayout, TheHintSpeaksTheGamesLanguage) {
  const Column& c = GetParam();
  std::set<std::string> seen;
  for (int language = 0; language <= 10; ++language) {
    SCOPED_TRACE("language " + std::to_string(language));
    store.setIntegerForKey("IsSeTLanguageManually", 1);
    store.setIntegerForKey("LanguageTag", language);
    level_no = 0;
    BallMatch* match = c.create();
    ASSERT_NE(match, nullptr);
    std::string hint;
    for (const engine::Node* child : match->getChildren())
      if (auto* label = dynamic_cast<const engine::Label*>(child); label && label->getLocalZOrder() == 8)
        hint = label->getString();
    ASSERT_FALSE(hint.empty());
    EXPECT_EQ(hint == "tap on the ball", language == 10) << hint;
    const bool arabicLetters = std::any_of(hint.begin(), hint.end(), [](char byte) {
      const auto lead = static_cast<unsigned char>(byte);
      return lead >= 0xD8 && lead <= 0xDB;  // UTF-8 lead bytes of U+0600..U+06FF
    });
    EXPECT_EQ(arabicLetters, language == 8) << hint;
    seen.insert(hint);
  }
  EXPECT_EQ(seen.size(), 11u) << "each language has words of its own";
  EXPECT_FALSE(log.contains("KobMultiLanguageString")) << "no lookup fell back";
}

}  // namespace
}  // namespace balltest
