// The spa's game play in process: the icons popping in, each tool taken and put back, each job
// driven to its end, the state machine's parked and returning states, the looping sounds, the hint
// hands and the rewards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/SoundEngine.h"
#include "engine/particle/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "salon/SalonFixture.h"
#include "toolkit/KOBImage.h"
#include "toolkit/KOBLayer.h"

namespace {

using salontest::SalonFixture;
using Files = std::vector<std::string>;

const char* const kVoices[8] = {"1hair colour.ogg",
                                "1gently it hurts.ogg",
                                "1remove all the dirt plz.ogg",
                                "1i hate the mask.ogg",
                                "1remove all the blackheads.ogg",
                                "1laser treatment.ogg",
                                "1injection for the wrinkles.ogg",
                                "1i hate the mask.ogg"};

class Phase1ToolsTest : public SalonFixture {
 protected:
  // Particle systems of the scene standing at (x, y).
  size_t particlesAt(float x, float y) const {
    size_t n = 0;
    for (engine::Node* child : spa->getChildren())
      if (dynamic_cast<engine::ParticleSystem*>(child) && child->getPositionX() == x &&
          child->getPositionY() == y)
        ++n;
    return n;
  }
  size_t rewards() const { return timesPlayed("1good job.ogg") + timesPlayed("1you did a great job.ogg"); }
  bool topButtonsShown() const {
    return spa->fetchSettingButton()->isVisible() && spa->fetchMenuButton()->isVisible() &&
           spa->fetchSoundButton()->isVisible() && spa->fetchMiniGameButton()->isVisible();
  }
  bool topButtonsHidden() const {
    return !spa->fetchSettingButton()->isVisible() && !spa->fetchMenuButton()->isVisible() &&
           !spa->fetchSoundButton()->isVisible() && !spa->fetchMiniGameButton()->isVisible();
  }
  int handsShown() const {
    int n = 0;
    for (int h = 0; h < spa::kHintHandCount; ++h) n += spa->fetchHintHand(h)->isVisible();
    return n;
  }
  KOBImage* picture(const char* file, int nth = 0) const { return spriteShowing(spa, file, nth); }
  KOBImage* girlPicture(const char* file, int nth = 0) const {
    return spriteShowing(spa->fetchCharacterLayer(), file, nth);
  }
};

// --- the panel --------------------------------------------------------------------------------

TEST_F(Phase1ToolsTest, EachIconGrowsInAtItsTimeAndCannotBePickedBefore) {
  for (int k = 0; k < spa::kToolCount; ++k) {
    SCOPED_TRACE("tool " + std::to_string(k));
    showSpa();
    const double built = now();
    const double due = 1.0 + 0.1 * k;
    advance(due - 0.05);
    KOBImage* icon = spa->fetchToolIcon(k);
    EXPECT_EQ(icon->getScaleX(), 0.0f);
    EXPECT_EQ(spa->fetchEntryCounter(), k);
    pick(k);  // too early: nothing to touch
    EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::NoTool);
    release(spa::kTools[k].iconPosition.x, spa::kTools[k].iconPosition.y);
    advance(due + 0.05 - (now() - built));
    EXPECT_GT(icon->getScaleX(), 0.0f);
    EXPECT_EQ(spa->fetchEntryCounter(), k + 1);
    pick(k);
    EXPECT_EQ(spa->fetchToolState(), Phase1::heldState(k));
  }
}

TEST_F(Phase1ToolsTest, TheIconsEndAtFullSizeAndTheCounterStopsAtEight) {
  showSpa();
  advance(3.0);
  EXPECT_EQ(spa->fetchEntryCounter(), 8);
  for (int k = 0; k < spa::kToolCount; ++k) {
    EXPECT_FLOAT_EQ(spa->fetchToolIcon(k)->getScaleX(), 1.0f) << k;
    EXPECT_FLOAT_EQ(spa->fetchToolIcon(k)->getScaleY(), 1.0f) << k;
  }
}

