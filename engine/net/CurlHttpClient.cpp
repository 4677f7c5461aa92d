/*
 * Runs HTTP transfers on a worker thread and hands their results back to the engine thread.
 * startTransfer() queues a transfer in Shared and wakes the worker; runWorker() moves it into
 * curl's multi handle, and its `finish` step puts an Outcome where takeFinished() collects it. The
 * mutex in Shared guards both queues and the stop and exit flags, and `changed` signals new
 * outcomes and the worker's exit. While the worker runs, it alone drives the transfers; the engine
 * thread only wakes the multi handle. stopTransfers() asks the worker to end and waits for that a
 * limited time.
 */
#include "engine/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "engine/base/Log.h"

namespace engine {

namespace {

// The failure text names the kind of failure only. curl's own messages carry how long it took
// ("... after 3 ms: ...") and how much arrived ("10 out of 1000 bytes received"); scenes log the
// text, and a headless trace must not depend on the machine's speed or the network's.
std::string failureKind(CURLcode code) {
  if (code == CURLE_OPERATION_TIMEDOUT) return "the request timed out";
  return curl_easy_strerror(code);
}

// curl's global set-up belongs to the whole process, so all clients share this flag.
std::once_flag g_curlInit;

// One transfer as the worker sees it (the easy handle's private data).
struct Active {
  uint64_t id = 0;
  std::string body;
  bool tooLarge = false;
};

// curl calls this for each piece of the body. The sum is checked before appending, so the body
// stays within kMaxBodyBytes, and an answer of exactly that size is accepted. `tooLarge` lets
// runWorker() tell this stop from other write errors.
size_t appendBody(char* data, size_t size, size_t count, void* userData) {
  auto* active = static_cast<Active*>(userData);
  const size_t bytes = size * count;
  if (active->body.size() + bytes > CurlHttpClient::kMaxBodyBytes) {
    active->tooLarge = true;
    return 0;  // makes curl stop the transfer with a write error
  }
  active->body.append(data, bytes);
  return bytes;
}

// Rounds to the nearest millisecond for positive values: 1.2346 s gives 1235.
long milliseconds(double seconds) { return static_cast<long>(seconds * 1000.0 + 0.5); }

}  // namespace

// Held by shared_ptr from both the client and the worker, so a detached worker can still use it
// after the client is gone.
struct CurlHttpClient::Shared {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Transfer> incoming;
  std::vector<Outcome> finished;
  bool stop = false;
  bool exited = false;
  CURLM* multi = nullptr;
  std::string userAgent;  // set before the worker starts, then only read
};

CurlHttpClient::CurlHttpClient(std::string userAgent) : shared_(std::make_shared<Shared>()) {
  shared_->userAgent = std::move(userAgent);
  std::call_once(g_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  // Has to follow the global initialisation above.
  shared_->multi = curl_multi_init();
  if (!shared_->multi) log("http: the network library could not start; every request will fail");
}

// Called here and not in the base destructor, where the virtual stopTransfers() would no longer
// reach this class. A repeated shutdown() returns at once.
CurlHttpClient::~CurlHttpClient() { shutdown(); }

void CurlHttpClient::startTransfer(const Transfer& transfer) {
  if (!shared_->multi) {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    // The failure goes through the same list as real results, so the request is answered at a
    // dispatch like any other.
    Outcome o;
    o.id = transfer.id;
    o.errorText = "the network library could not start";
    shared_->finished.push_back(o);
    return;
  }
  if (!worker_.joinable()) worker_ = std::thread(runWorker, shared_);
  std::lock_guard<std::mutex> lock(shared_->mutex);
  shared_->incoming.push_back(transfer);
  // A wake-up sent while the worker is not polling makes its next poll return at once, so a
  // transfer queued just before the poll does not wait out the full second.
  if (shared_->multi) curl_multi_wakeup(shared_->multi);
}

std::vector<HttpClient::Outcome> CurlHttpClient::takeFinished(const std::vector<uint64_t>& waitFor,
                                                              Clock::time_point deadline) {
  std::unique_lock<std::mutex> lock(shared_->mutex);
  if (!waitFor.empty()) {
    // Returns once every listed id is in `finished`, or at the deadline with whatever is there.
    // Waiting for 4 and 5 with only 4 in goes on until 5 arrives. The test runs again at each
    // signal, under the lock.
    shared_->changed.wait_until(lock, deadline, [&] {
      return std::all_of(waitFor.begin(), waitFor.end(), [&](uint64_t id) {
        return std::any_of(shared_->finished.begin(), shared_->finished.end(),
                           [id](const Outcome& o) { return o.id == id; });
      });
    });
  }
  std::vector<Outcome> out;
  out.swap(shared_->finished);
  return out;
}

void CurlHttpClient::stopTransfers() {
  {
    // The worker frees the multi handle under this lock, so the wake-up never meets a freed one.
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->stop = true;
    // No transfer was ever started, so there is no worker to free the multi handle.
    if (!worker_.joinable()) {
      if (shared_->multi) curl_multi_cleanup(shared_->multi);
      shared_->multi = nullptr;
      return;
    }
    if (shared_->multi) curl_multi_wakeup(shared_->multi);
  }
  bool exited = false;
  {
    std::unique_lock<std::mutex> lock(shared_->mutex);
    // The flag covers a worker that exited before this wait began, whose signal would otherwise be
    // missed.
    exited = shared_->changed.wait_for(lock, kStopWait, [&] { return shared_->exited; });
  }
  if (exited) {
    worker_.join();
  } else {
    log("http: a transfer did not stop in time; it is left to end on its own");
    worker_.detach();
  }
}

void CurlHttpClient::runWorker(std::shared_ptr<Shared> shared) {
  CURLM* multi = shared->multi;
  std::vector<CURL*> handles;
  // Ends one transfer: frees its easy handle and Active, and publishes the Outcome. Taking the
  // handle out of `handles` keeps the clean-up at the end from freeing it twice. The mutex is
  // taken only for the final push.
  auto finish = [&](CURL* easy, CURLcode code) {
    Active* active = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&active));
    Outcome o;
    o.id = active->id;
    // CURLE_OK means an answer arrived, whatever its status: a 404 is completed here, and
    // HttpClient::deliver() decides about success.
    if (code == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      o.completed = true;
      o.status = static_cast<int>(status);
      o.body = std::move(active->body);
    } else if (active->tooLarge) {
      o.errorText = "the answer is larger than 16 MiB";
    } else {
      o.errorText = failureKind(code);
    }
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    handles.erase(std::remove(handles.begin(), handles.end(), easy), handles.end());
    delete active;
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->finished.push_back(std::move(o));
    shared->changed.notify_all();
  };

