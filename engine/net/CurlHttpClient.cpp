#include "engine/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/dynload/LibrarySet.h"

namespace engine {

namespace {

// The functions the client calls, looked up by name ("curl_" + the slot's name) with the types of
// curl's own header. The slots drop the prefix so that curl's type-checking macros, which bear the
// functions' own names, leave the calls through them alone.
#define LUMI_CURL_FUNCTIONS(X) \
  X(global_init)               \
  X(easy_init)                 \
  X(easy_setopt)               \
  X(easy_getinfo)              \
  X(easy_cleanup)              \
  X(easy_strerror)             \
  X(multi_init)                \
  X(multi_add_handle)          \
  X(multi_remove_handle)       \
  X(multi_perform)             \
  X(multi_info_read)           \
  X(multi_poll)                \
  X(multi_wakeup)              \
  X(multi_cleanup)

struct Curl {
#define LUMI_SLOT(name) decltype(&::curl_##name) name = nullptr;
  LUMI_CURL_FUNCTIONS(LUMI_SLOT)
#undef LUMI_SLOT
  LibrarySet libraries;

  explicit Curl(const std::string& soname) : libraries("libcurl", {soname}) {
#define LUMI_BIND(name) libraries.bind(0, "curl_" #name, name);
    LUMI_CURL_FUNCTIONS(LUMI_BIND)
#undef LUMI_BIND
  }
  bool usable() const { return libraries.usable(); }
  const std::string& error() const { return libraries.error(); }

  // curl_global_init, once per library, called from the engine thread: it sets up the TLS library
  // and others that are not safe to set up beside other threads' use, so it never runs on a
  // worker. An empty answer: it succeeded.
  const std::string& initialise() const {
    std::call_once(initialised_, [this] {
      if (const CURLcode code = global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK)
        initError_ = formatString("curl_global_init failed (%d)", static_cast<int>(code));
    });
    return initError_;
  }

 private:
  mutable std::once_flag initialised_;
  mutable std::string initError_;
};

// Each library opened once per process, by the first worker that needs it, and kept for good: a
// worker left running at exit may still be using it.
const Curl& openCurl(const std::string& soname) {
  static std::mutex* mutex = new std::mutex;
  static auto* opened = new std::map<std::string, std::unique_ptr<Curl>>;
  std::lock_guard<std::mutex> lock(*mutex);
  std::unique_ptr<Curl>& curl = (*opened)[soname];
  if (!curl) curl = std::make_unique<Curl>(soname);
  return *curl;
}

// The failure text names the kind of failure only. curl's own messages carry how long it took
// ("... after 3 ms: ...") and how much arrived ("10 out of 1000 bytes received"); scenes log the
// text, and a headless trace must not depend on the machine's speed or the network's.
std::string failureKind(const Curl& curl, CURLcode code) {
  if (code == CURLE_OPERATION_TIMEDOUT) return "the request timed out";
  return curl.easy_strerror(code);
}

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

struct CurlHttpClient::Shared {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Transfer> incoming;
  size_t starting = 0;  // taken from `incoming`, not yet handed to curl
  std::vector<Outcome> finished;
  bool stop = false;
  bool exited = false;
  // Set by the worker once the library is open and bound; the engine thread then initialises it
  // (Curl::initialise) and sets `initialised`, which the worker waits for.
  const Curl* opened = nullptr;
  bool initialised = false;
  // Set by the worker once it has opened the library: the functions and the multi handle...
  const Curl* curl = nullptr;
  CURLM* multi = nullptr;
  // ...or why it could not; every request then fails.
  bool unusable = false;
  std::string unusableWhy;
  // Set before the worker starts, then only read.
  std::string userAgent;
  std::string library;