// Every tool taken and put back with nothing done: its voice, the click, the top buttons hidden
// while it is held, and back in the panel 0.4 s after the finger lifts, with no reward.
TEST_F(Phase1ToolsTest, EachToolTakenAndPutBackWithNothingDone) {
  showSpaAtRest();
  for (int k = 0; k < spa::kToolCount; ++k) {
    SCOPED_TRACE("tool " + std::to_string(k));
    clearRecords();
    pick(k);
    EXPECT_EQ(spa->fetchToolState(), Phase1::heldState(k));
    const Files expected =
        k == 6 ? Files{"other button.ogg", kVoices[k]} : Files{kVoices[k], "other button.ogg"};
    EXPECT_EQ(played(), expected);
    if (k == 0 || k == 4) {
      EXPECT_GE(sound.count(engine::SoundOp::StopAllEffects), 1u);
    }
    EXPECT_TRUE(topButtonsHidden());
    EXPECT_TRUE(spa->fetchToolInUse());
    KOBImage* held = spa->fetchToolImage(k);
    EXPECT_TRUE(held->isVisible());
    EXPECT_FALSE(spa->fetchToolIcon(k)->isVisible());
    EXPECT_FLOAT_EQ(held->getPositionX(), spa::kTools[k].iconPosition.x);
    EXPECT_FLOAT_EQ(held->getPositionY(), spa::kTools[k].iconPosition.y);
    // out over the floor, away from every target, and let go
    drag(700, 40, 2);
    release();
    EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::Returning);
    EXPECT_TRUE(topButtonsShown());
    advance(0.35);
    EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::Returning);
    advance(0.1);
    EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::NoTool);
    EXPECT_FALSE(held->isVisible());
    EXPECT_FLOAT_EQ(held->getPositionX(), -300);
    EXPECT_FLOAT_EQ(held->getPositionY(), 512);
    EXPECT_TRUE(spa->fetchToolIcon(k)->isVisible());
    EXPECT_EQ(spa->fetchDoneFlag(k), Phase1::Job::Open);
    EXPECT_EQ(rewards(), 0u);
    EXPECT_EQ(handsShown(), 0);
  }
}

TEST_F(Phase1ToolsTest, IconsPickNothingWhileAToolIsHeldLyingOrReturning) {
  showSpaAtRest();
  pick(2);
  pick(0, 1);  // a second finger on another icon
  EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::Dirt);
  release(700, 40, 1);  // ...whose lift puts the held tool back
  EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::Returning);
  pick(0);
  EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::Returning);
  release();
  advance(0.5);
  // the mask brush left lying on the face
  pick(3);
  dragTipTo(3, 396, 523, 3);
  release();
  ASSERT_EQ(spa->fetchToolState(), Phase1::ToolState::MaskLying);
  for (int k : {0, 1, 2, 4, 5, 6, 7}) {
    pick(k);
    release(spa::kTools[k].iconPosition.x, spa::kTools[k].iconPosition.y);
    EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::MaskLying) << k;
  }
}

// A finger that comes down on the floor and slides onto an icon (or lifts there) takes nothing:
// tools are taken where a touch begins.
TEST_F(Phase1ToolsTest, ATouchThatBeginsOutsideAndEndsOnAnIconTakesNothing) {
  showSpaAtRest();
  touchDown(700, 40);
  stepFrames(1);
  for (int k = 0; k < spa::kToolCount; ++k)
    drag(spa::kTools[k].iconPosition.x, spa::kTools[k].iconPosition.y, 2);
  release(spa::kTools[7].iconPosition.x, spa::kTools[7].iconPosition.y);
  advance(0.5);
  EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::NoTool);
  EXPECT_TRUE(played().empty());
  for (int k = 0; k < spa::kToolCount; ++k) EXPECT_TRUE(spa->fetchToolIcon(k)->isVisible()) << k;
}

// --- the jobs ---------------------------------------------------------------------------------

class Phase1JobTest : public Phase1ToolsTest, public ::testing::WithParamInterface<int> {};

