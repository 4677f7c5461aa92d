// The item buttons of the make-up scene: each tap dresses the girl in the item's next variant,
// puts the item's preview on its button, adds a sparkle and sometimes a compliment; the panel then
// rests for half a second.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/node/Layer.h"
#include "engine/particle/ParticleSystem.h"
#include "salon/MakeUp.h"
#include "salon/MakeUpItems.h"
#include "salon/makeup/MakeUpFixture.h"
#include "salon/makeup/MakeUpItemsTable.h"
#include "toolkit/KOBImage.h"

namespace {

using makeuptest::expectedPreview;
using makeuptest::ItemCase;
using makeuptest::kItems;
using makeuptest::MakeUpFixture;
using makeuptest::named;

// Taps the item buttons and checks the girl's picture, the button's preview, the sparkle, the
// sound and the rest that follows. The table-driven test walks each item through all its variants,
// and the panel tests cover the rest period, the settings panel, item 9's hit area and the pop
// animation. A tap sets the tool state to the item's number, and further panel taps are ignored
// until it returns to kIdle, so a test must wait half a second between taps that should count.
// This helper recognises sparkles as particle systems at z-order 50 directly under the scene.
std::vector<engine::ParticleSystem*> sparkles(engine::Node* scene) {
  std::vector<engine::ParticleSystem*> out;
  for (engine::Node* child : scene->getChildren())
    if (auto* p = dynamic_cast<engine::ParticleSystem*>(child))
      if (p->getLocalZOrder() == 50) out.push_back(p);
  return out;
}

class MakeUpItemsTest : public MakeUpFixture, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(MakeUpItemsTest, EveryTapShowsTheNextVariantAndItsPreview) {
  const ItemCase& c = GetParam();
  showMakeUpAtRest();
  engine::Node* girl = makeUp->fetchCharacterLayer();
  for (int tapNumber = 1; tapNumber <= c.variants; ++tapNumber) {
    const int v = tapNumber % c.variants + 1;  // 2, 3, ..., last, 1
    SCOPED_TRACE("tap " + std::to_string(tapNumber) + ", variant " + std::to_string(v));
    const size_t sparklesBefore = sparkles(makeUp).size();
    tapItem(c.item);
    EXPECT_EQ(makeUp->fetchVariant(c.item), v);

    KOBImage* dressed = makeUp->fetchVariantImage(c.item);
    ASSERT_NE(dressed, nullptr);
    EXPECT_EQ(dressed->getParent(), girl);
    EXPECT_EQ(dressed->getFile(), named(c.girlImage, v));
    EXPECT_FLOAT_EQ(dressed->getPositionX(), c.girlX);
    EXPECT_FLOAT_EQ(dressed->getPositionY(), c.girlY);
    if (c.readded) {
      EXPECT_EQ(girl->getChildren().back(), dressed) << "drawn above every other part";
    }

    KOBImage* button = makeUp->fetchPanelButton(c.buttonSlot);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getParent(), makeUp);
    EXPECT_EQ(button->getFile(), named(c.buttonImage, expectedPreview(c, v)));
    EXPECT_FLOAT_EQ(button->getPositionX(), c.buttonX);
    EXPECT_FLOAT_EQ(button->getPositionY(), c.buttonY);
    EXPECT_EQ(button->getLocalZOrder(), 10);

    const std::vector<engine::ParticleSystem*> now = sparkles(makeUp);
    ASSERT_EQ(now.size(), sparklesBefore + 1) << "one sparkle a tap, none removed";
    EXPECT_FLOAT_EQ(now.back()->getPositionX(), c.sparkleX);
    EXPECT_FLOAT_EQ(now.back()->getPositionY(), c.sparkleY);

