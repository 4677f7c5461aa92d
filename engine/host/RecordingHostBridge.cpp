/*
 * Answers host calls without a real host and logs them for tests. The two lookups consult just the
 * class and method restrictions, while the invoke methods append an event to calls_ and run
 * nothing. methodNames(), openedUrls() and count() then filter that one log by event kind, so
 * clearing it resets all three.
 */
#include "engine/host/RecordingHostBridge.h"

#include <algorithm>

namespace engine {

std::vector<std::string> RecordingHostBridge::methodNames() const {
  std::vector<std::string> names;
  for (const auto& c : calls_) {
    if (c.kind != HostEvent::Kind::OpenUrl) names.push_back(c.method);
  }
  return names;
}

std::vector<std::string> RecordingHostBridge::openedUrls() const {
  std::vector<std::string> urls;
  for (const auto& c : calls_) {
    if (c.kind == HostEvent::Kind::OpenUrl) urls.push_back(c.url);
  }
  return urls;
}

// Counts static and instance calls together, whatever class they were made on.
size_t RecordingHostBridge::count(const std::string& method) const {
  return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(), [&](const HostEvent& c) {
    return c.kind != HostEvent::Kind::OpenUrl && c.method == method;
  }));
}

bool RecordingHostBridge::hasStaticMethod(const std::string& className, const std::string& method,
                                          const std::string&) const {
  // The class restriction holds for static lookups; hasInstanceMethod() looks at the method name
  // alone.
  if (!onlyClass_.empty() && className != onlyClass_) return false;
  return missing_.count(method) == 0;
}

std::optional<HostObject> RecordingHostBridge::invokeStatic(const std::string& className,
                                                            const std::string& method,
                                                            const std::string& signature,
                                                            const std::vector<std::string>& args) {
  // Recorded before the signature is examined, so calls that return no object are logged too.
  calls_.push_back(HostEvent::call(HostEvent::Kind::StaticCall, className, method, signature, args));
  if (!returnsObject(signature)) return std::nullopt;
  // The class name lies between ")L" and the last character: for "()Lapp/Shop;" open is 1, so 12 -
  // 1 - 3 = 8 characters from index 3 give "app/Shop".
  const size_t open = signature.find(")L");
  const std::string returned = signature.substr(open + 2, signature.size() - open - 3);
  return HostObject{nextHandle_++, returned};
}

bool RecordingHostBridge::hasInstanceMethod(const HostObject&, const std::string& method,
                                            const std::string&) const {
  return missing_.count(method) == 0;
}

void RecordingHostBridge::invokeInstance(const HostObject& object, const std::string& method,
                                         const std::string& signature, const std::vector<std::string>& args) {
  calls_.push_back(HostEvent::call(HostEvent::Kind::InstanceCall, object.className, method, signature, args));
}

void RecordingHostBridge::invokeOpenUrl(const std::string& url) {
  HostEvent e;
  e.kind = HostEvent::Kind::OpenUrl;
  e.url = url;
  calls_.push_back(e);
}

}  // namespace engine
