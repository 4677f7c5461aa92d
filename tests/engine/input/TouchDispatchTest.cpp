// Who gets a touch: menus before layers, the topmost first, only the running scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/EngineFixture.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/node/Layer.h"
#include "engine/node/Menu.h"
#include "engine/node/MenuItemImage.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

using engine::Layer;
using engine::Menu;
using engine::MenuItemImage;
using engine::RefPtr;
using engine::Scene;
using engine::Sprite;
using engine::Touch;

// A layer that writes each touch event it gets into a shared journal as "<name> <phase> <id>".
class TouchLog : public Layer {
 public:
  static TouchLog* make(const std::string& name, std::vector<std::string>* journal) {
    auto* l = new TouchLog(name, journal);
    l->init();
    l->autorelease();
    return l;
  }
  void onTouchesBegan(const std::vector<Touch*>& t) override { note("began", t); }
  void onTouchesMoved(const std::vector<Touch*>& t) override { note("moved", t); }
  void onTouchesEnded(const std::vector<Touch*>& t) override { note("ended", t); }
  void onTouchesCancelled(const std::vector<Touch*>& t) override { note("cancelled", t); }
  // Runs in the middle of a delivery, so a test can change the scene or the touch queue while the
  // dispatcher is still at work.
  std::function<void()> onBegan;

 private:
  TouchLog(std::string name, std::vector<std::string>* journal) : name_(std::move(name)), journal_(journal) {
    setTouchEnabled(true);
  }
  // The journal line is written before the hook runs, so a hook that removes this layer or
  // dispatches another touch finds the entry already in place. Nested deliveries therefore appear
  // after the one that caused them.
  void note(const char* phase, const std::vector<Touch*>& touches) {
    for (Touch* t : touches) journal_->push_back(name_ + " " + phase + " " + std::to_string(t->getId()));
    if (std::string(phase) == "began" && onBegan) onBegan();
  }
  std::string name_;
  std::vector<std::string>* journal_;
};

class TouchDispatch : public enginetest::EngineTest {
 protected:
  // A one-item menu at `center` whose item is `w` x `h` and writes `name` into the journal.
  Menu* button(const std::string& name, float x, float y, int w, int h) {
    Sprite* normal = Sprite::createWithTexture(texture(w, h, name + ".png"));
    Sprite* pressed = Sprite::createWithTexture(texture(w, h, name + "-pressed.png"));
    // The callback takes the name by value, since it outlives this call, and reaches the journal
    // through the fixture. Any button that fires thus leaves its name among the layers' lines,
    // which makes the order between them visible.
    MenuItemImage* item = MenuItemImage::createWithSprites(
        normal, pressed, [this, name](engine::Ref*) { journal.push_back(name); });
    Menu* menu = Menu::create(item);
    menu->setPosition(x, y);
    return menu;
  }
  // The cast is unchecked: it relies on the menu holding a MenuItemImage as its first child, which
  // is how button() builds it.
  static MenuItemImage* itemOf(Menu* menu) {
    return static_cast<MenuItemImage*>(menu->getChildren().front());
  }

  // The title screen's situation: a layer, a full-screen backdrop button and a close button over it.
  void buildOverlay() {
    // The close button covers x 668 to 732 and y 918 to 982, while the backdrop covers the whole
    // 768 x 1024 design area. A point such as (700, 950) is on both, and (100, 100) is on the
    // backdrop only.
    scene = Scene::create();
    layer = TouchLog::make("layer", &journal);
    scene->addChild(layer);
    backdrop = button("backdrop", 384, 512, 768, 1024);
    closer = button("close", 700, 950, 64, 64);
    scene->addChild(backdrop, 10);
    scene->addChild(closer, 10);  // same z, added later: on top
    runScene(scene);
  }

