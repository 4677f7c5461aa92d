#pragma once
// Connects a trace to everything it reports: the engine log at once, then (attachObservers) the
// observers of the services installed at that moment (sound, store, HTTP, host, messages) and the
// director's scene changes. While attached, every one of those events becomes a trace line at
// the moment it happens, so the trace keeps their true order. Detaching (or destroying) puts the
// log back and silences the observers.
namespace engine {
class Director;
class LogSink;
}  // namespace engine

namespace driver {

class TraceWriter;

class TraceHooks {
 public:
  explicit TraceHooks(TraceWriter& trace);
  void attachObservers(engine::Director& director);
  ~TraceHooks() { detach(); }
  TraceHooks(const TraceHooks&) = delete;
  TraceHooks& operator=(const TraceHooks&) = delete;

  void detach();

 private:
  TraceWriter& trace_;
  engine::Director* director_ = nullptr;
  engine::LogSink* previousSink_ = nullptr;
  bool attached_ = true;
};

}  // namespace driver
