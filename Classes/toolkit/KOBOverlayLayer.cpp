/*
 * Keeps the first touch's latest position and hands it to the subclass's log hook when a touch
 * ends, while the back key sets the host's button by a shared screen flag.
 */
#include "toolkit/KOBOverlayLayer.h"

#include "engine/input/Touch.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"
#include "toolkit/KOBSound.h"

void KOBOverlayLayer::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
  if (!touches.empty()) touchPoint_ = touches.front()->getLocation();
}

void KOBOverlayLayer::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
  if (!touches.empty()) touchPoint_ = touches.front()->getLocation();
}

void KOBOverlayLayer::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
  // Returns before the hook, so an old point is not logged again.
  if (touches.empty()) return;
  touchPoint_ = touches.front()->getLocation();
  logTouchEnded(touchPoint_);
}

void KOBOverlayLayer::onBackKey() {
  if (is_main_screen) {
    HostBridge::showMore();
  } else {
    HostBridge::hideMore();
  }
  KOBSound::stopAllEffects();
}