  // One journal for all layers and buttons. Tests compare the whole list, so an extra delivery
  // fails them just as a missing one does.
  std::vector<std::string> journal;
  // These are plain pointers that own nothing. They stay usable only while the running scene, or
  // the stack beneath it, keeps the nodes alive.
  Scene* scene = nullptr;
  TouchLog* layer = nullptr;
  Menu* backdrop = nullptr;
  Menu* closer = nullptr;
};

TEST_F(TouchDispatch, CloseButtonOverABackdropButtonWinsAndSwallowsTheTouch) {
  buildOverlay();
  tap(700, 950);
  // No "layer" line appears, so a touch that a button claims is kept from the layer below as well
  // as from the other button.
  EXPECT_EQ(journal, (std::vector<std::string>{"close"}));
  journal.clear();
  tap(100, 100);
  EXPECT_EQ(journal, (std::vector<std::string>{"backdrop"}));
}

TEST_F(TouchDispatch, LayersGetTouchesNoMenuClaimed) {
  buildOverlay();
  // With the backdrop hidden, (100, 100) lies on no button, and the touch falls through to the
  // layer.
  backdrop->setVisible(false);
  touchDown(100, 100);
  stepFrames();
  touchMove(110, 100);
  stepFrames();
  touchUp(120, 100);
  stepFrames();
  EXPECT_EQ(journal, (std::vector<std::string>{"layer began 0", "layer moved 0", "layer ended 0"}));
}

// Each event is delivered in a frame of its own, and the expected list is the full journal. An
// empty list means that neither the item nor the layer got anything.
struct ItemCase {
  const char* name;
  std::vector<std::pair<char, engine::Vec2>> events;  // 'd'own, 'm'ove, 'u'p
  std::vector<std::string> expected;
};

class MenuItemTouches : public TouchDispatch, public ::testing::WithParamInterface<ItemCase> {};

TEST_P(MenuItemTouches, FireOnlyWhenTheTouchBeganAndEndedOnTheItem) {
  scene = Scene::create();
  layer = TouchLog::make("layer", &journal);
  scene->addChild(layer);
  // The item is centred on its position, so it covers x 334 to 434 and y 462 to 562.
  scene->addChild(button("item", 384, 512, 100, 100));
  runScene(scene);
  for (const auto& [kind, at] : GetParam().events) {
    if (kind == 'd') touchDown(at.x, at.y);
    if (kind == 'm') touchMove(at.x, at.y);
    if (kind == 'u') touchUp(at.x, at.y);
    stepFrames();
  }
  EXPECT_EQ(journal, GetParam().expected);
}

