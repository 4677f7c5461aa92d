/*
 * Ends a game's screen at most once per object: each exit returns early unless claim() succeeds,
 * and pops the view as its last step. Nothing here resets the flag, so a claimed object stays
 * claimed.
 */
#include "toolkit/KOBWayOut.h"

#include "shared/BuildSettings.h"
#include "shared/HostBridge.h"
#include "toolkit/KOBNavigation.h"
#include "toolkit/KOBSound.h"

bool KOBWayOut::claim() {
  if (taken_) return false;
  taken_ = true;
  return true;
}

void KOBWayOut::backKey() {
  if (!claim()) return;
  HostBridge::mainScreenFalse();
  KOBSound::stopAllEffects();
  HostBridge::requestInterstitial(settings::AdUnitMain);
  KOBNavigation::popView();
}

void KOBWayOut::popWithInterstitial(const char* adUnit, const char* sound) {
  if (!claim()) return;
  if (sound) KOBSound::playEffect(sound);
  HostBridge::requestInterstitial(adUnit);
  KOBNavigation::popView();
}

void KOBWayOut::pop(const char* sound) {
  if (!claim()) return;
  if (sound) KOBSound::playEffect(sound);
  KOBNavigation::popView();
}
