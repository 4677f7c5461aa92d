/*
 * Pairs answers with requests by order alone: startTransfer queues ids, answerNext moves the
 * oldest into ready_ as an outcome, and takeFinished empties ready_.
 */
#include "engine/net/ReplayHttpClient.h"

namespace engine {

bool ReplayHttpClient::answerNext(int status, std::string text) {
  if (waiting_.empty()) return false;
  Outcome o;
  o.id = waiting_.front();
  waiting_.pop_front();
  // Only status 0 counts as not completed: a 404 is still an answer and keeps its text as the
  // body.
  o.completed = status != 0;
  o.status = status;
  if (o.completed) {
    o.body = std::move(text);
  } else {
    o.errorText = text.empty() ? "the request failed" : std::move(text);
  }
  ready_.push_back(std::move(o));
  return true;
}

void ReplayHttpClient::startTransfer(const Transfer& transfer) { waiting_.push_back(transfer.id); }

std::vector<HttpClient::Outcome> ReplayHttpClient::takeFinished(const std::vector<uint64_t>&,
                                                                Clock::time_point) {
  std::vector<Outcome> finished;
  finished.swap(ready_);
  return finished;
}

void ReplayHttpClient::stopTransfers() {
  waiting_.clear();
  ready_.clear();
}

}  // namespace engine
