/*
 * Turns engine events into lines of JSON, one object per event, and hands them to a sink. An event
 * method builds its line in a local string: begin() opens it with the time, frame and type, the
 * add helpers append fields, and finish() closes it and writes it under the mutex. The first write
 * or flush that fails clears healthy_, and from then on finish() drops its lines.
 */
#include "TraceWriter.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <variant>

#include "engine/audio/SoundEngine.h"
#include "engine/base/JsonString.h"
#include "engine/base/NumberText.h"
#include "engine/host/HostBridge.h"
#include "engine/host/MessageBridge.h"
#include "engine/net/HttpClient.h"
#include "engine/node/Layer.h"
#include "engine/node/NodeDump.h"
#include "engine/node/Scene.h"
#include "engine/storage/KeyValueStore.h"

namespace driver {

namespace {

// Floats in their own shortest form: a volume of 0.1f reads "0.1", not 0.10000000149011612.
std::string floatNumber(float value) {
  // JSON has no way to write infinity or NaN as a number.
  if (!std::isfinite(value)) return "null";
  char buffer[32];
  const auto result = engine::floatingToChars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Always starts with a comma, so the line must already hold a field, which begin() sees to. The
// key is not escaped: pass plain literals only.
void addKey(std::string& line, const char* key) {
  line += ",\"";
  line += key;
  line += "\":";
}

void addString(std::string& line, const char* key, const std::string& value) {
  addKey(line, key);
  engine::appendJsonString(line, value);
}

// The value goes in unquoted and unchecked, so it must already be valid JSON, such as a number, an
// array or null.
void addRaw(std::string& line, const char* key, const std::string& json) {
  addKey(line, key);
  line += json;
}

void addBool(std::string& line, const char* key, bool value) { addRaw(line, key, value ? "true" : "false"); }

// Each alternative keeps its own number form: a float goes through floatNumber, since widening it
// to double first would bring out the extra digits.
std::string storeValueJson(const engine::StoreValue& value) {
  struct Visitor {
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return floatNumber(f); }
    std::string operator()(double d) const { return engine::jsonNumber(d); }
    std::string operator()(const std::string& s) const { return engine::jsonString(s); }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace

TraceWriter::TraceWriter(LineSink sink) : sink_(std::move(sink)) {}

// The body runs before the members are destroyed, so the file is still open for this last flush.
TraceWriter::~TraceWriter() { flush(); }

std::unique_ptr<TraceWriter> TraceWriter::openFile(const std::string& path, std::string& error) {
  std::shared_ptr<std::FILE> file;
  if (path == "-") {
    // The empty deleter leaves stdout open when the writer goes, as the rest of the process may
    // still use it.
    file.reset(stdout, [](std::FILE*) {});
  } else {
    std::FILE* opened = std::fopen(path.c_str(), "w");
    if (!opened) {
      error = "cannot write the trace to " + path + ": " + std::strerror(errno);
      return nullptr;
    }
    file.reset(opened, [](std::FILE* f) { std::fclose(f); });
  }
  // Both lambdas share the file, so it closes when the writer that holds them is destroyed. A line
  // counts as written only if all its bytes and the newline were accepted.
  auto writer = std::make_unique<TraceWriter>([file](const std::string& line) {
    return std::fwrite(line.data(), 1, line.size(), file.get()) == line.size() &&
           std::fputc('\n', file.get()) != EOF;
  });
  writer->flushFile_ = [file] { return std::fflush(file.get()) == 0; };
  return writer;
}

std::string TraceWriter::begin(const char* type) const {
  // Read once, so that "t" and "frame" agree even if the frame changes meanwhile. Frame 1 gives
  // 16.67 ms, rounded to 17, so 0.017 s; frame 2 gives 0.033 and frame 60 gives 1.
  const uint64_t frame = frame_.load();
  // Milliseconds are exact enough to read and never collide: frames are 16.7 ms apart.
  const double seconds = std::round(static_cast<double>(frame) * 1000.0 / 60.0) / 1000.0;
  std::string line = "{\"t\":" + engine::jsonNumber(seconds) + ",\"frame\":" + std::to_string(frame);
  addString(line, "type", type);
  return line;
}

// Only the write is under the lock; the line was built outside it. Lines from several threads
// therefore come out whole, in the order they get the lock.
void TraceWriter::finish(std::string& line) {
  line += '}';
  std::lock_guard<std::mutex> lock(mutex_);
  if (!healthy_.load()) return;
  // A trace with a hole in it would read as a clean run: stop writing and let the run fail.
  if (!sink_(line)) healthy_.store(false);
}

void TraceWriter::flush() {
  // The sink and flushFile_ run with this mutex held, so neither may log or trace through this
  // writer: it would wait on itself.
  std::lock_guard<std::mutex> lock(mutex_);
  // Output is buffered, so a full disk may show only here, after the writes seemed to succeed. A
  // writer made with just a sink has no flushFile_, and nothing happens.
  if (flushFile_ && !flushFile_()) healthy_.store(false);
}

void TraceWriter::host(const engine::HostEvent& event) {
  if (event.kind == engine::HostEvent::Kind::OpenUrl) {
    std::string line = begin("openurl");
    addString(line, "url", event.url);
    finish(line);
    return;
  }
  std::string line = begin("host");
  addString(line, "method", event.method);
  std::string args = "[";
  for (size_t i = 0; i < event.args.size(); ++i) {
    // A comma goes before each argument but the first: a and b give ["a","b"], and no arguments
    // give [].
    if (i) args += ',';
    engine::appendJsonString(args, event.args[i]);
  }
  args += ']';
  addRaw(line, "args", args);
  addBool(line, "instance", event.kind == engine::HostEvent::Kind::InstanceCall);
  finish(line);
}

void TraceWriter::sound(const engine::SoundEvent& event) {
  using engine::SoundOp;
  std::string line = begin("sound");
  addString(line, "op", engine::soundOpName(event.op));
  // Only the fields that mean something for the op are written. The id on a played effect is what
  // a later stop line can be matched by.
  switch (event.op) {
    case SoundOp::PlayEffect:
      addString(line, "file", event.file);
      addBool(line, "loop", event.loop);
      addRaw(line, "id", std::to_string(event.id));
      break;
    case SoundOp::StopEffect:
      addRaw(line, "id", std::to_string(event.id));
      break;
    case SoundOp::PlayMusic:
      addString(line, "file", event.file);
      addBool(line, "loop", event.loop);
      break;
    case SoundOp::MusicVolume:
    case SoundOp::EffectsVolume:
      addRaw(line, "volume", floatNumber(event.volume));
      break;
    case SoundOp::StopAllEffects:
    case SoundOp::PauseAllEffects:
    case SoundOp::ResumeAllEffects:
    case SoundOp::PauseMusic:
    case SoundOp::ResumeMusic:
      break;
  }
  finish(line);
}

void TraceWriter::scene(const std::string& op, engine::Scene* running, size_t depth) {
  std::string line = begin("scene");
  addString(line, "op", op);
  if (running) {
    addString(line, "scene", sceneName(running));
  } else {
    // Written raw, so that no scene is a JSON null and not the string "null".
    addRaw(line, "scene", "null");
  }
  addRaw(line, "depth", std::to_string(depth));
  finish(line);
}

void TraceWriter::logText(const std::string& text) {
  std::string line = begin("log");
  addString(line, "text", text);
  finish(line);
}

void TraceWriter::store(const engine::StoreEvent& event) {
  std::string line = begin("store");
  // A flush concerns no single setting, so its line has no key or value.
  if (event.op == engine::StoreOp::Flush) {
    addString(line, "op", "flush");
  } else {
    addString(line, "op", "set");
    addString(line, "key", event.key);
    addRaw(line, "value", storeValueJson(event.value));
  }
  finish(line);
}

void TraceWriter::http(const engine::HttpEvent& event) {
  const bool response = event.op == engine::HttpEvent::Op::Response;
  std::string line = begin("http");
  addString(line, "op", response ? "response" : "request");
  addString(line, "url", event.url);
  addString(line, "tag", event.tag);
  // A request has no status yet, so the field is left out rather than written as 0. The body of an
  // answer is not traced.
  if (response) addRaw(line, "status", std::to_string(event.status));
  finish(line);
}

void TraceWriter::message(const engine::MessageEvent& event) {
  std::string line = begin("message");
  addString(line, "name", event.name);
  addBool(line, "delivered", event.delivered);
  finish(line);
}

void TraceWriter::dump(engine::Scene* running) {
  std::string line = begin("dump");
  if (running) {
    addString(line, "scene", sceneName(running));
    addRaw(line, "nodes", engine::dumpChildren(running));
  } else {
    // Both keys are written even without a scene, so a reader finds the same fields in every dump
    // line.
    addRaw(line, "scene", "null");
    addRaw(line, "nodes", "[]");
  }
  finish(line);
}

// Takes the class name of the first direct child that is a layer, and the scene's own only when
// there is none. With a plain node first and two layers after it, the first of those layers names
// the scene, so the order of children matters.
std::string TraceWriter::sceneName(engine::Scene* scene) {
  if (!scene) return {};
  for (engine::Node* child : scene->getChildren()) {
    if (engine::Layer* layer = child->asLayer()) return layer->className();
  }
  return scene->className();
}

}  // namespace driver
