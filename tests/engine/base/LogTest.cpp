// Lines logged by work done ahead on another thread are held for the engine thread to log, so they
// never reach the sink from there nor land at the wrong moment.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "services/LogCapture.h"

namespace {

TEST(Log, LinesLoggedOnAThreadThatHoldsThemWaitInOrderAndTheOthersGoThrough) {
  servicestest::LogCapture log;
  std::vector<std::string> held;
  std::thread ahead([&] {
    engine::holdLogOnThisThread(&held);
    engine::log("first %d", 1);
    engine::logLine("second");
    engine::holdLogOnThisThread(nullptr);
  });
  ahead.join();
  engine::log("on the engine thread");
  EXPECT_EQ(held, (std::vector<std::string>{"first 1", "second"}));
  EXPECT_EQ(log.lines, std::vector<std::string>{"on the engine thread"});

  std::thread after([] { engine::log("no longer held"); });  // holding is per thread and ends
  after.join();
  EXPECT_EQ(log.lines.back(), "no longer held");
  EXPECT_EQ(held.size(), 2u);
}

// A sink that notices being written to by two threads at once, or after it was replaced.
class WatchingSink : public engine::LogSink {
 public:
  void write(const std::string&) override {
    if (inside_.exchange(true)) overlapped = true;
    if (retired) afterRetiring = true;
    ++lines;
    std::this_thread::yield();  // widens the window another writer would need
    inside_ = false;
  }
  std::atomic<bool> retired{false}, afterRetiring{false}, overlapped{false};
  std::atomic<int> lines{0};

 private:
  std::atomic<bool> inside_{false};
};

TEST(Log, ThreadsLoggingAtOnceReachTheSinkOneLineAtATimeAndAReplacedSinkIsLeftAlone) {
  WatchingSink first, second;
  engine::LogSink* before = engine::setLogSink(&first);
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (char c = 'a'; c < 'a' + 6; ++c)
    threads.emplace_back([c, &go] {
      while (!go) std::this_thread::yield();
      for (int i = 0; i < 300; ++i) engine::logLine(std::string(40, c));
    });
  go = true;
  while (first.lines < 200) std::this_thread::yield();
  engine::setLogSink(&second);
  first.retired = true;  // from here on `first` must hear nothing
  for (std::thread& t : threads) t.join();
  engine::setLogSink(before);

  EXPECT_FALSE(first.overlapped || second.overlapped);
  EXPECT_FALSE(first.afterRetiring);
  EXPECT_EQ(first.lines + second.lines, 6 * 300);
}

}  // namespace
