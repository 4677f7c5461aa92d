// The rules of the ball match, in process: slot choice, throws when a side has run out of objects,
// levels past the last, girls, hits and bombs on the bar, the basketball reach rule, and every way
// out with its host calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BallFixture.h"
#include "engine/node/Menu.h"
#include "minigames/BallResultScreen.h"
#include "minigames/BaseBall.h"
#include "minigames/BaseBallHittingViewLevel.h"
#include "minigames/BasketBall.h"
#include "minigames/BasketBallHittingViewLevel.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"

namespace balltest {
namespace {

using engine::Vec2;

// The two games, for the tests that hold for both.
struct GameCase {
  const char* name;
  // A pointer to a fixture member, because gtest copies this table around while the fixture exists
  // just for the running test; startGame binds it to the current one.
  BallMatch* (BallFixture::*start)(int);
  // These two flags are also used as counts: in EveryWayOutLeavesOnceWithItsHostCalls true becomes
  // one opened URL and false none.
  bool menuInterstitial;
  bool exitStripInterstitial;
  bool answersHostMessage;
};
const GameCase kGames[] = {
    {"BaseBall", &BallFixture::start<BaseBall>, true, false, false},
    {"BasketBall", &BallFixture::start<BasketBall>, false, true, true},
};

// gtest finds this by argument-dependent lookup and prints the name in failure messages instead of
// the raw bytes of the struct.
void PrintTo(const GameCase& game, std::ostream* out) { *out << game.name; }

class BallMatchTest : public BallFixture {};

class BothGames : public BallFixture, public ::testing::WithParamInterface<GameCase> {
 protected:
  // The argument is level_no, which counts from zero: startGame(2) plays level 3. The pointer
  // belongs to BallFixture, so it has to be called on this.
  BallMatch* startGame(int levelNo) { return (this->*GetParam().start)(levelNo); }
};
INSTANTIATE_TEST_SUITE_P(Ball, BothGames, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<GameCase>& info) {
                           return std::string(info.param.name);
                         });

// The girl layers of a match: A (the mirrored one on the left) and B, each shadow, body, face.
std::vector<engine::Sprite*> girlParts(BallMatch* match, float layerX) {
  std::vector<engine::Sprite*> parts;
  for (engine::Node* child : match->getChildren()) {
    // The layers have no name to go by, so they are told apart by an exact comparison of x. A
    // layout change that moves a layer makes this return an empty list, which the size checks in
    // the callers catch.
    if (child->className() != "Layer" || child->getPositionX() != layerX) continue;
    // The cast is unchecked: it relies on a girl layer holding nothing but sprites. The order of
    // the children is kept, so index 0 is the shadow, 1 the body and 2 the face.
    for (engine::Node* part : child->getChildren()) parts.push_back(static_cast<engine::Sprite*>(part));
  }
  return parts;
}
constexpr float kLayerA = -300, kLayerB = 120;

// The first draw decides between a bomb and a free pick, and the limit falls as the level rises. A
// draw of 39 gives n = 40, still a free pick at level 1, while 40 gives n = 41 and bomb slot 7.
// The last free n is 35 at level 3, 30 at level 4 and 25 at level 5.
TEST_F(BallMatchTest, ComplexityCalculatorPicksByLevelAndFreeBombs) {
  struct Case {
    int level;
    uint32_t nDraw;  // n = draw % 50 + 1
    // Bomb slots that are already in flight. At level 5 the choice moves on from 7 to 15 and then
    // to 23, and with those three busy it falls back to ball slot 0 without a second draw.
    std::vector<int> busyBombs;
    int expected;  // the second draw is 13
  };
  const Case cases[] = {
      {1, 39, {}, 13}, {1, 40, {}, 7},   {2, 39, {}, 13},      {3, 34, {}, 13},
      {3, 35, {}, 7},  {4, 29, {}, 13},  {4, 30, {}, 7},       {5, 24, {}, 13},
      {5, 25, {}, 7},  {5, 49, {7}, 15}, {5, 25, {7, 15}, 23}, {5, 25, {7, 15, 23}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " n " + std::to_string(c.nDraw % 50 + 1));
    BallMatch* match = start<BaseBall>(c.level - 1);
    ASSERT_NE(match, nullptr);
    for (int bomb : c.busyBombs) throwSlot(match, BallMatch::kLeftSet, bomb);
    // The second draw only happens for a free pick; a number left in the queue would spoil the next case.
    device.queueRandomNumbers({c.nDraw});
    // 13 is not a bomb slot, so expecting it marks exactly the rows with a free pick.
    if (c.expected == 13) device.queueRandomNumbers({13u});
    EXPECT_EQ(match->Complexity_Calculator(BallMatch::kLeftSet), c.expected);
    // Each case needs a match of its own, since the slots made busy above would otherwise still be
    // busy in the next one. The frame after the pop lets the scene change happen before the next
    // start.
    director()->popScene();
    stepFrames(1);
  }
}

TEST_F(BallMatchTest, ASideWithEveryObjectBusySkipsItsThrow) {
  BallMatch* match = start<BaseBall>(4);
  ASSERT_NE(match, nullptr);
  for (int slot = 0; slot < BallMatch::kSlots; ++slot) throwSlot(match, BallMatch::kLeftSet, slot);
  // Counted after the slots are filled, so that one more action on the match can come from nothing
  // but the skipped throw.
  const size_t actions = match->getNumberOfRunningActions();

  match->Throw_Ball_and_Bomb_Left();  // returns instead of drawing for ever

  EXPECT_EQ(log.count("BallMatch: every object of the left set is busy; this throw is skipped"), 1u);
  EXPECT_EQ(match->getNumberOfRunningActions(), actions) << "a skipped throw schedules no machine sound";
  // The right set is untouched and still throws.
  match->Throw_Ball_and_Bomb_Right();
  // The busy state is kept per set: a full left set must not hold back the right one.
  EXPECT_EQ(log.count("BallMatch: every object of the right set is busy; this throw is skipped"), 0u);
}

// The two checks enclose the end of a flight, at 2.4 s and 2.6 s after the throw. A slot that
// stayed busy would be lost to later throws, and a set could run empty during a match.
TEST_F(BallMatchTest, FlightsThatEndFreeTheirSlotAgain) {
  BallMatch* match = start<BaseBall>(4);
  throwSlot(match, BallMatch::kLeftSet, 3);
  advance(2.4);
  EXPECT_TRUE(match->isBusy(BallMatch::kLeftSet, 3));
  advance(0.2);
  EXPECT_FALSE(match->isBusy(BallMatch::kLeftSet, 3));
}

TEST_P(BothGames, AMatchPastTheLastLevelPlaysLevelFiveAgain) {
  struct Case {
    int levelNo;
    bool logged;
  };
  // level_no 4 is level 5, the last with a table. 5 and 9 would be levels 6 and 10, and both are
  // brought back to 5 with a line in the log.
  for (const Case c : {Case{3, false}, Case{4, false}, Case{5, true}, Case{9, true}}) {
    SCOPED_TRACE("level_no " + std::to_string(c.levelNo));
    // contains searches the whole log, so a line left by an earlier case would hide a missing one
    // or show up as a false one.
    log.lines.clear();
    BallMatch* match = startGame(c.levelNo);
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(match->level(), std::min(c.levelNo + 1, 5));
    EXPECT_EQ(log.contains("has no table; playing level 5 again"), c.logged);
    // A full bar is enough to end the match; no ball has to be hit. Two frames later the result
    // screen must be on top.
    match->bar()->setPercentage(100);
    stepFrames(2);
    auto* result = layerOf<BallResultScreen>();
    ASSERT_NE(result, nullptr);
    // Winning moves level_no on by one from the level actually played. Started with 9, the match
    // plays level 5 and leaves 5, not 10; started with 3 it leaves 4, which still has a next
    // level.
    EXPECT_EQ(level_no, std::min(c.levelNo + 1, 5));
    EXPECT_EQ(result->nextButton() == nullptr, level_no == 5) << "no next level after level 5";
    director()->popScene();
    stepFrames(1);
  }
}

TEST_F(BallMatchTest, TheBaseballGirlAlternatesBetweenMatches) {
  // Set once, before the loop: the match itself rewrites Char_Select when it starts. From 1 the
  // first match goes to 4, the second back to 1 and the third to 4 again.
  Char_Select = 1;
  for (int girl : {4, 1, 4}) {
    BallMatch* match = start<BaseBall>(0);
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(Char_Select, girl);
    const auto parts = girlParts(match, kLayerB);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[1]->getFile(), "char" + std::to_string(girl) + "_body_1.png");
    director()->popScene();
    stepFrames(1);
  }
}

