#pragma once
// The frame loop the timer and action tests run in: the shared headless base with a running scene
// of plain nodes.
#include "engine/action/ActionManager.h"
#include "engine/node/Node.h"
#include "engine/node/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "support/HeadlessFixture.h"

namespace actions_test {

using testsupport::kFrame;

class EngineFrames : public testsupport::HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    director_ = director();
    scene_ = engine::Scene::create();
    runScene(scene_);  // the first scene takes effect
  }

  // A plain node in the running scene (kept alive by the scene).
  engine::Node* addNode() {
    engine::Node* n = engine::Node::create();
    scene_->addChild(n);
    return n;
  }

  engine::Director* director_ = nullptr;  // tests that start a director afresh set it again
  engine::Scene* scene_ = nullptr;
};

}  // namespace actions_test
