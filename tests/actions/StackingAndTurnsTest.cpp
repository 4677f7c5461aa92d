// Several position actions on one node add up; rotate-to turns to an angle, rotate-by turns by one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "tests/actions/EngineFrames.h"

namespace {

using namespace engine;
using actions_test::EngineFrames;

class Stacking : public EngineFrames {};

// A move-to must add its offset to the position rather than write absolute points, or it would
// wipe out what the other actions contribute.
TEST_F(Stacking, ConcurrentPositionActionsAddUp) {
  struct Case {
    std::string name;
    std::function<void(Node*)> run;
    int frames;
    Vec2 expected;
  };
  const Case cases[] = {
      {"two move-bys",
       [](Node* n) {
         n->runAction(MoveBy::create(1.0f, Vec2{100, 0}));
         n->runAction(MoveBy::create(0.5f, Vec2{0, 50}));
       },
       61, Vec2{100, 50}},
      {"move-to with a move-by",
       [](Node* n) {
         // From the origin this is an offset of (100, 100); the move-by's (-30, 0) comes on top,
         // so the node ends at (70, 100) and not on the move-to's target.
         n->runAction(MoveTo::create(1.0f, Vec2{100, 100}));
         n->runAction(MoveBy::create(1.0f, Vec2{-30, 0}));
       },
       61, Vec2{70, 100}},
      {"a hop on top of a slide",
       [](Node* n) {
         n->runAction(MoveBy::create(0.4f, Vec2{-400, 0}));
         n->runAction(JumpBy::create(0.4f, Vec2{}, 80, 1));
       },
       25, Vec2{-400, 0}},
      {"repeat of a move with a move",
       [](Node* n) {
         n->runAction(Repeat::create(MoveBy::create(0.25f, Vec2{10, 0}), 4));
         // The offset is (0, 20), measured from the start at the origin, so the 4 * 10 points of
         // the repeat stay in x.
         n->runAction(MoveTo::create(0.5f, Vec2{0, 20}));
       },
       61, Vec2{40, 20}},
      {"spline with a move",
       [](Node* n) {
         n->runAction(CardinalSplineBy::create(0.5f, {Vec2{0, 0}, Vec2{50, 50}, Vec2{100, 0}}, 0));
         n->runAction(MoveBy::create(0.5f, Vec2{0, -10}));
       },
       31, Vec2{100, -10}},
  };
  for (const Case& c : cases) {
    Node* n = addNode();
    // Starting at the origin makes each expected position simply the sum of the offsets.
    n->setPosition(0, 0);
    c.run(n);
    stepFrames(c.frames);
    EXPECT_NEAR(n->getPositionX(), c.expected.x, 1e-3f) << c.name;
    EXPECT_NEAR(n->getPositionY(), c.expected.y, 1e-3f) << c.name;
    n->removeFromParent();
  }
}

TEST_F(Stacking, AMoveToStartedEveryFrameContributesItsWholeOffset) {
  // The scrolling camera: each frame starts a 0.3 s move-to of its own x + 6.
  Node* camera = addNode();
  camera->setPosition(384, 512);
  std::vector<float> xs;
  for (int i = 0; i < 60; ++i) {
    // The start is captured here, so each move is worth exactly 6 points however far the others
    // carry the camera. One move adds 6 / 18 of a point a frame, and 18 overlapping ones add 6.
    camera->runAction(MoveTo::create(0.3f, Vec2{camera->getPositionX() + 6, 512}));
    stepFrames(1);
    xs.push_back(camera->getPositionX());
  }
  // After the first 0.3 s, 18 moves overlap and the camera goes 6 points a frame.
  EXPECT_NEAR(xs[59] - xs[58], 6.0f, 1e-3f);
  EXPECT_NEAR(xs[40] - xs[39], 6.0f, 1e-3f);
  // The last move still needs 18 frames after the loop; 30 let all of them finish.
  stepFrames(30);
  EXPECT_NEAR(camera->getPositionX(), 384 + 60 * 6, 0.05f) << "every move added its 6 points";
}

TEST_F(Stacking, GameCodeMovingTheNodeMidwayIsKept) {
  Node* n = addNode();
  n->runAction(MoveBy::create(1.0f, Vec2{60, 0}));
  stepFrames(31);
  // Only y is changed. The move has no y offset of its own, so 200 must survive while x goes on
  // from 30 to 60.
  n->setPosition(n->getPositionX(), 200);
  stepFrames(30);
  EXPECT_NEAR(n->getPositionX(), 60, 1e-3f);
  EXPECT_NEAR(n->getPositionY(), 200, 1e-3f);
}

TEST_F(Stacking, AJumpRisesToItsHeightHalfwayThroughEachHop) {
  Node* n = addNode();
  n->setPosition(384, 350);
  // Two hops share the 0.4 s, so each takes 0.2 s, or 12 frames, and peaks after 6.
  n->runAction(JumpBy::create(0.4f, Vec2{}, 80, 2));
  stepFrames(7);  // a quarter of the way: the top of the first hop
  EXPECT_NEAR(n->getPositionY(), 430, 1e-2f);
  stepFrames(6);  // halfway: between the hops
  EXPECT_NEAR(n->getPositionY(), 350, 1e-2f);
  stepFrames(12);
  EXPECT_EQ(n->getPosition(), (Vec2{384, 350}));
}

class Turning : public EngineFrames {};

// A rotate-to turns by the difference reduced to the shorter way round, then ends on the angle as
// given. From 350 to 10 it turns by +20, passes 360 halfway and finishes at 10, not 370. A
// rotate-by is never reduced or wrapped: 45 + 360 ends at 405.
TEST_F(Turning, RotateToGoesTheShortWayToTheAngleRotateByTurnsByIt) {
  struct Case {
    std::string name;
    float start;
    std::function<Action*()> make;
    float halfway;
    float end;
  };
  const Case cases[] = {
      {"to 10 from 350: clockwise across 360", 350, [] { return RotateTo::create(1, 10); }, 360, 10},
      {"to -90 from 0", 0, [] { return RotateTo::create(1, -90); }, -45, -90},
      {"to 0 from 720: no turn at all", 720, [] { return RotateTo::create(1, 0); }, 720, 0},
      {"to -360 from 0: already there", 0, [] { return RotateTo::create(1, -360); }, 0, -360},
      {"by -360: a full counter-clockwise turn", 0, [] { return RotateBy::create(1, -360); }, -180, -360},
      {"by 360 from 45", 45, [] { return RotateBy::create(1, 360); }, 225, 405},
  };
  for (const Case& c : cases) {
    Node* n = addNode();
    n->setRotation(c.start);
    n->runAction(c.make());
    // 30 frames of time, half of the one-second turn.
    stepFrames(31);
    EXPECT_NEAR(n->getRotation(), c.halfway, 1e-3f) << c.name;
    stepFrames(30);
    EXPECT_EQ(n->getRotation(), c.end) << c.name;
    n->removeFromParent();
  }
}

TEST_F(Turning, ASecondRotateByTurnsOnceMore) {
  Node* n = addNode();
  n->runAction(RotateBy::create(1.0f, -360));
  stepFrames(61);
  n->runAction(RotateBy::create(1.0f, -360));
  stepFrames(61);
  // The angle isn't wrapped, so the second turn starts from -360 and adds up to -720.
  EXPECT_EQ(n->getRotation(), -720);
}

TEST_F(Turning, AWobbleOfAbsoluteTurnsEndsUpright) {
  Node* n = addNode();
  std::vector<FiniteTimeAction*> steps;
  for (int i = 0; i < 6; ++i) {
    const bool right = i % 2 == 0;
    // The targets are absolute, so after the first step each swing covers 10 degrees, from one
    // side to the other.
    steps.push_back(Spawn::create(EaseSineInOut::create(RotateTo::create(0.22f, right ? 5.0f : -5.0f)),
                                  EaseSineInOut::create(ScaleTo::create(0.22f, right ? 0.96f : 1.0f)),
                                  nullptr));
  }
  // The last swing ends at -5, so this short turn is what brings the node upright.
  steps.push_back(RotateTo::create(0.05f, 0));
  n->runAction(Sequence::create(steps));
  float most = 0, least = 0;
  // 6 * 0.22 + 0.05 = 1.37 s is 82.2 frames, so the end falls in the 83rd frame of time.
  for (int i = 0; i < 84; ++i) {  // 1.37 s and the run's own frame
    stepFrames(1);
    most = std::max(most, n->getRotation());
    least = std::min(least, n->getRotation());
  }
  // The peaks can fall between two frames, so the largest sampled angle may be slightly under 5.
  EXPECT_NEAR(most, 5, 0.1f);
  EXPECT_NEAR(least, -5, 0.1f);
  EXPECT_EQ(n->getRotation(), 0.0f);
  // The sixth part already scaled back to 1, and the closing turn leaves the scale alone.
  EXPECT_EQ(n->getScale(), 1.0f);
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// A camera that starts a short move every frame, the moves overlapping, with each move made anew
// or taken from the ended ones and given a new end: the two cameras stay on exactly the same
// points frame after frame, so keeping moves to run again changes nothing a player sees.
TEST_F(Stacking, AMoveRunAgainWithANewEndMovesAsANewMoveWould) {
  Node* fresh = addNode();
  Node* reused = addNode();
  std::vector<RefPtr<MoveTo>> kept;
  for (int frame = 0; frame < 240; ++frame) {
    const float step = 6.0f + static_cast<float>(frame % 5) * 0.37f;
    fresh->runAction(MoveTo::create(0.3f, Vec2{fresh->getPositionX() + step, 512}));
    MoveTo* again = nullptr;
    for (const RefPtr<MoveTo>& move : kept)
      if (!move->isScheduled()) again = move.get();
    const Vec2 end{reused->getPositionX() + step, 512};
    if (again) {
      again->setEnd(end);
    } else {
      kept.emplace_back(MoveTo::create(0.3f, end));
      again = kept.back().get();
    }
    reused->runAction(again);
    stepFrames(1);
    ASSERT_EQ(reused->getPositionX(), fresh->getPositionX()) << "frame " << frame;
    ASSERT_EQ(reused->getPositionY(), fresh->getPositionY()) << "frame " << frame;
  }
  EXPECT_GT(fresh->getPositionX(), 1000);
  EXPECT_LE(kept.size(), 20u) << "ended moves are run again";
}

// A move's end is its last step: a new end given while it runs is refused, and the run ends where
// it was going.
TEST_F(Stacking, ANewEndIsRefusedWhileTheMoveRuns) {
  Node* n = addNode();
  n->setPosition(0, 0);
  RefPtr<MoveTo> move(MoveTo::create(0.5f, Vec2{100, 0}));
  n->runAction(move.get());
  stepFrames(5);
  move->setEnd({-300, 40});
  EXPECT_EQ(move->getEnd().x, 100);
  EXPECT_TRUE(log.contains("a new end refused while the move runs"));
  stepFrames(40);
  EXPECT_EQ(n->getPositionX(), 100);
  EXPECT_EQ(n->getPositionY(), 0);
  // Ended, it takes the new end and goes there from where it stands.
  move->setEnd({-300, 40});
  n->runAction(move.get());
  stepFrames(40);
  EXPECT_EQ(n->getPositionX(), -300);
  EXPECT_EQ(n->getPositionY(), 40);
}

}  // namespace