  void fail(uint64_t id, const char* text) {
    Outcome o;
    o.id = id;
    o.errorText = text;
    finished.push_back(std::move(o));
    changed.notify_all();
  }
};

CurlHttpClient::CurlHttpClient(std::string userAgent, std::string library)
    : shared_(std::make_shared<Shared>()) {
  shared_->userAgent = std::move(userAgent);
  shared_->library = std::move(library);
}

// Called here and not in the base destructor, where the virtual stopTransfers() would no longer
// reach this class. A repeated shutdown() returns at once.
CurlHttpClient::~CurlHttpClient() { shutdown(); }

void CurlHttpClient::initialiseOpened(std::unique_lock<std::mutex>& lock) {
  if (!shared_->opened || shared_->initialised) return;
  const Curl* curl = shared_->opened;
  lock.unlock();
  curl->initialise();
  lock.lock();
  shared_->initialised = true;
  shared_->changed.notify_all();
}

void CurlHttpClient::startTransfer(const Transfer& transfer) {
  if (!worker_.joinable()) worker_ = std::thread(runWorker, shared_);
  std::lock_guard<std::mutex> lock(shared_->mutex);
  if (shared_->unusable) {
    shared_->fail(transfer.id, kCannotStart);
    return;
  }
  shared_->incoming.push_back(transfer);
  // Before the library is open the worker has yet to look at what came in.
  if (shared_->multi) shared_->curl->multi_wakeup(shared_->multi);
}

void CurlHttpClient::waitUntilSent(Clock::time_point deadline) {
  if (!worker_.joinable()) return;  // nothing was sent
  std::unique_lock<std::mutex> lock(shared_->mutex);
  for (;;) {
    shared_->changed.wait_until(lock, deadline, [&] {
      return (shared_->incoming.empty() && shared_->starting == 0 && shared_->multi) || shared_->unusable ||
             shared_->exited || (shared_->opened && !shared_->initialised);
    });
    if (!shared_->opened || shared_->initialised || Clock::now() >= deadline) break;
    initialiseOpened(lock);
  }
}

std::vector<HttpClient::Outcome> CurlHttpClient::takeFinished(const std::vector<uint64_t>& waitFor,
                                                              Clock::time_point deadline) {
  std::vector<Outcome> out;
  std::string unusableWhy;
  {
    std::unique_lock<std::mutex> lock(shared_->mutex);
    initialiseOpened(lock);
    if (!waitFor.empty()) {
      for (;;) {
        bool arrived = false;
        shared_->changed.wait_until(lock, deadline, [&] {
          arrived = std::all_of(waitFor.begin(), waitFor.end(), [&](uint64_t id) {
            return std::any_of(shared_->finished.begin(), shared_->finished.end(),
                               [id](const Outcome& o) { return o.id == id; });
          });
          return arrived || (shared_->opened && !shared_->initialised);
        });
        if (arrived || !shared_->opened || shared_->initialised || Clock::now() >= deadline) break;
        initialiseOpened(lock);  // the worker waits for it before any transfer can finish
      }
    }
    out.swap(shared_->finished);
    if (shared_->unusable) unusableWhy = shared_->unusableWhy;
  }
  // Said here, on the engine thread, with the first failures it explains.
  if (!unusableWhy.empty() && !reportedUnusable_) {
    reportedUnusable_ = true;
    warn("http: %s (%s); every request will fail", kCannotStart, unusableWhy.c_str());
  }
  return out;
}

void CurlHttpClient::stopTransfers() {
  {
    // The worker frees the multi handle under this lock, so the wake-up never meets a freed one.
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->stop = true;
    if (!worker_.joinable()) return;  // no request, no library, nothing to stop
    if (shared_->multi) shared_->curl->multi_wakeup(shared_->multi);
  }
  bool exited = false;
  {
    std::unique_lock<std::mutex> lock(shared_->mutex);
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
  // The slow part (the loader maps the library and its dependencies) happens here, off the engine
  // thread; the requests sent meanwhile wait in `incoming`.
  const Curl& curl = openCurl(shared->library);
  std::string why = curl.error();
  if (curl.usable()) {
    // Initialised on the engine thread, at its next look at this client (a frame's start, or a
    // wait for answers); stopping first ends the wait.
    std::unique_lock<std::mutex> lock(shared->mutex);
    shared->opened = &curl;
    shared->changed.notify_all();
    shared->changed.wait(lock, [&] { return shared->initialised || shared->stop; });
    why = shared->initialised ? curl.initialise() : "stopped before it was set up";
  }
  CURLM* multi = why.empty() ? curl.multi_init() : nullptr;
  {
    std::lock_guard<std::mutex> lock(shared->mutex);
    if (!multi) {
      shared->unusable = true;
      shared->unusableWhy = why.empty() ? "no multi handle" : why;
      for (const Transfer& t : shared->incoming) shared->fail(t.id, kCannotStart);
      shared->incoming.clear();
      shared->exited = true;
      shared->changed.notify_all();
      return;
    }
    shared->curl = &curl;
    shared->multi = multi;
  }

  std::vector<CURL*> handles;
  auto finish = [&](CURL* easy, CURLcode code) {
    Active* active = nullptr;
    curl.easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&active));
    Outcome o;
    o.id = active->id;
    if (code == CURLE_OK) {
      long status = 0;
      curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      o.completed = true;
      o.status = static_cast<int>(status);
      o.body = std::move(active->body);
    } else if (active->tooLarge) {
      o.errorText = "the answer is larger than 16 MiB";
    } else {
      o.errorText = failureKind(curl, code);
    }
    curl.multi_remove_handle(multi, easy);
    curl.easy_cleanup(easy);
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
      fresh.swap(shared->incoming);
      shared->starting = fresh.size();
    }
    for (const Transfer& t : fresh) {
      CURL* easy = curl.easy_init();
      if (!easy) {
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->fail(t.id, "the network library could not start a transfer");
        continue;
      }
      auto* active = new Active;
      active->id = t.id;
      curl.easy_setopt(easy, CURLOPT_URL, t.url.c_str());
      curl.easy_setopt(easy, CURLOPT_HTTPGET, 1L);
      curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
      curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
      curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
      curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl.easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
      curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
      curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
      curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(t.connectTimeout));
      curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(t.timeout));
      if (!shared->userAgent.empty()) curl.easy_setopt(easy, CURLOPT_USERAGENT, shared->userAgent.c_str());
      // Through a variadic pointer, the callback must be passed as exactly the type curl reads.
      curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, static_cast<curl_write_callback>(appendBody));
      curl.easy_setopt(easy, CURLOPT_WRITEDATA, static_cast<void*>(active));
      curl.easy_setopt(easy, CURLOPT_PRIVATE, static_cast<void*>(active));
      handles.push_back(easy);
      if (curl.multi_add_handle(multi, easy) != CURLM_OK) finish(easy, CURLE_FAILED_INIT);
    }
    int running = 0;
    curl.multi_perform(multi, &running);
    if (!fresh.empty()) {
      std::lock_guard<std::mutex> lock(shared->mutex);
      shared->starting = 0;
      shared->changed.notify_all();  // they are on their way (waitUntilSent)
    }
    int queued = 0;
    while (CURLMsg* msg = curl.multi_info_read(multi, &queued)) {
      if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
    }
    curl.multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  // Stopping: drop whatever is still in flight. Nobody waits for these outcomes any more.
  for (CURL* easy : handles) {
    Active* active = nullptr;
    curl.easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&active));
    curl.multi_remove_handle(multi, easy);
    curl.easy_cleanup(easy);
    delete active;
  }
  std::lock_guard<std::mutex> lock(shared->mutex);
  curl.multi_cleanup(multi);
  shared->multi = nullptr;
  shared->exited = true;
  shared->changed.notify_all();
}

}  // namespace engine
