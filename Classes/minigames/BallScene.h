#pragma once
// The scene() and create() factories of the ball-game screens, written once: `Screen` derives from
// BallScene<Screen, Base> (Base is the shared match or the shared result screen) and makes
// BallScene its friend, so the factories can build it while its constructor stays protected.
#include "engine/node/Scene.h"
#include "toolkit/KOBScene.h"

template <typename Screen, typename Base>
class BallScene : public Base {
 public:
  // A new scene holding one new screen (null, with a log line, when it cannot be built).
  static engine::Scene* scene() { return KOBScene::sceneWith(create(), "a ball-game screen"); }
  // The screen itself, auto-released; null when its init() fails.
  static Screen* create() { return engine::Node::createWithInit(new Screen()); }

 protected:
  using Base::Base;
};
