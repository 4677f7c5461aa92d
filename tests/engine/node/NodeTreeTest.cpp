// Children, z-order, tags, the running state and who keeps whom alive.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/EngineFixture.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/director/Director.h"
#include "engine/node/DrawWalkGuard.h"
#include "engine/node/Layer.h"
#include "engine/node/Node.h"
#include "engine/node/Scene.h"

namespace {

using engine::Director;
using engine::Node;
using engine::RefPtr;

// A node that reports its death and its enter/exit calls.
class Probe : public Node {
 public:
  // Each argument may be left out, and a null pointer switches off that report. The probe is
  // autoreleased, so it dies with the next pool drain unless something retains it.
  static Probe* make(bool* dead = nullptr, std::vector<std::string>* journal = nullptr,
                     std::string label = "") {
    auto* p = new Probe(dead, journal, std::move(label));
    p->autorelease();
    return p;
  }
  // Writes its line before Node::onEnter passes the call on, so a parent appears ahead of its
  // children. The hook comes last, when this node is already running, so a child added there joins
  // a running parent.
  void onEnter() override {
    ++enters;
    if (journal_) journal_->push_back("enter " + label_);
    Node::onEnter();
    if (onEnterHook) onEnterHook();
  }
  // Mirrors onEnter: the line and the hook come before Node::onExit, so the hook acts while the
  // children have not yet left.
  void onExit() override {
    ++exits;
    if (journal_) journal_->push_back("exit " + label_);
    if (onExitHook) onExitHook();
    Node::onExit();
  }
  std::function<void()> onEnterHook, onExitHook;
  int enters = 0, exits = 0;

