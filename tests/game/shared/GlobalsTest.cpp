/*
 * Checks the start values of the game's global variables and how removeOverlay treats the global
 * weak handles to overlay layers. A handle does not keep its layer alive, so it reads null once
 * the screen that held the layer is destroyed. removeOverlay takes an opener and a handle, and
 * removes the overlay only if it still lives and is a child of that very opener.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "game/GameFixture.h"
#include "shared/Globals.h"

namespace {

using gametest::GameFixture;
using GlobalsTest = GameFixture;

TEST_F(GlobalsTest, FirstValuesAreSoundOnTheScoreKeyAndZeroForTheRest) {
  EXPECT_EQ(sound_flag, 1);
  EXPECT_STREQ(Best_Score, "Best_Score");
  for (int value : {LanguageID, which_screen, isOpenMore, chk_lang_page, level_no, level_status, star_count,
                    Flappy_HelpOnce})
    EXPECT_EQ(value, 0);
  EXPECT_FALSE(is_main_screen);
  for (const engine::WeakRef<engine::Layer>* handle : {&multi, &mini2, &multi1, &mini5, &mini, &mini1})
    EXPECT_EQ(handle->get(), nullptr);
}

TEST_F(GlobalsTest, RemovingAnOverlayTwiceIsHarmless) {
  engine::Layer* opener = engine::Layer::create();
  root->addChild(opener);
  mini2 = engine::Layer::create();
  opener->addChild(mini2.get(), 100000);
  removeOverlay(opener, mini2);
  EXPECT_EQ(opener->getChildrenCount(), 0u);
  // The opener is already empty here, so the second call must find nothing to do.
  removeOverlay(opener, mini2);
  EXPECT_EQ(opener->getChildrenCount(), 0u);
}

TEST_F(GlobalsTest, AHandleToAnOverlayWhoseScreenIsGoneReadsNullAndRemovesNothing) {
  engine::Scene* oldScreen = engine::Scene::create();
  engine::Layer* opener = engine::Layer::create();
  oldScreen->addChild(opener);
  multi = engine::Layer::create();
  opener->addChild(multi.get(), 500000);
  director()->replaceScene(oldScreen);
  stepFrames(1);
  // The player leaves: the old screen and its overlay go.
  engine::Scene* newScreen = engine::Scene::create();
  engine::Layer* newOpener = engine::Layer::create();
  // One unrelated child, so that a wrong removal would show as a count of 0 instead of 1.
  newOpener->addChild(engine::Layer::create());
  newScreen->addChild(newOpener);
  director()->replaceScene(newScreen);
  stepFrames(2);
  EXPECT_EQ(multi.get(), nullptr);
  removeOverlay(newOpener, multi);
  EXPECT_EQ(newOpener->getChildrenCount(), 1u);
}

TEST_F(GlobalsTest, AnOverlayThatIsNotAChildOfTheOpenerIsLeftAlone) {
  engine::Layer* opener = engine::Layer::create();
  engine::Layer* elsewhere = engine::Layer::create();
  root->addChild(opener);
  root->addChild(elsewhere);
  mini5 = engine::Layer::create();
  elsewhere->addChild(mini5.get());
  removeOverlay(opener, mini5);
  EXPECT_EQ(mini5->getParent(), elsewhere);
}

}  // namespace