TEST_P(Phase1JobTest, TheJobIsDoneByDraggingAndCelebratedOnceWhenTheToolGoesBack) {
  const int k = GetParam();
  showSpaAtRest();
  doJob(k);
  EXPECT_EQ(timesPlayed(kVoices[k]), k == 6 ? 3u : 1u);  // the syringe is taken once per area
  EXPECT_EQ(spa->fetchDoneFlag(k), Phase1::Job::Celebrated);
  EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::NoTool);
  EXPECT_EQ(rewards(), 1u);
  EXPECT_EQ(timesPlayed("blush.ogg"), 1u);
  const spa::Point icon = spa::kTools[k].iconPosition;
  EXPECT_EQ(particlesAt(icon.x, icon.y) - (k == 0 ? 2u : 0u), 1u);  // the spray and cream wait on icon 0
  for (int other = 0; other < spa::kToolCount; ++other)
    if (other != k) {
      EXPECT_EQ(spa->fetchDoneFlag(other), Phase1::Job::Open) << other;
    }
  EXPECT_TRUE(topButtonsShown());

  // Taken again: no voice, its targets no longer react, no second reward.
  clearRecords();
  doJob(k);
  EXPECT_EQ(timesPlayed(kVoices[k]), 0u);
  EXPECT_EQ(rewards(), 0u);
  EXPECT_EQ(spa->fetchDoneFlag(k), Phase1::Job::Celebrated);
}

std::string toolName(const ::testing::TestParamInfo<int>& info) {
  const char* const names[] = {"Hair", "Wax", "Dirt", "Mask", "Moles", "Laser", "Syringe", "Perfume"};
  return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(Tools, Phase1JobTest, ::testing::Range(0, 8), toolName);

TEST_F(Phase1ToolsTest, AllEightJobsGiveTheFinalBurstExactlyOnceWithTheEighthReward) {
  showSpaAtRest();
  for (int k = 0; k < spa::kToolCount; ++k) {
    EXPECT_EQ(particlesAt(384, 512), 0u) << "before job " << k;
    doJob(k);
  }
  EXPECT_EQ(rewards(), 8u);
  EXPECT_EQ(particlesAt(384, 512), 1u);
  // nothing brings it again
  doJob(3);
  doJob(7);
  EXPECT_EQ(particlesAt(384, 512), 1u);
  EXPECT_EQ(rewards(), 8u);
}

TEST_F(Phase1ToolsTest, TheRewardVoiceFollowsTheRandomNumber) {
  showSpaAtRest();
  device.queueRandomNumbers({7});
  doJob(2);
  device.queueRandomNumbers({8});
  doJob(4);
  const Files all = played();
  const auto good = std::find(all.begin(), all.end(), "1good job.ogg");
  const auto great = std::find(all.begin(), all.end(), "1you did a great job.ogg");
  ASSERT_NE(good, all.end());
  ASSERT_NE(great, all.end());
  EXPECT_LT(good, great);
}

TEST_F(Phase1ToolsTest, HairColouredStrandByStrandThenTheDyedHairFadesIn) {
  showSpaAtRest();
  pick(0);
  dragTipTo(0, 300, 700, 20);
  // the boxes of the character layer's pictures stand where the pictures are placed, 10 to the right
  // of where they are drawn: the two left locks colour together
  EXPECT_NEAR(girlPicture("vd_phase1_hair1.png", 0)->getOpacity(), 60, 0.5);
  EXPECT_NEAR(girlPicture("vd_phase1_hair1.png", 1)->getOpacity(), 60, 0.5);
  EXPECT_EQ(girlPicture("vd_phase1_hair_2.png")->getOpacity(), 0);
  dragTipTo(0, 300, 700, 50);
  EXPECT_EQ(girlPicture("vd_phase1_hair1.png", 0)->getOpacity(), 250);
  dragTipTo(0, 494, 675, 67);
  EXPECT_EQ(spa->fetchDoneFlag(0), Phase1::Job::Open);
  dragTipTo(0, 494, 675, 1);  // the move that completes
  EXPECT_EQ(spa->fetchDoneFlag(0), Phase1::Job::Done);
  EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::Returning);
  release();  // the lift that follows does nothing more
  EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::Returning);
  advance(0.6);
  EXPECT_EQ(girlPicture("vd_phase1_char_on_head.png")->getOpacity(), 255);
  EXPECT_EQ(girlPicture("vd_phase1_char_hair_part.png")->getOpacity(), 0);
  EXPECT_EQ(girlPicture("vd_phase1_hair_1.png")->getOpacity(), 0);
  EXPECT_EQ(girlPicture("vd_phase1_hair_2.png")->getOpacity(), 0);
  EXPECT_EQ(rewards(), 1u);
}

