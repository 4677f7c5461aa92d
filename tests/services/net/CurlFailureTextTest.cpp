// Failure texts reach the log and so the trace: they must read the same however long a failure
// took and however much of the answer arrived first.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/base/Ref.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "services/LogCapture.h"

namespace {

// A server that promises 1000 bytes and then sends one every 40 ms until the client gives up.
class TricklingServer {
 public:
  // Leaving sin_port at 0 makes bind pick a free port, and getsockname reads the chosen one back
  // into addr. listen comes before the thread starts, so a client that connects before accept is
  // reached waits in the backlog instead of being refused.
  TricklingServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(listener_, 1);
    socklen_t len = sizeof addr;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  // stop_ ends the sending loop after at most about one more 40 ms sleep, and shutting down the
  // listener wakes an accept that no client ever reached. The join is needed because destroying a
  // std::thread that is still joinable ends the program.
  ~TricklingServer() {
    stop_ = true;
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/trickle"; }

 private:
  void serve() {
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    char request[2048];
    (void)recv(client, request, sizeof request, 0);
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nContent-Type: text/plain\r\n\r\n";
    (void)send(client, head.data(), head.size(), MSG_NOSIGNAL);
    // At most 100 of the promised 1000 bytes go out, so the answer can never complete. At 40 ms a
    // byte the loop lasts about 4 s, ten times the 0.4 s the request allows.
    for (int i = 0; i < 100 && !stop_; ++i) {
      // Once the client has hung up, MSG_NOSIGNAL turns the write into a failed send that ends the
      // loop. Without it SIGPIPE would kill the whole test process.
      if (send(client, "x", 1, MSG_NOSIGNAL) != 1) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    close(client);
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

TEST(CurlFailureText, APartialAnswerThatTimesOutNamesOnlyTheKindOfFailure) {
  engine::AutoreleasePool pool;
  servicestest::LogCapture log;
  engine::CurlHttpClient client;
  client.setDeterministic(true);
  TricklingServer server;
  std::string error;
  bool answered = false;
  engine::HttpRequest* request = engine::HttpRequest::create();
  request->setUrl(server.url());
  request->setTag("trickle");
  // Long enough for the headers and roughly ten body bytes to arrive, so the timeout strikes in
  // the middle of an answer.
  request->setTimeout(0.4);
  request->setResponseCallback([&](engine::HttpResponse& r) {
    answered = true;
    error = r.errorText();
    EXPECT_FALSE(r.succeeded());
  });
  client.send(request);
  client.dispatchResponses();
  ASSERT_TRUE(answered);
  EXPECT_EQ(error, "the request timed out");
  // libcurl's own timeout message carries elapsed milliseconds and byte counts, which differ from
  // run to run. A digit here would mean that such a text had leaked through.
  EXPECT_EQ(error.find_first_of("0123456789"), std::string::npos) << error;
}

}  // namespace
