/*
 * Checks easing at two levels: the curve functions alone against a table of known values, then the
 * actions that wrap a move or a scale, stepped frame by frame on a node in a running scene. The
 * second level trusts the curves the first has checked and uses them to predict positions. Timing
 * matters throughout: the frame in which an action starts adds no time, so a one-second action
 * needs 61 frames to finish.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/action/Ease.h"
#include "engine/action/EaseCurve.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ScaleTo.h"
#include "tests/actions/EngineFrames.h"

namespace {

using namespace engine;

// The curve is held as a one-argument function, so curves that also take a period or rate are
// wrapped in a lambda that fixes it.
struct CurveCase {
  std::string name;
  std::function<float(float)> curve;
  // The rows can be checked against each other. Except for the power curves, Out at t is 1 minus
  // In at 1 - t: sineOut at 0.25 is 1 - 0.617317 = 0.382683. The InOut rows add up to 1 at 0.25
  // and 0.75, within rounding.
  std::array<float, 5> at;  // values at t = 0, 0.25, 0.5, 0.75, 1
};

// Reference values from the textbook easing equations, worked out independently in double precision.
const CurveCase kCurves[] = {
    {"sineIn", ease::sineIn, {0, 0.076120f, 0.292893f, 0.617317f, 1}},
    {"sineOut", ease::sineOut, {0, 0.382683f, 0.707107f, 0.923880f, 1}},
    {"sineInOut", ease::sineInOut, {0, 0.146447f, 0.5f, 0.853553f, 1}},
    {"backIn", ease::backIn, {0, -0.064137f, -0.087698f, 0.182590f, 1}},
    {"backOut", ease::backOut, {0, 0.817410f, 1.087697f, 1.064137f, 1}},
    {"backInOut", ease::backInOut, {0, -0.099682f, 0.5f, 1.099682f, 1}},
    {"elasticIn",
     [](float t) { return ease::elasticIn(t, 0.3f); },
     {0, -0.005524f, -0.015625f, 0.088388f, 1}},
    {"elasticOut",
     [](float t) { return ease::elasticOut(t, 0.3f); },
     {0, 0.911612f, 1.015625f, 1.005524f, 1}},
    {"elasticInOut",
     [](float t) { return ease::elasticInOut(t, 0.3f); },
     {0, -0.007813f, 0.5f, 1.007812f, 1}},
    {"bounceIn", ease::bounceIn, {0, 0.027344f, 0.234375f, 0.527344f, 1}},
    {"bounceOut", ease::bounceOut, {0, 0.472656f, 0.765625f, 0.972656f, 1}},
    {"bounceInOut", ease::bounceInOut, {0, 0.117188f, 0.5f, 0.882812f, 1}},
    {"powerIn rate 2", [](float t) { return ease::powerIn(t, 2); }, {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {"powerOut rate 2", [](float t) { return ease::powerOut(t, 2); }, {0, 0.5f, 0.707107f, 0.866025f, 1}},
    {"powerInOut rate 2", [](float t) { return ease::powerInOut(t, 2); }, {0, 0.125f, 0.5f, 0.875f, 1}},
};

TEST(EaseCurve, MatchesTheReferenceValuesAndEndsExactly) {
  const float ts[5] = {0, 0.25f, 0.5f, 0.75f, 1};
  for (const CurveCase& c : kCurves) {
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(c.curve(ts[i]), c.at[i], 2e-6f) << c.name << " at t=" << ts[i];
    // The ends are exact, so an eased action lands exactly on its target.
    EXPECT_EQ(c.curve(0.0f) + 0.0f, 0.0f) << c.name;
    // Compared without a tolerance, since the loop above would accept an end value up to 2e-6
    // away.
    EXPECT_EQ(c.curve(1.0f), 1.0f) << c.name;
  }
}

TEST(EaseCurve, ElasticPeriodChangesTheOscillation) {
  EXPECT_NE(ease::elasticOut(0.25f, 0.3f), ease::elasticOut(0.25f, 0.45f));
  // A period of 0 would divide by zero; it falls back to the usual 0.3.
  EXPECT_FLOAT_EQ(ease::elasticOut(0.25f, 0.0f), ease::elasticOut(0.25f, 0.3f));
}

class EasedAction : public actions_test::EngineFrames {};

// Every named ease moves its node along its own curve: a move from 0 to 1000 over one second is,
// after k of its 60 frames, at 1000 * curve(k / 60), and exactly at 1000 at the end.
TEST_F(EasedAction, EachNameEasesAlongItsOwnCurve) {
  // Pairs a factory with the curve it should follow. The factory takes the inner action as an
  // argument, so each case wraps a fresh one.
  struct Case {
    const char* name;
    std::function<FiniteTimeAction*(FiniteTimeAction*)> make;
    std::function<float(float)> curve;
  };
  // EaseElasticIn and EaseElasticInOut are created without a period yet compared at 0.3, which
  // pins the default. EaseElasticOut is given 0.45 to show that a passed period reaches the curve.
  const std::vector<Case> cases = {
      {"EaseIn 3", [](FiniteTimeAction* a) { return EaseIn::create(a, 3); },
       [](float t) { return ease::powerIn(t, 3); }},
      {"EaseOut 3", [](FiniteTimeAction* a) { return EaseOut::create(a, 3); },
       [](float t) { return ease::powerOut(t, 3); }},
      {"EaseInOut 3", [](FiniteTimeAction* a) { return EaseInOut::create(a, 3); },
       [](float t) { return ease::powerInOut(t, 3); }},
      {"EaseSineIn", [](FiniteTimeAction* a) { return EaseSineIn::create(a); }, ease::sineIn},
      {"EaseSineOut", [](FiniteTimeAction* a) { return EaseSineOut::create(a); }, ease::sineOut},
      {"EaseSineInOut", [](FiniteTimeAction* a) { return EaseSineInOut::create(a); }, ease::sineInOut},
      {"EaseBackIn", [](FiniteTimeAction* a) { return EaseBackIn::create(a); }, ease::backIn},
      {"EaseBackOut", [](FiniteTimeAction* a) { return EaseBackOut::create(a); }, ease::backOut},
      {"EaseBackInOut", [](FiniteTimeAction* a) { return EaseBackInOut::create(a); }, ease::backInOut},
      {"EaseElasticIn", [](FiniteTimeAction* a) { return EaseElasticIn::create(a); },
       [](float t) { return ease::elasticIn(t, 0.3f); }},
      {"EaseElasticOut 0.45", [](FiniteTimeAction* a) { return EaseElasticOut::create(a, 0.45f); },
       [](float t) { return ease::elasticOut(t, 0.45f); }},
      {"EaseElasticInOut", [](FiniteTimeAction* a) { return EaseElasticInOut::create(a); },
       [](float t) { return ease::elasticInOut(t, 0.3f); }},
      {"EaseBounceIn", [](FiniteTimeAction* a) { return EaseBounceIn::create(a); }, ease::bounceIn},
      {"EaseBounceOut", [](FiniteTimeAction* a) { return EaseBounceOut::create(a); }, ease::bounceOut},
      {"EaseBounceInOut", [](FiniteTimeAction* a) { return EaseBounceInOut::create(a); }, ease::bounceInOut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* n = addNode();
    n->setPosition(0, 0);
    // A move to 1000 magnifies the curve: for EaseIn with rate 3, frame 30 should be at 1000 *
    // 0.5^3 = 125.
    n->runAction(c.make(MoveTo::create(1.0f, Vec2{1000, 0})));
    stepFrames(1);  // the frame it is run in
    for (int k = 1; k <= 60; ++k) {
      stepFrames(1);
      // The last frame expects the target itself, not the curve's value there.
      const float expected = k == 60 ? 1000.0f : 1000.0f * c.curve(static_cast<float>(k) / 60);
      // ASSERT leaves the whole test at the first wrong frame, so later cases do not run; the
      // trace names the ease that failed.
      ASSERT_NEAR(n->getPositionX(), expected, 0.05f) << "after " << k << " frames";
    }
    EXPECT_EQ(n->getPosition(), (Vec2{1000, 0}));
    // A finished action must also have left the node, not merely stopped moving it.
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    n->removeFromParent();
  }
}

// Runs without the frame fixture, so it sets up its own log and pool. The log has to exist before
// the create call to catch the message. A null inner action still yields a usable ease: it has a
// non-null inner action and a duration of 0.
TEST(Ease, WithoutAnActionOnlyWaitsAndSaysSo) {
  testsupport::ScopedTestLog log;
  engine::AutoreleasePool pool;
  Ease* ease = EaseSineIn::create(nullptr);
  ASSERT_NE(ease, nullptr);
  ASSERT_NE(ease->getInnerAction(), nullptr);
  EXPECT_EQ(ease->getDuration(), 0.0f);
  EXPECT_TRUE(log.contains("ease: created without an action"));
}

TEST_F(EasedAction, OvershootsOnTheWayAndEndsExactlyOnTarget) {
  Node* n = addNode();
  n->setPosition(0, 0);
  n->runAction(EaseBackOut::create(MoveTo::create(1.0f, Vec2{100, 0})));
  float highest = 0;
  for (int i = 0; i < 61; ++i) {  // the run's own frame, then one second
    stepFrames(1);
    // The peak is sampled every frame because the end position alone would not show the overshoot.
    // By the table, back-out is at 1.087697 halfway, so the node passes about 108.8 there, above
    // the 105 asked for below.
    highest = std::max(highest, n->getPositionX());
  }
  EXPECT_GT(highest, 105.0f);  // back-out goes about 10 % past the end
  EXPECT_EQ(n->getPosition(), (Vec2{100, 0}));
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(EasedAction, ElasticScaleFromNothingSettlesOnOne) {
  Node* n = addNode();
  n->setScale(0);
  n->runAction(EaseElasticOut::create(ScaleTo::create(0.3f, 1.0f), 0.3f));
  // One starting frame plus 0.3 s at 60 frames a second, which is 18, makes 19. The scale must
  // then be exactly 1, with no oscillation left over.
  stepFrames(19);
  EXPECT_EQ(n->getScaleX(), 1.0f);
  EXPECT_EQ(n->getScaleY(), 1.0f);
}

}  // namespace