TEST_F(Phase1ToolsTest, WaxStripsPulseUntilPulledEvenWhileAnotherToolIsHeldThenFallAway) {
  showSpaAtRest();
  pick(1);
  const spa::Point patch = spa::kWaxHairs[0].position;
  dragTipTo(1, patch.x, patch.y, 50);
  KOBImage* strip = picture("ela_phase1_wax-cloth.png", 0);
  EXPECT_EQ(strip->getOpacity(), 200);
  dragTipTo(1, patch.x, patch.y, 1);
  EXPECT_EQ(strip->getOpacity(), 250);
  release();
  advance(0.5);
  pick(2);  // another tool in the hand: the strip keeps pulsing between 0.9 and 1
  float smallest = 2, largest = 0;
  for (int frame = 0; frame < 70; ++frame) {
    stepFrames(1);
    smallest = std::min(smallest, strip->getScaleX());
    largest = std::max(largest, strip->getScaleX());
  }
  EXPECT_NEAR(smallest, 0.9f, 0.005f);
  EXPECT_NEAR(largest, 1.0f, 0.005f);
  // a second finger pulls it off while the acorn is held
  touchDown(patch.x, patch.y, 1);
  stepFrames(1);
  EXPECT_FALSE(picture("ela_phase1_wax-hair-1.png")->isVisible());
  EXPECT_FLOAT_EQ(strip->getPositionY(), patch.y + 20);
  advance(0.65);
  EXPECT_EQ(strip->getTexture()->name(), "ela_phase1_wax_cloth_animation-3.png");
  advance(1.1);
  EXPECT_FLOAT_EQ(strip->getPositionY(), -200);
  EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::Dirt);
  EXPECT_EQ(spa->fetchDoneFlag(1), Phase1::Job::Open);
}

// Mended: pulling the last strip while another tool is lying on the face used to send the wax
// tool back through the same return as the lying tool, stranding that tool with its icon gone.
TEST_F(Phase1ToolsTest, TheLastStripPulledWhileTheBrushLiesIsCelebratedAndLeavesTheBrushLying) {
  showSpaAtRest();
  pick(1);
  for (const spa::Picture& patch : spa::kWaxHairs) dragTipTo(1, patch.position.x, patch.position.y, 52);
  release();
  advance(0.5);
  pick(3);
  dragTipTo(3, 396, 523, 5);
  release();
  ASSERT_EQ(spa->fetchToolState(), Phase1::ToolState::MaskLying);
  clearRecords();
  for (const spa::Picture& patch : spa::kWaxHairs) tap(patch.position.x, patch.position.y);
  advance(0.6);
  EXPECT_EQ(spa->fetchDoneFlag(1), Phase1::Job::Celebrated);
  EXPECT_EQ(rewards(), 1u);
  EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::MaskLying);
  EXPECT_TRUE(topButtonsHidden());
  EXPECT_TRUE(spa->fetchToolImage(3)->isVisible());
  EXPECT_FALSE(spa->fetchToolIcon(3)->isVisible());
  EXPECT_TRUE(spa->fetchToolIcon(1)->isVisible());
  // the mask then ends as usual
  const engine::Vec2 brush = spa->fetchToolImage(3)->getPosition();
  touchDown(brush.x, brush.y);
  stepFrames(1);
  EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::Mask);
  dragTipTo(3, 396, 523, 90);
  release();
  advance(0.6);
  EXPECT_EQ(spa->fetchDoneFlag(3), Phase1::Job::Celebrated);
  EXPECT_EQ(rewards(), 2u);
  EXPECT_TRUE(topButtonsShown());
}

struct LyingCase {
  const char* name;
  int tool;
  Phase1::ToolState lyingState;
};

class Phase1LyingTest : public Phase1ToolsTest, public ::testing::WithParamInterface<LyingCase> {};