 private:
  Probe(bool* dead, std::vector<std::string>* journal, std::string label)
      : dead_(dead), journal_(journal), label_(std::move(label)) {}
  // Writes through the caller's flag, so that flag must still exist when the last reference to the
  // probe goes.
  ~Probe() override {
    if (dead_) *dead_ = true;
  }
  bool* dead_;
  std::vector<std::string>* journal_;
  std::string label_;
};

class NodeTree : public enginetest::EngineTest {};

// Reads the children in the order the parent keeps them. It does no sorting of its own, so the
// tests see the real order.
std::vector<std::string> namesOf(const Node* parent) {
  std::vector<std::string> names;
  for (const Node* child : parent->getChildren()) names.push_back(child->getName());
  return names;
}

// The node is autoreleased, so callers add it to a parent straight away.
Node* named(const std::string& name) {
  Node* n = Node::create();
  n->setName(name);
  return n;
}

TEST_F(NodeTree, ChildrenAreOrderedByZThenByArrival) {
  RefPtr<Node> parent(Node::create());
  parent->addChild(named("a"), 0);
  parent->addChild(named("b"), -1);
  parent->addChild(named("c"), 0);
  parent->addChild(named("d"), 1);
  parent->addChild(named("e"), 0);
  // b has z -1 and comes first, d has z 1 and comes last, and a, c and e share z 0 and keep the
  // order in which they were added.
  EXPECT_EQ(namesOf(parent.get()), (std::vector<std::string>{"b", "a", "c", "e", "d"}));

  // A reordered child arrives again: last among its new equals.
  parent->reorderChild(parent->getChildren()[1], 0);
  // Index 1 was a. Its z stays 0, but it moves behind c and e.
  EXPECT_EQ(namesOf(parent.get()), (std::vector<std::string>{"b", "c", "e", "a", "d"}));
  // Index 4 is d. Going from 1 to -5 puts it ahead of b.
  parent->reorderChild(parent->getChildren()[4], -5);
  EXPECT_EQ(namesOf(parent.get()), (std::vector<std::string>{"d", "b", "c", "e", "a"}));
}

TEST_F(NodeTree, TagLookupFollowsTagChangesAndRemovals) {
  RefPtr<Node> parent(Node::create());
  Node* first = named("first");
  Node* second = named("second");
  parent->addChild(first, 0, 7);
  // Two children may share a tag. Lookup then returns the earlier one, and the later one is found
  // once the first has changed its tag.
  parent->addChild(second, 0, 7);
  EXPECT_EQ(parent->getChildByTag(7), first) << "the one added first";
  // kInvalidTag marks a node without a tag, so searching for it must not return an untagged child.
  EXPECT_EQ(parent->getChildByTag(Node::kInvalidTag), nullptr);
  EXPECT_EQ(parent->getChildByTag(8), nullptr);

  // The tag changes after the node was added, so the parent's lookup has to follow it under both
  // the old and the new tag.
  first->setTag(8);
  EXPECT_EQ(parent->getChildByTag(7), second);
  EXPECT_EQ(parent->getChildByTag(8), first);

  parent->removeChild(second);
  EXPECT_EQ(parent->getChildByTag(7), nullptr);
  parent->removeChildByTag(8);
  EXPECT_EQ(parent->getChildrenCount(), 0u);
  parent->removeChildByTag(8);  // nothing left: a log line, no harm
  EXPECT_TRUE(log.contains("no child with tag 8"));
}

// Tries a child that already has a parent, a node as its own child, and null. Each is refused with
// one log line, hence the count of three, and the tree keeps its single child.
TEST_F(NodeTree, RefusesChildrenThatWouldBreakTheTree) {
  RefPtr<Node> parent(Node::create());
  RefPtr<Node> other(Node::create());
  Node* child = Node::create();
  parent->addChild(child);
  other->addChild(child);  // already has a parent
  parent->addChild(parent.get());
  parent->addChild(nullptr);
  EXPECT_EQ(child->getParent(), parent.get());
  EXPECT_EQ(other->getChildrenCount(), 0u);
  EXPECT_EQ(parent->getChildrenCount(), 1u);
  EXPECT_EQ(log.lines.size(), 3u);
  // Removing a node from a parent it does not belong to changes nothing.
  other->removeChild(child);
  EXPECT_EQ(child->getParent(), parent.get());
}

TEST_F(NodeTree, AChildOutlivesThePoolDrainAndDiesWhenRemoved) {
  bool parentDead = false, childDead = false, orphanDead = false;
  RefPtr<Probe> parent(Probe::make(&parentDead));
  Probe* child = Probe::make(&childDead);
  // Nobody keeps this probe, so the pool holds its one reference. It proves that the drain below
  // really releases things.
  Probe::make(&orphanDead);
  parent->addChild(child);
  engine::AutoreleasePool::current().drain();
  EXPECT_FALSE(childDead);
  EXPECT_TRUE(orphanDead);

  // After the drain the parent is the child's last owner, so removing the child destroys it at
  // once. The pointer must not be used again.
  parent->removeChild(child);
  EXPECT_TRUE(childDead);

  Probe* another = Probe::make(&childDead);
  // The flag is still true from the first child and is cleared so that it can report on the
  // second.
  childDead = false;
  parent->addChild(another);
  // Takes the pool's reference away, so the parent alone keeps the child and resetting the parent
  // must end both.
  engine::AutoreleasePool::current().drain();
  parent.reset();
  EXPECT_TRUE(parentDead);
  EXPECT_TRUE(childDead) << "children die with their parent";
}

TEST_F(NodeTree, EnterAndExitReachTheWholeSubtreeOnce) {
  std::vector<std::string> journal;
  engine::Scene* scene = engine::Scene::create();
  Probe* a = Probe::make(nullptr, &journal, "a");
  Probe* b = Probe::make(nullptr, &journal, "b");
  a->addChild(b);
  scene->addChild(a);
  // Adding in an enter hook must not enter the newcomer twice.
  Probe* late = Probe::make(nullptr, &journal, "late");
  // The parent check keeps the hook from adding the node again if `a` is entered another time.
  // Until the hook runs, `late` belongs to no parent and is held by the pool.
  a->onEnterHook = [a, late] {
    if (!late->getParent()) a->addChild(late);
  };
  runScene(scene);
  EXPECT_TRUE(a->isRunning());
  EXPECT_TRUE(b->isRunning());
  // The newcomer can be entered by addChild, because `a` is already running, or by the walk over
  // the children. A count of one shows that these do not add up.
  EXPECT_EQ(late->enters, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "enter b", "enter late"}));

  journal.clear();
  scene->removeChild(a);
  EXPECT_EQ(journal, (std::vector<std::string>{"exit a", "exit b", "exit late"}));
}

TEST_F(NodeTree, ExitHookMayRemoveASiblingWhileTheParentClearsItsChildren) {
  bool bDead = false;
  std::vector<std::string> journal;
  engine::Scene* scene = engine::Scene::create();
  Probe* a = Probe::make(nullptr, &journal, "a");
  Probe* b = Probe::make(&bDead, &journal, "b");
  scene->addChild(a);
  scene->addChild(b);
  // Removes b while removeAllChildren is still busy with a. The clearing must cope with b having
  // already left, and b must exit once, not twice, before it dies.
  a->onExitHook = [scene, b] { scene->removeChild(b); };
  runScene(scene);
  scene->removeAllChildren();
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  EXPECT_TRUE(bDead);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "enter b", "exit a", "exit b"}));
}

