#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>

#include "engine/net/CurlHttpClient.h"
#include "services/LogCapture.h"
#include "services/net/SelfSignedCertificate.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

using engine::CurlHttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

// An object that says when it dies: the target a request must keep alive.
class Probe : public engine::Ref {
 public:
  // The flag belongs to the test and must outlive the probe, because the destructor writes through
  // this pointer.
  explicit Probe(bool* dead) : dead_(dead) {}
  ~Probe() override { *dead_ = true; }

 private:
  bool* dead_;
};

// A loopback server with an answering page, a page that answers with the request's user agent
// ("none" without one), a missing page, a slow page and a page that never answers until the test
// lets it.
class LoopbackServer : public testsupport::LoopbackServer {
 public:
  // The pages are registered before start(), so the first request already finds them.
  LoopbackServer() {
    server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("Hello from the loopback server", "text/plain");
    });
    server().Get("/agent", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.has_header("User-Agent") ? req.get_header_value("User-Agent") : "none",
                      "text/plain");
    });
    server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      res.set_content("slow", "text/plain");
    });
    server().Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock<std::mutex> lock(mutex_);
      ++hanging_;
      // Waiting gives up the mutex, so the destructor can take it while requests hang here. The
      // predicate also lets a request through at once if the release came before it began to wait.
      released_.wait(lock, [this] { return release_; });
      res.set_content("too late", "text/plain");
    });
    start();
  }
  ~LoopbackServer() {
    {
      // Setting the flag under the mutex closes the gap between a handler's check of it and its
      // going to sleep, in which the notification would be lost.
      std::lock_guard<std::mutex> lock(mutex_);
      release_ = true;
    }
    released_.notify_all();
    stop();  // before the page's lock and condition go
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  int hanging_ = 0;
};

// A loopback port with nothing listening: connecting is refused at once.
class ClosedPort {
 public:
  // The socket stays open and bound for the object's lifetime, so no other program can be given
  // the port and start answering on it during the test.
  ClosedPort() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);  // bound, never listening
    socklen_t len = sizeof addr;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
  }
  ~ClosedPort() { close(fd_); }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// A copy of what one callback saw, so that tests can check it after the response and its request
// are gone.
struct Delivered {
  std::string tag;
  int status = 0;
  std::string body;
  std::string error;
  bool succeeded = false;
  std::thread::id thread;
};

class CurlHttp : public ::testing::Test {
 protected:
  CurlHttp() { client.setDeterministic(true); }

  // The callback captures the fixture and appends to `delivered`, so the vector's order is the
  // order in which callbacks ran. The request is left to the autorelease pool and the client, and
  // a target of nullptr means that there is none to keep alive.
  void send(const std::string& url, const std::string& tag, double timeout = 5.0,
            engine::Ref* target = nullptr) {
    HttpRequest* request = HttpRequest::create();
    request->setUrl(url);
    request->setTag(tag);
    request->setTimeout(timeout);
    request->setTarget(target);
    request->setResponseCallback([this](HttpResponse& r) {
      delivered.push_back({r.request()->getTag(), r.status(), r.body(), r.errorText(), r.succeeded(),
                           std::this_thread::get_id()});
    });
    client.send(request);
  }

  engine::AutoreleasePool pool;
  servicestest::LogCapture log;
  CurlHttpClient client;
  std::vector<Delivered> delivered;
};

TEST_F(CurlHttp, AnswersArriveOnTheEngineThreadWithStatusAndBody) {
  LoopbackServer server;
  send(server.url("/hello"), "POST test1");
  send(server.url("/missing"), "missing");
  pool.drain();  // only the client keeps the requests alive now
  client.dispatchResponses();

  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_EQ(delivered[0].tag, "POST test1");
  EXPECT_EQ(delivered[0].status, 200);
  EXPECT_TRUE(delivered[0].succeeded);
  EXPECT_EQ(delivered[0].body, "Hello from the loopback server");
  EXPECT_EQ(delivered[0].thread, std::this_thread::get_id());
  // A 404 is a complete HTTP exchange, so the real status is kept even though the request counts
  // as failed. Failures below HTTP, such as a refused connection, report status 0 instead.
  EXPECT_EQ(delivered[1].status, 404);
  EXPECT_FALSE(delivered[1].succeeded);
  EXPECT_EQ(delivered[1].error, "HTTP status 404");
  EXPECT_EQ(client.pendingCount(), 0u);
}

// The engine names no product: the user agent is whatever the front end gives the client.
TEST(CurlHttpUserAgent, IsTheOneTheClientWasGivenOrNone) {
  LoopbackServer server;
  // Each turn builds its own pool and client, so no user agent carries over. An empty agent must
  // send no header at all, which the page reports as "none".
  for (const std::string agent : {"ToyShop/2.0.1", ""}) {
    SCOPED_TRACE("user agent \"" + agent + "\"");
    engine::AutoreleasePool pool;
    CurlHttpClient client(agent);
    client.setDeterministic(true);
    std::string answer;
    HttpRequest* request = HttpRequest::create();
    request->setUrl(server.url("/agent"));
    request->setResponseCallback([&answer](HttpResponse& r) { answer = r.body(); });
    client.send(request);
    client.dispatchResponses();
    EXPECT_EQ(answer, agent.empty() ? "none" : agent);
    client.shutdown();
  }
}