// Once the brush (or the perfume) has touched the face, every release leaves it where it is, the top
// buttons stay hidden and no other tool can be taken until its job is done.
TEST_P(Phase1LyingTest, AfterTouchingTheFaceTheToolLiesWhereReleasedUntilItsJobIsDone) {
  const LyingCase& c = GetParam();
  showSpaAtRest();
  pick(c.tool);
  drag(400, 500, 4);
  release(400, 500);
  EXPECT_EQ(spa->fetchToolState(), c.lyingState);
  KOBImage* held = spa->fetchToolImage(c.tool);
  EXPECT_TRUE(held->isVisible());
  EXPECT_FLOAT_EQ(held->getPositionX(), 401);
  EXPECT_FLOAT_EQ(held->getPositionY(), 500);
  EXPECT_TRUE(topButtonsHidden());
  advance(1.0);
  EXPECT_FLOAT_EQ(held->getPositionX(), 401);
  tap(150, 920);  // the hidden gear
  EXPECT_EQ(spa->fetchMenuState(), SalonScene::MenuState::Closed);
  // taken again where it lies, worked a little and let go again: it lies once more
  touchDown(401, 500);
  stepFrames(1);
  EXPECT_EQ(spa->fetchToolState(), Phase1::heldState(c.tool));
  drag(420, 480, 4);
  release(420, 480);
  EXPECT_EQ(spa->fetchToolState(), c.lyingState);
  EXPECT_FLOAT_EQ(held->getPositionX(), 421);
  // finished: back into the panel, top buttons back
  touchDown(421, 480);
  stepFrames(1);
  drag(400, 500, 130);
  release();
  advance(0.6);
  EXPECT_EQ(spa->fetchDoneFlag(c.tool), Phase1::Job::Celebrated);
  EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::NoTool);
  EXPECT_TRUE(topButtonsShown());
}

// A lying tool blocks the scene: after three seconds without a touch a hand bobs beside it, any
// touch hides it, and the next release starts the wait again.
TEST_P(Phase1LyingTest, AHandBobsBesideTheLyingToolAfterThreeSecondsWithoutATouch) {
  using Phase = KOBLyingToolHint::Phase;
  const LyingCase& c = GetParam();
  showSpaAtRest();
  const KOBLyingToolHint& hint = spa->fetchLyingToolHint();
  KOBImage* hand = hint.fetchHand();
  ASSERT_NE(hand, nullptr);
  EXPECT_FALSE(hand->isVisible());
  pick(c.tool);
  drag(400, 500, 4);
  release(400, 500);
  ASSERT_EQ(spa->fetchToolState(), c.lyingState);
  EXPECT_EQ(hint.fetchPhase(), Phase::Waiting);
  advance(2.9);
  EXPECT_FALSE(hand->isVisible()) << "not before three seconds";
  advance(0.2);
  EXPECT_EQ(hint.fetchPhase(), Phase::Showing);
  EXPECT_TRUE(hand->isVisible());
  EXPECT_NEAR(hand->getPositionX(), 401 + 50, 0.01);
  float lowest = hand->getPositionY(), highest = lowest;
  for (int frame = 0; frame < 40; ++frame) {
    stepFrames(1);
    lowest = std::min(lowest, hand->getPositionY());
    highest = std::max(highest, hand->getPositionY());
  }
  EXPECT_GT(highest - lowest, 5) << "it bobs";

  // A touch anywhere, even one that changes nothing, hides it; the release starts the wait again.
  touchDown(700, 100);
  stepFrames(1);
  EXPECT_FALSE(hand->isVisible());
  EXPECT_EQ(hint.fetchPhase(), Phase::Hidden);
  touchUp(700, 100);
  stepFrames(1);
  EXPECT_EQ(hint.fetchPhase(), Phase::Waiting);
  advance(3.1);
  EXPECT_TRUE(hand->isVisible());

  // Picked up and taken back to the panel: gone, and it stays gone.
  touchDown(401, 500);
  stepFrames(1);
  EXPECT_FALSE(hand->isVisible());
  drag(400, 500, 130);
  release();
  advance(4);
  EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::NoTool);
  EXPECT_EQ(hint.fetchPhase(), Phase::Hidden);
  EXPECT_FALSE(hand->isVisible());
}

