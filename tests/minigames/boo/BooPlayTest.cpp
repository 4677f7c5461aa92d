// Playing find the jelly in process: picks and what they reveal, the lifts, the result board and
// its lock, the pause panel, the ways out, and what several fingers, a taken-away touch and broken
// pictures do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/label/Label.h"
#include "minigames/BooShuffleTable.h"
#include "minigames/boo/BooFixture.h"
#include "shared/BuildSettings.h"

namespace {

using bootest::BooFixture;
using bootest::kBoardButtonY;
using bootest::kLeftX;
using bootest::kLiftedY;
using bootest::kMenuX;
using bootest::kNextX;
using bootest::kReplayX;
using bootest::kRightX;
using Strings = std::vector<std::string>;

// Looks only at the board's direct children and returns the first label with exactly this text, or
// nullptr. Both result labels stay children while parked, so a non-null result does not mean the
// player sees one; labelShown() checks that.
const engine::Label* boardLabel(Boo_Mini* game, const std::string& text) {
  for (const engine::Node* node : game->fetchResultBoard()->getChildren())
    if (auto* label = dynamic_cast<const engine::Label*>(node))
      if (label->getString() == text) return label;
  return nullptr;
}
// Finds a board element by its picture file. The same file name can also be used on the pause
// panel, as with ColorTap_menu.png, so the search stays within the result board.
const engine::Node* boardPicture(Boo_Mini* game, const std::string& file) {
  for (const engine::Node* node : game->fetchResultBoard()->getChildren())
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node))
      if (sprite->getFile() == file) return sprite;
  return nullptr;
}

class BooPlayTest : public BooFixture {
 protected:
  // Looked up afresh on each call, and usable only after start() has set `game`. A parked Next
  // button is still found, so tests read its position to tell whether it is on offer.
  const engine::Node* next() const { return boardPicture(game, "ColorTap_Next.png"); }
  // A label counts as shown at (384, 592) with scale 1; it is built at x 3840 with scale 0. These
  // are the label's own values, so this is already true right after a pick, while the board around
  // it still has scale 0.
  bool labelShown(const std::string& text) const {
    const engine::Label* label = boardLabel(game, text);
    return label && label->getPositionX() == 384 && label->getPositionY() == 592 && label->getScale() == 1;
  }
  // A tap that lies inside the glass standing on `x`, away from the other.
  void tapGlassAt(float x) { tap(x, bootest::kRestY); }
};

TEST_F(BooPlayTest, ARightPickRevealsLiftsAndOffersTheNextLevelAfterTheBoardLock) {
  start();
  ASSERT_TRUE(waitForPick());
  sound.clearCalls();
  tapGlass(game->fetchJellyGlass());  // level 1: jellyGlass stops on the left
  EXPECT_EQ(sound.playedEffects(), Strings{"level complete.ogg"});
  EXPECT_EQ(game->fetchCurrentLevel(), 2);
  EXPECT_FALSE(game->fetchPickAllowed());
  EXPECT_FALSE(game->isTouchEnabled());
  EXPECT_TRUE(game->fetchJelly()->isVisible());
  EXPECT_TRUE(game->fetchPotty()->isVisible());
  EXPECT_TRUE(labelShown("Level Completed"));
  EXPECT_FALSE(labelShown("Level Failed"));

  // The board waits 1 s, grows in 0.5 s, and takes touches from 1.5 s on: until then a tap on
  // Next does nothing.
  advance(0.9);
  EXPECT_EQ(game->fetchResultBoard()->getScaleX(), 0);
  tap(kNextX, kBoardButtonY);
  advance(0.4);
  EXPECT_GT(game->fetchResultBoard()->getScaleX(), 0.5f);
  tap(kNextX, kBoardButtonY);
  EXPECT_EQ(sound.playedEffects(), Strings{"level complete.ogg"});
  EXPECT_EQ(game->fetchPendingButton(), Boo_Mini::PendingButton::None);
  ASSERT_TRUE(waitForBoard());
  // The touch that came back after the pick is silent.
  EXPECT_EQ(played("bumblee glass off.ogg"), 0u);
  EXPECT_FALSE(game->fetchPauseButton()->isVisible());

  tap(kNextX, kBoardButtonY);
  EXPECT_EQ(sound.playedEffects(), (Strings{"level complete.ogg", "Button.ogg"}));
  EXPECT_TRUE(game->fetchPauseButton()->isVisible());
  EXPECT_FALSE(game->isTouchEnabled());
  advance(0.8);
  EXPECT_EQ(game->fetchResultBoard()->getScaleX(), 0);
  EXPECT_FALSE(labelShown("Level Completed"));  // parked 0.6 s after Next
  // Level 2's drop 1 s after Next, its shuffle 0.5 s later.
  advance(0.65);
  EXPECT_EQ(played("bumblee glass on.ogg"), 0u);
  advance(0.1);
  EXPECT_EQ(played("bumblee glass on.ogg"), 1u);
  EXPECT_FLOAT_EQ(game->fetchJellyGlass()->getPositionX(), kLeftX);
  EXPECT_FLOAT_EQ(game->fetchPottyGlass()->getPositionX(), kRightX);
}