TEST_F(BallMatchTest, BasketballShowsTheSecondGirlOnTheLeftFromLevelThree) {
  Selected_Character = 1;
  struct Case {
    int levelNo;
    const char* leftBody;
    // The mirrored girl's face is shifted by an offset of her own: 530 - 60 = 470 for girl 1 and
    // 530 - 50 = 480 for girl 4. The shadow comes out the same for both, (500 + 30, 400 - 80) =
    // (530, 320).
    Vec2 leftFace;
    Vec2 leftShadow;
  };
  // Face point of girl 4 (530, 610) with girl 1's offsets; body point (500, 400).
  const Case cases[] = {{0, "char1_body_1.png", {470, 610}, {530, 320}},
                        {1, "char1_body_1.png", {470, 610}, {530, 320}},
                        {2, "char4_body_1.png", {480, 610}, {530, 320}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.levelNo + 1));
    BallMatch* match = start<BasketBall>(c.levelNo);
    ASSERT_NE(match, nullptr);
    // Level 1 waits for a tap on the hint ball, the others count down by themselves. Either way
    // the positions are read once play has begun, because bodies and faces start one screen to the
    // right and slide in.
    if (c.levelNo == 0) {
      tapHintAndCountDown(match);
    } else {
      waitForPlay(match);
    }
    const auto left = girlParts(match, kLayerA);
    const auto right = girlParts(match, kLayerB);
    ASSERT_EQ(left.size(), 3u);
    ASSERT_EQ(right.size(), 3u);
    EXPECT_EQ(left[1]->getFile(), c.leftBody);
    EXPECT_EQ(right[1]->getFile(), "char1_body_1.png");
    EXPECT_EQ(left[2]->getPosition(), c.leftFace);
    EXPECT_EQ(left[0]->getPosition(), c.leftShadow);
    EXPECT_EQ(right[2]->getPosition(), (Vec2{530, 610}));
    EXPECT_EQ(Selected_Character, 1) << "basketball never changes its girl";
    director()->popScene();
    stepFrames(1);
  }
}

