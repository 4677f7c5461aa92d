// The frog game's rules in process, frame by frame: the stands' batches, when a jump lands, what a
// fall brings back, pickups, the timer and the end of the game, pause, several fingers and the
// stored best. Layouts are forced through the test device's queued random numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/input/KeypadDispatcher.h"
#include "engine/label/Label.h"
#include "engine/node/Menu.h"
#include "engine/node/MenuItemImage.h"
#include "minigames/frog/FrogFixture.h"
#include "shared/Globals.h"
#include "toolkit/KOBGestureHint.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBPausePanel.h"

namespace frogtest {
namespace {

// Random draws the game makes before its first batch: the sun (2) and the five clouds (3 each).
constexpr int kDrawsBeforeFirstBatch = 17;
// A touch on each half of the screen, clear of the pause button.
constexpr float kLeftX = 200, kRightX = 600, kTouchY = 500;
constexpr int kShortFrames = 12, kLongFrames = 24;  // 0.2 s and 0.4 s

class FrogFunPlay : public FrogFixture {
 protected:
  void SetUp() override {
    FrogFixture::SetUp();
    LanguageID = 10;
  }

  // Opens the game with a first batch whose stands carry `pickups`: 'c' a coin, 'k' a clock, '-'
  // nothing (one letter a stand, 1 to 5 stands).
  FrogFun* openWithFirstBatch(const std::string& pickups) {
    for (int i = 0; i < kDrawsBeforeFirstBatch; ++i) device.queueRandomNumbers({0});
    device.queueRandomNumbers({static_cast<uint32_t>(pickups.size() - 1)});
    for (char pickup : pickups) device.queueRandomNumbers({pickup == 'c' ? 0u : pickup == 'k' ? 8u : 1u});
    return open();
  }

  // A touch begins at x (the jump starts in this frame) and ends one frame later.
  void touchAt(float x) {
    touchDown(x, kTouchY);
    stepFrames(1);
    touchUp(x, kTouchY);
  }

