/*
 * Drives the engine's services from a tiny application, so that tests have known calls and log
 * lines to look for. Launch runs a scene holding a ProbeLayer, then calls the host, the sound and,
 * given a URL, the HTTP client. From there input decides: the layer's handlers log touches, store
 * a count, push a second scene or replace the current one. The layers reach the engine through
 * Services and the Director and keep no fields of their own; the tap count lives in the store.
 */
#include "ProbeApp.h"

#include <vector>

#include "engine/audio/SoundEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/host/HostBridge.h"
#include "engine/host/MessageBridge.h"
#include "engine/input/Touch.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/node/Layer.h"
#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"

namespace probe {

namespace {

using engine::Services;

// A JNI-style method signature: no arguments, returning an object of the host class. With the
// class test/probe/Activity it reads ()Ltest/probe/Activity;.
const std::string kSignature = std::string("()L") + kHostClass + ";";

// Writes one line for each touch. The tests search for this exact text, for example "probe: began
// 384.00 512.00 0" for a press at the centre of the design, so the format cannot change alone.
void logTouches(const char* phase, const std::vector<engine::Touch*>& touches) {
  for (const engine::Touch* touch : touches) {
    engine::log("probe: %s %.2f %.2f %d", phase, touch->getLocation().x, touch->getLocation().y,
                touch->getId());
  }
}

class ProbeLayer : public engine::Layer {
 public:
  static engine::Scene* scene();
  static ProbeLayer* create() { return createWithInit(new ProbeLayer()); }

  void onTouchesBegan(const std::vector<engine::Touch*>& touches) override { logTouches("began", touches); }
  void onTouchesMoved(const std::vector<engine::Touch*>& touches) override { logTouches("moved", touches); }
  void onTouchesEnded(const std::vector<engine::Touch*>& touches) override {
    logTouches("ended", touches);
    engine::KeyValueStore& store = Services::store();
    // Counts calls of this handler, not fingers: two touches that end in the same call add one.
    store.setIntegerForKey("taps", store.getIntegerForKey("taps") + 1);
    store.flush();
    Services::sound().playEffect("tap.ogg");
  }
  void onTouchesCancelled(const std::vector<engine::Touch*>& touches) override {
    logTouches("cancelled", touches);
  }
  void onBackKey() override;

 protected:
  bool init() override {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    engine::Sprite* picture = engine::Sprite::create("probe.png");
    picture->setName("picture");
    // The centre of the default 768 x 1024 design; it does not follow another design size given to
    // the application.
    picture->setPosition(384, 512);
    addChild(picture, 1, 7);
    // The group is emptied before this layer joins it, because a replacement layer is built while
    // the old one may still be registered; otherwise one message could start several replacements.
    // It also means that this removal runs inside the selector's own call when a host message
    // builds the new scene.
    Services::messages().RemoveSelectorsInGroup("probe");
    Services::messages().AddSelector("probe", "ChangeLabelSelector", this,
                                     [](engine::Ref*, const std::string&) {
                                       engine::log("probe: host message, starting afresh");
                                       engine::Director::getInstance()->replaceScene(ProbeLayer::scene());
                                     });
    return true;
  }
};

// Listens for the back key only. It leaves the message group alone, so the selector added by the
// ProbeLayer below it stays in place while this scene is on top.
class SecondProbeLayer : public engine::Layer {
 public:
  static SecondProbeLayer* create() { return createWithInit(new SecondProbeLayer()); }
  void onBackKey() override { engine::Director::getInstance()->popScene(); }

 protected:
  bool init() override {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    return true;
  }
};

engine::Scene* ProbeLayer::scene() {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(ProbeLayer::create());
  return scene;
}

// Pushing keeps the ProbeLayer scene underneath, and the second layer's own back key pops back to
// it.
void ProbeLayer::onBackKey() {
  engine::Scene* second = engine::Scene::create();
  second->addChild(SecondProbeLayer::create());
  engine::Director::getInstance()->pushScene(second);
}

}  // namespace

bool ProbeApp::applicationDidFinishLaunching() {
  engine::Director* director = engine::Director::getInstance();
  // The design size is set before the scene runs. NoBorder fills the window and crops the excess:
  // in a 1000 x 1000 window the scale is 1000 / 768 = 1.302, so 768 of the 1024 design units show
  // vertically.
  director->setDesignResolution(design_, engine::ResolutionPolicy::NoBorder);
  director->runWithScene(ProbeLayer::scene());

  engine::HostBridge& host = Services::host();
  host.callStaticMethod(kHostClass, "showMore", kSignature);
  // The show call is made on the object that getAd returned, so it is skipped when the host
  // returns none.
  if (auto banner = host.callStaticMethod(kHostClass, "getAd", kSignature)) {
    host.callInstanceMethod(*banner, "adshow", "()V");
  }
  host.openUrl("admobprobe-unit");

  Services::sound().playMusic("probe music.ogg", true);
  Services::sound().setMusicVolume(0.5f);

  if (!httpUrl_.empty()) {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(httpUrl_);
    request->setTag("probe hit");
    // Runs when the answer arrives, some frames later if the server is slow, and uses nothing but
    // the response.
    request->setResponseCallback(
        [](engine::HttpResponse& response) { engine::log("probe: answered %d", response.status()); });
    Services::http().send(request);
  }
  return true;
}

void ProbeApp::applicationDidEnterBackground() { Services::sound().pauseMusic(); }

void ProbeApp::applicationWillEnterForeground() { Services::sound().resumeMusic(); }

}  // namespace probe