// The edge case begins on the corner (334, 462) and ends on the opposite one (434, 562), so both
// the lower and the upper bounds must count as inside. In "ends outside" the layer gets nothing
// either, because the menu keeps a touch it has claimed.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuItemTouches,
    ::testing::Values(ItemCase{"tap", {{'d', {384, 512}}, {'u', {384, 512}}}, {"item"}},
                      ItemCase{"edge counts as inside", {{'d', {334, 462}}, {'u', {434, 562}}}, {"item"}},
                      ItemCase{"ends outside", {{'d', {384, 512}}, {'m', {600, 512}}, {'u', {600, 512}}}, {}},
                      ItemCase{"leaves and comes back",
                               {{'d', {384, 512}}, {'m', {600, 512}}, {'m', {390, 500}}, {'u', {390, 500}}},
                               {"item"}},
                      // Began elsewhere: the layer owns the touch to its end, the item never fires.
                      ItemCase{"slides onto the item",
                               {{'d', {100, 100}}, {'m', {384, 512}}, {'u', {384, 512}}},
                               {"layer began 0", "layer moved 0", "layer ended 0"}}),
    [](const ::testing::TestParamInfo<ItemCase>& info) {
      // GoogleTest allows only letters, digits and underscores in a parameter name, so "ends
      // outside" becomes "ends_outside". The names must still differ from each other after this.
      std::string name = info.param.name;
      for (char& ch : name) {
        // The cast matters because passing a negative char to isalnum is undefined.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST_F(TouchDispatch, ItemShowsItsSelectedPictureWhileTheTouchStaysOnIt) {
  buildOverlay();
  MenuItemImage* item = itemOf(closer);
  EXPECT_TRUE(item->getNormalImage()->isVisible());
  EXPECT_FALSE(item->getSelectedImage()->isVisible());
  touchDown(700, 950);
  stepFrames();
  EXPECT_TRUE(item->isSelected());
  EXPECT_FALSE(item->getNormalImage()->isVisible());
  EXPECT_TRUE(item->getSelectedImage()->isVisible());
  // This point is off the close button but on the backdrop. The item drops its highlight, while
  // the touch stays with the menu that claimed it.
  touchMove(500, 500);
  stepFrames();
  EXPECT_FALSE(item->isSelected());
  EXPECT_TRUE(item->getNormalImage()->isVisible());
  touchUp(500, 500);
  stepFrames();
  EXPECT_TRUE(journal.empty()) << "the backdrop under the finger at the end does not fire either";
}

// Each step undoes the switch before it, so only one reason at a time keeps the button from
// claiming. Every tap must then reach the layer, which gives four pairs of began and ended.
TEST_F(TouchDispatch, HiddenDisabledOrSwitchedOffButtonsClaimNothing) {
  buildOverlay();
  // The backdrop must be out of the way, or it would claim each tap that the close button lets
  // through.
  backdrop->setVisible(false);
  closer->setVisible(false);
  tap(700, 950);
  closer->setVisible(true);
  itemOf(closer)->setEnabled(false);
  tap(700, 950);
  itemOf(closer)->setEnabled(true);
  closer->setEnabled(false);
  tap(700, 950);
  closer->setEnabled(true);
  closer->setTouchEnabled(false);
  tap(700, 950);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"layer began 0", "layer ended 0", "layer began 0", "layer ended 0",
                                      "layer began 0", "layer ended 0", "layer began 0", "layer ended 0"}));
}

TEST_F(TouchDispatch, ButtonInsideAHiddenParentClaimsNothing) {
  scene = Scene::create();
  layer = TouchLog::make("layer", &journal);
  scene->addChild(layer);
  engine::Node* panel = engine::Node::create();
  panel->addChild(button("item", 384, 512, 100, 100));
  scene->addChild(panel);
  runScene(scene);
  // The button itself is still visible; only its parent is hidden. The test for a claim therefore
  // has to look at the ancestors as well.
  panel->setVisible(false);
  tap(384, 512);
  EXPECT_EQ(journal, (std::vector<std::string>{"layer began 0", "layer ended 0"}));
}

TEST_F(TouchDispatch, LayersAreAskedTopmostFirstAndOnlyWhenEnabled) {
  scene = Scene::create();
  TouchLog* bottom = TouchLog::make("bottom", &journal);
  TouchLog* top = TouchLog::make("top", &journal);
  TouchLog* off = TouchLog::make("off", &journal);
  off->setTouchEnabled(false);
  // The layers are added out of z order, so the expected order can only come from z. The
  // switched-off layer has the highest z and still gets nothing. Both enabled layers are told,
  // since a layer does not keep a touch from those below.
  scene->addChild(top, 5);
  scene->addChild(bottom, 1);
  scene->addChild(off, 9);
  runScene(scene);
  touchDown(10, 10);
  stepFrames();
  EXPECT_EQ(journal, (std::vector<std::string>{"top began 0", "bottom began 0"}));
}

TEST_F(TouchDispatch, EachFingerIsItsOwnTouch) {
  buildOverlay();
  backdrop->setVisible(false);
  touchDown(10, 10, 0);
  touchDown(20, 20, 1);
  stepFrames();
  // Finger 1 lifts first although it went down second. The ended lines must follow the lifting
  // order with the right ids.
  touchUp(20, 20, 1);
  touchUp(10, 10, 0);
  stepFrames();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"layer began 0", "layer began 1", "layer ended 1", "layer ended 0"}));
  EXPECT_EQ(director()->getTouchDispatcher()->activeTouchCount(), 0u);
}

