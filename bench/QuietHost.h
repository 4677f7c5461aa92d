#pragma once
// A host that has every method and does nothing, as the phone's would from the game's side: the
// scene benchmarks install it so a host call costs what it costs on the phone's side of the
// bridge, without the "not found" log line of the built-in host that knows no class.
#include <optional>
#include <string>
#include <vector>

#include "engine/host/HostBridge.h"

class QuietHost : public engine::HostBridge {
 protected:
  bool hasStaticMethod(const std::string&, const std::string&, const std::string&) const override {
    return true;
  }
  std::optional<engine::HostObject> invokeStatic(const std::string&, const std::string&, const std::string&,
                                                 const std::vector<std::string>&) override {
    return std::nullopt;
  }
  bool hasInstanceMethod(const engine::HostObject&, const std::string&, const std::string&) const override {
    return true;
  }
  void invokeInstance(const engine::HostObject&, const std::string&, const std::string&,
                      const std::vector<std::string>&) override {}
  void invokeOpenUrl(const std::string&) override {}
};