TEST_F(BallMatchTest, LevelOneThrowsNothingUntilTheHintBallIsTapped) {
  BallMatch* match = start<BaseBall>(0);
  // Ten seconds without a touch must change nothing: the clock starts with play, not with the
  // scene, so it still shows the full 30.
  advance(10);
  EXPECT_EQ(match->phase(), BallMatch::Phase::Hint);
  EXPECT_EQ(match->timeLeft(), 30);
  for (int slot = 0; slot < BallMatch::kSlots; ++slot) EXPECT_FALSE(match->isBusy(BallMatch::kLeftSet, slot));
  tapHintAndCountDown(match);
  EXPECT_TRUE(match->hintUsed());
  // No thrown ball has been tapped yet, so this one hit sound is that of the hint ball.
  EXPECT_EQ(played("baseball.ogg"), 1u);
  EXPECT_EQ(played("321 Go.m4a"), 1u);
}

TEST_F(BallMatchTest, ABombTakesFivePointsButNeverBelowZero) {
  struct Case {
    float before, after;
  };
  // The five points are taken whole or not at all: 20 becomes 15 and 5 becomes 0, but 3 stays 3
  // instead of being cut down to 0.
  for (const Case c : {Case{3, 3}, Case{0, 0}, Case{20, 15}, Case{5, 0}}) {
    SCOPED_TRACE("bar " + std::to_string(c.before));
    BallMatch* match = start<BaseBall>(2);
    match->bar()->setPercentage(c.before);
    throwSlot(match, BallMatch::kLeftSet, 7);
    advance(0.5);
    KOBImage* bomb = match->slotObject(BallMatch::kLeftSet, 7);
    tapObject(bomb);
    // Well before the 2.5 s or so that an untouched flight lasts, so the slot can only have been
    // freed by the hit.
    advance(0.2);
    EXPECT_EQ(played("Bomb Blast.ogg"), 1u);
    EXPECT_FLOAT_EQ(match->barPercentage(), c.after);
    EXPECT_FALSE(bomb->isVisible());
    EXPECT_FALSE(match->isBusy(BallMatch::kLeftSet, 7));
    director()->popScene();
    stepFrames(1);
    sound.clearCalls();
  }
}