TEST_F(BooPlayTest, EveryRightPickLiftsTheGlassesByTheLiftTableAndFourteenLeadsToEight) {
  start();
  // The rows of the scene's own lift table (minigames/BooShuffleTable.h).
  for (int level = 1; level <= booshuffle::kLevelCount; ++level) {
    const booshuffle::Lift& row = booshuffle::kLifts[level - 1];
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_EQ(game->fetchCurrentLevel(), level);
    ASSERT_TRUE(waitForPick());
    tapGlass(game->fetchJellyGlass());
    // The lift started in the tap's first frame; the fast glass arrives at 0.2 s, the slow one at
    // 0.5 s.
    advance(0.2 - 1.0 / 60);
    const engine::Sprite* fast =
        row.jellyTime < row.pottyTime ? game->fetchJellyGlass() : game->fetchPottyGlass();
    const engine::Sprite* slow =
        fast == game->fetchJellyGlass() ? game->fetchPottyGlass() : game->fetchJellyGlass();
    EXPECT_FLOAT_EQ(fast->getPositionY(), kLiftedY);
    EXPECT_LT(slow->getPositionY(), kLiftedY - 1);
    advance(0.3);
    EXPECT_FLOAT_EQ(game->fetchJellyGlass()->getPositionX(), row.jellyX);
    EXPECT_FLOAT_EQ(game->fetchJellyGlass()->getPositionY(), kLiftedY);
    EXPECT_FLOAT_EQ(game->fetchPottyGlass()->getPositionX(), row.pottyX);
    EXPECT_FLOAT_EQ(game->fetchPottyGlass()->getPositionY(), kLiftedY);
    ASSERT_TRUE(waitForBoard());
    tap(kNextX, kBoardButtonY);
  }
  EXPECT_EQ(game->fetchCurrentLevel(), 8);
}

