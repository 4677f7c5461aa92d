#include "engine/base/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/base/PrintableText.h"

namespace engine {

namespace {
LogSink* g_sink = nullptr;
std::atomic<bool> g_verbose{false};
thread_local std::vector<std::string>* t_held = nullptr;

// Guards the sink and every write to it, so a line logged on any thread is whole and a sink that
// setLogSink() has replaced is no longer in use once it returns. Recursive: a sink may log. Never
// destroyed, as a worker may still log while the process exits.
std::recursive_mutex& sinkMutex() {
  static auto* mutex = new std::recursive_mutex;
  return *mutex;
}

// stdio locks the stream for each call, so a console line is whole from any thread too.
void toConsole(const std::string& line, LogLevel level) {
  if (level != LogLevel::Warning && !g_verbose) return;
  std::fprintf(stderr, "%s\n", printableText(line).c_str());
}
}  // namespace

void holdLogOnThisThread(std::vector<std::string>* into) { t_held = into; }

std::string vformatString(const char* format, va_list args) {
  va_list copy;
  // The measuring pass uses up its va_list, so it gets a copy and args stays usable for the second
  // pass.
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // Covers both an empty result and a formatting error, which is negative.
  if (n <= 0) return {};
  std::vector<char> buf(static_cast<size_t>(n) + 1);
  std::vsnprintf(buf.data(), buf.size(), format, args);
  return std::string(buf.data(), static_cast<size_t>(n));
}

std::string formatString(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string s = vformatString(format, args);
  va_end(args);
  return s;
}

void logLine(const std::string& line, LogLevel level) {
  toConsole(line, level);
  if (t_held) {
    t_held->push_back(line);
    return;
  }
  std::lock_guard<std::recursive_mutex> lock(sinkMutex());
  if (g_sink) {
    g_sink->write(line);
  }
}

void logHeldLine(const std::string& line) {
  std::lock_guard<std::recursive_mutex> lock(sinkMutex());
  if (g_sink) g_sink->write(line);
}

void log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string s = vformatString(format, args);
  va_end(args);
  logLine(s, LogLevel::Detail);
}

void warn(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string s = vformatString(format, args);
  va_end(args);
  logLine(s, LogLevel::Warning);
}

void setLogVerbose(bool verbose) { g_verbose = verbose; }

LogSink* setLogSink(LogSink* sink) {
  std::lock_guard<std::recursive_mutex> lock(sinkMutex());
  LogSink* old = g_sink;
  g_sink = sink;
  return old;
}

}  // namespace engine