// Remembering just the last ball hit would stop the quick double tap, but not the tap on the first
// ball after the second was batted. The mark has to belong to the ball and hold until it is thrown
// again.
TEST_P(BothGames, TheSameBallTappedAgainScoresOnce) {
  BallMatch* match = startGame(2);  // 5 points a ball
  throwSlot(match, BallMatch::kLeftSet, 0);
  throwSlot(match, BallMatch::kLeftSet, 1);
  advance(1.0);
  KOBImage* first = match->slotObject(BallMatch::kLeftSet, 0);
  KOBImage* second = match->slotObject(BallMatch::kLeftSet, 1);
  // The flight is an action, and while it runs it would overwrite a position set by hand.
  second->stopAllActions();
  second->setPosition({700, 200});  // away from where the first one flies
  tapObject(first);
  tapObject(first);  // still flying away
  advance(0.2);
  EXPECT_FLOAT_EQ(match->barPercentage(), 5);
  tapObject(second);
  tapObject(first);  // no longer the last one hit, but already batted
  advance(1.0);
  tap(510, match->look().throwY);  // where batted balls wait, hidden
  advance(0.2);
  EXPECT_FLOAT_EQ(match->barPercentage(), 10);
  EXPECT_EQ(played(match->look().hitSound), 2u);
}

// Both balls lie on one point, so a single tap must score 2 x 10 = 20. The left set follows the
// opposite rule, tested next.
TEST_F(BallMatchTest, OneTouchBatsEveryRightSetBallUnderItAndEachOneCounts) {
  BallMatch* match = start<BaseBall>(1);  // level 2: the right set, 10 points a ball
  throwSlot(match, BallMatch::kRightSet, 0);
  throwSlot(match, BallMatch::kRightSet, 1);
  advance(0.5);
  for (int slot : {0, 1}) {
    KOBImage* ball = match->slotObject(BallMatch::kRightSet, slot);
    ball->stopAllActions();
    ball->setPosition({384, 720});
  }
  tap(384, 720);
  advance(0.2);
  EXPECT_EQ(played("baseball.ogg"), 2u);
  EXPECT_FLOAT_EQ(match->barPercentage(), 20);
}

TEST_F(BallMatchTest, TheLeftSetBatsOneBallATouch) {
  BallMatch* match = start<BaseBall>(0);
  tapHintAndCountDown(match);
  stopThrowing(match);
  // Tapping the hint ball has already played baseball.ogg once; without clearing it the count
  // below would be 2.
  sound.clearCalls();
  throwSlot(match, BallMatch::kLeftSet, 0);
  throwSlot(match, BallMatch::kLeftSet, 1);
  advance(0.5);
  for (int slot : {0, 1}) {
    KOBImage* ball = match->slotObject(BallMatch::kLeftSet, slot);
    ball->stopAllActions();
    ball->setPosition({384, 720});
  }
  tap(384, 720);
  advance(0.2);
  EXPECT_EQ(played("baseball.ogg"), 1u);
  EXPECT_FLOAT_EQ(match->barPercentage(), 10);
}

TEST_P(BothGames, TheHiddenMachinesSwallowTapsEvenOverABall) {
  BallMatch* match = startGame(2);
  throwSlot(match, BallMatch::kLeftSet, 0);
  advance(1.0);
  KOBImage* ball = match->slotObject(BallMatch::kLeftSet, 0);
  ball->stopAllActions();
  // This is where the right machine stands. It is invisible but still takes touches, and it comes
  // before the ball, so a ball passing over this point cannot be batted there.
  ball->setPosition({600, 670});
  tap(600, 670);
  advance(0.2);
  EXPECT_EQ(played(match->look().hitSound), 0u);
  EXPECT_FLOAT_EQ(match->barPercentage(), 0);
}

TEST_F(BallMatchTest, BasketballCatchesAnObjectOnlyOnceItHasGrownClose) {
  struct Case {
    int slot;
    const char* sound;
  };
  // Slot 0 holds a ball and slot 7 a bomb: the reach rule applies to both.
  for (const Case c : {Case{0, "Basket_ball.ogg"}, Case{7, "Bomb Blast.ogg"}}) {
    SCOPED_TRACE(c.sound);
    BallMatch* match = start<BasketBall>(2);
    throwSlot(match, BallMatch::kLeftSet, c.slot);
    KOBImage* object = match->slotObject(BallMatch::kLeftSet, c.slot);
    advance(0.6);  // scale about 0.6
    // A tap that comes too early must have no effect at all. If it marked the object as hit, the
    // second tap on the same object would fail.
    tapObject(object);
    EXPECT_EQ(played(c.sound), 0u) << "x scale " << object->getScaleX();
    advance(0.4);  // past 0.8 s
    // Checks that the object is really within reach, so that a change to the flight's speed fails
    // here and not as a puzzling missing sound.
    ASSERT_GT(object->getScaleX(), 0.8f);
    tapObject(object);
    EXPECT_EQ(played(c.sound), 1u);
    director()->popScene();
    stepFrames(1);
    sound.clearCalls();
  }
}