TEST_F(BooPlayTest, AWrongPickOffersOnlyReplayAndMenuAndNextStaysAwayUntilALaterRightPick) {
  start();
  ASSERT_TRUE(waitForPick());
  sound.clearCalls();
  touchDown(kRightX, bootest::kRestY);  // pottyGlass stops on the right in level 1
  stepFrames(1);
  EXPECT_EQ(sound.playedEffects(), Strings{"level fail.ogg"});
  EXPECT_EQ(game->fetchPendingButton(), Boo_Mini::PendingButton::WrongPick);
  EXPECT_TRUE(labelShown("Level Failed"));
  EXPECT_TRUE(game->fetchJelly()->isVisible());
  // The board only comes once the finger is lifted.
  advance(2);
  EXPECT_EQ(game->fetchResultBoard()->getNumberOfRunningActions(), 0u);
  EXPECT_FLOAT_EQ(game->fetchJellyGlass()->getPositionX(), kLeftX);
  EXPECT_FLOAT_EQ(game->fetchJellyGlass()->getPositionY(), kLiftedY);
  EXPECT_FLOAT_EQ(game->fetchPottyGlass()->getPositionX(), kRightX);
  touchUp(kRightX, bootest::kRestY);
  stepFrames(1);
  EXPECT_FLOAT_EQ(next()->getPositionX(), 14000);
  EXPECT_FLOAT_EQ(next()->getPositionY(), 14000);
  EXPECT_FALSE(game->isTouchEnabled());
  ASSERT_TRUE(waitForBoard());

  tap(kNextX, kBoardButtonY);  // where Next was: nothing
  EXPECT_EQ(played("Button.ogg"), 0u);
  tap(kReplayX, kBoardButtonY);
  EXPECT_EQ(played("Button.ogg"), 1u);
  EXPECT_EQ(game->fetchCurrentLevel(), 1);
  EXPECT_FLOAT_EQ(game->fetchJelly()->getPositionX(), 558);
  EXPECT_FLOAT_EQ(game->fetchPotty()->getPositionX(), 244);
  advance(0.6);
  EXPECT_FALSE(labelShown("Level Failed"));
  EXPECT_FLOAT_EQ(next()->getPositionX(), 14000);

  // Level 1 again: a right pick brings Next back.
  ASSERT_TRUE(waitForPick());
  EXPECT_FLOAT_EQ(next()->getPositionX(), 14000);
  tapGlass(game->fetchJellyGlass());
  EXPECT_FLOAT_EQ(next()->getPositionX(), kNextX);
  EXPECT_FLOAT_EQ(next()->getPositionY(), kBoardButtonY);
  ASSERT_TRUE(waitForBoard());
  tap(kNextX, kBoardButtonY);
  EXPECT_EQ(game->fetchPendingButton(), Boo_Mini::PendingButton::None);
  EXPECT_EQ(game->fetchCurrentLevel(), 2);
}

TEST_F(BooPlayTest, ATapInsideBothGlassesIsAWrongPick) {
  // Must be written before start() builds the game. Half the width is 210, so the left glass
  // reaches 244 + 210 = 454 and the right one begins at 558 - 210 = 348; the tap at x 400 is
  // inside both.
  writePng("glass.png", 420, 300);  // wide enough that the resting glasses overlap on x 348..454
  start();
  ASSERT_TRUE(waitForPick());
  tap(400, bootest::kRestY);
  EXPECT_EQ(played("level fail.ogg"), 1u);
  EXPECT_EQ(played("level complete.ogg"), 0u);
  EXPECT_EQ(game->fetchCurrentLevel(), 1);
}

TEST_F(BooPlayTest, TapsOutsideTheGlassesAndWhereTheHiddenBoardStandsDoNothing) {
  start();
  // Before the first shuffle touch is on and nothing can be picked: the board is not there yet, so
  // a tap where its Next button would be runs nothing.
  tap(kNextX, kBoardButtonY);
  tap(kMenuX, kBoardButtonY);
  EXPECT_EQ(played("Button.ogg"), 0u);
  EXPECT_EQ(game->fetchPendingButton(), Boo_Mini::PendingButton::None);
  ASSERT_TRUE(waitForPick());
  EXPECT_EQ(played("bumblee glass on.ogg"), 1u);
  tap(384, 900);
  tap(50, 50);
  EXPECT_TRUE(game->fetchPickAllowed());
  EXPECT_EQ(played("level fail.ogg") + played("level complete.ogg"), 0u);
  EXPECT_EQ(host.openedUrls().size(), 0u);
}