// The first visit's hint: after 5 s without a pick a hand drags the first tool to her face, again
// and again; the first touch ends it and still does what it does. Once per visit to the title.
TEST_F(Phase1ToolsTest, AFirstVisitHandDragsAToolToHerFaceAfterFiveSecondsWithoutAPick) {
  using Phase = KOBGestureHint::Phase;
  showSpaAtRest();  // 2 s in
  const KOBGestureHint& hint = spa->fetchGestureHint();
  KOBImage* hand = hint.fetchHand();
  ASSERT_NE(hand, nullptr);
  tap(150, 920);  // the gear: a touch, not a pick, leaves the hint waiting
  tap(150, 920);
  EXPECT_EQ(hint.fetchPhase(), Phase::Waiting);
  advance(2.8);
  EXPECT_FALSE(hand->isVisible());
  advance(0.3);
  ASSERT_EQ(hint.fetchPhase(), Phase::Showing);
  EXPECT_TRUE(hand->isVisible());
  const float startX = hand->getPositionX();
  advance(1.0);
  EXPECT_GT(std::abs(hand->getPositionX() - startX), 50) << "it glides towards the face";
  // The pick ends it: the tool is taken as always.
  pick(3);
  EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::Mask);
  EXPECT_EQ(hint.fetchPhase(), Phase::Done);
  EXPECT_FALSE(hand->isVisible());

  // A second spa in the same visit has none.
  showSpaAtRest();
  EXPECT_EQ(spa->fetchGestureHint().fetchHand(), nullptr);
}

TEST_F(Phase1ToolsTest, AToolPickedBeforeFiveSecondsNeedsNoHint) {
  showSpaAtRest();
  pick(3);
  advance(6);
  EXPECT_EQ(spa->fetchGestureHint().fetchPhase(), KOBGestureHint::Phase::Done);
  EXPECT_FALSE(spa->fetchGestureHint().fetchHand()->isVisible());
}

TEST_F(Phase1ToolsTest, AToolTakenBackAtOnceNeverShowsTheLyingHint) {
  showSpaAtRest();
  pick(3);
  drag(300, 200, 1);  // above the face: nothing touched
  release(300, 200);
  advance(4);
  EXPECT_EQ(spa->fetchLyingToolHint().fetchPhase(), KOBLyingToolHint::Phase::Hidden);
  EXPECT_FALSE(spa->fetchLyingToolHint().fetchHand()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Tools, Phase1LyingTest,
                         ::testing::Values(LyingCase{"MaskBrush", 3, Phase1::ToolState::MaskLying},
                                           LyingCase{"Perfume", 7, Phase1::ToolState::PerfumeLying}),
                         [](const ::testing::TestParamInfo<LyingCase>& info) { return info.param.name; });

TEST_F(Phase1ToolsTest, TheBrushAndThePerfumeStayOnTheLineY120) {
  showSpaAtRest();
  pick(3);
  drag(300, 200, 1);
  const engine::Vec2 tipAbove = spa->fetchTipProbe()->getPosition();
  EXPECT_FLOAT_EQ(tipAbove.x, 405);
  EXPECT_FLOAT_EQ(tipAbove.y, 160);
  drag(250, 50, 1);
  EXPECT_FLOAT_EQ(spa->fetchToolImage(3)->getPositionX(), 250);
  EXPECT_FLOAT_EQ(spa->fetchToolImage(3)->getPositionY(), 120);
  EXPECT_EQ(spa->fetchTipProbe()->getPosition(), tipAbove);  // the tip is not moved below the line
  EXPECT_FLOAT_EQ(spa->fetchCreamParticle()->getPositionX(), 370);
  EXPECT_FLOAT_EQ(spa->fetchCreamParticle()->getPositionY(), 90);
  EXPECT_FLOAT_EQ(spa->fetchCreamParticle()->getLife(), 1);
  release();
  EXPECT_FLOAT_EQ(spa->fetchCreamParticle()->getLife(), -1);
  EXPECT_FLOAT_EQ(spa->fetchCreamParticle()->getPositionX(), 100000);
  advance(0.5);
  pick(7);
  drag(300, 60, 1);
  EXPECT_FLOAT_EQ(spa->fetchToolImage(7)->getPositionX(), 300);
  EXPECT_FLOAT_EQ(spa->fetchToolImage(7)->getPositionY(), 120);
  EXPECT_FLOAT_EQ(spa->fetchTipProbe()->getPositionX(), 220);
  EXPECT_FLOAT_EQ(spa->fetchTipProbe()->getPositionY(), 60);
}

TEST_F(Phase1ToolsTest, TheSyringeInjectsOneAreaATimeAndComesBackOnItsOwn) {
  showSpaAtRest();
  pick(6);
  const spa::Point skin = spa::kSkins[0].position;
  dragTipTo(6, skin.x, skin.y, 1);
  EXPECT_EQ(timesPlayed("injection(1).ogg"), 1u);
  EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::Returning);
  KOBImage* syringe = spa->fetchToolImage(6);
  EXPECT_FLOAT_EQ(syringe->getPositionX(), 466);
  EXPECT_FLOAT_EQ(syringe->getPositionY(), 677);
  drag(500, 500, 3);  // moves no longer do anything
  EXPECT_FLOAT_EQ(syringe->getPositionX(), 466);
  release();
  EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::Returning);
  advance(0.5);
  EXPECT_EQ(syringe->getTexture()->name(), "ela_phase1_syringe-animation-2.png");
  EXPECT_TRUE(topButtonsHidden());
  advance(1.0);  // 1.5 s after the injection it starts back
  EXPECT_TRUE(topButtonsShown());
  advance(0.5);
  EXPECT_EQ(spa->fetchToolState(), Phase1::ToolState::NoTool);
  EXPECT_EQ(picture("ela_phase1_head-skin.png")->getOpacity(), 0);
  EXPECT_EQ(spa->fetchDoneFlag(6), Phase1::Job::Open);
  // taken again, it shows its first frame
  pick(6);
  EXPECT_EQ(syringe->getTexture()->name(), "ela_phase1_syringe-animation-1.png");
}

