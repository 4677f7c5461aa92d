/*
 * Gives the engine one place to ask for its sound, storage, HTTP, host, message and device
 * services. Each accessor looks at a file-level slot on every call and turns to a built-in default
 * when the slot is null, while the setters swap the slots.
 */
#include "engine/platform/Services.h"

#include "engine/audio/RecordingSoundEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/host/MessageBridge.h"
#include "engine/host/RecordingHostBridge.h"
#include "engine/net/RecordingHttpClient.h"
#include "engine/platform/SystemDevice.h"
#include "engine/storage/MemoryKeyValueStore.h"

namespace engine {

namespace {

// The slots do not own what they point to: whoever installs a service keeps it alive until it is
// swapped out.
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

// A default made on first use, announced once.
template <typename T>
T& fallback(const char* what) {
  // One instance per type T, built on the first call and kept with its state until exit, even
  // while an installed service takes its place.
  static T instance;
  static bool announced = false;
  if (!announced) {
    announced = true;
    log("services: no %s installed, using the built-in default", what);
  }
  return instance;
}

}  // namespace

SoundEngine& Services::sound() { return g_sound ? *g_sound : fallback<RecordingSoundEngine>("sound engine"); }
KeyValueStore& Services::store() {
  return g_store ? *g_store : fallback<MemoryKeyValueStore>("key/value store (settings kept in memory only)");
}
HttpClient& Services::http() { return g_http ? *g_http : fallback<RecordingHttpClient>("HTTP client"); }
HostBridge& Services::host() { return g_host ? *g_host : fallback<RecordingHostBridge>("host bridge"); }
MessageBridge& Services::messages() {
  return g_messages ? *g_messages : fallback<MessageBridge>("message bridge");
}
Device& Services::device() { return g_device ? *g_device : fallback<SystemDevice>("device"); }

// Returns the former pointer so a caller can put it back later; passing null brings the default
// back.
SoundEngine* Services::setSound(SoundEngine* sound) { return swapIn(g_sound, sound); }
KeyValueStore* Services::setStore(KeyValueStore* store) { return swapIn(g_store, store); }
HttpClient* Services::setHttp(HttpClient* http) { return swapIn(g_http, http); }
HostBridge* Services::setHost(HostBridge* host) { return swapIn(g_host, host); }
MessageBridge* Services::setMessages(MessageBridge* messages) { return swapIn(g_messages, messages); }
Device* Services::setDevice(Device* device) { return swapIn(g_device, device); }

void Services::dispatchFrameStart() {
  messages().dispatch();
  http().dispatchResponses();
}

int Services::attachToDirector(Director& director) {
  // Captures nothing and asks the accessors each frame, so a service swapped after attaching is
  // picked up.
  return director.addFrameStartHook([] { dispatchFrameStart(); });
}

}  // namespace engine
