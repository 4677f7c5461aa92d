#pragma once
// The HTTP client in use when none is installed: it sends nothing and answers every request with a
// failure (status 0) at the next dispatch, logging one line per request. So a program or a test
// that forgot to install a client never reaches the network by accident; the front ends install
// the real one (CurlHttpClient).
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine {

class RefusingHttpClient : public HttpClient {
 public:
  static constexpr const char* kRefusal = "no HTTP client installed: request refused";

 protected:
  void startTransfer(const Transfer& transfer) override;
  std::vector<Outcome> takeFinished(const std::vector<uint64_t>& waitFor,
                                    Clock::time_point deadline) override;
  void stopTransfers() override { refused_.clear(); }

 private:
  std::vector<Outcome> refused_;
};

}  // namespace engine
