/*
 * Exercises a button made of two parts: an image item with its pictures and an optional callback,
 * and a menu node that holds the item and takes the touches. The fixture puts a touch-enabled
 * layer on the root; the touch tests hang a button on it and send taps or single touch events.
 * Counters on the layer then tell whether a touch ended as a press or fell through to the layer's
 * own handlers.
 */
#include <gtest/gtest.h>

#include "engine/input/Touch.h"
#include "game/GameFixture.h"
#include "toolkit/KOBButton.h"
#include "toolkit/KOBButtonImage.h"

namespace {

using gametest::GameFixture;

// A screen layer that counts its own touch callbacks and its button's presses.
class CountingLayer : public engine::Layer {
 public:
  static CountingLayer* create() {
    auto* layer = new CountingLayer();
    layer->init();
    // The pool gives up the creator's reference when it drains, so the layer lives on only if a
    // parent has taken it by then.
    layer->autorelease();
    return layer;
  }
  void onTouchesBegan(const std::vector<engine::Touch*>&) override { ++touchesBegan; }
  void onTouchesEnded(const std::vector<engine::Touch*>&) override { ++touchesEnded; }
  void pressed(engine::Ref* sender) {
    ++presses;
    lastSender = sender;
  }
  void closed() { ++closes; }
  int touchesBegan = 0, touchesEnded = 0, presses = 0, closes = 0;
  engine::Ref* lastSender = nullptr;
};

class KOBButtonTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    writePng("btn.png", 80, 40);
    writePng("btn_on.png", 80, 40);
    screen = CountingLayer::create();
    // The layer has to listen for touches itself, or the zero counts in the tests would prove
    // nothing.
    screen->setTouchEnabled(true);
    root->addChild(screen);
  }
  CountingLayer* screen = nullptr;
};

TEST_F(KOBButtonTest, BtnAddMakesAOneItemMenuCentredOnItsPosition) {
  KOBButtonImage* item = KOBButtonImage::imageAdd("btn.png", "btn_on.png");
  KOBButton* button = KOBButton::btnAdd(item, screen, 300, 200);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getParent(), screen);
  EXPECT_EQ(button->getLocalZOrder(), 0);
  EXPECT_EQ(button->getPosition(), engine::Vec2(300, 200));
  ASSERT_EQ(button->getChildrenCount(), 1u);
  EXPECT_EQ(button->getChildren()[0], item);
  // The item sits at the menu's origin, so the menu's position alone places it: (0, 0) in the menu
  // is (300, 200) in the world.
  EXPECT_EQ(item->getPosition(), engine::Vec2(0, 0));
  EXPECT_EQ(button->convertToWorldSpace(item->getPosition()), engine::Vec2(300, 200));
}

TEST_F(KOBButtonTest, ASecondItemInTheCallIsIgnored) {
  KOBButtonImage* first = KOBButtonImage::imageAdd("btn.png", "btn_on.png");
  KOBButtonImage* second = KOBButtonImage::imageAdd("btn.png", "btn_on.png");
  KOBButton* button = KOBButton::btnAdd(first, screen, 300, 200, second, nullptr);
  ASSERT_EQ(button->getChildrenCount(), 1u);
  EXPECT_EQ(button->getChildren()[0], first);
  EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(KOBButtonTest, ATapOnTheButtonCallsBackAndNeverReachesTheScreensTouchHandlers) {
  KOBButtonImage* item = KOBButtonImage::imageAdd("btn.png", "btn_on.png", screen, &CountingLayer::pressed);
  KOBButton::btnAdd(item, screen, 300, 200);
  // The 80 x 40 picture centred on (300, 200) spans 260 to 340 by 180 to 220, so this point is
  // inside it.
  tap(310, 205);
  EXPECT_EQ(screen->presses, 1);
  EXPECT_EQ(screen->lastSender, item);
  EXPECT_EQ(screen->touchesBegan, 0);
  EXPECT_EQ(screen->touchesEnded, 0);
}

TEST_F(KOBButtonTest, ATouchThatEndsOffTheButtonStartsNothing) {
  KOBButtonImage* item = KOBButtonImage::imageAdd("btn.png", "btn_on.png", screen, &CountingLayer::pressed);
  KOBButton::btnAdd(item, screen, 300, 200);
  touchDown(300, 200);
  stepFrames(1);
  EXPECT_TRUE(item->isSelected());
  touchMove(600, 600);
  stepFrames(1);
  touchUp(600, 600);
  stepFrames(1);
  // The release far off the item cancels the press, yet the touch began on the button and stays
  // with it, so the layer does not see it either.
  EXPECT_EQ(screen->presses, 0);
  EXPECT_EQ(screen->touchesBegan, 0);
}

TEST_F(KOBButtonTest, ATouchBesideTheButtonGoesToTheScreen) {
  KOBButtonImage* item = KOBButtonImage::imageAdd("btn.png", "btn_on.png", screen, &CountingLayer::pressed);
  KOBButton::btnAdd(item, screen, 300, 200);
  tap(100, 100);
  EXPECT_EQ(screen->presses, 0);
  EXPECT_EQ(screen->touchesBegan, 1);
  EXPECT_EQ(screen->touchesEnded, 1);
}

TEST_F(KOBButtonTest, HiddenButtonTakesNoTouchAndShowsAgain) {
  // closed takes no sender, so this also covers callbacks without an argument.
  KOBButtonImage* item = KOBButtonImage::imageAdd("btn.png", "btn_on.png", screen, &CountingLayer::closed);
  KOBButton* button = KOBButton::btnAdd(item, screen, 300, 200);
  button->applyHidden(true);
  tap(300, 200);
  EXPECT_EQ(screen->closes, 0);
  // A hidden button does not swallow the touch; it goes on to the layer beneath.
  EXPECT_EQ(screen->touchesBegan, 1);
  button->applyHidden(false);
  tap(300, 200);
  EXPECT_EQ(screen->closes, 1);
}

TEST_F(KOBButtonTest, ItemScalesAreItsOwn) {
  KOBButtonImage* item = KOBButtonImage::imageAdd("btn.png", "btn_on.png");
  item->applyScale(0.6f);
  EXPECT_FLOAT_EQ(item->getScaleX(), 0.6f);
  EXPECT_FLOAT_EQ(item->getScaleY(), 0.6f);
  item->applyScaleX(1.2f);
  item->applyScaleY(0.8f);
  EXPECT_FLOAT_EQ(item->getScaleX(), 1.2f);
  EXPECT_FLOAT_EQ(item->getScaleY(), 0.8f);
  // Scaling leaves the content size at that of the picture.
  EXPECT_EQ(item->getContentSize(), engine::Size(80, 40));
}

}  // namespace
