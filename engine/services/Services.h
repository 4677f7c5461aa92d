#pragma once
// Where the game reaches the engine's services: the sound engine, the key/value store, the HTTP
// client, the host bridge, the message bridge and the device.
//
// The application (the window front end or the headless driver) installs the real ones at start;
// tests install the recording fakes (RecordingSoundEngine, MemoryKeyValueStore,
// RecordingHttpClient, RecordingHostBridge, FakeDevice). Installed services are not owned: the
// installer keeps them alive for as long as they are installed, and each set* returns the one it
// replaces so it can be put back. Nothing is ever null: until something is installed (or after
// installing nullptr) a built-in default answers, announced by a log line when first used: a
// sound engine without output, settings kept in memory only, an HTTP client that refuses every
// request (RefusingHttpClient: nothing reaches the network by accident), a host that knows no class (every
// call is skipped), the system's language and random numbers.
//
// attachToDirector adds the frame-start hook that delivers host messages and then HTTP responses
// at the start of every frame, on the engine thread, through whatever is installed at that moment.
//
// Engine thread only (MessageBridge::post is the one call that may come from any thread).
namespace engine {

class Director;
class Device;
class HostBridge;
class HttpClient;
class KeyValueStore;
class MessageBridge;
class SoundEngine;

class Services {
 public:
  static SoundEngine& sound();
  static KeyValueStore& store();
  static HttpClient& http();
  static HostBridge& host();
  static MessageBridge& messages();
  static Device& device();

  static SoundEngine* setSound(SoundEngine* sound);
  static KeyValueStore* setStore(KeyValueStore* store);
  static HttpClient* setHttp(HttpClient* http);
  static HostBridge* setHost(HostBridge* host);
  static MessageBridge* setMessages(MessageBridge* messages);
  static Device* setDevice(Device* device);

  // Adds the frame-start hook (messages, then HTTP responses) to `director`; returns its hook id.
  static int attachToDirector(Director& director);
  // Delivers queued host messages, then HTTP responses: what the hook does each frame.
  static void dispatchFrameStart();
};

}  // namespace engine
