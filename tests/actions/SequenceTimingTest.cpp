// When composite actions start their parts, how time flows through them, and how they end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "tests/actions/EngineFrames.h"

namespace {

using namespace engine;
using actions_test::EngineFrames;

// In every test here the frame an action is run in passes no time, so an action of d seconds ends
// after d * 60 + 1 frames: 0.3 s is 18 frames of time and takes 19 calls' worth of `stepFrames`.
class SequenceTiming : public EngineFrames {};

// The entry effect that makes a button pop from nothing: squash, then scale 0 in the same frame.
Action* squash(float duration) {
  // Each target is an absolute scale, so the end doesn't depend on the scale at the start. The
  // three steps take `duration` each: `squash(0.3f)` lasts 0.9 s, or 54 frames.
  return Sequence::create(ScaleTo::create(duration, 0.9f, 1.0f), ScaleTo::create(duration, 1.0f, 0.9f),
                          ScaleTo::create(duration, 1.0f, 1.0f), nullptr);
}

// Running a sequence doesn't start its first step; that waits for the first frame. A scale set
// between the two is therefore the one the step grows from.
TEST_F(SequenceTiming, ASequencesFirstStepCapturesItsStartOnItsFirstStepNotWhenRun) {
  Node* n = addNode();
  n->setScale(0.5f);
  n->runAction(squash(0.3f));
  n->setScale(0);  // same frame: the squash grows from nothing
  stepFrames(1);
  EXPECT_EQ(n->getScaleX(), 0.0f) << "the first step starts in this frame, with no time yet";
  stepFrames(1);
  // One frame is 1/18 of the 0.3 s step. Growing from 0, x is at 0.9 / 18 = 0.05 and y at 1 / 18;
  // a start captured at 0.5 would give larger values.
  EXPECT_NEAR(n->getScaleX(), 0.9f / 18, 1e-5f);
  EXPECT_NEAR(n->getScaleY(), 1.0f / 18, 1e-5f);
  // 1 + 1 + 53 = 55 frames: the run's own frame and the 54 that the three steps need.
  stepFrames(53);
  EXPECT_EQ(n->getScaleX(), 1.0f) << "squash ends at scale 1 whatever the scale was before";
  EXPECT_EQ(n->getScaleY(), 1.0f);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// The counterpart of the sequence case: a scale-to run directly on the node reads its start inside
// `runAction`.
TEST_F(SequenceTiming, APlainActionCapturesItsStartWhenRun) {
  Node* n = addNode();
  n->setScale(1.0f);
  n->runAction(ScaleTo::create(0.3f, 2.0f));
  n->setScale(0);  // too late: the scale-to already started from 1
  stepFrames(1);
  // Even with no time passed the step writes the scale it captured, so the 0 set by hand is
  // overwritten.
  EXPECT_EQ(n->getScaleX(), 1.0f);
  stepFrames(1);
  EXPECT_NEAR(n->getScaleX(), 1.0f + 1.0f / 18, 1e-5f);
}

TEST_F(SequenceTiming, ALaterStepCapturesItsStartWhenTheSequenceReachesIt) {
  Node* n = addNode();
  n->setPosition(0, 0);
  n->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(0.5f, Vec2{100, 0}), nullptr));
  // Ten frames give nine of time, 0.15 s, so the delay is still running when the node is moved.
  stepFrames(10);
  n->setPosition(50, 0);  // moved by game code while the sequence waits
  stepFrames(31);         // 0.15 s + 31 frames: the move step began at 0.5 s and is a third done
  // 40 frames of time have passed, 10 of them in the 30-frame move: 50 + (100 - 50) / 3 is about
  // 66.7. A start captured at run time would give 33.3.
  EXPECT_NEAR(n->getPositionX(), 50 + 50.0f / 3, 1e-3f);
  stepFrames(30);
  EXPECT_EQ(n->getPosition(), (Vec2{100, 0}));
}