TEST_F(TouchDispatch, TouchRemembersWhereItBeganAndWhereItWas) {
  struct Spy : Layer {
    static Spy* make() {
      auto* s = new Spy();
      s->init();
      s->setTouchEnabled(true);
      s->autorelease();
      return s;
    }
    // Each move overwrites the last one, so the fields show the final move delivered.
    void onTouchesMoved(const std::vector<Touch*>& t) override {
      start = t[0]->getStartLocation();
      previous = t[0]->getPreviousLocation();
      now = t[0]->getLocation();
      inView = t[0]->getLocationInView();
    }
    engine::Vec2 start, previous, now, inView;
  };
  scene = Scene::create();
  Spy* spy = Spy::make();
  scene->addChild(spy);
  runScene(scene);
  // All three events are queued within one frame. They must be delivered one by one: if the two
  // moves were merged, the previous location would be (10, 20) and not (30, 40).
  touchDown(10, 20);
  touchMove(30, 40);
  touchMove(50, 60);
  stepFrames();
  EXPECT_EQ(spy->start, (engine::Vec2{10, 20}));
  EXPECT_EQ(spy->previous, (engine::Vec2{30, 40}));
  EXPECT_EQ(spy->now, (engine::Vec2{50, 60}));
  // The view counts y downwards from the top, so 60 becomes 1024 - 60 = 964, and convertToGL turns
  // it back.
  EXPECT_EQ(spy->inView, (engine::Vec2{50, 1024 - 60}));
  EXPECT_EQ(director()->convertToGL(spy->inView), spy->now);
}

TEST_F(TouchDispatch, BadFingerSequencesAreLoggedNotFatal) {
  buildOverlay();
  backdrop->setVisible(false);
  // Neither the move nor the lift of an unknown finger reaches the layer; they leave only a log
  // line.
  touchMove(5, 5, 3);  // never went down
  touchUp(5, 5, 3);
  touchDown(10, 10, 0);
  touchDown(12, 12, 0);  // down again without up
  stepFrames();
  // The second down first cancels the old touch and then begins a new one, so a layer never sees
  // two begans in a row for one finger without an end between them.
  EXPECT_EQ(journal, (std::vector<std::string>{"layer began 0", "layer cancelled 0", "layer began 0"}));
  EXPECT_TRUE(log.contains("finger 3 is not down"));
  EXPECT_TRUE(log.contains("finger 0 went down again"));
}

TEST_F(TouchDispatch, CancellingAllEndsEveryTouchStillDown) {
  buildOverlay();
  // The three fingers end up with three different owners. Hiding the backdrop after the second one
  // is down lets the third through to the layer.
  touchDown(700, 950, 0);  // on the close button
  touchDown(10, 10, 1);    // on the backdrop
  stepFrames();
  backdrop->setVisible(false);
  touchDown(20, 20, 2);  // on the layer
  stepFrames();
  // Called directly and not through the queue, so its effects are checked without stepping a
  // frame.
  director()->getTouchDispatcher()->cancelAll(scene);
  EXPECT_EQ(director()->getTouchDispatcher()->activeTouchCount(), 0u);
  EXPECT_FALSE(itemOf(closer)->isSelected());
  EXPECT_FALSE(closer->isTracking());
  // The finger is lifted over the close button after its touch was cancelled. It must count as
  // unknown, or the button would fire.
  touchUp(700, 950, 0);
  stepFrames();
  EXPECT_EQ(journal, (std::vector<std::string>{"layer began 2", "layer cancelled 2"})) << "nothing fires";
}

TEST_F(TouchDispatch, OnlyTheRunningSceneGetsTouches) {
  buildOverlay();
  backdrop->setVisible(false);
  // The old scene stays alive beneath the pushed one with its button still in place, so only the
  // check for the running scene keeps the tap from it.
  Scene* above = Scene::create();
  TouchLog* aboveLayer = TouchLog::make("above", &journal);
  above->addChild(aboveLayer);
  director()->pushScene(above);
  stepFrames();
  tap(700, 950);  // the close button beneath is not on stage
  EXPECT_EQ(journal, (std::vector<std::string>{"above began 0", "above ended 0"}));
}

