/*
 * Tracks each request from send() to its response, leaving the transfer itself to a derived class.
 * send() files the request in pending_ under a rising id; dispatchResponses() collects outcomes,
 * matches them by id and passes the finished ones to deliver(). As the map is sorted by id, each
 * dispatch goes through requests in sending order.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
HttpClient::Clock::duration secondsToDuration(double seconds) {
  return std::chrono::duration_cast<HttpClient::Clock::duration>(std::chrono::duration<double>(seconds));
}
}  // namespace

void HttpClient::report(const HttpEvent& event) const {
  if (observer_) observer_(event);
}

void HttpClient::send(HttpRequest* request) {
  if (!request) {
    log("http: null request refused");
    return;
  }
  const uint64_t id = nextId_++;
  Pending p;
  p.request = request;
  // A timeout of 10 s gives a deadline 12 s from now.
  p.deadline = Clock::now() + secondsToDuration(request->getTimeout() + kDeterministicGrace);
  HttpEvent e;
  e.op = HttpEvent::Op::Request;
  e.url = request->getUrl();
  e.tag = request->getTag();
  report(e);
  if (shutDown_) {
    // Filed as already finished, so the failure arrives at the next dispatch and not inside
    // send().
    p.finished = true;
    p.outcome.id = id;
    p.outcome.errorText = "HTTP client is shut down";
    pending_.emplace(id, std::move(p));
    return;
  }
  pending_.emplace(id, std::move(p));
  Transfer t;
  t.id = id;
  t.url = request->getUrl();
  t.tag = request->getTag();
  t.connectTimeout = request->getConnectTimeout();
  t.timeout = request->getTimeout();
  startTransfer(t);
}

void HttpClient::dispatchResponses() {
  if (pending_.empty()) return;
  // Only requests sent before this dispatch are answered now; a callback's new request waits.
  std::vector<uint64_t> due;
  std::vector<uint64_t> waitFor;
  Clock::time_point deadline = Clock::now();
  for (auto& [id, p] : pending_) {
    due.push_back(id);
    if (!p.finished) {
      waitFor.push_back(id);
      // The latest deadline bounds the wait for all of them. One already past does not move it
      // beyond now, so an overdue request causes no further wait.
      if (p.deadline > deadline) deadline = p.deadline;
    }
  }
  if (!shutDown_) {
    // An empty list makes takeFinished() return without waiting.
    if (!deterministic_) waitFor.clear();
    for (auto& outcome : takeFinished(waitFor, deadline)) {
      auto it = pending_.find(outcome.id);
      if (it == pending_.end()) continue;
      it->second.finished = true;
      it->second.outcome = std::move(outcome);
    }
  }
  for (uint64_t id : due) {
    // Looked up afresh, because an earlier callback may have changed pending_, for instance by
    // calling shutdown().
    auto it = pending_.find(id);
    if (it == pending_.end()) continue;
    if (it->second.finished) {
      deliver(id);
    } else if (deterministic_ && !it->second.reportedLate && Clock::now() >= it->second.deadline) {
      it->second.reportedLate = true;  // once: it is delivered whenever it does arrive
      log("http: %s still unanswered after its timeout", it->second.request->getUrl().c_str());
    }
  }
}

void HttpClient::deliver(uint64_t id) {
  auto it = pending_.find(id);
  // Taken out of the map before the callback runs, so the callback may send or shut down freely;
  // `p` keeps the request alive until the end.
  Pending p = std::move(it->second);
  pending_.erase(it);
  const Outcome& o = p.outcome;
  const bool ok = o.completed && o.status >= 200 && o.status < 300;
  std::string error = o.errorText;
  // A 404 keeps its status and gets the text "HTTP status 404"; a failed transfer reports status 0
  // and its own text.
  if (o.completed && !ok && error.empty()) error = formatString("HTTP status %d", o.status);
  HttpResponse response(p.request.get(), o.completed ? o.status : 0, o.body, error, ok);
  HttpEvent e;
  e.op = HttpEvent::Op::Response;
  e.url = p.request->getUrl();
  e.tag = p.request->getTag();
  e.status = response.status();
  e.succeeded = ok;
  e.errorText = error;
  e.body = o.body;
  report(e);
  if (const auto& callback = p.request->getResponseCallback()) callback(response);
}

void HttpClient::shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  stopTransfers();
  size_t cancelled = 0;
  // Finished entries stay for a later dispatch; the rest are dropped without calling their
  // callbacks.
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (!it->second.finished) {
      ++cancelled;
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  if (cancelled) log("http: %zu pending request(s) cancelled at shutdown", cancelled);
}

}  // namespace engine