// The end values are compared exactly, not within a tolerance, so the last step has to land on the
// target itself and leave no rounding from the steps before it.
TEST_F(SequenceTiming, EveryIntervalActionEndsExactlyOnItsTargetAfterItsDuration) {
  struct Case {
    std::string name;
    // A factory, so the action is created only when its case is run on its node.
    std::function<Action*()> make;
    int frames;  // the duration at 60 fps
    std::function<void(Node*)> expectEnd;
  };
  const Case cases[] = {
      {"move-to",
       [] {
         return MoveTo::create(0.7f, Vec2{123.4f, -56.7f});
       },
       42,
       [](Node* n) {
         EXPECT_EQ(n->getPosition(), (Vec2{123.4f, -56.7f}));
       }},
      {"move-by",
       [] {
         return MoveBy::create(0.3f, Vec2{10.5f, 20.25f});
       },
       18,
       [](Node* n) {
         EXPECT_EQ(n->getPosition(), (Vec2{0.1f + 10.5f, 0.2f + 20.25f}));
       }},
      {"jump-to",
       [] {
         return JumpTo::create(0.5f, Vec2{300, 150}, 80, 3);
       },
       30,
       [](Node* n) {
         EXPECT_EQ(n->getPosition(), (Vec2{300, 150}));
       }},
      {"scale-to per axis", [] { return ScaleTo::create(0.2f, 0.3f, 1.7f); }, 12,
       [](Node* n) {
         EXPECT_EQ(n->getScaleX(), 0.3f);
         EXPECT_EQ(n->getScaleY(), 1.7f);
       }},
      {"scale-by", [] { return ScaleBy::create(0.2f, 3.0f); }, 12,
       [](Node* n) { EXPECT_EQ(n->getScaleX(), 3.0f); }},
      {"fade-out", [] { return FadeOut::create(0.25f); }, 15, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
      {"fade-to", [] { return FadeTo::create(0.25f, 77); }, 15,
       [](Node* n) { EXPECT_EQ(n->getOpacity(), 77); }},
      {"tint-to",
       [] {
         return TintTo::create(0.1f, Color3B{10, 20, 30});
       },
       6,
       [](Node* n) {
         EXPECT_EQ(n->getColor(), (Color3B{10, 20, 30}));
       }},
      {"tint-by, clamped", [] { return TintBy::create(0.1f, -300, 0, 5); }, 6,
       [](Node* n) {
         // From white, red goes to 255 - 300 = -45 and is held at 0, green stays at 255, and blue
         // goes to 260 and is held at 255.
         EXPECT_EQ(n->getColor(), (Color3B{0, 255, 255}));
       }},
      {"elastic-eased sequence: time runs back and forth across its steps",
       [] {
         // An elastic ease-out overshoots 1 and swings back, so the sequence can cross the border
         // between its steps, at 0.45 / 0.6 = 0.75, in both directions. Both offsets must still be
         // applied in full, once, at the end.
         return EaseElasticOut::create(
             Sequence::create(MoveBy::create(0.45f, Vec2{7, 0}), MoveBy::create(0.15f, Vec2{0, 9}), nullptr),
             0.3f);
       },
       36,
       [](Node* n) {
         EXPECT_EQ(n->getPosition(), (Vec2{0.1f + 7, 0.2f + 9}));
       }},
      {"eased sequence",
       [] {
         // The steps meet at 0.2 / 0.6, a third of the eased progress, not a third of the elapsed
         // time.
         return EaseSineInOut::create(
             Sequence::create(MoveBy::create(0.2f, Vec2{7, 0}), MoveBy::create(0.4f, Vec2{0, 9}), nullptr));
       },
       36,
       [](Node* n) {
         EXPECT_EQ(n->getPosition(), (Vec2{0.1f + 7, 0.2f + 9}));
       }},
  };
  for (const Case& c : cases) {
    Node* n = addNode();
    // Neither 0.1 nor 0.2 has an exact float form, so rounding gathered over many small additions
    // could show up in the exact comparisons of the relative moves.
    n->setPosition(0.1f, 0.2f);
    n->runAction(c.make());
    stepFrames(c.frames);  // the frame it was run in gives no time, so this is one frame short
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u) << c.name << " ended a frame early";
    stepFrames(1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u) << c.name << " did not end on time";
    c.expectEnd(n);
    n->removeFromParent();
  }
}

TEST_F(SequenceTiming, TimeLeftOverFromOneStepCarriesIntoTheNext) {
  Node* n = addNode();
  n->runAction(
      Sequence::create(MoveBy::create(0.25f, Vec2{60, 0}), MoveBy::create(0.25f, Vec2{0, 60}), nullptr));
  stepFrames(1);          // the run's own frame
  director_->step(0.3f);  // past the first step by 0.05 s
  EXPECT_NEAR(n->getPositionX(), 60, 1e-4f);
  // The 0.05 s left over is a fifth of the second step: 60 * 0.05 / 0.25 = 12.
  EXPECT_NEAR(n->getPositionY(), 12, 1e-3f);
  director_->step(1.0f);  // far past the end
  EXPECT_EQ(n->getPosition(), (Vec2{60, 60}));
}

