#pragma once
// Collects the engine's log lines for the duration of a test, so a test can say "one line naming
// the file was logged".
#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace servicestest {

class LogCapture : public engine::LogSink {
 public:
  LogCapture() : previous_(engine::setLogSink(this)) {}
  ~LogCapture() override { engine::setLogSink(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void write(const std::string& line) override { lines.push_back(line); }
  // Lines containing `text`.
  size_t countContaining(const std::string& text) const {
    return static_cast<size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
  bool contains(const std::string& text) const { return countContaining(text) > 0; }

  std::vector<std::string> lines;

 private:
  engine::LogSink* previous_;
};

}  // namespace servicestest