    advance(0.5);
    EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Idle);
  }
  // One picture of the item and one button in the panel, however many taps.
  size_t itemPictures = 0;
  for (engine::Node* child : girl->getChildren())
    if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
      for (int v = 1; v <= c.variants; ++v) itemPictures += sprite->getFile() == named(c.girlImage, v);
  EXPECT_EQ(itemPictures, 1u);
}

INSTANTIATE_TEST_SUITE_P(Items, MakeUpItemsTest, ::testing::ValuesIn(kItems),
                         [](const ::testing::TestParamInfo<ItemCase>& info) {
                           return "Item" + std::to_string(info.param.item);
                         });

// The rules the scene relies on, which every item row keeps: the item's button replaces the
// panel's button n where the player sees it (a few points off at most, the preview pictures are
// cut differently), a picture taken out goes back where it stood, each item has exactly one
// picture on the girl, and a sparkle shows on a part of her (or, at a place of its own, on screen).
TEST(MakeUpItemRows, EveryItemKeepsTheRulesTheSceneReliesOn) {
  for (int item = makeupitems::kFirstItem; item < makeupitems::kFirstItem + makeupitems::kItemCount; ++item) {
    SCOPED_TRACE("item " + std::to_string(item));
    const makeupitems::ItemRow& row = makeupitems::kItems[item - makeupitems::kFirstItem];
    const makeupitems::PanelButton& own = makeupitems::kPanelButtons[item - 1];
    EXPECT_NEAR(row.buttonAt.x, own.at.x, 25) << "the button is off its panel place";
    EXPECT_NEAR(row.buttonAt.y, own.at.y, 25) << "the button is off its panel place";
    int parts = 0;
    for (const makeupitems::GirlPart& part : makeupitems::kGirlParts) parts += part.item == item;
    EXPECT_EQ(parts, 1) << "pictures of the item on the girl";
    if (row.change == makeupitems::Change::Readded) {
      EXPECT_TRUE(row.readdedAt == makeuptest::girlPartOf(item)) << "put back somewhere else";
    }
    EXPECT_GE(row.lastVariant, 2) << "a tap would change nothing";
    if (row.sparkleOnItem > 0) {
      EXPECT_FALSE(makeuptest::girlPartOf(row.sparkleOnItem) == engine::Vec2{}) << "sparkle on no part";
    } else {
      // A sparkle at a place of its own (item 9's) still shows on the screen.
      EXPECT_TRUE(row.sparkleAt.x > 0 && row.sparkleAt.x < 768 && row.sparkleAt.y > 0 &&
                  row.sparkleAt.y < 1024);
    }
  }
}

class MakeUpPanelTest : public MakeUpFixture {};

// The scene is built with variant 2 of this item, and the first tap also selects variant 2, so the
// picture changes only from the second tap on.
TEST_F(MakeUpPanelTest, FirstTapOfItem3ShowsWhatSheAlreadyWears) {
  showMakeUpAtRest();
  EXPECT_EQ(makeUp->fetchVariantImage(3)->getFile(), "vd_makup_tool3_2.png");
  tapItem(3);
  EXPECT_EQ(makeUp->fetchVariantImage(3)->getFile(), "vd_makup_tool3_2.png");
  advance(0.5);
  tapItem(3);
  EXPECT_EQ(makeUp->fetchVariantImage(3)->getFile(), "vd_makup_tool3_3.png");
}

TEST_F(MakeUpPanelTest, ASecondTapWithinHalfASecondIsIgnoredWhileTheTopButtonsAnswer) {
  showMakeUpAtRest();
  tapItem(5);
  ASSERT_EQ(makeUp->fetchToolState(), MakeUp::itemTapped(5));
  advance(0.2);
  tapItem(6);
  tapItem(5);
  EXPECT_EQ(makeUp->fetchVariant(6), 1);
  EXPECT_EQ(makeUp->fetchVariant(5), 2);
  // The creams are panel buttons too.
  takeCream(0);
  lift(makeuptest::kCream1X, makeuptest::kCream1Y);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::itemTapped(5));
  EXPECT_FALSE(makeUp->fetchStickImage()->isVisible() && makeUp->fetchStickImage()->getPositionX() > 0);

  tapAt(150, 920);  // the gear
  EXPECT_EQ(makeUp->fetchMenuState(), SalonScene::MenuState::Opening);
  EXPECT_TRUE(makeUp->fetchSettingButton()->isVisible()) << "item taps hide no top button";

  advance(0.5);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Idle);
  tapItem(6);
  EXPECT_EQ(makeUp->fetchVariant(6), 2);
}

