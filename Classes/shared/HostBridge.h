#pragma once
// The game's calls to the host activity (ads, the more-games button, the exit page), its
// interstitial requests, and the registration through which the host's one message reaches the
// newest screen. Each method is a static call on the class HostActivityClass with the signature
// the host declares; a method the host does not have is skipped (the engine's bridge logs it).
#include <functional>
#include <string>
#include <type_traits>

#include "engine/base/Ref.h"
#include "shared/BuildSettings.h"

namespace engine {
class Node;
}  // namespace engine

class HostBridge {
 public:
  // The more-games button on / off.
  static void showMore();
  static void hideMore();
  // Whether the title screen or the salon chooser is showing.
  static void mainScreenTrue();
  static void mainScreenFalse();
  // The banner: "getAd", then "adshow" on the object it returns.
  static void getAd();
  // The interface language, as decimal text "0".."10" (11 and anything else unexpected read as
  // English, "10").
  static void call_multilang(int languageId);
  // The host's exit page.
  static void getInstance();
  static void showAdDialog();

  // An interstitial: the engine's open-URL call with "admob" and the ad unit.
  static void requestInterstitial(const char* adUnit = settings::AdUnitMain);

  // The selector group and message of the host's one message.
  static constexpr const char* kSelectorGroup = "HelloWorldSelectors";
  static constexpr const char* kChangeLabelSelector = "ChangeLabelSelector";

  // Makes `screen` the one that answers the host's "ChangeLabelSelector": drops every selector of
  // "HelloWorldSelectors", then registers `handler` of `screen` there. The registration holds the
  // screen weakly, so a message after the screen is gone is dropped. The handler gets no sender
  // node (nullptr) and the message's data.
  template <typename Screen, typename Owner>
  static void registerChangeLabelSelector(Screen* screen, void (Owner::*handler)(engine::Node* sender,
                                                                                 const std::string& data)) {
    static_assert(std::is_base_of<Owner, Screen>::value, "the handler must be a member of the screen");
    static_assert(std::is_base_of<engine::Ref, Screen>::value, "screens are engine objects");
    registerSelector(screen, [screen, handler](const std::string& data) {
      (static_cast<Owner*>(screen)->*handler)(nullptr, data);
    });
  }
  // The same with the screen's own ChangeLabelSelector(sender, data).
  template <typename Screen>
  static void registerChangeLabelSelector(Screen* screen) {
    registerChangeLabelSelector(screen, &Screen::ChangeLabelSelector);
  }
  // Drops every selector of "HelloWorldSelectors" (RemoveSelectorsInGroup).
  static void removeSelectors();

  // The JNI-style signature of the methods that answer the host activity ("()L<class>;").
  static std::string activitySignature();

 private:
  template <typename F>
  static void registerSelector(engine::Ref* screen, F deliver) {
    registerSelectorFor(screen, std::function<void(const std::string&)>(std::move(deliver)));
  }
  static void registerSelectorFor(engine::Ref* screen, std::function<void(const std::string&)> deliver);
  static void callActivityMethod(const char* method);
};
