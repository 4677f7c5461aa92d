// The back key: every keypad-enabled layer of the running scene, in tree order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/EngineFixture.h"
#include "engine/node/Layer.h"
#include "engine/node/Scene.h"

namespace {

using engine::Layer;
using engine::Scene;

class BackLog : public Layer {
 public:
  static BackLog* make(const std::string& name, std::vector<std::string>* journal, bool keypad = true) {
    auto* l = new BackLog(name, journal);
    l->init();
    l->setKeypadEnabled(keypad);
    l->autorelease();
    return l;
  }
  // The name is written before the callback runs, so the journal keeps the order of delivery even
  // when the callback changes the tree or queues another scene.
  void onBackKey() override {
    journal_->push_back(name_);
    if (onBack) onBack();
  }
  std::function<void()> onBack;

 private:
  BackLog(std::string name, std::vector<std::string>* journal) : name_(std::move(name)), journal_(journal) {}
  std::string name_;
  std::vector<std::string>* journal_;
};

class KeypadDispatch : public enginetest::EngineTest {
 protected:
  std::vector<std::string> journal;
};

TEST_F(KeypadDispatch, ParentsBeforeChildrenChildrenInDrawingOrder) {
  Scene* scene = Scene::create();
  BackLog* screen = BackLog::make("screen", &journal);
  BackLog* behind = BackLog::make("behind", &journal);
  BackLog* overlay = BackLog::make("overlay", &journal);
  BackLog* deaf = BackLog::make("deaf", &journal, false);
  BackLog* sibling = BackLog::make("sibling", &journal);
  scene->addChild(screen);
  scene->addChild(sibling);
  // The children are added out of order on purpose: their order values -1, 3 and 500000 decide,
  // not the order of the calls. Even the child at -1 comes after its parent, and the whole subtree
  // of screen is finished before sibling, which was added later at the same level.
  screen->addChild(overlay, 500000);
  screen->addChild(behind, -1);
  screen->addChild(deaf, 3);
  runScene(scene);
  backKey();
  EXPECT_EQ(journal, (std::vector<std::string>{"screen", "behind", "overlay", "sibling"}));
}

TEST_F(KeypadDispatch, AParkedOrHiddenOverlayStillHearsTheKey) {
  Scene* scene = Scene::create();
  BackLog* screen = BackLog::make("screen", &journal);
  BackLog* overlay = BackLog::make("overlay", &journal);
  scene->addChild(screen);
  screen->addChild(overlay, 100000);
  // Neither a position far outside the view nor invisibility takes a layer out of key dispatch;
  // setKeypadEnabled does.
  overlay->setPosition(564654592, 56456456);
  overlay->setVisible(false);
  runScene(scene);
  backKey();
  EXPECT_EQ(journal, (std::vector<std::string>{"screen", "overlay"}));
}

TEST_F(KeypadDispatch, ALayerRemovedByAnEarlierHandlerStillHearsThatKeyButOneSwitchedOffDoesNot) {
  Scene* scene = Scene::create();
  BackLog* screen = BackLog::make("screen", &journal);
  BackLog* overlay = BackLog::make("overlay", &journal);
  BackLog* later = BackLog::make("later", &journal);
  scene->addChild(screen);
  scene->addChild(later);
  screen->addChild(overlay, 100000);
  // The opener closes its overlay (held weakly, as screens hold theirs, so removing it is its end)
  // and switches off a later listener. The overlay's handler looks for its own handle.
  engine::WeakRef<BackLog> overlayHandle(overlay);
  bool handleAliveInItsHandler = false;
  screen->onBack = [&] {
    // On the second key the weak handle is already null, so the removal is skipped and no stale
    // pointer is used.
    if (BackLog* open = overlayHandle.get()) screen->removeChild(open);  // gone once: a no-op later
    // The switch is looked at when the key is delivered, not just when the listeners are
    // collected, so later misses even the key now being handled.
    later->setKeypadEnabled(false);
  };
  overlay->onBack = [&] { handleAliveInItsHandler = overlayHandle.get() != nullptr; };
  runScene(scene);
  backKey();
  EXPECT_EQ(journal, (std::vector<std::string>{"screen", "overlay"}));
  EXPECT_TRUE(handleAliveInItsHandler) << "kept alive for the key it was collected for";
  EXPECT_EQ(overlayHandle.get(), nullptr) << "destroyed once the dispatch is over";
  backKey();
  // The journal was not cleared, so the second key added just the final "screen": overlay is
  // destroyed and later is still switched off.
  EXPECT_EQ(journal, (std::vector<std::string>{"screen", "overlay", "screen"}));
}

TEST_F(KeypadDispatch, SceneChangesInAHandlerWaitForTheNextFrame) {
  Scene* scene = Scene::create();
  BackLog* screen = BackLog::make("screen", &journal);
  scene->addChild(screen);
  // The handler runs once per key, so the two keys below build and queue two scenes. Neither takes
  // over before the next frame starts.
  screen->onBack = [&] {
    Scene* next = Scene::create();
    next->addChild(BackLog::make("next", &journal));
    director()->replaceScene(next);
  };
  runScene(scene);
  director()->getKeypadDispatcher()->queueBackKey();
  director()->getKeypadDispatcher()->queueBackKey();
  stepFrames();
  // Both keys of the frame reach the old screen; the new one hears only later keys.
  EXPECT_EQ(journal, (std::vector<std::string>{"screen", "screen"}));
  // The queued changes are applied at the start of the frame that delivers this key, ahead of
  // input, so the new scene is the one to hear it.
  backKey();
  EXPECT_EQ(journal.back(), "next");
}

TEST_F(KeypadDispatch, OnlyTheRunningSceneHearsTheKey) {
  Scene* below = Scene::create();
  below->addChild(BackLog::make("below", &journal));
  runScene(below);
  Scene* above = Scene::create();
  above->addChild(BackLog::make("above", &journal));
  director()->pushScene(above);
  // The push needs a frame to take effect. Without this step the scene below would still be the
  // running one when the key is asked for.
  stepFrames();
  backKey();
  EXPECT_EQ(journal, (std::vector<std::string>{"above"}));
}

}  // namespace
