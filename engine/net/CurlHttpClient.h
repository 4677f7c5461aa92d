#pragma once
// The real HTTP client: libcurl's multi interface on one worker thread, started with the first
// request. Only http and https are spoken (also across redirects, at most five), TLS certificates
// and host names are verified, and answers larger than kMaxBodyBytes are cut off as failures, so a
// hostile server cannot fill the memory.
//
// libcurl is not linked: it brings some 28 libraries (TLS, Kerberos, LDAP, ...) into the process's
// start and its global symbol scope (SharedLibrary says why that matters), and most runs send no
// request before their first frame. The worker opens it privately before its first transfer, so
// the engine thread never waits for the loader; curl_global_init, which must not run beside other
// threads' use of the libraries it sets up, runs on the engine thread, the next time it looks at
// the client (the start of a frame, or a wait for answers). When it cannot be opened (or lacks a function),
// every request fails with kCannotStart and the engine thread logs why, once.
//
// Shutdown wakes the worker at once and waits for it a bounded time (kStopWait); should a transfer
// refuse to let go within that (a name lookup stuck in the system resolver, say), the worker is
// left to finish on its own with the state it shares, and shutdown returns anyway.
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/dynload/RuntimeLibraryNames.h"
#include "engine/net/HttpClient.h"

namespace engine {

class CurlHttpClient : public HttpClient {
 public:
  static constexpr size_t kMaxBodyBytes = 16u << 20;
  static constexpr std::chrono::milliseconds kStopWait{2000};
  // The soname of the libcurl the build's <curl/curl.h> came with.
  static constexpr const char* kLibrary = runtime::curl.soname;
  // The failure of every request when the library cannot be used.
  static constexpr const char* kCannotStart = "the network library could not start";

  // `userAgent`: what each request says it comes from (the front end names the product); empty:
  // no User-Agent header at all. `library`: the file libcurl is opened from (tests name one that
  // is not there).
  explicit CurlHttpClient(std::string userAgent = "", std::string library = kLibrary);
  ~CurlHttpClient() override;

  void waitUntilSent(Clock::time_point deadline) override;

 protected:
  void startTransfer(const Transfer& transfer) override;
  std::vector<Outcome> takeFinished(const std::vector<uint64_t>& waitFor,
                                    Clock::time_point deadline) override;
  void stopTransfers() override;

 private:
  struct Shared;
  static void runWorker(std::shared_ptr<Shared> shared);
  // On the engine thread, with `lock` held on the shared state: initialises the library the worker
  // has opened, if it waits for that.
  void initialiseOpened(std::unique_lock<std::mutex>& lock);

  std::shared_ptr<Shared> shared_;
  std::thread worker_;
  bool reportedUnusable_ = false;  // the log has said why every request fails
};

}  // namespace engine
