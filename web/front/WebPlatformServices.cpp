// The services of a run in the browser, behind the same class the desktop front ends install:
// Web Audio for sound, the settings in a folder the page keeps in IndexedDB, fetch for HTTP (or
// the script's answers), the host that logs its calls and shows nothing, whose exit page has
// nothing to exit to, the message bridge and the device (the language is the browser's).
#include "FetchHttpClient.h"
#include "IndexedDbKeyValueStore.h"
#include "PlatformServices.h"
#include "WebExitPrompt.h"
#include "WebSoundEngine.h"
#include "engine/device/SystemDevice.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/MessageBridge.h"
#include "engine/net/ReplayHttpClient.h"

namespace driver {

std::string ServiceSetup::userAgentFor(const std::string& productName, const std::string& version) {
  // The browser says what it is itself; a page cannot set the user agent.
  (void)productName;
  (void)version;
  return "";
}

PlatformServices::PlatformServices(const ServiceSetup& setup) {
  sound_ = std::make_unique<engine::WebSoundEngine>();
  mixer_ = nullptr;  // the page has no FFmpeg mixer to hold back
  dataDir_ = setup.dataDir;
  store_ = std::make_unique<engine::IndexedDbKeyValueStore>(dataDir_);
  if (setup.replayHttp) {
    auto replay = std::make_unique<engine::ReplayHttpClient>();
    replayHttp_ = replay.get();
    http_ = std::move(replay);
  } else {
    http_ = std::make_unique<engine::FetchHttpClient>();
  }
  prompt_ = std::make_unique<engine::WebExitPrompt>();
  host_ = std::make_unique<engine::DesktopHost>(setup.hostActivityClass, *prompt_);
  messages_ = std::make_unique<engine::MessageBridge>();
  device_ = std::make_unique<engine::SystemDevice>(setup.language);

  installed_ = std::make_unique<engine::InstalledServices>(engine::InstalledServices::Set{
      sound_.get(), store_.get(), http_.get(), host_.get(), messages_.get(), device_.get()});
}

PlatformServices::~PlatformServices() {
  http_->shutdown();
  installed_.reset();
}

// Web Audio decodes off the page's thread by itself; nothing waits to be let go.
void PlatformServices::allowSoundDecoding() {}

}  // namespace driver
