#pragma once
// A small application of the driver tests' own: its scenes make every kind of call the trace
// reports (host calls, open-URL, sound, scene changes, log lines, stored settings, HTTP, host
// messages), each in answer to input, so a script can show that each reaches the trace in order.
//
//   launch        sets its design size (768 x 1024 unless given), host "showMore", "getAd" + "adshow",
//   open-URL "admob...", music, an HTTP GET of
//                 `httpUrl` (when set), runs ProbeLayer
//   touch         logs "probe: began|moved|ended|cancelled X Y id", a touch that ends sets and
//                 flushes the stored integer "taps"
//   back key      on ProbeLayer pushes SecondProbeLayer; on SecondProbeLayer pops it
//   host message  "ChangeLabelSelector" replaces the scene with a fresh ProbeLayer
//   background    pauses the music; foreground resumes it
#include <string>

#include "engine/app/Application.h"

namespace probe {

// The host class the probe calls, which the tests give the desktop host.
inline constexpr const char* kHostClass = "test/probe/Activity";

class ProbeApp : public engine::Application {
 public:
  explicit ProbeApp(std::string httpUrl = "", engine::Size design = {768, 1024})
      : httpUrl_(std::move(httpUrl)), design_(design) {}
  engine::Size designSize() const override { return design_; }
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

 private:
  std::string httpUrl_;
  engine::Size design_;
};

}  // namespace probe
