#pragma once
// The real services of one run, installed into engine::Services for as long as this object lives:
// the sound engine (with the audio device in the window, silent headless), the stored settings in
// the data folder, the HTTP client, the desktop host with its exit page, the message bridge and
// the device. Headless runs differ only where they must (no device, no dialog, HTTP answers at a
// fixed frame), so a scene behaves the same in the window and in a script.
#include <functional>
#include <memory>
#include <string>

#include "engine/host/ExitPrompt.h"
#include "engine/services/InstalledServices.h"

struct SDL_Window;

namespace engine {
class DesktopHost;
class Device;
class HostBridge;
class HttpClient;
class ReplayHttpClient;
class KeyValueStore;
class MessageBridge;
class MixerSoundEngine;
class SoundEngine;
}  // namespace engine

namespace driver {

struct ServiceSetup {
  bool headless = true;
  // The host class the desktop host answers for (the game's build setting).
  std::string hostActivityClass;
  // The product the quit question names ("Quit Lumi Salon?").
  std::string productName;
  // The quit question's words in the player's language, asked each time it opens; empty: English.
  std::function<engine::ExitWording()> exitWording;
  // What HTTP requests say they come from; empty: nothing is said.
  std::string userAgent;
  // "Lumi Salon", "1.3.0" -> "LumiSalon/1.3.0": the name without spaces, a slash, the version.
  static std::string userAgentFor(const std::string& productName, const std::string& version);
  // Two-letter device language; empty: from the locale.
  std::string language;
  // Folder of the stored settings; empty: the XDG default, `dataFolderName` in the user's data
  // folder (and with no name either, settings kept in memory only).
  std::string dataDir;
  std::string dataFolderName;
  // The file libcurl is opened from; empty: the system's (tests give one that opens slowly).
  std::string httpLibrary;
  // HTTP answers arrive at the start of the frame after their request (headless runs).
  bool deterministicHttp = true;
  // No network at all: the answers come from the script's `http` lines (a replayed recording).
  bool replayHttp = false;
  // The window the exit page belongs to (window runs).
  SDL_Window* window = nullptr;
  // Sounds wait to be decoded until allowSoundDecoding(), or until something waits for one (see
  // MixerSoundEngine::Decoding).
  bool holdSoundDecoding = false;
};

class PlatformServices {
 public:
  explicit PlatformServices(const ServiceSetup& setup);
  // Puts back what was installed before and shuts the HTTP client down (never waits long).
  ~PlatformServices();
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  engine::SoundEngine& sound() { return *sound_; }
  // Lets sounds held by holdSoundDecoding be decoded; any thread.
  void allowSoundDecoding();
  engine::KeyValueStore& store() { return *store_; }
  engine::HttpClient& http() { return *http_; }
  // The replaying client, or null when the network is real.
  engine::ReplayHttpClient* replayHttp() { return replayHttp_; }
  engine::DesktopHost& host() { return *host_; }
  engine::MessageBridge& messages() { return *messages_; }
  engine::Device& device() { return *device_; }
  // Where the settings are kept (empty when only in memory).
  const std::string& dataDir() const { return dataDir_; }

 private:
  std::string dataDir_;
  std::unique_ptr<engine::ExitPrompt> prompt_;
  std::unique_ptr<engine::SoundEngine> sound_;
  engine::MixerSoundEngine* mixer_ = nullptr;  // sound_
  std::unique_ptr<engine::KeyValueStore> store_;
  std::unique_ptr<engine::HttpClient> http_;
  engine::ReplayHttpClient* replayHttp_ = nullptr;
  std::unique_ptr<engine::DesktopHost> host_;
  std::unique_ptr<engine::MessageBridge> messages_;
  std::unique_ptr<engine::Device> device_;

  std::unique_ptr<engine::InstalledServices> installed_;
};

}  // namespace driver
