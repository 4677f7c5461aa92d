/*
 * Puts a trace in the path of the engine log and of service and scene events, and takes it out
 * again. The log is redirected on construction; attachObservers comes later, as it needs the
 * services installed. The HTTP observer is not set here: Session installs its own, which forwards
 * to the trace.
 */
#include "TraceHooks.h"

#include "TraceWriter.h"
#include "engine/audio/SoundEngine.h"
#include "engine/director/Director.h"
#include "engine/host/HostBridge.h"
#include "engine/host/MessageBridge.h"
#include "engine/net/HttpClient.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"

namespace driver {

using engine::Services;

TraceHooks::TraceHooks(TraceWriter& trace) : trace_(trace) { previousSink_ = engine::setLogSink(&trace); }

void TraceHooks::attachObservers(engine::Director& director) {
  director_ = &director;
  // The observers capture the writer, not this object, so the writer must outlive their
  // attachment.
  TraceWriter& trace = trace_;
  Services::sound().setObserver([&trace](const engine::SoundEvent& e) { trace.sound(e); });
  Services::store().setObserver([&trace](const engine::StoreEvent& e) { trace.store(e); });
  Services::host().setObserver([&trace](const engine::HostEvent& e) { trace.host(e); });
  Services::messages().setObserver([&trace](const engine::MessageEvent& e) { trace.message(e); });
  director.setSceneObserver([&trace](const std::string& op, engine::Scene* running, size_t depth) {
    trace.scene(op, running, depth);
  });
}

void TraceHooks::detach() {
  // Runs once: a second pass, from the destructor, would put previousSink_ back over any sink set
  // since.
  if (!attached_) return;
  attached_ = false;
  if (director_) {
    Services::sound().setObserver({});
    Services::store().setObserver({});
    Services::host().setObserver({});
    Services::messages().setObserver({});
    director_->setSceneObserver({});
  }
  engine::setLogSink(previousSink_);
}

}  // namespace driver
