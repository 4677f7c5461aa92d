#pragma once
// The HTTP client of a replayed window session: it sends nothing. The answers the window saw are
// part of the recording (the script's `http` lines), and each one answers the oldest request
// still waiting, at the frame it arrived in the window, so a replay needs no network and takes
// the same path as the session it replays, however that network behaved.
#include <deque>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine {

class ReplayHttpClient : public HttpClient {
 public:
  // The oldest unanswered request is answered at the next dispatch: a `status` of 0 is a failure
  // that says `text`; any other status is the server's answer with `text` as its body. False
  // (and nothing happens) when no request is waiting.
  bool answerNext(int status, std::string text);

 protected:
  void startTransfer(const Transfer& transfer) override;
  std::vector<Outcome> takeFinished(const std::vector<uint64_t>& waitFor,
                                    Clock::time_point deadline) override;
  void stopTransfers() override;

 private:
  std::deque<uint64_t> waiting_;
  std::vector<Outcome> ready_;
};

}  // namespace engine