TEST_F(CurlHttp, ARefusedConnectionIsAFailureWithAReason) {
  ClosedPort port;
  send(port.url(), "refused");
  client.dispatchResponses();
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].status, 0);
  EXPECT_FALSE(delivered[0].succeeded);
  // Leaving out the first letter lets the check match both "Connect" and "connect".
  EXPECT_NE(delivered[0].error.find("onnect"), std::string::npos) << delivered[0].error;
}

TEST_F(CurlHttp, AServerThatNeverAnswersTimesOut) {
  LoopbackServer server;
  // The page holds its answer until the server is destroyed at the end of the test, so only the
  // 0.3 s timeout can end this request.
  send(server.url("/hang"), "hang", 0.3);
  client.dispatchResponses();  // deterministic: waits for the answer, bounded by the timeout
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].status, 0);
  EXPECT_FALSE(delivered[0].succeeded);
  EXPECT_NE(delivered[0].error.find("timed out"), std::string::npos) << delivered[0].error;
}

// The first page sleeps 300 ms and the second answers at once, so delivery by completion time
// could put "second" in front. The client must hold it back until "first" has been delivered.
TEST_F(CurlHttp, DeterministicDispatchDeliversEveryEarlierRequestInSendingOrder) {
  LoopbackServer server;
  send(server.url("/slow"), "first");
  send(server.url("/hello"), "second");
  client.dispatchResponses();
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_EQ(delivered[0].tag, "first");
  EXPECT_EQ(delivered[1].tag, "second");
}

TEST_F(CurlHttp, TheTargetStaysAliveUntilItsResponseIsDelivered) {
  LoopbackServer server;
  bool dead = false;
  // makeAuto leaves the probe to the pool, so after the drain the request held by the client is
  // the only thing keeping it alive. A request that kept a bare pointer would already show `dead`
  // as true before the dispatch.
  send(server.url("/hello"), "target", 5.0, engine::makeAuto<Probe>(&dead));
  pool.drain();
  EXPECT_FALSE(dead);
  client.dispatchResponses();
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_TRUE(dead);  // released with the request once the callback has run
}

// A refused scheme still gets its callback, hence two deliveries. The file address names a file
// that Unix systems normally have, so an empty body shows that it was not read.
TEST_F(CurlHttp, OnlyWebAddressesAreFetched) {
  send("file:///etc/passwd", "file");
  send("ftp://127.0.0.1/", "ftp");
  client.dispatchResponses();
  ASSERT_EQ(delivered.size(), 2u);
  for (const auto& d : delivered) {
    EXPECT_FALSE(d.succeeded) << d.tag;
    EXPECT_TRUE(d.body.empty()) << d.tag;
  }
}

