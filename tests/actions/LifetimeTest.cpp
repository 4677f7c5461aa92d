// Actions never outlive or touch a dead node, pause with their node, and survive callbacks that
// remove the node or stop actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "tests/actions/EngineFrames.h"

namespace {

using namespace engine;
using actions_test::EngineFrames;

class ActionLifetime : public EngineFrames {};

TEST_F(ActionLifetime, ACallFuncMayRemoveItsOwnNodeMidSequence) {
  Node* doomed = addNode();
  Node* bystander = addNode();
  // A weak reference does not keep the node alive, so it reads null once the node is destroyed.
  WeakRef<Node> watch(doomed);
  int after = 0;
  doomed->runAction(
      Sequence::create(DelayTime::create(0.1f), CallFuncN::create([](Node* n) { n->removeFromParent(); }),
                       MoveBy::create(1.0f, Vec2{100, 0}), CallFunc::create([&] { ++after; }), nullptr));
  doomed->runAction(RepeatForever::create(RotateBy::create(0.5f, 90)));  // walked after the killer
  bystander->runAction(MoveTo::create(0.5f, Vec2{50, 0}));
  // One frame starts the actions, six make up the 0.1 s delay, and one is spare.
  stepFrames(8);
  EXPECT_FALSE(watch.get()) << "the node died in its own callback";
  // Two seconds is longer than the one-second move after the callback, so the counter would have
  // risen had the sequence lived on. The bystander reaching its target shows that the other nodes'
  // actions kept running.
  stepFrames(120);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(bystander->getPosition(), (Vec2{50, 0}));
}

TEST_F(ActionLifetime, ACallbackCanStopEverythingAndStartSomethingNew) {
  Node* n = addNode();
  int ticks = 0;
  n->runAction(
      RepeatForever::create(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([&](Node* self) {
                                               ++ticks;
                                               // This stops the very sequence that is making the
                                               // call. The order matters: the new move is started
                                               // afterwards, or it would be stopped too.
                                               self->stopAllActions();
                                               self->runAction(MoveBy::create(0.1f, Vec2{10, 0}));
                                             }),
                                             MoveBy::create(5.0f, Vec2{0, 1000}), nullptr)));
  stepFrames(30);
  EXPECT_EQ(ticks, 1) << "the forever loop was stopped from inside";
  // A y of 0 proves the five-second move behind the callback never ran; it would have raised the
  // node by 200 a second.
  EXPECT_EQ(n->getPosition(), (Vec2{10, 0}));
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionLifetime, RemoveSelfEndsTheNodeAndItsActions) {
  Node* n = addNode();
  WeakRef<Node> watch(n);
  n->runAction(Sequence::create(FadeOut::create(0.1f), RemoveSelf::create(), nullptr));
  n->runAction(RepeatForever::create(MoveBy::create(0.1f, Vec2{1, 0})));
  stepFrames(8);
  EXPECT_FALSE(watch.get());
  // The weak reference shows the node was destroyed; this shows the scene no longer lists it
  // either.
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(ActionLifetime, ATimerMayDeleteANodeWhoseActionsRunLaterInTheFrame) {
  Node* n = addNode();
  WeakRef<Node> watch(n);
  n->runAction(RepeatForever::create(MoveBy::create(0.1f, Vec2{1, 0})));
  // The timer belongs to the scene, not to the node it removes. It is due after 0.05 s, or three
  // frames, while the endless move is still running.
  scene_->scheduleOnce([n](float) { n->removeFromParent(); }, "kill", 0.05f);
  stepFrames(10);
  EXPECT_FALSE(watch.get());
}

TEST_F(ActionLifetime, ActionsPauseWhileTheNodeIsOutOfTheSceneAndFinishOnTimeAfter) {
  Node* n = addNode();
  // Without this reference the node could die when it leaves its parent, and the later lines would
  // use a dead pointer.
  RefPtr<Node> keep(n);
  n->runAction(MoveTo::create(0.5f, Vec2{100, 0}));
  stepFrames(16);  // 15 frames of time: halfway
  EXPECT_NEAR(n->getPositionX(), 50, 1e-3f);
  // Passing false keeps the action attached, as the count of 1 below confirms.
  n->removeFromParent(false);
  stepFrames(60);
  EXPECT_NEAR(n->getPositionX(), 50, 1e-3f);
  EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
  scene_->addChild(n);
  stepFrames(15);  // the frame it came back in adds no time
  // Of these 15 frames 14 count, which with the first 15 makes 29 of the move's 30: 100 * 29 / 30
  // is one step short of the end.
  EXPECT_NEAR(n->getPositionX(), 100 - 100.0f / 30, 1e-3f);
  stepFrames(1);
  EXPECT_EQ(n->getPosition(), (Vec2{100, 0}));
}

TEST_F(ActionLifetime, ANodesActionsPauseAndResumeOnRequestWhileItsChildrenGoOn) {
  Node* layer = addNode();
  Node* child = Node::create();
  layer->addChild(child);
  layer->runAction(MoveBy::create(1.0f, Vec2{60, 0}));
  child->runAction(MoveBy::create(1.0f, Vec2{0, 60}));
  stepFrames(31);
  layer->pauseActionsAndTimers();
  // The child uses these 30 frames for the second half of its move, while the layer stays at its
  // own halfway point of 30.
  stepFrames(30);
  EXPECT_NEAR(layer->getPositionX(), 30, 1e-3f);
  EXPECT_EQ(child->getPosition(), (Vec2{0, 60}));
  layer->resumeActionsAndTimers();
  stepFrames(31);
  EXPECT_EQ(layer->getPosition(), (Vec2{60, 0}));
}

TEST_F(ActionLifetime, StopOneByObjectOrTagOrAll) {
  Node* n = addNode();
  Action* a = n->runAction(MoveBy::create(1.0f, Vec2{10, 0}));
  Action* b = RotateBy::create(1.0f, 90);
  b->setTag(7);
  n->runAction(b);
  n->runAction(ScaleTo::create(1.0f, 2.0f));
  EXPECT_EQ(n->getNumberOfRunningActions(), 3u);
  EXPECT_EQ(n->getActionByTag(7), b);
  n->stopAction(a);
  EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
  n->stopActionByTag(7);
  EXPECT_EQ(n->getActionByTag(7), nullptr);
  stepFrames(10);
  // The move was stopped before any frame ran, so the node has not shifted at all; the scale, left
  // running, has grown.
  EXPECT_EQ(n->getPosition(), (Vec2{0, 0}));
  EXPECT_EQ(n->getRotation(), 0.0f);
  EXPECT_GT(n->getScaleX(), 1.0f);
  n->stopAllActions();
  EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionLifetime, AStoppedActionForgetsItsNodeAndCanBeRunAgain) {
  Node* n = addNode();
  RefPtr<Action> move(MoveBy::create(0.1f, Vec2{5, 0}));
  n->runAction(move.get());
  stepFrames(3);
  n->stopAllActions();
  EXPECT_EQ(move->getTarget(), nullptr);
  EXPECT_FALSE(move->isScheduled());
  // Two of the first three frames count, so x is about 5 * 2 / 6 = 1.67. Run again, the move adds
  // its full 5 from there, not just the part that was left.
  const float x = n->getPositionX();
  n->runAction(move.get());
  stepFrames(8);
  EXPECT_NEAR(n->getPositionX(), x + 5, 1e-4f);
}

TEST_F(ActionLifetime, OneActionCannotRunOnTwoNodesAtOnce) {
  Node* first = addNode();
  Node* second = addNode();
  Action* move = MoveBy::create(0.5f, Vec2{10, 0});
  first->runAction(move);
  // The second request is refused with a log message, and the first node keeps the action and
  // completes it.
  second->runAction(move);
  EXPECT_TRUE(log.contains("already running"));
  stepFrames(40);
  EXPECT_EQ(first->getPosition(), (Vec2{10, 0}));
  EXPECT_EQ(second->getPosition(), (Vec2{0, 0}));
}

TEST_F(ActionLifetime, ANodeDestroyedWhileItsActionIsHeldElsewhereLeavesNoDanglingTarget) {
  // An endless action cannot finish by itself, so being unscheduled at the end must come from the
  // node's removal. The reference keeps it alive to be asked about its target afterwards.
  RefPtr<Action> held(RepeatForever::create(Sequence::create(MoveBy::create(0.1f, Vec2{1, 0}), nullptr)));
  {
    Node* n = addNode();
    n->runAction(held.get());
    stepFrames(3);
    n->removeFromParent();
  }
  stepFrames(3);
  EXPECT_EQ(held->getTarget(), nullptr);
  EXPECT_FALSE(held->isScheduled());
}

}  // namespace