TEST_F(TouchDispatch, AHandlerMayRemoveTheNextLayerOrItself) {
  scene = Scene::create();
  TouchLog* bottom = TouchLog::make("bottom", &journal);
  TouchLog* middle = TouchLog::make("middle", &journal);
  TouchLog* top = TouchLog::make("top", &journal);
  scene->addChild(bottom, 1);
  scene->addChild(middle, 2);
  scene->addChild(top, 3);
  runScene(scene);
  // Removing the middle layer takes away its turn in a delivery already under way. Removing the
  // top one drops the layer whose own function object is running, so the dispatcher must hold a
  // reference until the handler returns.
  top->onBegan = [&] {
    middle->removeFromParent();
    top->removeFromParent();  // the last reference but the dispatcher's
  };
  touchDown(10, 10);
  stepFrames();
  touchUp(10, 10);
  stepFrames();
  // The bottom layer still gets its turn after both removals, and the lift later goes to it alone.
  EXPECT_EQ(journal, (std::vector<std::string>{"top began 0", "bottom began 0", "bottom ended 0"}));
  EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(TouchDispatch, AHandlerMayDispatchAnotherFingerInTheMiddleOfATouch) {
  scene = Scene::create();
  TouchLog* bottom = TouchLog::make("bottom", &journal);
  TouchLog* top = TouchLog::make("top", &journal);
  scene->addChild(bottom, 1);
  scene->addChild(top, 2);
  runScene(scene);
  engine::TouchDispatcher* touches = director()->getTouchDispatcher();
  bool dispatchedAnother = false;
  top->onBegan = [&] {
    // The hook also runs for finger 1, so without this guard it would dispatch again and again
    // without end.
    if (dispatchedAnother) return;
    dispatchedAnother = true;
    // dispatch delivers at once, inside the delivery of finger 0. Finger 1 reaches both layers
    // before finger 0 gets to the bottom one, so each delivery needs a touch list of its own.
    touches->dispatch(scene, engine::TouchDispatcher::Phase::Began, 1, {20, 20});
  };
  touchDown(10, 10);
  stepFrames();
  // The rest of finger 0's delivery still hands its own touch to the layer below.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"top began 0", "top began 1", "bottom began 1", "bottom began 0"}));
  EXPECT_EQ(touches->activeTouchCount(), 2u);
}

TEST_F(TouchDispatch, InputQueuedByAHandlerWaitsForTheNextFrame) {
  scene = Scene::create();
  layer = TouchLog::make("layer", &journal);
  scene->addChild(layer);
  runScene(scene);
  // touchUp only queues. An event added while the queue is being delivered stays pending, so a
  // handler that keeps queuing input cannot keep a frame from ending.
  layer->onBegan = [&] { touchUp(10, 10); };
  touchDown(10, 10);
  stepFrames();
  EXPECT_EQ(journal, (std::vector<std::string>{"layer began 0"}));
  EXPECT_EQ(director()->getTouchDispatcher()->pendingCount(), 1u);
  stepFrames();
  EXPECT_EQ(journal, (std::vector<std::string>{"layer began 0", "layer ended 0"}));
}

TEST_F(TouchDispatch, AHandlerMayDispatchTheQueueItselfAndNothingComesTwice) {
  scene = Scene::create();
  layer = TouchLog::make("layer", &journal);
  scene->addChild(layer);
  runScene(scene);
  engine::TouchDispatcher* touches = director()->getTouchDispatcher();
  // The inner call delivers the lift that was just queued. The outer one must then neither repeat
  // the began it is busy with nor deliver the lift again. The lift does not run this hook, so
  // there is no recursion.
  layer->onBegan = [&] {
    touchUp(10, 10);
    touches->dispatchQueued(scene);
  };
  touchDown(10, 10);
  // The extra frames would bring to light any event left behind in the queue.
  stepFrames(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"layer began 0", "layer ended 0"}));
  EXPECT_EQ(touches->pendingCount(), 0u);
}