TEST_F(BooPlayTest, PausedNothingButThePanelAnswersAndResumeContinuesTheShuffleWhereItStood) {
  start();
  advance(1.0);  // 0.2 s into level 1's shuffle
  const engine::Vec2 before = game->fetchJellyGlass()->getPosition();
  sound.clearCalls();
  tap(bootest::kPauseX, bootest::kPauseY);
  EXPECT_EQ(sound.playedEffects(), Strings{"Button.ogg"});
  EXPECT_TRUE(game->fetchPausePanel()->fetchIsOpen());
  EXPECT_FALSE(game->fetchPauseButton()->isVisible());
  // Touch is off during a shuffle, but the panel needs it, so pausing turns it on. Resume has to
  // turn it off again while the shuffle goes on.
  EXPECT_TRUE(game->isTouchEnabled());
  const engine::Vec2 held = game->fetchJellyGlass()->getPosition();
  // The glass moved between the reading and the pause taking hold, which shows that it was caught
  // in motion. Otherwise the unchanged position after 3 s would prove nothing.
  EXPECT_NE(held.x, before.x);

  advance(3);  // longer than the whole shuffle
  EXPECT_EQ(game->fetchJellyGlass()->getPosition().x, held.x);
  EXPECT_FALSE(game->fetchPickAllowed());
  // Near their tops, clear of the panel's buttons.
  tap(game->fetchJellyGlass()->getPositionX(), 690);
  tap(game->fetchPottyGlass()->getPositionX(), 690);
  tap(kNextX, kBoardButtonY);
  tap(600, 200);
  EXPECT_EQ(sound.playedEffects(), Strings{"Button.ogg"});
  EXPECT_TRUE(game->fetchPausePanel()->fetchIsOpen());
  EXPECT_EQ(played("bumblee glass off.ogg"), 0u);

  tap(bootest::kPanelResumeX, bootest::kPanelY);
  EXPECT_EQ(played("Button.ogg"), 2u);
  EXPECT_FALSE(game->fetchPausePanel()->fetchIsOpen());
  EXPECT_TRUE(game->fetchPauseButton()->isVisible());
  EXPECT_FALSE(game->isTouchEnabled());
  // The shuffle goes on from where it was held: it ends 1.3 s later, touch 0.1 s after that.
  advance(1.2);
  EXPECT_FALSE(game->fetchPickAllowed());
  EXPECT_NE(game->fetchJellyGlass()->getPositionX(), kLeftX);
  advance(0.15);
  // 1.2 + 0.15 = 1.35 s after Resume, past the shuffle's end at 1.3 s but before touch returns at
  // 1.4 s. This gap is why waitForPick() asks for both conditions.
  EXPECT_TRUE(game->fetchPickAllowed());
  EXPECT_FLOAT_EQ(game->fetchJellyGlass()->getPositionX(), kLeftX);
  advance(0.1);
  EXPECT_TRUE(game->isTouchEnabled());
  EXPECT_EQ(played("bumblee glass off.ogg"), 1u);
}

TEST_F(BooPlayTest, ThePanelsMenuLeavesWithAnInterstitialAndItsReplayPresentsAFreshGame) {
  start();
  advance(0.5);
  tap(bootest::kPauseX, bootest::kPauseY);
  tap(bootest::kPanelReplayX, bootest::kPanelY);
  EXPECT_FALSE(game->fetchPausePanel()->fetchIsOpen());
  EXPECT_EQ(host.openedUrls().size(), 0u);
  advance(0.6);  // the 0.5 s transition
  // Searched for only after the transition, when the new scene is the running one. The depth of 2
  // below shows that the old game was replaced, not covered by another push.
  Boo_Mini* fresh = gameIn(director()->getRunningScene());
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, game);
  EXPECT_EQ(director()->getSceneDepth(), 2u);
  EXPECT_EQ(fresh->fetchCurrentLevel(), 1);

  // The fixture's helpers and the checks below work through `game`, so it has to point at the new
  // instance from here on.
  game = fresh;
  advance(0.5);
  tap(bootest::kPauseX, bootest::kPauseY);
  host.clearCalls();
  tap(bootest::kPanelMenuX, bootest::kPanelY);
  EXPECT_EQ(host.openedUrls(), Strings{std::string("admob") + settings::AdUnitMain});
  // Four presses over both games: pause and replay in the first, pause and menu in the second.
  EXPECT_EQ(played("Button.ogg"), 4u);
  EXPECT_EQ(director()->getRunningScene(), scene);
  EXPECT_EQ(director()->getSceneDepth(), 1u);
}

