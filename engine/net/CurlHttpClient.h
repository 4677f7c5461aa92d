#pragma once
// The real HTTP client: libcurl's multi interface on one worker thread, started with the first
// request. Only http and https are spoken (also across redirects, at most five), TLS certificates
// and host names are verified, and answers larger than kMaxBodyBytes are cut off as failures, so a
// hostile server cannot fill the memory.
//
// Shutdown wakes the worker at once and waits for it a bounded time (kStopWait); should a transfer
// refuse to let go within that (a name lookup stuck in the system resolver, say), the worker is
// left to finish on its own with the state it shares, and shutdown returns anyway.
#include <chrono>
#include <memory>
#include <thread>

#include "engine/net/HttpClient.h"

namespace engine {

class CurlHttpClient : public HttpClient {
 public:
  static constexpr size_t kMaxBodyBytes = 16u << 20;
  static constexpr std::chrono::milliseconds kStopWait{2000};

  // `userAgent`: what each request says it comes from (the front end names the product); empty:
  // no User-Agent header at all.
  explicit CurlHttpClient(std::string userAgent = "");
  ~CurlHttpClient() override;

 protected:
  void startTransfer(const Transfer& transfer) override;
  std::vector<Outcome> takeFinished(const std::vector<uint64_t>& waitFor,
                                    Clock::time_point deadline) override;
  void stopTransfers() override;

 private:
  struct Shared;
  static void runWorker(std::shared_ptr<Shared> shared);

  std::shared_ptr<Shared> shared_;
  std::thread worker_;
};

}  // namespace engine