TEST_F(TouchDispatch, AMenuCallbackMayRemoveItsOwnMenuAndChangeScene) {
  scene = Scene::create();
  Menu* menu = button("leave", 384, 512, 100, 100);
  // The weak reference shows at the end that the menu is really destroyed, not merely taken out of
  // the scene.
  engine::WeakRef<Menu> weakMenu(menu);
  MenuItemImage* item = itemOf(menu);
  item->setCallback([&, menu](engine::Ref* sender) {
    journal.push_back(sender == item ? "sender is the item" : "wrong sender");
    // This removes the menu whose item is calling this very function, so menu, item and callback
    // must be kept alive until it returns.
    menu->removeFromParent();
    director()->replaceScene(Scene::create());
  });
  scene->addChild(menu);
  runScene(scene);
  tap(384, 512);
  // The scene change asked for in the callback needs the start of another frame to take effect.
  stepFrames();
  EXPECT_EQ(journal, (std::vector<std::string>{"sender is the item"}));
  EXPECT_EQ(weakMenu.get(), nullptr);
  // Only the addresses are compared; the old scene has been replaced and must not be used through
  // this pointer any more.
  EXPECT_NE(director()->getRunningScene(), scene);
}

TEST_F(TouchDispatch, ATouchWhoseMenuLeavesBeforeItEndsReachesNoOne) {
  buildOverlay();
  touchDown(700, 950);
  stepFrames();
  // The menu goes while it owns the touch. The later move and lift are on the backdrop, but
  // neither it nor the layer inherits a touch that began elsewhere. The lift must still clear the
  // touch from the active list.
  closer->removeFromParent();
  touchMove(600, 600);
  stepFrames();
  touchUp(600, 600);
  stepFrames();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(director()->getTouchDispatcher()->activeTouchCount(), 0u);
}

TEST_F(TouchDispatch, ItemWithAGoneTargetIsSkipped) {
  scene = Scene::create();
  Menu* menu = button("item", 384, 512, 100, 100);
  scene->addChild(menu);
  runScene(scene);
  int calls = 0;
  {
    RefPtr<engine::Node> target(engine::Node::create());
    // The item must not keep its target alive, otherwise the target could not be gone at the tap
    // below.
    itemOf(menu)->setTarget(target.get(), [&calls](engine::Ref*) { ++calls; });
  }
  // Leaving the block drops the RefPtr, but the autorelease pool still holds a reference from
  // create(). Draining it destroys the target before the tap.
  engine::AutoreleasePool::current().drain();
  tap(384, 512);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(log.contains("target of a MenuItemImage is gone"));
}

TEST_F(TouchDispatch, MenuItemBindsAMemberFunctionOfItsTarget) {
  struct Screen : engine::Node {
    static Screen* make() {
      auto* s = new Screen();
      s->autorelease();
      return s;
    }
    void pressed(engine::Ref* sender) { lastSender = sender; }
    engine::Ref* lastSender = nullptr;
  };
  scene = Scene::create();
  Screen* screen = Screen::make();
  scene->addChild(screen);
  // The target and a pointer to its member function are bound together here, and the item passes
  // itself as the sender. The first picture does not exist and the second name is empty, so the
  // item's size has to come from the placeholder.
  MenuItemImage* item = MenuItemImage::create("missing-normal.png", "", screen, &Screen::pressed);
  Menu* menu = Menu::create(item);
  menu->setPosition(384, 512);
  scene->addChild(menu);
  runScene(scene);
  // Missing pictures: the placeholder keeps the button usable.
  EXPECT_EQ(item->getContentSize().width, engine::TextureCache::kPlaceholderSize);
  tap(384, 512);
  EXPECT_EQ(screen->lastSender, item);
}

}  // namespace