TEST_F(Phase1ToolsTest, TheLaserHumsWhileHeldAndItsHeadFollows) {
  showSpaAtRest();
  pick(5);
  drag(600, 300, 1);
  EXPECT_TRUE(spa->fetchLoopEffectPlaying());
  KOBImage* head = picture("ela_phase1_machine-lezer.png");
  EXPECT_FLOAT_EQ(head->getPositionX(), 465);
  EXPECT_FLOAT_EQ(head->getPositionY(), 345);
  const size_t starts = timesPlayed("laser.ogg");
  EXPECT_EQ(starts, 1u);
  advance(2.0);  // no scheduled stop
  drag(610, 300, 30);
  EXPECT_EQ(sound.count(engine::SoundOp::StopEffect), 0u);
  EXPECT_EQ(timesPlayed("laser.ogg"), 1u);
  release();
  EXPECT_EQ(sound.count(engine::SoundOp::StopEffect), 1u);
  EXPECT_FALSE(spa->fetchLoopEffectPlaying());
  EXPECT_FLOAT_EQ(head->getPositionX(), -500);
  EXPECT_FLOAT_EQ(head->getPositionY(), 500);
  // a finished laser still hums and moves its head
  advance(0.5);
  doJob(5);
  clearRecords();
  pick(5);
  dragTipTo(5, 483, 472, 3);
  EXPECT_EQ(timesPlayed("laser.ogg"), 1u);
  EXPECT_FLOAT_EQ(head->getPositionX(), 483 + 155 - 135);
}

