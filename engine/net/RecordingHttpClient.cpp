/*
 * Records each transfer it is told to start and queues the outcomes a test supplies in ready_
 * until takeFinished hands them over. requests_ and ids_ grow together, so one index names the
 * same request in both. stopTransfers drops queued outcomes but keeps those records, so later
 * indices do not shift.
 */
#include "engine/net/RecordingHttpClient.h"

#include "engine/base/Log.h"

namespace engine {

void RecordingHttpClient::startTransfer(const Transfer& transfer) {
  requests_.push_back(SentRequest{transfer.url, transfer.tag, transfer.connectTimeout, transfer.timeout});
  ids_.push_back(transfer.id);
  // The id was pushed just above, so size() - 1 is this request's own index.
  if (answerAll_) answer(ids_.size() - 1, answerAll_->status, answerAll_->body);
}

void RecordingHttpClient::answer(size_t index, int status, const std::string& body) {
  if (index >= ids_.size()) {
    log("recording http client: no request number %zu to answer", index);
    return;
  }
  Outcome o;
  o.id = ids_[index];
  o.completed = true;
  o.status = status;
  o.body = body;
  ready_.push_back(o);
}

void RecordingHttpClient::fail(size_t index, const std::string& errorText) {
  if (index >= ids_.size()) {
    log("recording http client: no request number %zu to fail", index);
    return;
  }
  Outcome o;
  o.id = ids_[index];
  o.errorText = errorText;
  ready_.push_back(o);
}

void RecordingHttpClient::answerEveryRequest(int status, const std::string& body) {
  answerAll_ = Answer{status, body};
}

std::vector<HttpClient::Outcome> RecordingHttpClient::takeFinished(const std::vector<uint64_t>&,
                                                                   Clock::time_point) {
  std::vector<Outcome> out;
  // Swapping leaves ready_ empty, so an outcome is handed over once.
  out.swap(ready_);
  return out;
}

void RecordingHttpClient::stopTransfers() { ready_.clear(); }

}  // namespace engine
