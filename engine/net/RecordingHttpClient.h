#pragma once
// The HTTP client of the game's tests: sends nothing, records every request, and answers with
// what the test says (one by one, or the same answer for every request), so a test can check the
// request a scene sends and how it handles the response, without a network.
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine {

class RecordingHttpClient : public HttpClient {
 public:
  struct SentRequest {
    std::string url;
    std::string tag;
    double connectTimeout = 0;
    double timeout = 0;
  };

  // Every request sent so far, in order.
  const std::vector<SentRequest>& requests() const { return requests_; }
  // Answers request number `index` (0-based, in sending order) at the next dispatch.
  void answer(size_t index, int status, const std::string& body);
  // Fails request number `index` (status 0) with `errorText` at the next dispatch.
  void fail(size_t index, const std::string& errorText);
  // From now on every new request is answered with this at the next dispatch.
  void answerEveryRequest(int status, const std::string& body);

 protected:
  void startTransfer(const Transfer& transfer) override;
  std::vector<Outcome> takeFinished(const std::vector<uint64_t>& waitFor,
                                    Clock::time_point deadline) override;
  void stopTransfers() override;

 private:
  struct Answer {
    int status;
    std::string body;
  };
  std::vector<SentRequest> requests_;
  std::vector<uint64_t> ids_;
  std::vector<Outcome> ready_;
  std::optional<Answer> answerAll_;
};

}  // namespace engine
