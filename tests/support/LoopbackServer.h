#pragma once
// An HTTP (or HTTPS) server of cpp-httplib on a free loopback port, serving on a thread of its own
// for as long as the object lives. The test adds its pages to server() and then calls start(),
// which waits a bounded time for the server to serve: a port that cannot be bound (or a server
// that never comes up) fails the test at once with the reason, instead of hanging it.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace testsupport {

class LoopbackServer {
 public:
  static constexpr std::chrono::milliseconds kStartLimit{5000};

  explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : server_(std::move(server)) {
    server_->set_keep_alive_max_count(1);  // no idle connections to wait for when stopping
  }
  ~LoopbackServer() { stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& server() { return *server_; }

  // Binds and starts serving; false (and a test failure naming the reason) when it could not.
  bool start(std::chrono::milliseconds limit = kStartLimit) {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
      ADD_FAILURE() << "the loopback server could not bind a port on 127.0.0.1";
      return false;
    }
    thread_ = std::thread([this] {
      server_->listen_after_bind();
      finished_ = true;
    });
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!server_->is_running()) {
      if (finished_ || std::chrono::steady_clock::now() >= deadline) {
        ADD_FAILURE() << "the loopback server on port " << port_ << " did not start serving within "
                      << limit.count() << " ms";
        stop();
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Stops serving and waits for the server's thread; nothing happens when it is not running.
  void stop() {
    if (!thread_.joinable()) return;
    // A server still on its way up only notices a stop once it is serving.
    while (!finished_) {
      server_->stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    thread_.join();
  }

  int port() const { return port_; }
  std::string url(const std::string& path, const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> finished_{false};
};

}  // namespace testsupport
