#pragma once
// The trace of a run: one JSON object a line, in the order things happened, each with `t` (virtual
// seconds since launch), `frame` and `type`, then the fields of its type:
//
//   host     method, args, instance      a host method is called (instance: "adshow" and the like)
//   openurl  url                         the engine's open-URL call
//   sound    op, file, loop, id, volume  a sound-engine call (only the fields its op has)
//   scene    op, scene, depth            a scene change takes effect
//   log      text                        a diagnostic log line
//   store    op, key, value              a stored setting is set, or the store flushed
//   http     op, url, tag, status        a request is sent, or answered
//   message  name, delivered             a host message arrives
//   dump     scene, nodes                a `dump` command
//
// Every text goes through one escaping writer (UTF-8 kept, control characters escaped, broken
// bytes replaced), so the trace is valid JSON whatever a label or a file name holds. Keys come in
// one fixed order, which is what makes two runs of the same script compare byte for byte.
//
// It is also the log sink of a traced run. Lines may come from any thread; each is written whole.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/base/Log.h"

namespace engine {
struct HostEvent;
struct HttpEvent;
struct MessageEvent;
struct SoundEvent;
struct StoreEvent;
class Node;
class Scene;
}  // namespace engine

namespace driver {

class TraceWriter : public engine::LogSink {
 public:
  // Receives each finished line, without its newline; false when it could not be written.
  using LineSink = std::function<bool(const std::string& line)>;

  explicit TraceWriter(LineSink sink);
  ~TraceWriter() override;
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  // A trace written to `path` ("-" for standard output); null, with `error` set, when the file
  // cannot be opened for writing.
  static std::unique_ptr<TraceWriter> openFile(const std::string& path, std::string& error);

  // The frame in progress: 0 from launch until the first frame starts. `t` is frame / 60.
  void setFrame(uint64_t frame) { frame_.store(frame); }
  uint64_t frame() const { return frame_.load(); }

  void host(const engine::HostEvent& event);
  void sound(const engine::SoundEvent& event);
  // `running` is the scene the change left running (a transition's incoming scene), or null.
  void scene(const std::string& op, engine::Scene* running, size_t depth);
  void logText(const std::string& text);
  void store(const engine::StoreEvent& event);
  void http(const engine::HttpEvent& event);
  void message(const engine::MessageEvent& event);
  void dump(engine::Scene* running);

  // engine::LogSink: every engine log line becomes a `log` line.
  void write(const std::string& line) override { logText(line); }

  // Pushes what is written so far to the file (the driver calls it once a frame).
  void flush();
  // False once a line could not be written (a full disk, a closed pipe).
  bool healthy() const { return healthy_.load(); }

  // What the trace calls a scene: the class of its main layer (its first child that is a layer,
  // in drawing order), else the scene's own class.
  static std::string sceneName(engine::Scene* scene);

 private:
  // `t`, `frame` and `type`, ready for the fields of the type.
  std::string begin(const char* type) const;
  void finish(std::string& line);

  LineSink sink_;
  std::function<bool()> flushFile_;
  std::atomic<uint64_t> frame_{0};
  std::atomic<bool> healthy_{true};
  std::mutex mutex_;
};

}  // namespace driver