  for (;;) {
    std::deque<Transfer> fresh;
    {
      std::lock_guard<std::mutex> lock(shared->mutex);
      if (shared->stop) break;
      // Swapping empties the queue in one short step, so the engine thread is not held up while
      // transfers are set up.
      fresh.swap(shared->incoming);
    }
    for (const Transfer& t : fresh) {
      CURL* easy = curl_easy_init();
      auto* active = new Active;
      active->id = t.id;
      if (!easy) {
        std::lock_guard<std::mutex> lock(shared->mutex);
        Outcome o;
        o.id = t.id;
        o.errorText = "the network library could not start a transfer";
        shared->finished.push_back(o);
        shared->changed.notify_all();
        delete active;
        continue;
      }
      curl_easy_setopt(easy, CURLOPT_URL, t.url.c_str());
      curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
      // Keeps curl from using signals for timeouts, which do not suit a multi-threaded program.
      curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
      curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
      curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(t.connectTimeout));
      curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(t.timeout));
      if (!shared->userAgent.empty()) curl_easy_setopt(easy, CURLOPT_USERAGENT, shared->userAgent.c_str());
      curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendBody);
      // curl stores only the pointer, so `active` must live until the easy handle is cleaned up.
      curl_easy_setopt(easy, CURLOPT_WRITEDATA, active);
      curl_easy_setopt(easy, CURLOPT_PRIVATE, active);
      handles.push_back(easy);
      if (curl_multi_add_handle(multi, easy) != CURLM_OK) finish(easy, CURLE_FAILED_INIT);
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
      // The message is no longer valid once its handle is removed, so `finish` gets the handle and
      // result as values.
      if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
    }
    // Sleeps until there is network activity, a wake-up or one second has passed, then the loop
    // checks `stop` again.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  // Stopping: drop whatever is still in flight. Nobody waits for these outcomes any more.
  for (CURL* easy : handles) {
    Active* active = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&active));
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    delete active;
  }
  std::lock_guard<std::mutex> lock(shared->mutex);
  // All easy handles have been removed by now, as curl requires before the multi handle is freed.
  // `exited` is set under the same lock, so stopTransfers() sees both changes together.
  curl_multi_cleanup(multi);
  shared->multi = nullptr;
  shared->exited = true;
  shared->changed.notify_all();
}

}  // namespace engine
