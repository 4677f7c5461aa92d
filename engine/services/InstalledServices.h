#pragma once
// A whole set of services installed together for as long as this object lives: the front ends
// install the real ones this way and tests their fakes, and when it goes the ones it replaced
// come back.
namespace engine {

class Device;
class HostBridge;
class HttpClient;
class KeyValueStore;
class MessageBridge;
class SoundEngine;

class InstalledServices {
 public:
  struct Set {
    SoundEngine* sound = nullptr;
    KeyValueStore* store = nullptr;
    HttpClient* http = nullptr;
    HostBridge* host = nullptr;
    MessageBridge* messages = nullptr;
    Device* device = nullptr;
  };

  explicit InstalledServices(const Set& set);
  ~InstalledServices();
  InstalledServices(const InstalledServices&) = delete;
  InstalledServices& operator=(const InstalledServices&) = delete;

 private:
  static Set swapIn(const Set& set);
  Set previous_;
};

}  // namespace engine