  std::vector<float> liveXs(const FrogFun::TagGroup& group) const {
    std::vector<float> xs;
    for (int tag = group.floorTag + 1; tag < group.nextTag; ++tag)
      if (engine::Node* item = game->getChildByTag(tag)) xs.push_back(item->getPositionX());
    return xs;
  }
  engine::Label* boardLabel(float x, float y) const {
    for (engine::Node* child : game->fetchResultBoard()->getChildren()) {
      auto* label = dynamic_cast<engine::Label*>(child);
      if (label && label->getPositionX() == x && label->getPositionY() == y) return label;
    }
    return nullptr;
  }
  std::string yourScore() const { return boardLabel(250, 530)->getString(); }
  std::string counter() const {
    for (engine::Node* child : game->getChildren()) {
      auto* label = dynamic_cast<engine::Label*>(child);
      if (label && label->getPositionX() == 220 && label->getPositionY() == 150) return label->getString();
    }
    return "no counter";
  }
  std::string bestScoreShown() const { return boardLabel(550, 530)->getString(); }
  engine::MenuItemImage* boardButton(const std::string& file) const {
    for (engine::Node* child : game->fetchResultBoard()->getChildren()) {
      if (!dynamic_cast<engine::Menu*>(child)) continue;
      auto* item = dynamic_cast<engine::MenuItemImage*>(child->getChildren().front());
      if (item && item->getNormalImage()->getFile() == file) return item;
    }
    return nullptr;
  }
  size_t played(const std::string& file) const {
    const std::vector<std::string> all = sound.playedEffects();
    return static_cast<size_t>(std::count(all.begin(), all.end(), file));
  }
  engine::Sprite* normalFrog() const { return showing("jelly_jump_Normal.png").front(); }
  engine::Sprite* jumpingFrog() const { return showing("jelly_jump_Happy.png").front(); }
};

TEST_F(FrogFunPlay, StandsComeInBatchesWithOneEmptySlotBetween) {
  ASSERT_NE(open(), nullptr);
  const std::vector<float> opening = liveXs(game->fetchStands());
  ASSERT_GE(opening.size(), 2u);
  EXPECT_FLOAT_EQ(opening[0], 384);
  EXPECT_FLOAT_EQ(opening[1], 784) << "the first batch begins after one empty slot";

  // With two screens of river ahead no batch is added: nothing appended, nothing drawn.
  const auto shiftRiver = [&](float dx) {
    for (const FrogFun::TagGroup* group :
         {&game->fetchStands(), &game->fetchCoinGroup(), &game->fetchClockGroup()})
      for (int tag = group->floorTag + 1; tag < group->nextTag; ++tag)
        if (engine::Node* item = game->getChildByTag(tag)) item->setPositionX(item->getPositionX() + dx);
  };
  const auto lastStandX = [&] {
    return game->getChildByTag(game->fetchStands().nextTag - 1)->getPositionX();
  };
  shiftRiver(1536 - lastStandX());
  const int nextTag = game->fetchStands().nextTag;
  device.queueRandomNumbers({4});
  game->fun_GenerateStand();
  EXPECT_EQ(game->fetchStands().nextTag, nextTag);
  EXPECT_EQ(device.randomNumber(), 4u) << "the batch's draw is still waiting";
  shiftRiver(1535.9f - lastStandX());
  game->fun_GenerateStand();
  EXPECT_GT(game->fetchStands().nextTag, nextTag) << "just short of two screens a batch comes";

  // Many batches, the river carried left between them as landings carry it.
  for (int i = 0; i < 300; ++i) {
    shiftRiver(384 - lastStandX());
    game->fun_GenerateStand();
  }
  const std::vector<float> xs = liveXs(game->fetchStands());
  ASSERT_GT(xs.size(), 300u);
  std::vector<int> batchSizes;
  int run = 1;
  for (size_t i = 2; i < xs.size(); ++i) {
    const float step = xs[i] - xs[i - 1];
    ASSERT_TRUE(step == 200 || step == 400) << "stand " << i << " stands " << step << " after its neighbour";
    if (step == 400) {
      batchSizes.push_back(run);
      run = 1;
    } else {
      ++run;
    }
  }
  batchSizes.push_back(run);
  EXPECT_EQ(batchSizes.size(), 302u);
  for (int size = 1; size <= 5; ++size)
    EXPECT_GT(std::count(batchSizes.begin(), batchSizes.end(), size), 20) << "batches of " << size;
  EXPECT_EQ(*std::max_element(batchSizes.begin(), batchSizes.end()), 5);

  // Every coin and clock sits on a stand, just above it; about one stand in five has a coin and
  // one in ten a clock.
  const auto onAStand = [&](float x) { return std::find(xs.begin(), xs.end(), x) != xs.end(); };
  const std::vector<float> coinXs = liveXs(game->fetchCoinGroup());
  const std::vector<float> clockXs = liveXs(game->fetchClockGroup());
  for (float x : coinXs) EXPECT_TRUE(onAStand(x)) << x;
  for (float x : clockXs) EXPECT_TRUE(onAStand(x)) << x;
  EXPECT_NEAR(static_cast<double>(coinXs.size()) / xs.size(), 0.2, 0.06);
  EXPECT_NEAR(static_cast<double>(clockXs.size()) / xs.size(), 0.1, 0.04);
  for (int tag = game->fetchCoinGroup().floorTag + 1; tag < game->fetchCoinGroup().nextTag; ++tag) {
    engine::Node* coin = game->getChildByTag(tag);
    EXPECT_FLOAT_EQ(coin->getPositionY(), 330);
    EXPECT_FLOAT_EQ(coin->getScale(), 0.5f);
    EXPECT_EQ(coin->getLocalZOrder(), 12);
    EXPECT_EQ(showing("Frog_Get_Coin.png", coin).size(), 1u) << "the coin on its glow";
  }
}

TEST_F(FrogFunPlay, ItemsFarOffTheLeftAreRemoved) {
  ASSERT_NE(openWithFirstBatch("--"), nullptr);
  game->getChildByTag(10001)->setPositionX(-501);
  game->getChildByTag(10002)->setPositionX(-499);
  game->fun_RemoveStand();
  EXPECT_EQ(game->getChildByTag(10001), nullptr);
  EXPECT_NE(game->getChildByTag(10002), nullptr);
  EXPECT_EQ(game->fetchStands().floorTag, 10001);
}

// Collected pickups end parked off the right edge; left there, every jump would move them again
// and a long game would pile them up. They go at a later landing, but the floor of their group
// only moves over the leading run of gone items, so a coin jumped over stays in play.
TEST_F(FrogFunPlay, CollectedPickupsAreRemovedAndACoinJumpedOverStaysInPlay) {
  ASSERT_NE(openWithFirstBatch("ccc"), nullptr);  // stands at 784, 984 and 1184, a coin on each
  const auto longJump = [&] {
    touchAt(kRightX);
    stepFrames(kLongFrames + 1);
    ASSERT_TRUE(game->fetchCanJump()) << "landed";
  };
  longJump();  // onto 784: the first coin flies off
  longJump();  // over the second coin onto 1184: the third coin flies off
  EXPECT_EQ(game->fetchCoins(), 2);
  EXPECT_EQ(game->getChildByTag(30001), nullptr) << "parked at the second landing, then removed";
  EXPECT_EQ(game->fetchCoinGroup().floorTag, 30001);
  longJump();  // onto the next batch's first stand, one empty slot on
  EXPECT_EQ(game->getChildByTag(30003), nullptr) << "the third coin, parked, is gone too";
  engine::Node* jumpedOver = game->getChildByTag(30002);
  ASSERT_NE(jumpedOver, nullptr);
  EXPECT_FLOAT_EQ(jumpedOver->getPositionX(), 984 - 3 * 400) << "still moving with the stands";
  EXPECT_TRUE(jumpedOver->isVisible());
  EXPECT_EQ(game->fetchCoinGroup().floorTag, 30001) << "the coin jumped over is still live";
}

TEST_F(FrogFunPlay, AJumpLandsInTheFrameItsStandArrives) {
  ASSERT_NE(openWithFirstBatch("--"), nullptr);
  EXPECT_EQ(game->fetchPhase(), FrogFun::Phase::BeforeFirstJump);
  touchAt(kRightX);
  EXPECT_EQ(game->fetchPhase(), FrogFun::Phase::InTheAir);
  EXPECT_FALSE(normalFrog()->isVisible());
  EXPECT_TRUE(jumpingFrog()->isVisible());
  stepFrames(kLongFrames - 1);  // the touch's own frame gave the jump no time
  EXPECT_EQ(game->fetchPhase(), FrogFun::Phase::InTheAir) << "one frame before the end of the jump";
  stepFrames(1);
  EXPECT_EQ(game->fetchPhase(), FrogFun::Phase::OnStand);
  EXPECT_FLOAT_EQ(game->getChildByTag(10002)->getPositionX(), 384);
  EXPECT_TRUE(normalFrog()->isVisible());
  EXPECT_FALSE(jumpingFrog()->isVisible());
  EXPECT_EQ(played("long jump.ogg"), 1u);
  EXPECT_EQ(played("fall in water.ogg"), 0u);
  // The landing appended a batch after one empty slot beyond the first batch's last stand.
  const std::vector<float> xs = liveXs(game->fetchStands());
  ASSERT_GE(xs.size(), 4u);
  EXPECT_FLOAT_EQ(xs[3], xs[2] + 400);
}

TEST_F(FrogFunPlay, ALongJumpIntoTheWaterComesBackOntoTheSkippedStandAndCollectsItsCoin) {
  ASSERT_NE(openWithFirstBatch("-c"), nullptr);  // stands at 784 and 984, the coin on 984
  touchAt(kRightX);
  stepFrames(kLongFrames + 1);
  ASSERT_TRUE(game->fetchCanJump());
  touchAt(kRightX);  // from 784 two slots ahead is the empty slot at 1184
  stepFrames(kLongFrames + 1);
  EXPECT_EQ(played("fall in water.ogg"), 1u);
  EXPECT_EQ(game->fetchPhase(), FrogFun::Phase::InTheWater);
  EXPECT_EQ(game->fetchCoins(), 0);
  // Taps while the frog is in the water do nothing.
  for (int i = 0; i < 4; ++i) {
    touchAt(kLeftX);
    stepFrames(30);
  }
  EXPECT_EQ(played("short jump .ogg"), 0u);

  advance(2.3 - 4 * 31 / 60.0 + 0.1);  // past the return, 2.3 s after the fall
  EXPECT_EQ(played("jelly come back.ogg"), 1u);
  EXPECT_EQ(game->fetchCoins(), 1);
  engine::Node* skipped = game->getChildByTag(10003);
  ASSERT_NE(skipped, nullptr);
  EXPECT_NEAR(skipped->getPositionX(), 384, 0.01);
  EXPECT_EQ(game->fetchPhase(), FrogFun::Phase::InTheWater)
      << "the frog may jump again only 2.5 s after the fall";
  advance(0.3);
  EXPECT_EQ(game->fetchPhase(), FrogFun::Phase::OnStand);
  EXPECT_EQ(labelsReading("1").size(), 1u) << "the counter shows the coin 0.3 s after the pickup";
  engine::Node* coin = game->getChildByTag(30001);
  ASSERT_NE(coin, nullptr);
  EXPECT_FALSE(coin->isVisible());
  EXPECT_FLOAT_EQ(coin->getPositionX(), 1000000);
}

TEST_F(FrogFunPlay, EachClockExtendsTheGameByFiveSeconds) {
  ASSERT_NE(openWithFirstBatch("k"), nullptr);
  touchAt(kRightX);  // the timer starts with this jump
  stepFrames(kLongFrames + 1);
  EXPECT_EQ(game->fetchTimeLeft(), 25);
  EXPECT_EQ(labelsReading("20").size(), 1u) << "the timer text waits 0.3 s";
  advance(0.3);
  EXPECT_EQ(labelsReading("25").size(), 1u);

  // 20 + 5 seconds: the 26th tick shows 0 and ends the game.
  const int ticksBefore = static_cast<int>(played("start_level_timer.ogg"));
  advance(25.0);
  EXPECT_FALSE(game->fetchGameOver());
  advance(1.0);
  EXPECT_TRUE(game->fetchGameOver());
  EXPECT_EQ(static_cast<int>(played("start_level_timer.ogg")) - ticksBefore, 26);
  EXPECT_EQ(played("level complete.ogg"), 1u);
}

TEST_F(FrogFunPlay, TheCountUpRunsAFrameAStepAndANewBestIsStoredAtOnce) {
  store.setIntegerForKey(Best_Score, 1);
  ASSERT_NE(openWithFirstBatch("cc"), nullptr);
  EXPECT_EQ(bestScoreShown(), "1");
  touchAt(kRightX);
  stepFrames(kLongFrames + 1);
  touchAt(kLeftX);
  stepFrames(kShortFrames + 1);
  ASSERT_EQ(game->fetchCoins(), 2);

  const int flushesBefore = store.flushCount();
  // The 21st tick after the first jump ends the game.
  while (!game->fetchGameOver()) stepFrames(1);
  EXPECT_EQ(store.getIntegerForKey(Best_Score), 2);
  EXPECT_EQ(store.flushCount(), flushesBefore + 1);
  EXPECT_EQ(store.savedValues().at(Best_Score), engine::StoreValue(2));
  EXPECT_EQ(bestScoreShown(), "2");
  EXPECT_FLOAT_EQ(game->fetchResultBoard()->getPositionX(), 0);
  EXPECT_FALSE(boardButton("ColorTap_menu.png")->isEnabled());
  EXPECT_FALSE(boardButton("ColorTap_Replay.png")->isEnabled());
  EXPECT_FALSE(game->isTouchEnabled());
  EXPECT_EQ(yourScore(), "00");
  stepFrames(1);
  EXPECT_EQ(yourScore(), "1");
  EXPECT_FALSE(boardButton("ColorTap_menu.png")->isEnabled());
  stepFrames(1);
  EXPECT_EQ(yourScore(), "2");
  EXPECT_TRUE(boardButton("ColorTap_menu.png")->isEnabled());
  EXPECT_TRUE(boardButton("ColorTap_Replay.png")->isEnabled());
  stepFrames(5);
  EXPECT_EQ(yourScore(), "2") << "the count-up stops at the score";
  EXPECT_EQ(labelsReading("2").size(), 1u) << "the counter keeps the final score";
  advance(2.0);
  EXPECT_TRUE(game->isTouchEnabled());
}

TEST_F(FrogFunPlay, AJumpInFlightWhenTheTimeRunsOutCollectsNothing) {
  ASSERT_NE(openWithFirstBatch("-c"), nullptr);
  touchAt(kRightX);  // onto 784; the timer starts
  stepFrames(kLongFrames + 1);
  // Start a short jump so that it lands six frames after the game ends, on the coin.
  const int untilEnd = 21 * 60 - 1 - (kLongFrames + 1);
  stepFrames(untilEnd - 7);
  ASSERT_FALSE(game->fetchGameOver());
  touchAt(kLeftX);
  stepFrames(kShortFrames + 2);
  ASSERT_TRUE(game->fetchGameOver());
  EXPECT_FLOAT_EQ(game->getChildByTag(10003)->getPositionX(), 384) << "the frog landed on the coin's stand";
  EXPECT_EQ(game->fetchCoins(), 0);
  advance(1.0);
  EXPECT_EQ(yourScore(), "00");
  EXPECT_EQ(labelsReading("0").size(), 2u) << "the counter and the best value still read 0";
  EXPECT_FALSE(store.contains(Best_Score));
}

// The counter shows a coin 0.3 s after its pickup; a coin taken in the last 0.3 s still counts,
// and the counter then keeps the final score while the board counts down the coins it counts up.
TEST_F(FrogFunPlay, ACoinTakenJustBeforeTheTimeRunsOutCountsAndTheCounterKeepsTheFinalScore) {
  ASSERT_NE(openWithFirstBatch("-c"), nullptr);
  touchAt(kRightX);  // onto 784; the timer starts
  stepFrames(kLongFrames + 1);
  // A short jump onto the coin's stand that lands six frames before the game ends.
  const int untilEnd = 21 * 60 - 1 - (kLongFrames + 1);
  stepFrames(untilEnd - 19);
  touchAt(kLeftX);
  stepFrames(kShortFrames);
  ASSERT_FALSE(game->fetchGameOver());
  ASSERT_EQ(game->fetchCoins(), 1) << "landed on the coin";
  EXPECT_EQ(counter(), "0") << "the counter follows 0.3 s later";
  while (!game->fetchGameOver()) stepFrames(1);
  EXPECT_EQ(counter(), "1") << "the final score, at once";
  advance(1.0);  // past the pickup's own counter update and the whole count-up
  EXPECT_EQ(yourScore(), "1");
  EXPECT_EQ(counter(), "1");
  EXPECT_EQ(store.getIntegerForKey(Best_Score), 1);
  // Nothing after the end is collected: the frog stays where it landed and the board stays put.
  touchAt(kLeftX);
  advance(1.0);
  EXPECT_EQ(counter(), "1");
  EXPECT_EQ(yourScore(), "1");
}

// --- the first visit's hint -----------------------------------------------------------------------

TEST_F(FrogFunPlay, AHandTapsTheLeftHalfThenTheRightUntilTheFirstTouchOncePerVisitToTheTitle) {
  using Phase = KOBGestureHint::Phase;
  ASSERT_NE(openWithFirstBatch("--"), nullptr);
  const KOBGestureHint& hint = game->fetchJumpHint();
  KOBImage* hand = hint.fetchHand();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->getParent(), game);
  EXPECT_EQ(hand->getLocalZOrder(), 30) << "over the counters, under the pause panel";
  advance(0.9);
  EXPECT_FALSE(hand->isVisible()) << "a second's grace before the hint";
  KOBImage* shortHop = hint.fetchTapMark(0);
  KOBImage* longHop = hint.fetchTapMark(1);
  ASSERT_NE(shortHop, nullptr);
  ASSERT_NE(longHop, nullptr);
  EXPECT_EQ(shortHop->getFile(), "Frog_hop_short.png");
  EXPECT_EQ(longHop->getFile(), "Frog_hop_long.png");
  // The fingertip (50 left of and 40 below the hand's centre) taps the left half, then the right,
  // each tap with its hop: one slot, then two.
  std::vector<float> tipXs;
  for (int frame = 0; frame < 150; ++frame) {
    stepFrames(1);
    EXPECT_FALSE(shortHop->isVisible() && longHop->isVisible());
    if (!hand->isVisible()) continue;
    const float tipX = hand->getPositionX() - 50;
    if (tipXs.empty() || tipXs.back() != tipX) tipXs.push_back(tipX);
    EXPECT_FLOAT_EQ(hand->getPositionY() - 40, 240);
    EXPECT_EQ(shortHop->isVisible(), tipX < 384) << "frame " << frame;
    EXPECT_EQ(longHop->isVisible(), tipX > 384) << "frame " << frame;
  }
  EXPECT_EQ(hint.fetchPhase(), Phase::Showing);
  EXPECT_EQ(tipXs, (std::vector<float>{200, 570, 200})) << "left, right, and again";
  EXPECT_EQ(played("short jump .ogg") + played("long jump.ogg"), 0u) << "the hint itself jumps nothing";

