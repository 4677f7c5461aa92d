#pragma once
// A log sink that drops every line: the benchmarks install it so a log line costs them nothing
// but its formatting, and their output stays the figures alone.
#include <string>

#include "engine/base/Log.h"

class QuietLog : public engine::LogSink {
 public:
  void write(const std::string&) override {}
};