TEST_F(SequenceTiming, RepeatsRunTheirActionExactlyAsOftenAsAskedEvenInLongFrames) {
  struct Case {
    std::string name;
    // Takes the function to count with, so that each case can place it inside its own action.
    std::function<Action*(std::function<void()>)> make;
    std::vector<float> steps;  // frame lengths after the run's own frame
    int expectedCalls;
    bool done;
  };
  // One cycle is a 0.1 s wait and then a call, so the number of calls equals the number of
  // completed cycles.
  auto tick = [](std::function<void()> f) {
    return Sequence::create(DelayTime::create(0.1f), CallFunc::create(f), nullptr);
  };
  // The long frames check both limits: 5 s would hold 50 cycles, but a repeat of 3 stops at 3,
  // while 1.05 s of a repeat-forever completes 10 and leaves the eleventh half done.
  const Case cases[] = {
      {"repeat 3, frame by frame", [&](auto f) { return Repeat::create(tick(f), 3); },
       std::vector<float>(40, 1.0f / 60), 3, true},
      {"repeat 3, one long frame", [&](auto f) { return Repeat::create(tick(f), 3); }, {5.0f}, 3, true},
      {"repeat 0", [&](auto f) { return Repeat::create(tick(f), 0); }, {1.0f}, 0, true},
      {"repeat of an instant",
       [](auto f) { return Repeat::create(CallFunc::create(f), 4); },
       {1.0f / 60},
       4,
       true},
      {"repeat-forever, frame by frame", [&](auto f) { return RepeatForever::create(tick(f)); },
       std::vector<float>(60, 1.0f / 60), 10, false},
      {"repeat-forever, one long frame",
       [&](auto f) { return RepeatForever::create(tick(f)); },
       {1.05f},
       10,
       false},
      {"repeat-forever of an instant: once a frame",
       [](auto f) { return RepeatForever::create(CallFunc::create(f)); }, std::vector<float>(5, 1.0f / 60), 6,
       false},
  };
  for (const Case& c : cases) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(c.make([&] { ++calls; }));
    // An instant already runs in this frame, which is why the repeat-forever of an instant counts
    // 6 calls with only 5 steps after it.
    stepFrames(1);
    for (float dt : c.steps) director_->step(dt);
    EXPECT_EQ(calls, c.expectedCalls) << c.name;
    EXPECT_EQ(n->getNumberOfRunningActions(), c.done ? 0u : 1u) << c.name;
    n->removeFromParent();
  }
}

TEST_F(SequenceTiming, ARepeatRestartsItsActionEachCycleSoMovesAddUp) {
  Node* n = addNode();
  n->runAction(Repeat::create(MoveBy::create(0.1f, Vec2{10, -5}), 4));
  // Four cycles need 24 frames of time plus the run's own; the rest only shows that nothing moves
  // afterwards. Each cycle starts from where the last one ended, giving 4 * (10, -5).
  stepFrames(30);
  EXPECT_EQ(n->getPosition(), (Vec2{40, -20}));
}

TEST_F(SequenceTiming, ASpawnStartsAllItsPartsAtOnceAndLastsAsLongAsTheLongest) {
  Node* n = addNode();
  n->setScale(1);
  int called = 0;
  n->runAction(
      Sequence::create(Spawn::create(MoveTo::create(0.5f, Vec2{100, 0}), ScaleTo::create(0.25f, 2.0f),
                                     CallFunc::create([&] { ++called; }), nullptr),
                       CallFunc::create([&] { called += 10; }), nullptr));
  stepFrames(1);
  EXPECT_EQ(called, 1) << "the spawn's instant part runs as soon as the spawn starts";
  // 0.25 s of time: the scale is finished and the move is halfway, yet the sequence must not go
  // on, because the spawn lasts as long as its 0.5 s move.
  stepFrames(15);
  EXPECT_EQ(n->getScaleX(), 2.0f);
  EXPECT_NEAR(n->getPositionX(), 50, 1e-3f);
  EXPECT_EQ(called, 1);
  stepFrames(15);
  EXPECT_EQ(n->getPosition(), (Vec2{100, 0}));
  // 1 from inside the spawn and 10 from the step after it, so the sum shows that each ran exactly
  // once.
  EXPECT_EQ(called, 11);
}

TEST_F(SequenceTiming, StepsOfLengthZeroRunInOrderInTheFrameTheyAreReached) {
  Node* n = addNode();
  std::vector<std::string> order;
  n->runAction(Sequence::create(
      Hide::create(), CallFunc::create([&] { order.push_back(n->isVisible() ? "shown" : "hidden"); }),
      DelayTime::create(0.1f), Show::create(),
      CallFunc::create([&] { order.push_back(n->isVisible() ? "shown" : "hidden"); }),
      ToggleVisibility::create(), nullptr));
  stepFrames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"hidden"}));
  // Six frames use up the 0.1 s delay. Show, the call and the toggle then all run in that same
  // frame, so the call sees the node shown although it ends up hidden.
  stepFrames(6);
  EXPECT_EQ(order, (std::vector<std::string>{"hidden", "shown"}));
  EXPECT_FALSE(n->isVisible());
}

TEST_F(SequenceTiming, TheListFormStopsAtTheFirstNullAndBadPartsAreLeftOut) {
  Node* n = addNode();
  // The null ends the argument list, so the second move never becomes a step and adds nothing to
  // the duration.
  Sequence* s = Sequence::create(MoveBy::create(0.1f, Vec2{1, 0}), nullptr, MoveBy::create(0.1f, Vec2{0, 1}));
  EXPECT_EQ(s->size(), 1u);
  EXPECT_FLOAT_EQ(s->getDuration(), 0.1f);
  // In a vector a null is no end mark: it is logged and skipped, and the delay after it is kept.
  Sequence* fromVector = Sequence::create(std::vector<FiniteTimeAction*>{nullptr, DelayTime::create(0.2f)});
  EXPECT_EQ(fromVector->size(), 1u);
  EXPECT_TRUE(log.contains("null step"));
  Sequence* empty = Sequence::create(std::vector<FiniteTimeAction*>{});
  n->runAction(empty);
  stepFrames(2);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u) << "an empty sequence is done at once";
}

}  // namespace
