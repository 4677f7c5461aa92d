/*
 * Starts HTTP requests through the browser and queues their answers for the engine. startTransfer
 * passes a transfer to the page's script, which keeps an abort controller for each id. When a
 * fetch settles, the script calls lumi_http_done, which reaches the client through current and has
 * it queue an Outcome; takeFinished later hands the queue over. Stopping empties both the script's
 * map and the queue.
 */
#include "FetchHttpClient.h"

#include <emscripten.h>

#include <string>

namespace engine {

namespace {

// lumi_http_done gets no client pointer, so it looks here; the client constructed last receives
// the answers.
FetchHttpClient* current = nullptr;

// The page's side, in JavaScript (kept as written, not formatted as C++).
// clang-format off
EM_JS(void, lumi_fetch_start, (double id, const char* url, double timeoutSeconds), {
  const transfers = Module.lumiFetches || (Module.lumiFetches = new Map());
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), timeoutSeconds * 1000);
  transfers.set(id, controller);
  const done = (completed, status, body, error) => {
    clearTimeout(timer);
    if (!transfers.delete(id)) return;  // stopped meanwhile
    Module.ccall("lumi_http_done", null, [ "number", "number", "number", "string", "string" ],
                 [ id, completed ? 1 : 0, status, body, error ]);
  };
  fetch(UTF8ToString(url), {signal : controller.signal, credentials : "omit", cache : "no-store"})
      .then((response) => response.text().then((text) => done(true, response.status, text, "")))
      .catch((e) => done(false, 0, "", controller.signal.aborted ? "the request timed out" : String(e)));
});

EM_JS(void, lumi_fetch_stop_all, (), {
  const transfers = Module.lumiFetches;
  if (!transfers) return;
  for (const controller of transfers.values()) controller.abort();
  transfers.clear();
});
// clang-format on

}  // namespace

FetchHttpClient::FetchHttpClient() { current = this; }

FetchHttpClient::~FetchHttpClient() {
  // Clears the page's map first: a fetch that settles afterwards finds its id gone and reports
  // nothing.
  lumi_fetch_stop_all();
  // A client constructed later may hold the place already, and then keeps it.
  if (current == this) current = nullptr;
}

FetchHttpClient* FetchHttpClient::active() { return current; }

void FetchHttpClient::startTransfer(const Transfer& transfer) {
  // The id crosses into JavaScript as a double, exact for whole numbers up to 2^53.
  lumi_fetch_start(static_cast<double>(transfer.id), transfer.url.c_str(), transfer.timeout);
}

void FetchHttpClient::finished(uint64_t id, bool completed, int status, std::string body,
                               std::string errorText) {
  Outcome o;
  o.id = id;
  o.completed = completed;
  o.status = status;
  o.body = std::move(body);
  o.errorText = std::move(errorText);
  finished_.push_back(std::move(o));
}

std::vector<HttpClient::Outcome> FetchHttpClient::takeFinished(const std::vector<uint64_t>&,
                                                               Clock::time_point) {
  // The page cannot wait: what has come is delivered, the rest at a later frame.
  std::vector<Outcome> out;
  // The swap leaves the queue empty, so each outcome is delivered once.
  out.swap(finished_);
  return out;
}

void FetchHttpClient::stopTransfers() {
  lumi_fetch_stop_all();
  // Answers that came but were not yet taken are dropped too.
  finished_.clear();
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void lumi_http_done(double id, int completed, int status, const char* body,
                                                    const char* error) {
  if (engine::FetchHttpClient* client = engine::FetchHttpClient::active()) {
    client->finished(static_cast<uint64_t>(id), completed != 0, status, body ? body : "", error ? error : "");
  }
}
