#pragma once
// The bridge to the host activity: static method calls on a named host class, instance calls on
// an object such a call returned, and the engine's open-URL call.
//
// As on the phone, a static call names the class, the method and a JNI-style signature
// ("()Lcom/example/Activity;", "(Ljava/lang/String;)V") and passes string arguments. The host
// first looks the method up; when that fails the call is skipped (a log line says so) and nothing
// is returned. Calls that go through are reported to the observer before the host acts on them,
// so the trace shows the call before whatever it causes. Engine thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A reference to an object the host returned (valid for as long as the host lives).
struct HostObject {
  uint64_t handle = 0;
  std::string className;
};

struct HostEvent {
  enum class Kind { StaticCall, InstanceCall, OpenUrl };
  Kind kind = Kind::StaticCall;
  std::string className;  // the calls
  std::string method;     // the calls
  std::string signature;  // the calls
  std::vector<std::string> args;
  std::string url;  // OpenUrl

  // The event of a static or an instance call.
  static HostEvent call(Kind kind, const std::string& className, const std::string& method,
                        const std::string& signature, const std::vector<std::string>& args) {
    HostEvent e;
    e.kind = kind;
    e.className = className;
    e.method = method;
    e.signature = signature;
    e.args = args;
    return e;
  }
};

class HostBridge {
 public:
  using Observer = std::function<void(const HostEvent&)>;

  virtual ~HostBridge() = default;
  HostBridge(const HostBridge&) = delete;
  HostBridge& operator=(const HostBridge&) = delete;

  // Calls static `method` of `className`; returns the object it answered with, if any. Skipped
  // (nullopt) when the lookup of class, method and signature fails.
  std::optional<HostObject> callStaticMethod(const std::string& className, const std::string& method,
                                             const std::string& signature,
                                             const std::vector<std::string>& args = {});
  // The same call made for what it does, not for its answer: the host does not make one at all.
  // Scenes ask for the more-games button to stay hidden every frame, and an answer object carries
  // its class name, a string of its own, so each answer would cost an allocation.
  void callStaticMethodDroppingAnswer(const std::string& className, const std::string& method,
                                      const std::string& signature,
                                      const std::vector<std::string>& args = {});
  // Calls `method` on an object a static call returned. Skipped when the lookup fails.
  void callInstanceMethod(const HostObject& object, const std::string& method, const std::string& signature,
                          const std::vector<std::string>& args = {});
  // The engine's open-URL call ("admob" + an ad unit asks for an interstitial).
  void openUrl(const std::string& url);

  void setObserver(Observer observer) { observer_ = std::move(observer); }

  // Number of arguments a JNI-style signature declares, or -1 when it is malformed.
  static int argumentCount(const std::string& signature);
  // True when the signature returns an object ("...)L...;").
  static bool returnsObject(const std::string& signature);

 protected:
  HostBridge() = default;

  virtual bool hasStaticMethod(const std::string& className, const std::string& method,
                               const std::string& signature) const = 0;
  virtual std::optional<HostObject> invokeStatic(const std::string& className, const std::string& method,
                                                 const std::string& signature,
                                                 const std::vector<std::string>& args) = 0;
  // invokeStatic without the answer; by default invokeStatic with its answer thrown away. A host
  // whose answers cost something to make does the call's work here without making one.
  virtual void invokeStaticDroppingAnswer(const std::string& className, const std::string& method,
                                          const std::string& signature, const std::vector<std::string>& args);
  virtual bool hasInstanceMethod(const HostObject& object, const std::string& method,
                                 const std::string& signature) const = 0;
  virtual void invokeInstance(const HostObject& object, const std::string& method,
                              const std::string& signature, const std::vector<std::string>& args) = 0;
  virtual void invokeOpenUrl(const std::string& url) = 0;

 private:
  // Looks the static call up (logging a skipped one) and reports one that goes through.
  bool admitStaticCall(const std::string& className, const std::string& method, const std::string& signature,
                       const std::vector<std::string>& args) const;
  void report(const HostEvent& event) const;

  Observer observer_;
};

}  // namespace engine
