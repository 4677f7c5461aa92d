#pragma once
// The host bridge of the game's tests: finds every method (unless told that a class or method is
// missing), answers object-returning calls with a fresh object, and records every call that went
// through and every open-URL request, in order.
#include <set>
#include <string>
#include <vector>

#include "engine/host/HostBridge.h"

namespace engine {

class RecordingHostBridge : public HostBridge {
 public:
  // Lookups of `method` (on any class) fail from now on.
  void makeMethodMissing(const std::string& method) { missing_.insert(method); }
  // Only `className` has static methods from now on (empty: every class has).
  void restrictToClass(const std::string& className) { onlyClass_ = className; }

  // Every call that went through and every open-URL, in order.
  const std::vector<HostEvent>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  // Names of the methods called so far (static and instance), in order.
  std::vector<std::string> methodNames() const;
  std::vector<std::string> openedUrls() const;
  size_t count(const std::string& method) const;

 protected:
  bool hasStaticMethod(const std::string& className, const std::string& method,
                       const std::string& signature) const override;
  std::optional<HostObject> invokeStatic(const std::string& className, const std::string& method,
                                         const std::string& signature,
                                         const std::vector<std::string>& args) override;
  bool hasInstanceMethod(const HostObject& object, const std::string& method,
                         const std::string& signature) const override;
  void invokeInstance(const HostObject& object, const std::string& method, const std::string& signature,
                      const std::vector<std::string>& args) override;
  void invokeOpenUrl(const std::string& url) override;

 private:
  std::vector<HostEvent> calls_;
  std::set<std::string> missing_;
  std::string onlyClass_;
  uint64_t nextHandle_ = 1;
};

}  // namespace engine