TEST_P(BothGames, TenHitsAtLevelOneFillTheBarAndEndTheMatchWithThreeStars) {
  BallMatch* match = startGame(0);
  tapHintAndCountDown(match);
  stopThrowing(match);
  int hits = 0;
  // Ten balls at 10 points each make exactly 100. Slot 7 is left out because it is a bomb and
  // would take points away.
  for (int slot : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10}) {  // balls only
    throwSlot(match, BallMatch::kLeftSet, slot);
    advance(1.0);
    tapObject(match->slotObject(BallMatch::kLeftSet, slot));
    ++hits;
    // Holds after the tenth tap too: the bar fills and the match ends within the 0.2 s that
    // follow, not inside the tap.
    ASSERT_EQ(layerOf<BallMatch>(), match) << "ended after " << hits << " hits";
  }
  // Read while the match still runs: the result screen replaces it, and it is gone after that.
  const int timeLeft = match->timeLeft();
  advance(0.2);
  auto* result = layerOf<BallResultScreen>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(star_count, 3);
  EXPECT_EQ(level_status, 1);
  EXPECT_EQ(level_no, 1);
  EXPECT_GT(timeLeft, 0) << "before the clock ran out";
}

TEST_P(BothGames, PhasesRunHintCountdownPlayingEnded) {
  using Phase = BallMatch::Phase;
  BallMatch* match = startGame(0);
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(match->phase(), Phase::Hint);
  tapHintAndCountDown(match);
  EXPECT_EQ(match->timeLeft(), 30);
  advance(1.0);
  EXPECT_EQ(match->timeLeft(), 29) << "the clock runs once play has begun";
  match->bar()->setPercentage(100);
  // Called directly, so the phase must change within the call, before another frame runs.
  match->function_check_progress();
  EXPECT_EQ(match->phase(), Phase::Ended);
}

TEST_P(BothGames, AWayOutDuringTheCountdownKeepsPlayFromStarting) {
  BallMatch* match = startGame(2);
  ASSERT_NE(match, nullptr);
  EXPECT_EQ(match->phase(), BallMatch::Phase::Countdown);
  advance(1.0);
  // The last countdown step may fall due in the frame the pop takes: it must not start play (the
  // clock, the throws) for a match that is being left.
  match->onBackKey();
  // Stands in for countdown steps that fall due after the match was left. Three calls cover the
  // rest of the countdown, so one that ignored the Ended phase would reach play.
  for (int i = 0; i < 3; ++i) match->PlayAction();
  EXPECT_EQ(match->phase(), BallMatch::Phase::Ended);
  stepFrames(1);
  EXPECT_EQ(director()->getSceneDepth(), 1u);
}

TEST_P(BothGames, AMatchEndsOnceEvenWhenTheBarAndTheClockBothEndIt) {
  BallMatch* match = startGame(2);
  match->bar()->setPercentage(100);
  match->function_check_progress();
  // The second call plays the part of the clock running out in the same moment. Were it to count,
  // level_no would be 4 instead of 3.
  match->function_check_progress();
  backKey();  // the result screen is on its way: the back key of the match no longer counts
  EXPECT_EQ(level_no, 3);
  EXPECT_NE(layerOf<BallResultScreen>(), nullptr);
  // The result screen takes the place of the match and is not stacked on it: the scene below plus
  // the result screen make 2.
  EXPECT_EQ(director()->getSceneDepth(), 2u);
}