// "Loop S for t s": a pending stop is not put off by later moves, so a long rub plays the spray in
// bursts of 0.4 s.
TEST_F(Phase1ToolsTest, TheSprayLoopStopsOnTimeWhateverTheMovesAndStartsAgain) {
  showSpaAtRest();
  pick(2);
  std::vector<double> starts, stops;
  for (int i = 0; i < 60; ++i) {
    const size_t before = sound.calls().size();
    dragTipTo(2, 390, 571, 1);
    for (size_t c = before; c < sound.calls().size(); ++c) {
      const engine::SoundEvent& e = sound.calls()[c];
      if (e.op == engine::SoundOp::PlayEffect && e.file == "Single Spray.ogg") starts.push_back(now());
      if (e.op == engine::SoundOp::StopEffect) stops.push_back(now());
    }
  }
  ASSERT_GE(starts.size(), 2u);
  ASSERT_GE(stops.size(), 2u);
  EXPECT_NEAR(stops[0] - starts[0], 0.4, 0.02);
  EXPECT_NEAR(stops[1] - starts[1], 0.4, 0.02);
  EXPECT_LE(starts[1] - stops[0], 0.02);  // the next move starts it again
}

// --- hint hands -------------------------------------------------------------------------------

TEST_F(Phase1ToolsTest, EachToolShowsItsHandsWhereItsWorkIs) {
  struct Case {
    int tool;
    std::vector<engine::Vec2> hands;
  };
  const std::vector<Case> cases = {
      {0, {{390, 840}}},
      {1, {{442, 516}, {445, 644}, {454, 451}}},
      {2, {{515, 555}}},
      {3, {{582, 609}}},
      {4, {{577, 548}, {464, 447}, {417, 532}}},
      {5, {{533, 512}, {390, 476}, {362, 523}}},
      {6, {{448, 598}, {370, 566}, {518, 566}}},
      {7, {{582, 609}}},
  };
  showSpaAtRest();
  for (const Case& c : cases) {
    SCOPED_TRACE("tool " + std::to_string(c.tool));
    pick(c.tool);
    EXPECT_EQ(handsShown(), static_cast<int>(c.hands.size()));
    for (size_t h = 0; h < c.hands.size(); ++h) {
      KOBImage* hand = spa->fetchHintHand(static_cast<int>(h));
      EXPECT_TRUE(hand->isVisible());
      EXPECT_NEAR(hand->getPositionX(), c.hands[h].x, 0.01);
      EXPECT_NEAR(hand->getPositionY(), c.hands[h].y, 10.01);  // bobbing
    }
    release();
    advance(0.5);
    EXPECT_EQ(handsShown(), 0);  // put into the panel
  }
}

TEST_F(Phase1ToolsTest, TheHairHintOnlyFlashesAndOpenWorkAloneGetsHands) {
  showSpaAtRest();
  pick(0);
  EXPECT_EQ(handsShown(), 1);
  advance(0.45);
  EXPECT_EQ(handsShown(), 1);
  advance(0.1);
  EXPECT_EQ(handsShown(), 0);
  release();
  advance(0.5);
  // two moles removed: the remover points at the last one only
  pick(4);
  dragTipTo(4, 507, 508, 1);
  dragTipTo(4, 394, 407, 1);
  release();
  advance(0.5);
  pick(4);
  EXPECT_EQ(handsShown(), 1);
  EXPECT_TRUE(spa->fetchHintHand(2)->isVisible());
  release();
  advance(0.5);
  // a strip laid but not pulled gets no hand; a finished job none at all
  pick(1);
  dragTipTo(1, 392, 476, 51);
  release();
  advance(0.5);
  pick(1);
  EXPECT_EQ(handsShown(), 2);
  EXPECT_FALSE(spa->fetchHintHand(0)->isVisible());
  release();
  advance(0.5);
  doJob(2);
  pick(2);
  EXPECT_EQ(handsShown(), 0);
}

TEST_F(Phase1ToolsTest, HandsGoWhenTheToolFirstTouchesItsWork) {
  struct Case {
    int tool;
    float x, y;  // a finger point whose tool touches the work area
  };
  for (const Case& c : {Case{2, 420, 481}, Case{3, 291, 563}, Case{5, 638, 432}, Case{6, 478, 600},
                        Case{7, 400, 500}, Case{4, 500, 500}}) {
    SCOPED_TRACE("tool " + std::to_string(c.tool));
    showSpaAtRest();
    pick(c.tool);
    ASSERT_GT(handsShown(), 0);
    drag(700, 40, 1);
    EXPECT_GT(handsShown(), 0);
    drag(c.x, c.y, 1);
    EXPECT_EQ(handsShown(), 0);
  }
}

}  // namespace
