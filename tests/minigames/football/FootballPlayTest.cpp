// The football game played in process: the keeper's faces, the clouds, grabbing and dragging the
// ball, kicks that make no shot, the score of goals in a row, the next ball, pausing, the ways
// out, several fingers, a drag cut off by the background, and bad pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FootballFixture.h"
#include "engine/node/Menu.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/transition/TransitionScene.h"
#include "shared/BuildSettings.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"
#include "toolkit/KOBButton.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBPausePanel.h"

namespace footballtest {
namespace {

using footballshots::kKickSpotX;
using footballshots::kKickSpotY;
using Strings = std::vector<std::string>;

// Directions that score, are saved or go into the net with the target at place 5 (x 180), its
// place at the start; and one that flies wide (see the outcome matrix).
constexpr float kScoresAtPlace5 = 117;  // row 15
constexpr float kSavedAtPlace5 = 72;    // row 6
constexpr float kNetAtPlace5 = 92;      // row 10
constexpr float kWide = 20;             // row 1

// Where the pause panel's buttons are.
const engine::Vec2 kPauseAt{150, 930};
const engine::Vec2 kResumeAt{390, 500};
const engine::Vec2 kReplayAt{580, 500};
const engine::Vec2 kMenuAt{200, 500};

class FootballPlayTest : public FootballFixture {
 protected:
  void SetUp() override {
    FootballFixture::SetUp();
    if (IsSkipped()) return;
    ASSERT_NE(startGame(), nullptr);
  }
  std::string keeperFace() const { return game->fetchKeeper()->getFile(); }
  // Waits for the next ball after a kick released `releasedAt`, and puts the target at `slot`.
  void nextBall(double releasedAt, int slot = 5) {
    advance(releasedAt + 2.85 - now());
    game->placeTarget(slot);
    sound.clearCalls();
  }
  void tapAt(engine::Vec2 p) { tap(p.x, p.y); }
  int effectCount(const std::string& file) const {
    int n = 0;
    for (const std::string& f : played()) n += f == file;
    return n;
  }
};

// --- the first visit's swipe hint ---------------------------------------------------------------

TEST_F(FootballPlayTest, AHandSwipesTheBallTowardsTheTargetUntilTheFirstTouchOncePerVisitToTheTitle) {
  using Phase = KOBGestureHint::Phase;
  const KOBGestureHint& hint = game->fetchSwipeHint();
  KOBImage* hand = hint.fetchHand();
  ASSERT_NE(hand, nullptr);
  EXPECT_FALSE(hand->isVisible());
  advance(1.1);
  EXPECT_EQ(hint.fetchPhase(), Phase::Showing);
  EXPECT_TRUE(hand->isVisible());
  // From the ball up towards the target: the hand climbs while it glides.
  const float startY = hand->getPositionY();
  EXPECT_LT(startY, 300);
  advance(1.0);
  EXPECT_GT(hand->getPositionY(), startY + 200);
  // The first touch hides it, and is still a kick: the hint takes no touch of its own.
  kickAt(kScoresAtPlace5);
  EXPECT_EQ(hint.fetchPhase(), Phase::Done);
  EXPECT_FALSE(hand->isVisible());
  advance(0.6);
  EXPECT_EQ(game->fetchScore(), 1);
  advance(5);
  EXPECT_FALSE(hand->isVisible());

  // Another game in the same visit to the title: no hint; after a visit to the title, again.
  ASSERT_NE(startGame(), nullptr);
  EXPECT_EQ(game->fetchSwipeHint().fetchHand(), nullptr);
  firstTimeHintsOffered = 0;  // what the title screen does
  ASSERT_NE(startGame(), nullptr);
  EXPECT_NE(game->fetchSwipeHint().fetchHand(), nullptr);
}

// --- the keeper's faces and the clouds -----------------------------------------------------------

TEST_F(FootballPlayTest, TheKeeperChangesFaceEveryOneAndAHalfSecondsButNotDuringAKick) {
  const double start = now();
  EXPECT_EQ(keeperFace(), "footballjellyHappy.png");
  const struct {
    double at;
    const char* face;
  } faces[] = {{1.45, "footballjellyHappy.png"},
               {1.55, "footballjellyNormal.png"},
               {3.05, "footballjellySad.png"},
               {4.55, "footballjellyHappy.png"},
               {6.05, "footballjellyNormal.png"}};
  for (const auto& f : faces) {
    advance(start + f.at - now());
    EXPECT_EQ(keeperFace(), f.face) << "at " << f.at << " s";
  }
  // A tap on the ball is a kick without a shot: the faces stand still from the release until
  // 2.7 s later, then go on from where they stood.
  tap(kKickSpotX, kKickSpotY);
  const double releasedAt = now();
  for (double t = 0.1; t < 2.7; t += 0.1) {
    advance(releasedAt + t - now());
    ASSERT_EQ(keeperFace(), "footballjellyNormal.png") << t << " s after the release";
  }
  std::string after;
  for (double t = 2.75; t < 4.4 && after.empty(); t += 0.05) {
    advance(releasedAt + t - now());
    if (keeperFace() != "footballjellyNormal.png") after = keeperFace();
  }
  EXPECT_EQ(after, "footballjellySad.png");
}

TEST_F(FootballPlayTest, ACloudStartsAgainFromTheLeftOnlyWhenACheckFindsItArrived) {
  KOBImage* cloud = game->fetchCloud(1);
  // The first check comes at 25 s, when the 25 s crossing has just ended or is about to.
  advance(24.9);
  EXPECT_LT(cloud->getPositionX(), 900);
  // Whatever the first check found, the cloud stands at its end until a check sends it back.
  advance(0.5);
  EXPECT_TRUE(cloud->getPositionX() == 900 || cloud->getPositionX() < 0) << cloud->getPositionX();
  double sentBackAt = -1;
  for (int f = 0; f < 60 * 30 && sentBackAt < 0; ++f) {
    const float before = cloud->getPositionX();
    stepFrames(1);
    if (before == 900 && cloud->getPositionX() < 0) sentBackAt = now();
  }
  ASSERT_GT(sentBackAt, 0) << "the cloud was never sent back";
  EXPECT_NEAR(cloud->getPositionX(), -100, 1);
  EXPECT_EQ(cloud->getPositionY(), 950);
  // The later crossings take 25 s for every cloud.
  advance(12.5);
  EXPECT_NEAR(cloud->getPositionX(), 400, 2);
  // A check before the cloud has arrived leaves it alone: it never jumps back mid-sky.
  for (int f = 0; f < 60 * 60; ++f) {
    const float before = cloud->getPositionX();
    stepFrames(1);
    if (cloud->getPositionX() < before) {
      ASSERT_EQ(before, 900) << "sent back from x " << before;
    }
  }
}

// --- grabbing and dragging -------------------------------------------------------------------------

TEST_F(FootballPlayTest, ATouchThatBeginsBesideTheBallAndSlidesOntoItGrabsNothing) {
  touchDown(kKickSpotX + 200, kKickSpotY);
  stepFrames(1);
  touchMove(kKickSpotX, kKickSpotY);
  stepFrames(5);
  touchMove(kKickSpotX + 5, kKickSpotY + 10);
  stepFrames(5);
  EXPECT_EQ(game->fetchPhase(), football::Phase::Ready);
  EXPECT_EQ(game->fetchBall()->getPosition(), engine::Vec2(kKickSpotX, kKickSpotY));
  touchUp(kKickSpotX, kKickSpotY + 300);
  stepFrames(1);
  EXPECT_TRUE(played().empty());
  EXPECT_EQ(game->fetchPhase(), football::Phase::Ready);
  EXPECT_TRUE(game->isTouchEnabled());
}

TEST_F(FootballPlayTest,
       TheBallFollowsTheFingerOnlyInsideTheSmallBoxAndTheShotComesFromWhereTheFingerLeaves) {
  touchDown(kKickSpotX, kKickSpotY);
  stepFrames(1);
  EXPECT_EQ(game->fetchPhase(), football::Phase::Grabbed);
  const struct {
    float x, y;
    float ballX, ballY;  // where the ball is after the move
  } moves[] = {
      {380, 160, 380, 160}, {370, 140, 370, 140}, {400, 180, 400, 180},  // the box's corners are in it
      {390, 170, 390, 170}, {390, 181, 390, 170}, {390, 400, 390, 170},  // up past y 180: it stays
      {369, 150, 390, 170},
  };
  for (const auto& m : moves) {
    touchMove(m.x, m.y);
    stepFrames(1);
    EXPECT_EQ(game->fetchBall()->getPosition(), engine::Vec2(m.ballX, m.ballY)) << m.x << ", " << m.y;
  }
  EXPECT_GE(game->fetchDragFrames(), 6);
  EXPECT_TRUE(log.contains("football moved===6"));
  // Released far up and to the left of the spot: row 13 (about 107 degrees), whatever the ball did.
  touchUp(kKickSpotX - 100, kKickSpotY + 327);
  stepFrames(1);
  EXPECT_EQ(played(), (Strings{"kick.ogg", "bumblee jump.ogg"}));
  EXPECT_TRUE(log.contains("angele==107"));
  EXPECT_TRUE(checkgoalScheduled());
  EXPECT_FALSE(game->isTouchEnabled());
  EXPECT_EQ(game->fetchDragFrames(), 0);
}

TEST_F(FootballPlayTest, OneBallGoesReadyGrabbedDraggingKickedAndReadyAgain) {
  using Phase = football::Phase;
  EXPECT_EQ(game->fetchPhase(), Phase::Ready);
  touchDown(kKickSpotX, kKickSpotY);
  stepFrames(1);
  EXPECT_EQ(game->fetchPhase(), Phase::Grabbed);
  touchMove(kKickSpotX, kKickSpotY + 100);  // above the box the ball may follow in
  stepFrames(1);
  EXPECT_EQ(game->fetchPhase(), Phase::Dragging);
  touchMove(kKickSpotX + 5, kKickSpotY + 5);
  stepFrames(1);
  EXPECT_EQ(game->fetchPhase(), Phase::DraggingBall);
  touchMove(kKickSpotX, kKickSpotY + 100);  // the ball has followed once: the drag sound stays due
  stepFrames(1);
  EXPECT_EQ(game->fetchPhase(), Phase::DraggingBall);
  touchUp(kKickSpotX, kKickSpotY + 300);
  stepFrames(1);
  const double releasedAt = now();
  EXPECT_EQ(game->fetchPhase(), Phase::Kicked);
  EXPECT_EQ(played(), (Strings{"kick.ogg", "bumblee jump.ogg"}));
  advance(releasedAt + 2.65 - now());
  EXPECT_EQ(game->fetchPhase(), Phase::Kicked);
  advance(releasedAt + 2.72 - now());
  EXPECT_EQ(game->fetchPhase(), Phase::Ready);
}

// --- kicks without a shot ------------------------------------------------------------------------

TEST_F(FootballPlayTest, ATapOnTheBallKicksNothingAndANewBallLiesThereAt2_8Seconds) {
  KOBImage* first = game->fetchBall();
  tap(kKickSpotX, kKickSpotY);
  const double releasedAt = now();
  EXPECT_EQ(played(), Strings{"kick.ogg"});
  EXPECT_FALSE(log.contains("angele"));
  EXPECT_FALSE(checkgoalScheduled());
  EXPECT_EQ(game->fetchPhase(), football::Phase::Kicked);
  advance(releasedAt + 2.55 - now());
  EXPECT_EQ(game->fetchKeeper()->getPosition(), engine::Vec2(384, 700));  // the keeper never moved
  EXPECT_EQ(first->getPosition(), engine::Vec2(kKickSpotX, kKickSpotY));
  EXPECT_TRUE(first->isVisible());
  advance(releasedAt + 2.65 - now());
  EXPECT_FALSE(first->isVisible());
  advance(releasedAt + 2.72 - now());
  EXPECT_TRUE(game->isTouchEnabled());  // ready again, though no ball lies there yet
  EXPECT_EQ(game->fetchBall(), first);
  sound.clearCalls();
  tap(kKickSpotX, kKickSpotY);  // grabs nothing: the spent ball is already on its way off
  EXPECT_TRUE(played().empty());
  EXPECT_EQ(game->fetchPhase(), football::Phase::Ready);
  advance(releasedAt + 2.85 - now());
  KOBImage* second = game->fetchBall();
  ASSERT_NE(second, first);
  EXPECT_EQ(second->getPosition(), engine::Vec2(kKickSpotX, kKickSpotY));
  EXPECT_EQ(second->getTag(), 2);
  EXPECT_EQ(second->getLocalZOrder(), 2);
  EXPECT_TRUE(second->isVisible());
  EXPECT_EQ(game->getChildByTag(1), first);  // the spent ball stays, hidden and far away
  advance(1.0);
  EXPECT_FALSE(first->isVisible());
  EXPECT_GT(first->getPositionX(), 5000);
  EXPECT_EQ(game->fetchScore(), 0);
  EXPECT_EQ(scoreShown(), "0");
}

TEST_F(FootballPlayTest, ADragCountedOverTwoHundredFramesKicksNothingButPlaysBothSounds) {
  touchDown(kKickSpotX, kKickSpotY);
  stepFrames(1);
  touchMove(kKickSpotX + 2, kKickSpotY + 2);
  stepFrames(215);
  EXPECT_GT(game->fetchDragFrames(), 200);
  touchUp(kKickSpotX, kKickSpotY + 300);
  stepFrames(1);
  const double releasedAt = now();
  EXPECT_EQ(played(), (Strings{"kick.ogg", "bumblee jump.ogg"}));
  EXPECT_FALSE(log.contains("angele"));
  EXPECT_FALSE(checkgoalScheduled());
  advance(0.5);
  EXPECT_EQ(game->fetchKeeper()->getPosition(), engine::Vec2(384, 700));
  nextBall(releasedAt);
  EXPECT_EQ(game->fetchBall()->getTag(), 2);
  EXPECT_TRUE(game->isTouchEnabled());
}

TEST_F(FootballPlayTest, ADragOfTwoHundredFramesStillShoots) {
  touchDown(kKickSpotX, kKickSpotY);
  stepFrames(1);
  touchMove(kKickSpotX + 2, kKickSpotY + 2);
  while (game->fetchDragFrames() < 200) stepFrames(1);
  touchUp(kKickSpotX, kKickSpotY + 300);
  stepFrames(1);
  EXPECT_TRUE(log.contains("angele==90"));
}

// --- the score of goals in a row -----------------------------------------------------------------

TEST_F(FootballPlayTest, TwoGoalsShowOneThenTwoAWideShotLeavesItASaveOrTheNetSetsItBackToNought) {
  const struct {
    float angle;
    const char* shown;
    Strings sounds;  // from the release to the next ball (the voices are forced below)
  } shots[] = {
      {kScoresAtPlace5, "1", {"kick.ogg", "ball in net.ogg", "goal 1.ogg"}},
      {kScoresAtPlace5, "2", {"kick.ogg", "ball in net.ogg", "goal 6.ogg"}},
      {kWide, "2", {"kick.ogg"}},
      {kSavedAtPlace5, "0", {"kick.ogg", "goal miss 1.ogg"}},
      {kScoresAtPlace5, "1", {"kick.ogg", "ball in net.ogg", "goal 2.ogg"}},
      {kNetAtPlace5, "0", {"kick.ogg", "ball in net.ogg", "goal miss 5.ogg"}},
  };
  // The voices' numbers: 1 + r mod 6 for a goal, 1 + r mod 5 for a miss; each next ball draws the
  // target place (r mod 5 = 4: place 5 again).
  device.queueRandomNumbers({0, 4, 5, 4, 4, 0, 4, 7, 4, 4, 4});
  for (const auto& s : shots) {
    touchDown(kKickSpotX, kKickSpotY);
    stepFrames(1);
    touchMove(kKickSpotX + 40, kKickSpotY + 40);  // outside the follow box: no drag sound
    stepFrames(5);
    const engine::Vec2 at = releasePoint(s.angle);
    touchUp(at.x, at.y);
    stepFrames(1);
    const double releasedAt = now();
    advance(1.0);
    EXPECT_EQ(scoreShown(), s.shown) << "after the shot at " << s.angle;
    EXPECT_EQ(played(), s.sounds) << "after the shot at " << s.angle;
    advance(releasedAt + 2.85 - now());
    ASSERT_EQ(game->fetchTargetSlot(), 5);
    sound.clearCalls();
  }
  EXPECT_EQ(log.count("goal===1"), 2u);
  EXPECT_EQ(log.count("goal===2"), 1u);
}

TEST_F(FootballPlayTest, AGoalShowsTheTextStarsAndTheKeeperInFrontUntilTheNextBall) {
  kickAt(kScoresAtPlace5);
  const double releasedAt = now();
  advance(releasedAt + 0.65 - now());
  EXPECT_EQ(game->fetchGoalLabel()->getScaleX(), 1);
  EXPECT_EQ(game->fetchGoalLabel()->getScaleY(), 1);
  EXPECT_EQ(game->fetchMissedLabel()->getScaleX(), 0);
  EXPECT_EQ(game->fetchKeeper()->getLocalZOrder(), 5);
  EXPECT_EQ(game->fetchKeeperShadow()->getLocalZOrder(), 5);
  engine::ParticleSystem* stars = nullptr;
  for (engine::Node* child : game->getChildren())
    if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) stars = p;
  ASSERT_NE(stars, nullptr);
  EXPECT_TRUE(stars->isLoaded());
  EXPECT_EQ(stars->getPosition(), engine::Vec2(384, 550));
  EXPECT_EQ(stars->getLocalZOrder(), 50);
  // The keeper's sad face, then the normal one, half a second each.
  EXPECT_EQ(keeperFace(), "footballjellySad.png");
  advance(releasedAt + 1.1 - now());
  EXPECT_EQ(keeperFace(), "footballjellyNormal.png");