// The scene is partway through entering its children when a's hook takes b out. b must get neither
// an enter nor an exit, and c must not lose its turn because the list became shorter.
TEST_F(NodeTree, EnterHookMayRemoveALaterSiblingWhichIsThenNeverEntered) {
  bool bDead = false;
  std::vector<std::string> journal;
  engine::Scene* scene = engine::Scene::create();
  Probe* a = Probe::make(nullptr, &journal, "a");
  Probe* b = Probe::make(&bDead, &journal, "b");
  Probe* c = Probe::make(nullptr, &journal, "c");
  scene->addChild(a);
  scene->addChild(b);
  scene->addChild(c);
  a->onEnterHook = [scene, b] { scene->removeChild(b); };
  runScene(scene);
  EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "enter c"}));
  EXPECT_TRUE(bDead) << "removed before its turn, it is released, not left running outside the tree";
  EXPECT_TRUE(c->isRunning());
  EXPECT_EQ(scene->getChildrenCount(), 2u);
  scene->removeAllChildren();  // before the journal goes
}

// Runs `onDraw` from inside its own draw.
class DrawHookNode : public Node {
 public:
  static DrawHookNode* make() {
    auto* n = new DrawHookNode();
    n->autorelease();
    return n;
  }
  // Draws nothing; it serves as a point inside the draw walk from which a test can act on the
  // tree.
  void draw(engine::Renderer& renderer, const engine::AffineTransform& world, float opacity) override {
    (void)renderer;
    (void)world;
    (void)opacity;
    if (onDraw) onDraw();
  }
  std::function<void()> onDraw;
};

// Each case tries one change from inside a draw. The change must be refused, reported to the
// violation handler and logged, and must leave the children as they were. The same request is then
// made again after the walk.
TEST_F(NodeTree, TheTreeIsNotChangedWhileItIsDrawn) {
  // `ask` makes the change on the nodes it is given, `change` labels a failure, and `logged` is
  // the exact message expected from both the handler and the log.
  struct Case {
    const char* change;
    std::function<void(Node* parent, Node* drawn, Node* sibling)> ask;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"add a child to the node being drawn",
       [](Node*, Node* drawn, Node*) { drawn->addChild(Node::create()); },
       "Node::addChild: Node added to Node while the tree is drawn; refused"},
      {"add a sibling after it", [](Node* parent, Node*, Node*) { parent->addChild(Node::create(), 5); },
       "Node::addChild: Node added to Node while the tree is drawn; refused"},
      {"remove a sibling", [](Node* parent, Node*, Node* sibling) { parent->removeChild(sibling); },
       "Node::removeChild: Node removed from Node while the tree is drawn; refused"},
      {"remove itself", [](Node*, Node* drawn, Node*) { drawn->removeFromParent(); },
       "Node::removeChild: Node removed from Node while the tree is drawn; refused"},
      {"reorder a sibling", [](Node* parent, Node*, Node* sibling) { parent->reorderChild(sibling, -3); },
       "Node::reorderChild: Node reordered in Node while the tree is drawn; refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Starts each case with a fresh director, so no scene or guard state carries over. The
    // renderer has to be set again after the reset.
    resetDirector();
    director()->setRenderer(&renderer);
    log.lines.clear();
    std::vector<std::string> violations;
    // Collects the messages instead of leaving them to the handler installed before. That one is
    // kept in `previous` and must be put back, because this lambda refers to a local of the loop
    // body.
    const auto previous = engine::DrawWalkGuard::setViolationHandler(
        [&violations](const std::string& message) { violations.push_back(message); });

    engine::Scene* scene = engine::Scene::create();
    Node* parent = Node::create();
    DrawHookNode* drawn = DrawHookNode::make();
    Node* sibling = Node::create();
    parent->addChild(drawn, 1);
    parent->addChild(sibling, 2);
    scene->addChild(parent);
    runScene(scene);
    // Installed after the scene is running, so the change is asked for in the frame drawn below.
    // It captures loop locals by reference and is therefore cleared straight after that frame.
    drawn->onDraw = [&] { c.ask(parent, drawn, sibling); };
    director()->drawFrame();
    drawn->onDraw = nullptr;
    engine::DrawWalkGuard::setViolationHandler(previous);

    EXPECT_EQ(violations, (std::vector<std::string>{c.logged}));
    EXPECT_TRUE(log.contains(c.logged)) << log.all();
    // Compares the pointers in order, so a lost child, an extra one or a changed order would all
    // show.
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{drawn, sibling})) << "the tree is as it was";
    EXPECT_EQ(drawn->getChildrenCount(), 0u);
    EXPECT_FALSE(engine::DrawWalkGuard::drawing()) << "the walk is over";
    // After the walk the same change is an ordinary one.
    c.ask(parent, drawn, sibling);
    EXPECT_EQ(violations.size(), 1u);
  }
}