  // The first touch takes the hand away and is still a jump: the hint takes no touch of its own.
  touchAt(kLeftX);
  EXPECT_EQ(hint.fetchPhase(), Phase::Done);
  EXPECT_EQ(hand->getParent(), nullptr);
  EXPECT_EQ(shortHop->getParent(), nullptr);
  EXPECT_EQ(longHop->getParent(), nullptr);
  EXPECT_EQ(game->fetchPhase(), FrogFun::Phase::InTheAir);
  EXPECT_EQ(played("short jump .ogg"), 1u);

  // Another game in the same visit to the title: no hint.
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(game->fetchJumpHint().fetchHand(), nullptr);
  // After a visit to the title, again; a jump before it shows means it never does.
  firstTimeHintsOffered = 0;  // what the title screen does
  ASSERT_NE(open(), nullptr);
  KOBImage* again = game->fetchJumpHint().fetchHand();
  ASSERT_NE(again, nullptr);
  advance(0.5);
  touchAt(kRightX);
  EXPECT_EQ(played("long jump.ogg"), 1u);
  EXPECT_EQ(again->getParent(), nullptr);
  advance(2.0);
  EXPECT_EQ(game->fetchJumpHint().fetchPhase(), Phase::Done);
  EXPECT_FALSE(again->isVisible());
  // The pause button is a touch too: the hint goes with it.
  firstTimeHintsOffered = 0;
  ASSERT_NE(open(), nullptr);
  advance(1.5);
  ASSERT_EQ(game->fetchJumpHint().fetchPhase(), Phase::Showing);
  game->pause(nullptr);
  EXPECT_EQ(game->fetchJumpHint().fetchPhase(), Phase::Done);
  EXPECT_EQ(game->fetchJumpHint().fetchHand()->getParent(), nullptr);
}

TEST_F(FrogFunPlay, PauseStopsOnlyTheGameLayersOwnTimersAndActions) {
  ASSERT_NE(openWithFirstBatch("-"), nullptr);
  touchAt(kLeftX);  // a short first jump: into the water
  stepFrames(3);
  game->pause(nullptr);
  const engine::Vec2 cloudBefore = showing("frog_Cloud1.png").front()->getPosition();
  const size_t ticks = played("start_level_timer.ogg");
  advance(3.0);
  EXPECT_TRUE(game->fetchPausePanel()->fetchIsOpen());
  // The stands' move and the frog's hop went on; the landing check and the timer did not.
  EXPECT_FLOAT_EQ(game->getChildByTag(10002)->getPositionX(), 584);
  EXPECT_FLOAT_EQ(jumpingFrog()->getPositionY(), 350);
  EXPECT_NE(showing("frog_Cloud1.png").front()->getPosition().x, cloudBefore.x);
  EXPECT_EQ(played("fall in water.ogg"), 0u);
  EXPECT_EQ(played("start_level_timer.ogg"), ticks);
  // A touch on the open panel, away from its buttons, is no jump.
  touchDown(100, 300);
  stepFrames(1);
  touchUp(100, 300);
  stepFrames(1);
  EXPECT_EQ(played("short jump .ogg"), 1u);

  // Resume: the jump's remaining 0.15 s, then the fall.
  touchAt(390);
  ASSERT_FALSE(game->fetchPausePanel()->fetchIsOpen());
  stepFrames(kShortFrames - 4);
  EXPECT_EQ(played("fall in water.ogg"), 0u);
  stepFrames(2);
  EXPECT_EQ(played("fall in water.ogg"), 1u);
  advance(1.0);
  EXPECT_EQ(played("start_level_timer.ogg"), ticks + 1);
}

TEST_F(FrogFunPlay, TwoFingersAtOnceMakeOneJumpAndTheMiddleMakesNone) {
  ASSERT_NE(openWithFirstBatch("--"), nullptr);
  touchDown(384, kTouchY, 0);
  stepFrames(2);
  EXPECT_TRUE(sound.playedEffects().empty() || played("short jump .ogg") + played("long jump.ogg") == 0);
  touchUp(384, kTouchY, 0);
  touchDown(kRightX, kTouchY, 1);
  touchDown(kLeftX, kTouchY, 2);
  stepFrames(1);
  touchUp(kRightX, kTouchY, 1);
  touchUp(kLeftX, kTouchY, 2);
  stepFrames(kLongFrames + 1);
  EXPECT_EQ(played("long jump.ogg"), 1u);
  EXPECT_EQ(played("short jump .ogg"), 0u);
  EXPECT_TRUE(game->fetchCanJump());
  EXPECT_FLOAT_EQ(game->getChildByTag(10002)->getPositionX(), 384);
}

TEST_F(FrogFunPlay, TwoWaysOutInOneFrameLeaveOnce) {
  ASSERT_NE(open(), nullptr);
  ASSERT_EQ(director()->getSceneDepth(), 2u);
  director()->getKeypadDispatcher()->queueBackKey();
  director()->getKeypadDispatcher()->queueBackKey();
  stepFrames(1);
  game->ChangeLabelSelector(nullptr, "");
  stepFrames(2);
  EXPECT_EQ(director()->getSceneDepth(), 1u);
  EXPECT_EQ(director()->getRunningScene(), scene);
  EXPECT_EQ(host.openedUrls().size(), 1u);
}

// What a stored "Best_Score" reads as: a plausible score as it is, anything else as 0 with one log
// line, left in the store.
struct StoredBest {
  const char* name;
  engine::StoreValue value;
  int reads;
  bool logged;
};
const StoredBest kStoredBests[] = {
    {"Score", 12, 12, false},  {"Zero", 0, 0, false},         {"Largest", 99999, 99999, false},
    {"Negative", -3, 0, true}, {"Huge", 2147483647, 0, true}, {"Text", std::string("twelve"), 0, true},
    {"Bool", true, 0, true},   {"Float", 4.5f, 0, true},      {"Double", 7.0, 0, true},
};

class FrogFunStoredBest : public FrogFunPlay, public ::testing::WithParamInterface<StoredBest> {};

TEST_P(FrogFunStoredBest, ReadsAsAScoreOrAsZeroWithOneLogLine) {
  const StoredBest& row = GetParam();
  std::visit(
      [&](const auto& value) {
        using V = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<V, bool>) store.setBoolForKey(Best_Score, value);
        if constexpr (std::is_same_v<V, int>) store.setIntegerForKey(Best_Score, value);
        if constexpr (std::is_same_v<V, float>) store.setFloatForKey(Best_Score, value);
        if constexpr (std::is_same_v<V, double>) store.setDoubleForKey(Best_Score, value);
        if constexpr (std::is_same_v<V, std::string>) store.setStringForKey(Best_Score, value);
      },
      row.value);
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(game->fetchBestScore(), row.reads);
  EXPECT_EQ(bestScoreShown(), std::to_string(row.reads));
  size_t lines = 0;
  for (const std::string& line : log.lines) lines += line.find("Best_Score") != std::string::npos;
  EXPECT_EQ(lines, row.logged ? 1u : 0u);
  EXPECT_EQ(store.values().at(Best_Score), row.value) << "the stored value is left as it was";
}

INSTANTIATE_TEST_SUITE_P(Values, FrogFunStoredBest, ::testing::ValuesIn(kStoredBests),
                         [](const ::testing::TestParamInfo<StoredBest>& info) { return info.param.name; });

TEST_F(FrogFunPlay, NoStoredBestReadsAsZeroSilently) {
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(game->fetchBestScore(), 0);
  EXPECT_FALSE(log.contains("Best_Score"));
}

}  // namespace
}  // namespace frogtest