// The pick is wrong on purpose: Menu must work on the board of a failed level too.
TEST_F(BooPlayTest, TheBoardsMenuLeavesWithAnInterstitial) {
  start();
  ASSERT_TRUE(waitForPick());
  tapGlass(game->fetchPottyGlass());
  ASSERT_TRUE(waitForBoard());
  host.clearCalls();
  tap(kMenuX, kBoardButtonY);
  stepFrames(1);
  EXPECT_EQ(host.openedUrls(), Strings{std::string("admob") + settings::AdUnitMain});
  EXPECT_EQ(played("Button.ogg"), 1u);
  EXPECT_EQ(director()->getRunningScene(), scene);
}

TEST_F(BooPlayTest, TheBackKeyAndTheHostMessageLeaveOnceWithAnInterstitial) {
  // Both ways out share one fixture. The second start() has the right scene beneath it only
  // because the first round went back to depth 1.
  for (const bool message : {false, true}) {
    SCOPED_TRACE(message ? "host message" : "back key");
    start();
    advance(1.1);  // mid-shuffle
    host.clearCalls();
    sound.clearCalls();
    // Twice in one frame: the second must not pop the screen beneath as well.
    for (int i = 0; i < 2; ++i) {
      if (message) {
        messages.post("ChangeLabelSelector");
      } else {
        director()->getKeypadDispatcher()->queueBackKey();
      }
    }
    stepFrames(2);
    EXPECT_EQ(host.openedUrls(), Strings{std::string("admob") + settings::AdUnitMain});
    // The two ways differ in what else they do: the back key also calls the host's mainScreenFalse
    // and stops all effects, while the host message does neither.
    EXPECT_EQ(hostCalls(), message ? Strings{} : Strings{"mainScreenFalse"});
    EXPECT_EQ(sound.count(engine::SoundOp::StopAllEffects), message ? 0u : 1u);
    EXPECT_EQ(director()->getRunningScene(), scene);
    EXPECT_EQ(director()->getSceneDepth(), 1u);
  }
}

TEST_F(BooPlayTest, BuildingRegistersForTheHostMessageAndHidesTheMoreGamesButtonEveryFrame) {
  start();
  EXPECT_EQ(hostCalls(), Strings{"mainScreenFalse"});
  // start() has already stepped a frame, so the count is compared with a baseline: ten frames must
  // add exactly ten calls.
  const size_t before = host.count("hideMore");
  stepFrames(10);
  EXPECT_EQ(host.count("hideMore"), before + 10);
}

// The first finger's pick closes picking at once, so the second finger on the wrong glass is
// ignored, even though both go down in the same frame and lift in reverse order.
TEST_F(BooPlayTest, TwoFingersOnBothGlassesMakeOnePick) {
  start();
  ASSERT_TRUE(waitForPick());
  touchDown(kLeftX, bootest::kRestY, 0);  // jellyGlass
  touchDown(kRightX, bootest::kRestY, 1);
  stepFrames(1);
  touchUp(kRightX, bootest::kRestY, 1);
  touchUp(kLeftX, bootest::kRestY, 0);
  stepFrames(1);
  EXPECT_EQ(played("level complete.ogg"), 1u);
  EXPECT_EQ(played("level fail.ogg"), 0u);
  EXPECT_EQ(game->fetchCurrentLevel(), 2);
  ASSERT_TRUE(waitForBoard());
  // Two fingers on Next and Replay: the one the last begin chose runs, once.
  touchDown(kNextX, kBoardButtonY, 0);
  touchDown(kReplayX, kBoardButtonY, 1);
  stepFrames(1);
  touchUp(kNextX, kBoardButtonY, 0);
  touchUp(kReplayX, kBoardButtonY, 1);
  stepFrames(1);
  EXPECT_EQ(played("Button.ogg"), 1u);
  // The level tells which button ran: it was 2 after the right pick, and Next would have kept it
  // there, while Replay goes back to the level just played.
  EXPECT_EQ(game->fetchCurrentLevel(), 1);
}

