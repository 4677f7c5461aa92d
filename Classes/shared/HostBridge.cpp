/*
 * Turns game requests into calls on the engine's host bridge, message bridge or URL opener. Plain
 * requests share callActivityMethod, which drops the answer; getAd needs the returned object and
 * makes its own call. Incoming messages go through one selector group, emptied before each
 * registration, so the newest screen alone answers.
 */
#include "shared/HostBridge.h"

#include "engine/base/Log.h"
#include "engine/host/HostBridge.h"
#include "engine/host/MessageBridge.h"
#include "engine/services/Services.h"

// A class set as "a/b/C" gives "()La/b/C;": no arguments, and an object of that class returned.
std::string HostBridge::activitySignature() { return std::string("()L") + settings::HostActivityClass + ";"; }

void HostBridge::callActivityMethod(const char* method) {
  // Made once, and no answer asked for: several scenes call the host every frame, and a frame
  // should not allocate.
  static const std::string activityClass(settings::HostActivityClass);
  static const std::string signature = activitySignature();
  engine::Services::host().callStaticMethodDroppingAnswer(activityClass, method, signature);
}

void HostBridge::showMore() { callActivityMethod("showMore"); }

void HostBridge::hideMore() { callActivityMethod("hideMore"); }

void HostBridge::mainScreenTrue() { callActivityMethod("mainScreenTrue"); }

void HostBridge::mainScreenFalse() { callActivityMethod("mainScreenFalse"); }

void HostBridge::getAd() {
  engine::HostBridge& host = engine::Services::host();
  const auto activity = host.callStaticMethod(settings::HostActivityClass, "getAd", activitySignature());
  if (!activity) return;  // lookup failed: the call was skipped, and so is the banner
  host.callInstanceMethod(*activity, "adshow", "()V");
}

void HostBridge::call_multilang(int languageId) {
  // The host has texts for 0..10 only; 11 is a language without a translation, shown in English.
  const int sent = (languageId >= 0 && languageId <= 10) ? languageId : 10;
  engine::Services::host().callStaticMethod(settings::HostActivityClass, "call_multilang",
                                            "(Ljava/lang/String;)V", {std::to_string(sent)});
}

void HostBridge::getInstance() { callActivityMethod("getInstance"); }

void HostBridge::showAdDialog() { callActivityMethod("showAdDialog"); }

void HostBridge::requestInterstitial(const char* adUnit) {
  // The default argument covers an omitted unit; this test covers an explicit null. The unit
  // follows "admob" with no separator.
  engine::Services::host().openUrl(std::string("admob") + (adUnit ? adUnit : settings::AdUnitMain));
}

void HostBridge::removeSelectors() { engine::Services::messages().RemoveSelectorsInGroup(kSelectorGroup); }

void HostBridge::registerSelectorFor(engine::Ref* screen, std::function<void(const std::string&)> deliver) {
  engine::MessageBridge& messages = engine::Services::messages();
  // Runs before the null check, so a null screen leaves the group empty instead of leaving the
  // previous screen answering.
  messages.RemoveSelectorsInGroup(kSelectorGroup);
  if (!screen) {
    engine::log("HostBridge: no screen to answer %s", kChangeLabelSelector);
    return;
  }
  messages.AddSelector(
      kSelectorGroup, kChangeLabelSelector, screen,
      [deliver = std::move(deliver)](engine::Ref*, const std::string& data) { deliver(data); });
}
