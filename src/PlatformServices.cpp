/*
 * Picks one concrete implementation for each engine service from a ServiceSetup, owns them all,
 * and hands bare pointers to them to InstalledServices. The constructor runs in dependency order:
 * the exit prompt before the host that is given it, and the installation after the six services it
 * points at. The destructor shuts HTTP down first, then takes the installation away while the
 * services still exist.
 */
#include "PlatformServices.h"

#include "engine/audio/MixerSoundEngine.h"
#include "engine/base/Log.h"
#include "engine/device/SystemDevice.h"
#include "engine/files/DataDirectory.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HeadlessExitPrompt.h"
#include "engine/host/MessageBridge.h"
#include "engine/host/SdlExitPrompt.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/net/ReplayHttpClient.h"
#include "engine/storage/FileKeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"

namespace driver {

std::string ServiceSetup::userAgentFor(const std::string& productName, const std::string& version) {
  std::string token;
  for (char c : productName) {
    if (c != ' ') token += c;
  }
  // A name that is empty or all spaces gives no agent at all, even with a version. A name without
  // a version stands alone: "Lumi Salon" and "" give "LumiSalon".
  if (token.empty()) return "";
  return version.empty() ? token : token + "/" + version;
}

PlatformServices::PlatformServices(const ServiceSetup& setup) {
  using engine::MixerSoundEngine;
  auto mixer = std::make_unique<MixerSoundEngine>(
      setup.headless ? MixerSoundEngine::Output::None : MixerSoundEngine::Output::Device,
      setup.holdSoundDecoding ? MixerSoundEngine::Decoding::Held : MixerSoundEngine::Decoding::Now);
  // The bare pointer is taken before the move empties `mixer`; allowSoundDecoding calls the
  // concrete type through it.
  mixer_ = mixer.get();
  sound_ = std::move(mixer);

  dataDir_ = setup.dataDir.empty() ? engine::DataDirectory::defaultPath(setup.dataFolderName) : setup.dataDir;
  if (dataDir_.empty()) {
    engine::warn("settings: no home folder to keep them in; this run keeps them in memory only");
    store_ = std::make_unique<engine::MemoryKeyValueStore>();
  } else {
    store_ = std::make_unique<engine::FileKeyValueStore>(dataDir_);
  }

  if (setup.replayHttp) {
    auto replay = std::make_unique<engine::ReplayHttpClient>();
    replayHttp_ = replay.get();
    http_ = std::move(replay);
  } else {
    http_ = std::make_unique<engine::CurlHttpClient>(
        setup.userAgent, setup.httpLibrary.empty() ? engine::CurlHttpClient::kLibrary : setup.httpLibrary);
    http_->setDeterministic(setup.deterministicHttp);
  }

  if (setup.headless) {
    prompt_ = std::make_unique<engine::HeadlessExitPrompt>();
  } else {
    auto prompt = std::make_unique<engine::SdlExitPrompt>(setup.productName, setup.window);
    prompt->setWording(setup.exitWording);
    prompt_ = std::move(prompt);
  }
  host_ = std::make_unique<engine::DesktopHost>(setup.hostActivityClass, *prompt_);
  messages_ = std::make_unique<engine::MessageBridge>();
  device_ = std::make_unique<engine::SystemDevice>(setup.language);

  installed_ = std::make_unique<engine::InstalledServices>(engine::InstalledServices::Set{
      sound_.get(), store_.get(), http_.get(), host_.get(), messages_.get(), device_.get()});
}

PlatformServices::~PlatformServices() {
  // The members go after this body, in reverse order of declaration, so host_ is destroyed before
  // the prompt_ it was given.
  http_->shutdown();
  installed_.reset();
}

void PlatformServices::allowSoundDecoding() { mixer_->allowDecoding(); }

}  // namespace driver
