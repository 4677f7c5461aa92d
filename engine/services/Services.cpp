#include "engine/services/Services.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#ifdef __EMSCRIPTEN__
#include "engine/audio/RecordingSoundEngine.h"
#else
#include "engine/audio/MixerSoundEngine.h"
#endif
#include "engine/base/Log.h"
#include "engine/device/SystemDevice.h"
#include "engine/director/Director.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HeadlessExitPrompt.h"
#include "engine/host/MessageBridge.h"
#include "engine/label/FontLibrary.h"
#include "engine/net/RefusingHttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/MemoryKeyValueStore.h"

namespace engine {

namespace {

SoundEngine* g_sound = nullptr;
KeyValueStore* g_store = nullptr;
HttpClient* g_http = nullptr;
HostBridge* g_host = nullptr;
MessageBridge* g_messages = nullptr;
Device* g_device = nullptr;

template <typename T>
T* swapIn(T*& slot, T* value) {
  T* old = slot;
  slot = value;
  return old;
}

void announce(const char* what) { log("services: no %s installed, using the built-in default", what); }

// The defaults, made on first use: silent sound, settings in memory, HTTP that refuses every
// request (nothing goes to the network unless a front end installs a client), a host that knows
// no class (every call is skipped), the system's language and random numbers.
// They are never destroyed, so no exit-time teardown order (a worker thread, an audio device) can
// go wrong.
SoundEngine* g_defaultSound = nullptr;  // once made
SoundEngine& defaultSound() {
#ifdef __EMSCRIPTEN__
  // The page has no FFmpeg mixer; its front end always installs Web Audio before anything plays.
  static RecordingSoundEngine* sound = (announce("sound engine"), new RecordingSoundEngine);
#else
  static MixerSoundEngine* sound =
      (announce("sound engine"), new MixerSoundEngine(MixerSoundEngine::Output::None));
#endif
  g_defaultSound = sound;
  return *sound;
}
KeyValueStore& defaultStore() {
  static MemoryKeyValueStore* store =
      (announce("key/value store (settings kept in memory only)"), new MemoryKeyValueStore);
  return *store;
}
HttpClient& defaultHttp() {
  static RefusingHttpClient* http =
      (announce("HTTP client (every request is refused)"), new RefusingHttpClient);
  return *http;
}
HostBridge& defaultHost() {
  static HeadlessExitPrompt prompt;
  static DesktopHost* host = (announce("host bridge"), new DesktopHost("", prompt));
  return *host;
}
MessageBridge& defaultMessages() {
  static MessageBridge messages;
  return messages;
}
Device& defaultDevice() {
  static SystemDevice device;
  return device;
}

}  // namespace

SoundEngine& Services::sound() { return g_sound ? *g_sound : defaultSound(); }
KeyValueStore& Services::store() { return g_store ? *g_store : defaultStore(); }
HttpClient& Services::http() { return g_http ? *g_http : defaultHttp(); }
HostBridge& Services::host() { return g_host ? *g_host : defaultHost(); }
MessageBridge& Services::messages() { return g_messages ? *g_messages : defaultMessages(); }
Device& Services::device() { return g_device ? *g_device : defaultDevice(); }

SoundEngine* Services::setSound(SoundEngine* sound) { return swapIn(g_sound, sound); }
KeyValueStore* Services::setStore(KeyValueStore* store) { return swapIn(g_store, store); }
HttpClient* Services::setHttp(HttpClient* http) { return swapIn(g_http, http); }
HostBridge* Services::setHost(HostBridge* host) { return swapIn(g_host, host); }
MessageBridge* Services::setMessages(MessageBridge* messages) { return swapIn(g_messages, messages); }
Device* Services::setDevice(Device* device) { return swapIn(g_device, device); }

void Services::dispatchFrameStart() {
  messages().dispatch();
  http().dispatchResponses();
  // Only a sound engine that exists hears it: a frame never makes the default one (its worker).
  if (SoundEngine* sound = g_sound ? g_sound : g_defaultSound) sound->frameStarted();
}

int Services::attachToDirector(Director& director) {
  // A child plays for an hour through a dozen scenes: what the scenes left behind used is let
  // go at each change, so memory holds what the running and stacked scenes need, not all seen.
  director.setSceneSettledHook([] {
    TextureCache::instance().removeUnused();
    FontLibrary::instance().releaseUnused();
#if defined(__GLIBC__)
    // What was let go goes back to the system, not into the allocator's free lists.
    malloc_trim(0);
#endif
    sound().releaseUnused();
  });
  return director.addFrameStartHook([] { dispatchFrameStart(); });
}

}  // namespace engine