// In both cases the node is destroyed by a callback it owns. The scheduler and the action runner
// must keep what they are running alive until the callback returns.
TEST_F(NodeTree, ANodeMayRemoveItselfFromItsOwnTimerAndAction) {
  bool timerNodeDead = false, actionNodeDead = false;
  engine::Scene* scene = engine::Scene::create();
  Probe* byTimer = Probe::make(&timerNodeDead);
  Probe* byAction = Probe::make(&actionNodeDead);
  scene->addChild(byTimer);
  scene->addChild(byAction);
  runScene(scene);

  int timerCalls = 0;
  byTimer->schedule(
      [&timerCalls, byTimer](float) {
        ++timerCalls;
        byTimer->removeFromParent();
      },
      "leave", 0.1f);
  // The trailing nullptr ends the argument list of Sequence::create and must not be dropped.
  byAction->runAction(engine::Sequence::create(
      engine::DelayTime::create(0.1f), engine::CallFunc::create([byAction] { byAction->removeFromParent(); }),
      nullptr));
  // Runs on past the first firing, so a timer that survived its node would raise the count above
  // one.
  stepFrames(30);
  EXPECT_TRUE(timerNodeDead);
  EXPECT_TRUE(actionNodeDead);
  EXPECT_EQ(timerCalls, 1);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(NodeTree, TimersRunOnlyWhileTheNodeIsInTheRunningScene) {
  engine::Scene* scene = engine::Scene::create();
  runScene(scene);
  int calls = 0;
  // Held by a RefPtr, because the node is taken out of the scene twice below and must survive both
  // removals.
  RefPtr<Node> node(Node::create());
  node->schedule([&calls](float) { ++calls; }, "count");
  stepFrames(3);
  EXPECT_EQ(calls, 0) << "not in the scene yet";
  scene->addChild(node.get());
  stepFrames(3);
  const int whileIn = calls;
  EXPECT_GT(whileIn, 0);
  // Passing false keeps the timer on the node, so it pauses outside the scene and runs again after
  // the node returns.
  scene->removeChild(node.get(), false);  // kept, not cleaned up: paused
  stepFrames(3);
  EXPECT_EQ(calls, whileIn);
  scene->addChild(node.get());
  stepFrames(3);
  const int afterReturn = calls;
  EXPECT_GT(afterReturn, whileIn) << "resumed where it stopped";
  // Without the second argument the node is cleaned up as well. Its timer is dropped, so adding
  // the node again does not bring the calls back.
  scene->removeChild(node.get());  // cleaned up: gone for good
  scene->addChild(node.get());
  stepFrames(3);
  EXPECT_EQ(calls, afterReturn);
}

TEST_F(NodeTree, ScheduleOnceOnANodeThatLeavesFirstNeverFires) {
  engine::Scene* scene = engine::Scene::create();
  Node* node = Node::create();
  scene->addChild(node);
  runScene(scene);
  bool fired = false;
  node->scheduleOnce([&fired](float) { fired = true; }, "later", 0.5f);
  stepFrames(10);
  // Leaves before the half second is over. The following 60 frames give a timer left behind time
  // to fire.
  node->removeFromParent();
  stepFrames(60);
  EXPECT_FALSE(fired);
}

TEST_F(NodeTree, VisibilityOfTheWholeAncestry) {
  RefPtr<Node> root(Node::create());
  Node* middle = Node::create();
  Node* leaf = Node::create();
  root->addChild(middle);
  middle->addChild(leaf);
  EXPECT_TRUE(leaf->isVisibleInTree());
  middle->setVisible(false);
  // isVisibleInTree looks at the ancestors too, while isVisible reports the leaf's own flag, which
  // hiding the middle node does not touch.
  EXPECT_FALSE(leaf->isVisibleInTree());
  EXPECT_TRUE(leaf->isVisible());
  // The root is a plain Node and not a Scene, so there is no scene to find above the leaf.
  EXPECT_EQ(leaf->getScene(), nullptr);
}

}  // namespace