TEST_F(CurlHttp, ShutdownWithARequestPendingReturnsAndReleasesTheTarget) {
  LoopbackServer server;
  bool dead = false;
  // The 60 s timeout is far beyond the 20 s bound below, so a shutdown that merely waited for the
  // request to time out would fail the test.
  send(server.url("/hang"), "pending", 60.0, engine::makeAuto<Probe>(&dead));
  pool.drain();
  // In deterministic mode the next dispatch would wait for the hanging page; without it the call
  // returns with nothing delivered.
  client.setDeterministic(false);
  client.dispatchResponses();  // not answered yet
  ASSERT_TRUE(delivered.empty());

  // Shutdown runs on another thread so that this one can put a time limit on it. The client is not
  // touched here until the future is ready.
  auto done = std::async(std::launch::async, [this] { client.shutdown(); });
  // A hang would last the request's full 60 s; this bound only tells a hang from a return.
  ASSERT_EQ(done.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  // The target goes during shutdown itself, not at the following dispatch, and its callback never
  // runs.
  EXPECT_TRUE(dead);
  client.dispatchResponses();
  EXPECT_TRUE(delivered.empty());
  EXPECT_TRUE(log.contains("cancelled at shutdown"));
}

TEST_F(CurlHttp, AServerWithAnUntrustedCertificateIsRefused) {
  testsupport::TempFolder folder;
  ASSERT_EQ(servicestest::writeSelfSignedCertificate(folder.str()), "");
  auto tls =
      std::make_unique<httplib::SSLServer>(folder.file("cert.pem").c_str(), folder.file("key.pem").c_str());
  ASSERT_TRUE(tls->is_valid());
  std::atomic<bool> served{false};
  tls->Get("/secret", [&](const httplib::Request&, httplib::Response& res) {
    served = true;
    res.set_content("should never be read", "text/plain");
  });
  testsupport::LoopbackServer server(std::move(tls));
  ASSERT_TRUE(server.start());

  send(server.url("/secret", "https"), "tls");
  client.dispatchResponses();
  server.stop();

  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_FALSE(delivered[0].succeeded);
  EXPECT_EQ(delivered[0].status, 0);
  EXPECT_TRUE(delivered[0].body.empty());
  EXPECT_FALSE(served);
  EXPECT_NE(delivered[0].error.find("certificate"), std::string::npos) << delivered[0].error;
}

// Where libcurl cannot be used (not there, or a library that is not curl), every request fails
// with the one text the traces know, the log says why once, and nothing crashes: not the requests
// sent once the client knows, not shutdown. In the window's mode as in the deterministic one.
TEST(CurlHttpWithoutItsLibrary, EveryRequestFailsWithOneTextAndTheLogSaysWhyOnce) {
  ClosedPort port;  // never reached: nothing is sent
  struct Case {
    const char* library;
    const char* why;
    bool deterministic;
  };
  const Case cases[] = {
      {"libno-such-curl.so.4", "libno-such-curl.so.4", true},
      {"libno-such-curl.so.4", "libno-such-curl.so.4", false},
      {"libz.so.1", "libz.so.1 has no curl_global_init", true},
      {"libz.so.1", "libz.so.1 has no curl_global_init", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.library) + (c.deterministic ? ", deterministic" : ", as in the window"));
    engine::AutoreleasePool pool;
    servicestest::LogCapture log;
    std::vector<Delivered> delivered;
    {
      CurlHttpClient client("", c.library);
      client.setDeterministic(c.deterministic);
      const auto send = [&](const std::string& tag) {
        HttpRequest* request = HttpRequest::create();
        request->setUrl(port.url());
        request->setTag(tag);
        request->setResponseCallback([&delivered](HttpResponse& r) {
          delivered.push_back({r.request()->getTag(), r.status(), r.body(), r.errorText(), r.succeeded(),
                               std::this_thread::get_id()});
        });
        client.send(request);
      };
      // Frames until `count` answers are in; the bound only tells a hang from an answer.
      const auto dispatchUntil = [&](size_t count) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
          client.dispatchResponses();
          if (delivered.size() >= count || std::chrono::steady_clock::now() >= limit) return;
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      };
      send("first");
      send("second");
      dispatchUntil(2);
      send("after");  // the client knows by now that its library is not to be had
      dispatchUntil(3);
      client.shutdown();
    }
    ASSERT_EQ(delivered.size(), 3u) << log.all();
    const char* const tags[] = {"first", "second", "after"};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(delivered[i].tag, tags[i]);
      EXPECT_EQ(delivered[i].status, 0) << tags[i];
      EXPECT_FALSE(delivered[i].succeeded) << tags[i];
      EXPECT_TRUE(delivered[i].body.empty()) << tags[i];
      EXPECT_EQ(delivered[i].error, "the network library could not start") << tags[i];
      EXPECT_EQ(delivered[i].thread, std::this_thread::get_id()) << tags[i];
    }
    EXPECT_EQ(log.countContaining("could not start"), 1u) << log.all();
    EXPECT_TRUE(log.contains(c.why)) << log.all();
  }
}

// The engine thread never waits for the loader: a send returns while the library is still opening
// on the worker (this one opens when the test lets it), and the answer comes once it has.
TEST(CurlHttpLibraryLoading, ASendReturnsWhileTheLibraryStillOpensOnTheWorker) {
  LoopbackServer server;
  testsupport::TempFolder folder;
  const std::string gate = folder.file("gate");
  setenv("LUMI_CURL_GATE", gate.c_str(), 1);
  // Should a send wait for the library, only this lets it open, and late.
  std::mutex mutex;
  std::condition_variable changed;
  bool sent = false;
  std::thread opener([&] {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait_for(lock, std::chrono::seconds(10), [&] { return sent; });
    folder.write("gate", "");
  });

  engine::AutoreleasePool pool;
  CurlHttpClient client("", LUMI_GATED_CURL);
  client.setDeterministic(true);
  std::string answer;
  HttpRequest* request = HttpRequest::create();
  request->setUrl(server.url("/hello"));
  request->setResponseCallback([&answer](HttpResponse& r) { answer = r.body(); });
  client.send(request);
  const bool stillClosed = !std::filesystem::exists(gate);
  {
    std::lock_guard<std::mutex> lock(mutex);
    sent = true;
  }
  changed.notify_all();
  opener.join();
  EXPECT_TRUE(stillClosed) << "the send waited for the library to open";

  client.dispatchResponses();  // deterministic: waits for the answer
  EXPECT_EQ(answer, "Hello from the loopback server");
  client.shutdown();
  unsetenv("LUMI_CURL_GATE");
}

}  // namespace
