#pragma once
// The engine's printf-style diagnostic log. Every line goes to the current sink: stderr by default,
// the trace in headless runs, a recording sink in tests. Any thread may log: lines reach the sink
// one at a time, whole. Only the engine thread's lines have a place in a deterministic trace, so
// work on other threads holds its lines for the engine thread (holdLogOnThisThread).
#include <cstdarg>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(const std::string& line) = 0;
};

// Writes `format` with its arguments as one line (no trailing newline needed).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line);

// Installs `sink` (not owned; nullptr restores stderr). Returns the previous sink, which no thread
// is writing to any more once this returns.
LogSink* setLogSink(LogSink* sink);

// Work done ahead on another thread must not log straight to the sink (its line would land at
// whatever frame the engine thread is in): while `into` is set, lines logged on the calling thread
// are appended to it instead, for the engine thread to log when it takes the work. Null stops it.
void holdLogOnThisThread(std::vector<std::string>* into);

// printf into a std::string of whatever size it needs.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string vformatString(const char* format, va_list args);

}  // namespace engine