  device.queueRandomNumbers({1});  // the next target place: 2
  advance(releasedAt + 2.85 - now());
  EXPECT_EQ(game->fetchTargetSlot(), 2);
  EXPECT_EQ(game->fetchTarget()->getPosition(), engine::Vec2(580, 770));
  EXPECT_EQ(game->fetchGoalZone()->getPosition(), engine::Vec2(580, 770));
  EXPECT_EQ(game->fetchKeeper()->getLocalZOrder(), 1);
  EXPECT_EQ(game->fetchKeeperShadow()->getLocalZOrder(), 1);
  advance(0.1);
  EXPECT_EQ(game->fetchGoalLabel()->getScaleX(), 0);
  EXPECT_EQ(game->fetchGoalLabel()->getScaleY(), 0);
  // The burst is spent and gone from the game.
  for (engine::Node* child : game->getChildren())
    EXPECT_EQ(dynamic_cast<engine::ParticleSystem*>(child), nullptr);
}

TEST_F(FootballPlayTest, ASaveShowsMissedItAndTheKeeperLaughs) {
  kickAt(kSavedAtPlace5);
  const double releasedAt = now();
  advance(releasedAt + 0.65 - now());
  EXPECT_EQ(game->fetchMissedLabel()->getScaleX(), 1);
  EXPECT_EQ(game->fetchGoalLabel()->getScaleX(), 0);
  EXPECT_EQ(keeperFace(), "footballjellyHappy.png");
  EXPECT_EQ(game->fetchKeeper()->getLocalZOrder(), 1);
  advance(releasedAt + 1.1 - now());
  EXPECT_EQ(keeperFace(), "footballjellyNormal.png");
  nextBall(releasedAt);
  advance(0.1);
  EXPECT_EQ(game->fetchMissedLabel()->getScaleX(), 0);
}

// --- pause, resume, replay, menu ------------------------------------------------------------------

TEST_F(FootballPlayTest, PauseStopsTheGamesOwnClockButNotTheSpritesAndResumeGoesOn) {
  advance(1.0);
  tapAt(kPauseAt);
  EXPECT_EQ(played(), Strings{"Button.ogg"});
  EXPECT_TRUE(game->fetchPausePanel()->fetchIsOpen());
  EXPECT_FALSE(game->fetchPauseButton()->isVisible());
  const float cloudX = game->fetchCloud(1)->getPositionX();
  host.clearCalls();
  advance(3.0);
  EXPECT_EQ(keeperFace(), "footballjellyHappy.png");            // no face change while paused
  EXPECT_EQ(host.count("hideMore"), 0u);                        // nor the per-frame host call
  EXPECT_GT(game->fetchCloud(1)->getPositionX(), cloudX + 50);  // the clouds drift on
  // A touch on the ball while paused grabs nothing; a touch beside the buttons does nothing.
  tap(kKickSpotX, kKickSpotY);
  tap(384, 800);
  EXPECT_TRUE(game->fetchPausePanel()->fetchIsOpen());
  EXPECT_EQ(game->fetchPhase(), football::Phase::Ready);
  sound.clearCalls();
  tapAt(kResumeAt);
  EXPECT_EQ(played(), Strings{"Button.ogg"});
  EXPECT_FALSE(game->fetchPausePanel()->fetchIsOpen());
  EXPECT_TRUE(game->fetchPauseButton()->isVisible());
  advance(0.6);
  EXPECT_EQ(keeperFace(), "footballjellyNormal.png");
  EXPECT_GT(host.count("hideMore"), 30u);
}

TEST_F(FootballPlayTest, ResumeLeavesTouchOnAlsoWhenPausedDuringAKick) {
  tap(kKickSpotX, kKickSpotY);  // a kick without a shot; the spent ball lies on the spot a while
  EXPECT_FALSE(game->isTouchEnabled());
  advance(0.3);
  tapAt(kPauseAt);
  EXPECT_TRUE(game->isTouchEnabled());
  tapAt(kResumeAt);
  EXPECT_TRUE(game->isTouchEnabled());
  sound.clearCalls();
  tap(kKickSpotX, kKickSpotY);
  EXPECT_EQ(played(), Strings{"kick.ogg"});  // the touch reached the game
}

TEST_F(FootballPlayTest, ReplayStartsANewGameThroughAWipeAndMenuLeavesWithAnInterstitial) {
  kickAt(kScoresAtPlace5);
  advance(1.0);
  ASSERT_EQ(game->fetchScore(), 1);
  tapAt(kPauseAt);
  sound.clearCalls();
  tapAt(kReplayAt);
  EXPECT_EQ(played(), Strings{"Button.ogg"});
  EXPECT_FALSE(game->isTouchEnabled());
  EXPECT_FALSE(game->fetchPausePanel()->fetchIsOpen());
  EXPECT_NE(dynamic_cast<engine::TransitionScene*>(director()->getRunningScene()), nullptr);
  advance(0.6);
  auto* again = dynamic_cast<football*>(director()->getRunningScene()->getChildren().front());
  ASSERT_NE(again, nullptr);
  ASSERT_NE(again, game);
  EXPECT_EQ(again->fetchScore(), 0);
  EXPECT_EQ(director()->getSceneDepth(), 2u);  // presented in place of the old game

  game = again;
  host.clearCalls();
  tapAt(kPauseAt);
  tapAt(kMenuAt);
  EXPECT_EQ(host.openedUrls().size(), 1u);
  stepFrames(1);
  EXPECT_EQ(director()->getRunningScene(), scene);
}

// --- leaving ---------------------------------------------------------------------------------------

TEST_F(FootballPlayTest, TheBackKeyLeavesWithAnInterstitialAndSilence) {
  kickAt(kScoresAtPlace5);  // in the middle of a shot
  stepFrames(10);
  host.clearCalls();
  sound.clearCalls();
  backKey();
  EXPECT_EQ(host.methodNames(), (Strings{"mainScreenFalse", "hideMore"}));
  ASSERT_EQ(host.openedUrls().size(), 1u);
  EXPECT_EQ(host.openedUrls()[0], std::string("admob") + settings::AdUnitMain);
  EXPECT_EQ(sound.count(engine::SoundOp::StopAllEffects), 1u);
  stepFrames(1);
  EXPECT_EQ(director()->getRunningScene(), scene);
  EXPECT_EQ(director()->getSceneDepth(), 1u);
}

TEST_F(FootballPlayTest, TheHostMessageLeavesWithAnInterstitial) {
  host.clearCalls();
  messages.post(HostBridge::kChangeLabelSelector);
  stepFrames(1);
  EXPECT_EQ(host.openedUrls().size(), 1u);
  EXPECT_EQ(sound.count(engine::SoundOp::StopAllEffects), 0u);
  stepFrames(1);
  EXPECT_EQ(director()->getRunningScene(), scene);
}

TEST_F(FootballPlayTest, WaysOutTakenTogetherLeaveOnceAndNeverPopTheScreenBeneath) {
  // The back key twice and the host's message in one frame, and the Menu button with them.
  tapAt(kPauseAt);
  touchDown(kMenuAt.x, kMenuAt.y);
  director()->getKeypadDispatcher()->queueBackKey();
  director()->getKeypadDispatcher()->queueBackKey();
  messages.post(HostBridge::kChangeLabelSelector);
  host.clearCalls();
  stepFrames(1);
  EXPECT_EQ(host.openedUrls().size(), 1u);
  stepFrames(2);
  EXPECT_EQ(director()->getRunningScene(), scene);
  EXPECT_EQ(director()->getSceneDepth(), 1u);
}

// --- fingers ----------------------------------------------------------------------------------------

TEST_F(FootballPlayTest, ASecondFingerMakesNoSecondShot) {
  touchDown(kKickSpotX, kKickSpotY, 0);
  stepFrames(1);
  touchMove(kKickSpotX + 3, kKickSpotY + 3, 0);
  stepFrames(3);
  touchDown(600, 600, 1);  // a second finger lands and lifts elsewhere
  stepFrames(1);
  touchUp(600, 650, 1);
  stepFrames(1);
  touchUp(kKickSpotX, kKickSpotY + 200, 0);
  stepFrames(1);
  EXPECT_EQ(effectCount("kick.ogg"), 1);
  EXPECT_FALSE(game->isTouchEnabled());
  advance(3.0);
  EXPECT_TRUE(game->isTouchEnabled());
  EXPECT_EQ(game->fetchPhase(), football::Phase::Ready);
}

TEST_F(FootballPlayTest, APauseTappedByASecondFingerDropsTheDragSoLiftingTheFirstCannotLockThePanel) {
  touchDown(kKickSpotX, kKickSpotY, 0);
  stepFrames(1);
  touchMove(kKickSpotX + 3, kKickSpotY + 3, 0);
  stepFrames(3);
  touchDown(kPauseAt.x, kPauseAt.y, 1);
  stepFrames(1);
  touchUp(kPauseAt.x, kPauseAt.y, 1);
  stepFrames(1);
  ASSERT_TRUE(game->fetchPausePanel()->fetchIsOpen());
  EXPECT_EQ(game->fetchPhase(), football::Phase::Ready);
  EXPECT_EQ(game->fetchBall()->getPosition(), engine::Vec2(kKickSpotX, kKickSpotY));
  // The first finger leaves: no kick under the panel, and the panel still answers.
  touchUp(kKickSpotX, kKickSpotY + 200, 0);
  stepFrames(1);
  EXPECT_EQ(effectCount("kick.ogg"), 0);
  EXPECT_TRUE(game->isTouchEnabled());
  tapAt(kResumeAt);
  EXPECT_FALSE(game->fetchPausePanel()->fetchIsOpen());
  sound.clearCalls();
  kickAt(kScoresAtPlace5);
  EXPECT_EQ(effectCount("kick.ogg"), 1);
  advance(0.6);
  EXPECT_EQ(game->fetchScore(), 1);
}

TEST_F(FootballPlayTest, ADragCutOffByTheBackgroundIsDroppedAndALaterTapElsewhereKicksNothing) {
  touchDown(kKickSpotX, kKickSpotY);
  stepFrames(1);
  touchMove(kKickSpotX + 10, kKickSpotY + 20);
  stepFrames(5);
  ASSERT_EQ(game->fetchBall()->getPosition(), engine::Vec2(kKickSpotX + 10, kKickSpotY + 20));
  director()->getTouchDispatcher()->cancelAll(director()->getRunningScene());
  stepFrames(1);
  EXPECT_EQ(game->fetchPhase(), football::Phase::Ready);
  EXPECT_EQ(game->fetchBall()->getPosition(), engine::Vec2(kKickSpotX, kKickSpotY));
  tap(600, 300);
  EXPECT_TRUE(played().empty());
  EXPECT_FALSE(log.contains("football moved===7"));  // the frame count stopped with the drag
  // The ball still plays.
  kickAt(kWide);
  EXPECT_EQ(played(), (Strings{"kick.ogg", "bumblee jump.ogg"}));
}

// --- bad pictures -----------------------------------------------------------------------------------

class FootballBadPictureTest : public FootballFixture {};

TEST_F(FootballBadPictureTest, BrokenPicturesShowThePlaceholderAndTheGameStillPlays) {
  for (const char* file : {"football.png", "footballjellyHappy.png", "footballtarget.png", "footballnet.png"})
    writeAsset(file, "not a picture");
  ASSERT_NE(startGame(), nullptr);
  EXPECT_TRUE(log.contains("football.png"));
  kickAt(kScoresAtPlace5);
  advance(3.0);
  EXPECT_EQ(game->fetchBall()->getTag(), 2);
  EXPECT_TRUE(game->isTouchEnabled());
  kickAt(kNetAtPlace5);
  advance(3.0);
  EXPECT_EQ(game->fetchBall()->getTag(), 3);
}

}  // namespace
}  // namespace footballtest
