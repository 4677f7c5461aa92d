#pragma once
// HTTP in the page: the browser's fetch, which never blocks the page's thread; each answer is
// handed to the engine at the start of the first frame after it came. The page's content policy
// allows requests only to the page's own origin and the endpoint the build names. A transfer
// that outlives its timeout is aborted and answered as a failure.
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine {

class FetchHttpClient : public HttpClient {
 public:
  FetchHttpClient();
  ~FetchHttpClient() override;

  // From the page's fetch callbacks (lumi_http_done).
  void finished(uint64_t id, bool completed, int status, std::string body, std::string errorText);
  static FetchHttpClient* active();

 protected:
  void startTransfer(const Transfer& transfer) override;
  std::vector<Outcome> takeFinished(const std::vector<uint64_t>& waitFor,
                                    Clock::time_point deadline) override;
  void stopTransfers() override;

 private:
  std::vector<Outcome> finished_;
};

}  // namespace engine