TEST_F(MakeUpPanelTest, ItemsAnswerWithTheSettingsPanelOpen) {
  showMakeUpAtRest();
  tapAt(150, 920);
  advance(0.7);
  ASSERT_EQ(makeUp->fetchMenuState(), SalonScene::MenuState::Open);
  tapItem(7);
  EXPECT_EQ(makeUp->fetchVariant(7), 2);
  EXPECT_EQ(makeUp->fetchMenuState(), SalonScene::MenuState::Open);
  EXPECT_TRUE(makeUp->fetchMenuButton()->isVisible());
}

TEST_F(MakeUpPanelTest, Button9AnswersOnItsHiddenBoxNotOnTheVisiblePicture) {
  showMakeUpAtRest();
  // The visible picture reaches 76..176; the hidden button's box is 90..190.
  tapAt(650, 82);
  EXPECT_EQ(makeUp->fetchVariant(9), 1);
  EXPECT_EQ(makeUp->fetchToolState(), MakeUp::ToolState::Idle);
  tapAt(650, 186);
  EXPECT_EQ(makeUp->fetchVariant(9), 2);
  EXPECT_FALSE(makeUp->fetchPanelButton(8)->isVisible()) << "the hit area stays hidden";
  EXPECT_EQ(makeUp->fetchPanelButton(8)->getFile(), "vd_makup_btn_9.png");
}

TEST_F(MakeUpPanelTest, TappedButtonsPopBackFromNothing) {
  showMakeUpAtRest();
  tapItem(8);
  KOBImage* button = makeUp->fetchPanelButton(7);
  EXPECT_LT(button->getScaleX(), 0.5f) << "just after the tap it is still small";
  // By now the pop must have ended at exactly full size.
  advance(0.4);
  EXPECT_FLOAT_EQ(button->getScaleX(), 1);
  EXPECT_FLOAT_EQ(button->getScaleY(), 1);
}

struct ComplimentCase {
  const char* name;
  std::vector<uint32_t> draws;
  const char* sound;  // nullptr: none
};

class MakeUpComplimentTest : public MakeUpFixture, public ::testing::WithParamInterface<ComplimentCase> {};

// An even first draw plays one compliment. An odd one leads to a second draw, where odd plays the
// other and even plays nothing: 1/2, 1/4 and 1/4 of the taps.
TEST_P(MakeUpComplimentTest, OneHalfSoPrettyOneQuarterILoveIt) {
  const ComplimentCase& c = GetParam();
  showMakeUpAtRest();
  // Queued only once the scene is at rest, so draws made while it is being built cannot use these
  // up.
  for (uint32_t draw : c.draws) device.queueRandomNumbers({draw});
  tapItem(6);
  const std::vector<std::string> effects = playedEffects();
  if (c.sound) {
    EXPECT_EQ(effects, std::vector<std::string>{c.sound});
  } else {
    EXPECT_TRUE(effects.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Draws, MakeUpComplimentTest,
                         ::testing::Values(ComplimentCase{"Even", {4}, "so pretty.ogg"},
                                           ComplimentCase{"OddThenOdd", {3, 7}, "i love it.ogg"},
                                           ComplimentCase{"OddThenEven", {3, 8}, nullptr}),
                         [](const ::testing::TestParamInfo<ComplimentCase>& info) {
                           return info.param.name;
                         });

}  // namespace
