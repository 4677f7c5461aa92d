#pragma once
// The host activity of the desktop build. It knows the game's host class (named by the setting
// passed in, "com/velmora/android/lumisalon/lumisalon" for the game) and its methods, with their
// signatures, so a lookup with a wrong name or signature fails as it would on the phone. It keeps
// no history of the calls (the observer, the trace, sees each one; a history would grow for as
// long as the game runs) and does what a desktop player expects:
//   - "getInstance" shows the exit page: the ExitPrompt asks whether to quit, and on "quit" the
//     quit action runs (by default it ends the director's run);
//   - banner ("getAd" + "adshow"), more-games ("showMore"/"hideMore") and "showAdDialog" show
//     nothing on the desktop; the log notes each change of state, not every repeat;
//   - open-URL "admob" + unit is logged as an interstitial request; other URLs are logged, not
//     opened, so no text from the game can start a program on the player's machine.
#include <functional>
#include <string>
#include <vector>

#include "engine/host/ExitPrompt.h"
#include "engine/host/HostBridge.h"

namespace engine {

class DesktopHost : public HostBridge {
 public:
  // `prompt` is not owned and must outlive the host. An empty `quit` ends the director's run.
  DesktopHost(std::string activityClass, ExitPrompt& prompt, std::function<void()> quit = {});

  const std::string& activityClass() const { return activityClass_; }
  bool isMoreGamesShown() const { return moreGamesShown_; }
  bool isMainScreen() const { return mainScreen_; }
  bool isBannerShown() const { return bannerShown_; }
  const std::string& language() const { return language_; }
  int interstitialRequests() const { return interstitials_; }

  // The signature of the methods that answer with the activity: "()L<activityClass>;".
  const std::string& activitySignature() const { return activitySignature_; }

 protected:
  bool hasStaticMethod(const std::string& className, const std::string& method,
                       const std::string& signature) const override;
  std::optional<HostObject> invokeStatic(const std::string& className, const std::string& method,
                                         const std::string& signature,
                                         const std::vector<std::string>& args) override;
  // The game's own calls want no answer (its more-games calls come every frame): the work only.
  void invokeStaticDroppingAnswer(const std::string& className, const std::string& method,
                                  const std::string& signature,
                                  const std::vector<std::string>& args) override;
  bool hasInstanceMethod(const HostObject& object, const std::string& method,
                         const std::string& signature) const override;
  void invokeInstance(const HostObject& object, const std::string& method, const std::string& signature,
                      const std::vector<std::string>& args) override;
  void invokeOpenUrl(const std::string& url) override;

 private:
  // Does what static `method` asks; true when it answers with the activity.
  bool perform(const std::string& method, const std::vector<std::string>& args);
  void showExitPage();

  std::string activityClass_;
  std::string activitySignature_;  // made once: some screens call the host every frame
  ExitPrompt& prompt_;
  std::function<void()> quit_;
  bool moreGamesShown_ = false;
  bool mainScreen_ = false;
  bool bannerShown_ = false;
  std::string language_;
  int interstitials_ = 0;
};

}  // namespace engine