TEST_F(BooPlayTest, ATouchThatBeginsBesideABoardButtonAndEndsOnItPressesNothing) {
  start();
  ASSERT_TRUE(waitForPick());
  tapGlass(game->fetchJellyGlass());
  ASSERT_TRUE(waitForBoard());
  touchDown(384, 200);
  stepFrames(1);
  touchMove(kNextX, kBoardButtonY);
  stepFrames(1);
  touchUp(kNextX, kBoardButtonY);
  stepFrames(1);
  EXPECT_EQ(played("Button.ogg"), 0u);
  // Next would shrink the board, so its full size shows that the release alone did not count as a
  // press.
  EXPECT_EQ(game->fetchResultBoard()->getScaleX(), 1);
}

TEST_F(BooPlayTest, AWrongPickWhoseTouchIsTakenAwayStillBringsTheBoard) {
  start();
  ASSERT_TRUE(waitForPick());
  touchDown(kRightX, bootest::kRestY);
  stepFrames(1);
  director()->getTouchDispatcher()->cancelAll(director()->getRunningScene());
  stepFrames(1);
  EXPECT_EQ(game->fetchPendingButton(), Boo_Mini::PendingButton::None);
  ASSERT_TRUE(waitForBoard());
  EXPECT_FLOAT_EQ(next()->getPositionX(), 14000);
  // A board button whose touch is taken away is not pressed.
  touchDown(kMenuX, kBoardButtonY);
  stepFrames(1);
  director()->getTouchDispatcher()->cancelAll(director()->getRunningScene());
  stepFrames(1);
  EXPECT_EQ(director()->getRunningScene()->getChildren().size(), 1u);
  EXPECT_EQ(gameIn(director()->getRunningScene()), game);
  EXPECT_EQ(game->fetchPendingButton(), Boo_Mini::PendingButton::None);
}

TEST_F(BooPlayTest, BrokenPicturesShowThePlaceholderAndTheGameStillPlays) {
  // Two kinds of damage, both written before start() loads the pictures: a file with contents that
  // are no image, and an empty one.
  writeAsset("glass.png", "not a picture");
  writeAsset("JELLY.png", "");
  start();
  EXPECT_TRUE(log.contains("glass.png"));
  ASSERT_TRUE(waitForPick());
  tapGlass(game->fetchJellyGlass());
  EXPECT_EQ(played("level complete.ogg"), 1u);
  ASSERT_TRUE(waitForBoard());
  tap(kNextX, kBoardButtonY);
  EXPECT_EQ(game->fetchCurrentLevel(), 2);
}

TEST_F(BooPlayTest, LeavingAndComingBackFromTheBackgroundMidShuffleChangesNothing) {
  start();
  advance(1.0);
  const engine::Vec2 at = game->fetchJellyGlass()->getPosition();
  director()->stopAnimation();
  // Half a second's worth of frames at 60 per second, enough to move the glass visibly if the
  // shuffle were still running.
  stepFrames(30);
  EXPECT_EQ(game->fetchJellyGlass()->getPosition().x, at.x);
  director()->startAnimation();
  // The shuffle must finish from where it stopped, with jellyGlass on level 1's usual final side.
  ASSERT_TRUE(waitForPick());
  EXPECT_FLOAT_EQ(game->fetchJellyGlass()->getPositionX(), kLeftX);
}

}  // namespace