TEST_P(BothGames, EveryWayOutLeavesOnceWithItsHostCalls) {
  enum Way { Menu, BackKey, ExitStrip, HostMessage, MenuAndBackKeyTogether };
  struct Case {
    Way way;
    const char* name;
  };
  const GameCase& game = GetParam();
  for (const Case c :
       {Case{Menu, "MENU"}, Case{BackKey, "back key"}, Case{ExitStrip, "exit strip"},
        Case{HostMessage, "host message"}, Case{MenuAndBackKeyTogether, "MENU and back key"}}) {
    SCOPED_TRACE(c.name);
    BallMatch* match = startGame(2);
    ASSERT_NE(match, nullptr);
    advance(2.1);  // the exit strip has slid in
    // Starting a match makes calls of its own; dropping them leaves just those of the way out.
    host.clearCalls();
    sound.clearCalls();
    switch (c.way) {
      case Menu:
        tap(160, 900);
        break;
      case BackKey:
        backKey();
        break;
      case ExitStrip:
        tap(694, 92);  // where it came to rest, inside the screen
        break;
      case HostMessage:
        messages.post(HostBridge::kChangeLabelSelector);
        stepFrames(1);
        break;
      case MenuAndBackKeyTogether:
        touchDown(160, 900);
        stepFrames(1);
        touchUp(160, 900);
        // Queued in the same frame as the release of MENU, so both ways out arrive together. The
        // outcome must be that of MENU alone: one click, level_no 0, and no interstitial from the
        // back key on top, which for basketball means none at all.
        director()->getKeypadDispatcher()->queueBackKey();
        stepFrames(1);
        break;
    }
    stepFrames(1);
    const bool leaves = c.way != HostMessage || game.answersHostMessage;
    EXPECT_EQ(director()->getSceneDepth(), leaves ? 1u : 2u);
    size_t ads = 0;
    if (c.way == Menu || c.way == MenuAndBackKeyTogether) ads = game.menuInterstitial;
    if (c.way == BackKey || (c.way == HostMessage && leaves)) ads = 1;
    if (c.way == ExitStrip) ads = game.exitStripInterstitial;
    EXPECT_EQ(host.openedUrls().size(), ads);
    // The buttons on the screen click and set level_no back to 0; the back key and the host
    // message are silent and keep it at 2.
    const bool resets = c.way == Menu || c.way == ExitStrip || c.way == MenuAndBackKeyTogether;
    EXPECT_EQ(level_no, resets ? 0 : 2);
    EXPECT_EQ(played("other buttons.ogg"), resets ? 1u : 0u);
    if (c.way == BackKey) {
      EXPECT_EQ(host.methodNames(), std::vector<std::string>{"mainScreenFalse"});
    }
    // Baseball ignores the host message, so its match is still up and has to be removed before the
    // next case.
    if (director()->getSceneDepth() == 2) director()->popScene();
    stepFrames(1);
  }
}

TEST_P(BothGames, EachFingerBatsTheBallUnderItOnce) {
  BallMatch* match = startGame(2);
  throwSlot(match, BallMatch::kLeftSet, 0);
  throwSlot(match, BallMatch::kRightSet, 0);
  advance(1.0);
  KOBImage* left = match->slotObject(BallMatch::kLeftSet, 0);
  KOBImage* right = match->slotObject(BallMatch::kRightSet, 0);
  left->stopAllActions();
  right->stopAllActions();
  left->setPosition({200, 800});
  right->setPosition({600, 400});
  touchDown(200, 800, 0);
  touchDown(600, 400, 1);
  stepFrames(1);
  // Finger 1 has already batted its ball. Dragging on must neither bat it again nor disturb finger
  // 0.
  touchMove(600, 500, 1);
  stepFrames(1);
  touchUp(200, 800, 0);
  touchUp(600, 500, 1);
  stepFrames(10);
  EXPECT_EQ(played(match->look().hitSound), 2u);
  EXPECT_FLOAT_EQ(match->barPercentage(), 10);
}

TEST_P(BothGames, BrokenPicturesShowThePlaceholderAndTheMatchStillPlays) {
  // The pictures of both games are spoiled before the match starts, so that it loads the broken
  // ones whichever game runs.
  for (const char* name : {"baseball_ball.png", "Basketball.png", "Bomb.png", "TennisTouch.png"})
    writeAsset(name, "not a picture");
  BallMatch* match = startGame(2);
  ASSERT_NE(match, nullptr);
  throwSlot(match, BallMatch::kLeftSet, 0);
  advance(1.0);
  tapObject(match->slotObject(BallMatch::kLeftSet, 0));
  advance(0.2);
  EXPECT_EQ(played(match->look().hitSound), 1u);
  EXPECT_FLOAT_EQ(match->barPercentage(), 5);
}

}  // namespace
}  // namespace balltest
