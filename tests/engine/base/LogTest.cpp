// Lines logged by work done ahead on another thread are held for the engine thread to log, so they
// never reach the sink from there nor land at the wrong moment.
#include <gtest/gtest.h>

#include <thread>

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

}  // namespace
