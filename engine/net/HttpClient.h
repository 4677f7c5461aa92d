#pragma once
// The HTTP client: tagged GET requests sent from the engine thread, answers delivered back on the
// engine thread by dispatchResponses(), which runs at the start of a frame
// (Services::attachToDirector installs that hook). Every request gets exactly one response.
//
// This base class keeps the requests (and so their targets) alive until delivery, reports every
// request and response to the observer, and implements the deterministic mode of headless runs:
// there, each dispatch first waits for the answers of every request sent before it (each bounded
// by its own timeout) and delivers them in the order they were sent, so the trace does not depend
// on the speed of the machine or the server. A backend only moves bytes (CurlHttpClient: libcurl
// on a worker thread; RecordingHttpClient: answers the test gives).
//
// After shutdown() the requests still in flight are dropped without a response (their targets
// released), answers already in are still delivered,
// and later requests are answered with a failure at the next dispatch.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

struct HttpEvent {
  enum class Op { Request, Response };
  Op op = Op::Request;
  std::string url;
  std::string tag;
  int status = 0;          // Response only
  bool succeeded = false;  // Response only
  std::string errorText;   // Response only
  std::string body;        // Response only: what the server sent (a recording keeps it)
};

class HttpClient {
 public:
  using Observer = std::function<void(const HttpEvent&)>;
  using Clock = std::chrono::steady_clock;

  virtual ~HttpClient() = default;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Sends `request` (retained until its response is delivered). Engine thread only.
  void send(HttpRequest* request);
  // Delivers the answers that are in. Engine thread only; callbacks may send new requests, which
  // are answered at a later dispatch.
  void dispatchResponses();
  // Cancels everything pending (no responses) and refuses later requests. Never waits long.
  void shutdown();
  bool isShutDown() const { return shutDown_; }

  void setDeterministic(bool on) { deterministic_ = on; }
  bool isDeterministic() const { return deterministic_; }
  // Requests sent and not yet delivered.
  size_t pendingCount() const { return pending_.size(); }

  void setObserver(Observer observer) { observer_ = std::move(observer); }

  // Waits, at most until `deadline`, until every request sent so far has gone out (or failed):
  // the real client opens its library on its worker first. Never waits for an answer; a client
  // that sends at once returns at once. Engine thread.
  virtual void waitUntilSent(Clock::time_point deadline) { (void)deadline; }

  // Extra time the deterministic wait allows beyond a request's own timeout.
  static constexpr double kDeterministicGrace = 2.0;

 protected:
  HttpClient() = default;

  struct Transfer {
    uint64_t id = 0;
    std::string url;
    std::string tag;
    double connectTimeout = HttpRequest::kDefaultConnectTimeout;
    double timeout = HttpRequest::kDefaultTimeout;
  };
  struct Outcome {
    uint64_t id = 0;
    bool completed = false;  // the server answered (any status)
    int status = 0;
    std::string body;
    std::string errorText;  // why the transfer failed, when it did
  };

  // Begins one transfer. Engine thread.
  virtual void startTransfer(const Transfer& transfer) = 0;
  // Hands over the transfers finished so far. When `waitFor` is not empty it first waits, at most
  // until `deadline`, until every one of those is finished. Engine thread.
  virtual std::vector<Outcome> takeFinished(const std::vector<uint64_t>& waitFor,
                                            Clock::time_point deadline) = 0;
  // Aborts every transfer; must return promptly whatever the network does. Engine thread.
  virtual void stopTransfers() = 0;

 private:
  struct Pending {
    RefPtr<HttpRequest> request;
    Clock::time_point deadline;  // when its answer must be in at the latest
    bool finished = false;
    bool reportedLate = false;
    Outcome outcome;
  };
  void deliver(uint64_t id);
  void report(const HttpEvent& event) const;

  std::map<uint64_t, Pending> pending_;
  uint64_t nextId_ = 1;
  bool deterministic_ = false;
  bool shutDown_ = false;
  Observer observer_;
};

}  // namespace engine
