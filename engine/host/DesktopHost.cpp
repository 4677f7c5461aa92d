/*
 * Answers the bridge's lookups from a fixed set of method names and carries out admitted calls by
 * updating a few state fields and logging. Both static entry points run perform, whose result
 * tells invokeStatic whether to answer with the activity object. An instance call must then
 * present that object's handle and class name.
 */
#include "engine/host/DesktopHost.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"

namespace engine {

namespace {
// Must stay non-zero, because HostBridge refuses an object whose handle is 0.
constexpr uint64_t kActivityHandle = 1;
const char* const kActivityMethods[] = {"showMore", "hideMore",    "mainScreenTrue", "mainScreenFalse",
                                        "getAd",    "getInstance", "showAdDialog"};
constexpr const char* kLanguageMethod = "call_multilang";
constexpr const char* kLanguageSignature = "(Ljava/lang/String;)V";
constexpr const char* kBannerMethod = "adshow";
constexpr const char* kBannerSignature = "()V";
constexpr const char* kInterstitialPrefix = "admob";
}  // namespace

// The signature is built from the member, since the parameter has already been moved from. That
// relies on activityClass_ being declared before activitySignature_, as members initialise in
// declaration order.
DesktopHost::DesktopHost(std::string activityClass, ExitPrompt& prompt, std::function<void()> quit)
    : activityClass_(std::move(activityClass)),
      activitySignature_("()L" + activityClass_ + ";"),
      prompt_(prompt),
      quit_(std::move(quit)) {
  if (!quit_) quit_ = [] { Director::getInstance()->end(); };
}

bool DesktopHost::hasStaticMethod(const std::string& className, const std::string& method,
                                  const std::string& signature) const {
  // With an empty activity class every static lookup fails, even one for an empty class name.
  if (activityClass_.empty() || className != activityClass_) return false;
  // Checked apart from the table because it takes a string and returns nothing, while the table's
  // methods take nothing and return the activity.
  if (method == kLanguageMethod) return signature == kLanguageSignature;
  for (const char* m : kActivityMethods) {
    if (method == m) return signature == activitySignature();
  }
  return false;
}

bool DesktopHost::hasInstanceMethod(const HostObject& object, const std::string& method,
                                    const std::string& signature) const {
  return object.handle == kActivityHandle && object.className == activityClass_ && method == kBannerMethod &&
         signature == kBannerSignature;
}

std::optional<HostObject> DesktopHost::invokeStatic(const std::string& /*className*/,
                                                    const std::string& method,
                                                    const std::string& /*signature*/,
                                                    const std::vector<std::string>& args) {
  // Only call_multilang makes perform return false, matching its void signature, so it yields
  // nullopt.
  if (!perform(method, args)) return std::nullopt;
  return HostObject{kActivityHandle, activityClass_};
}

void DesktopHost::invokeStaticDroppingAnswer(const std::string& /*className*/, const std::string& method,
                                             const std::string& /*signature*/,
                                             const std::vector<std::string>& args) {
  perform(method, args);
}

bool DesktopHost::perform(const std::string& method, const std::vector<std::string>& args) {
  if (method == kLanguageMethod) {
    // An admitted call carries exactly one argument here, as its signature demands; the empty
    // check covers a direct call of perform.
    language_ = args.empty() ? "" : args[0];
    return false;
  }
  if (method == "showMore" || method == "hideMore") {
    const bool show = method == "showMore";
    // The flag starts false, so a first hideMore logs nothing, and a call repeated every frame
    // logs only when the state flips.
    if (show != moreGamesShown_) {
      moreGamesShown_ = show;
      log("desktop host: more-games button %s (not drawn on the desktop)", show ? "shown" : "hidden");
    }
  } else if (method == "mainScreenTrue" || method == "mainScreenFalse") {
    mainScreen_ = method == "mainScreenTrue";
  } else if (method == "getInstance") {
    // The question is asked, and quitting started, inside this call, before the caller gets its
    // answer.
    showExitPage();
  } else if (method == "showAdDialog") {
    log("desktop host: ad dialog requested (none on the desktop)");
  }
  // getAd matches no branch above: its whole effect is the returned activity, on which adshow can
  // then be called.
  return true;
}

void DesktopHost::invokeInstance(const HostObject& /*object*/, const std::string& /*method*/,
                                 const std::string& /*signature*/, const std::vector<std::string>& /*args*/) {
  // The method needs no check, as hasInstanceMethod admits only adshow. The flag is not cleared
  // again, so the banner is logged once per host.
  if (!bannerShown_) {
    bannerShown_ = true;
    log("desktop host: banner ad requested (none on the desktop)");
  }
}

void DesktopHost::invokeOpenUrl(const std::string& url) {
  // The 5 here and below is the length of "admob": "admobX1" logs unit "X1". A shorter URL such as
  // "adm" compares unequal and is logged as a plain one.
  if (url.compare(0, 5, kInterstitialPrefix) == 0) {
    ++interstitials_;
    log("desktop host: interstitial ad requested for unit %s (none on the desktop)", url.c_str() + 5);
  } else {
    log("desktop host: open URL not followed on the desktop: %s", url.c_str());
  }
}

void DesktopHost::showExitPage() {
  if (prompt_.askToQuit()) {
    log("desktop host: quitting at the player's request");
    quit_();
  }
}

}  // namespace engine
