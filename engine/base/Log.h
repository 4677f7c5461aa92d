#pragma once
// The engine's and the game's printf-style log. Every line goes to the current sink (the trace in
// a traced run, a recording sink in tests; none otherwise). Standard error shows the warnings a
// player, a packager or QA should see, and the rest only when the log is verbose; what it shows has
// its control characters escaped (PrintableText.h), since lines carry text from outside. Any thread
// may log: lines reach the sink one at a time, whole. Only the engine thread's lines have a place
// in a deterministic trace, so work on other threads holds its lines for the engine thread
// (holdLogOnThisThread).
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

enum class LogLevel {
  Detail,   // the running commentary of the engine and the game: the trace, and a verbose console
  Warning,  // something is missing, broken or refused: the trace and the console
};

// Writes `format` with its arguments as one line (no trailing newline needed).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void warn(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line, LogLevel level = LogLevel::Detail);

// Installs `sink` (not owned; nullptr: no sink). Returns the previous sink, which no thread is
// writing to any more once this returns.
LogSink* setLogSink(LogSink* sink);

// Verbose: standard error shows every line, not only the warnings.
void setLogVerbose(bool verbose);

// Work done ahead on another thread must not log straight to the sink (its line would land at
// whatever frame the engine thread is in): while `into` is set, lines logged on the calling thread
// are appended to it instead, for the engine thread to log when it takes the work. Null stops it.
// Standard error shows them as they are logged; logHeldLine gives each to the sink alone.
void holdLogOnThisThread(std::vector<std::string>* into);
void logHeldLine(const std::string& line);

// printf into a std::string of whatever size it needs.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string vformatString(const char* format, va_list args);

}  // namespace engine
