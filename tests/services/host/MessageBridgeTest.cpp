/*
 * Checks the queue that carries named messages from host threads to the game's screens. post
 * stores a message, and a later dispatch hands it to the registered callback if the target still
 * exists; the observer then hears whether it was delivered. A registration doesn't keep its target
 * alive, so the tests steer lifetimes with RefPtr and by draining the autorelease pool.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/host/MessageBridge.h"
#include "services/LogCapture.h"

using engine::MessageBridge;
using engine::MessageEvent;

namespace {

// A minimal target. Its name shows up in the recorded answers and tells which screen replied.
class Screen : public engine::Ref {
 public:
  explicit Screen(std::string name) : name(std::move(name)) {}
  std::string name;
};

class MessageBridgeTest : public ::testing::Test {
 protected:
  MessageBridgeTest() {
    bridge.setObserver([this](const MessageEvent& e) { events.push_back(e); });
  }
  // Registers `screen` the way every registering scene does: clear the group, then add.
  void registerScreen(Screen* screen) {
    // Emptying the group first leaves one registration behind, so the newest screen answers alone
    // even while an older one is still alive.
    bridge.RemoveSelectorsInGroup("HelloWorldSelectors");
    bridge.AddSelector(
        "HelloWorldSelectors", "ChangeLabelSelector", screen,
        [this](engine::Ref* target, const std::string& data) {
          // The cast holds because registerScreen accepts nothing but a Screen as target. The
          // answer is the name, followed by a colon and the data if there is any, as in
          // "FrogFun:back".
          answered.push_back(static_cast<Screen*>(target)->name + (data.empty() ? "" : ":" + data));
        });
  }

  servicestest::LogCapture log;
  MessageBridge bridge;
  std::vector<MessageEvent> events;
  std::vector<std::string> answered;
};

TEST_F(MessageBridgeTest, AMessageIsDeliveredAtDispatchToTheNewestRegistration) {
  engine::RefPtr<Screen> chooser(engine::makeAuto<Screen>("Level_Screen"));
  engine::RefPtr<Screen> game(engine::makeAuto<Screen>("FrogFun"));
  registerScreen(chooser.get());
  registerScreen(game.get());
  bridge.post("ChangeLabelSelector", "back");
  EXPECT_TRUE(answered.empty());  // nothing happens before the frame starts
  bridge.dispatch();
  EXPECT_EQ(answered, std::vector<std::string>{"FrogFun:back"});
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0].delivered);
}

TEST_F(MessageBridgeTest, AMessageForATargetThatIsGoneIsDroppedAndReportedSo) {
  {
    engine::RefPtr<Screen> chooser(engine::makeAuto<Screen>("Level_Screen"));
    registerScreen(chooser.get());
    // makeAuto leaves one reference in the autorelease pool. Draining it makes `chooser` the sole
    // owner, so the screen is destroyed at the end of the block; otherwise the pool would keep it
    // alive and the message would be delivered.
    engine::AutoreleasePool::current().drain();
  }  // the screen is gone, as when the title screen replaced it
  bridge.post("ChangeLabelSelector");
  bridge.dispatch();
  EXPECT_TRUE(answered.empty());
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "ChangeLabelSelector");
  EXPECT_FALSE(events[0].delivered);
  EXPECT_TRUE(log.contains("ChangeLabelSelector dropped"));
  EXPECT_EQ(bridge.liveSelectorCount("ChangeLabelSelector"), 0u);
}

TEST_F(MessageBridgeTest, RemovingTheGroupUnregistersItsSelectorsOnly) {
  engine::RefPtr<Screen> screen(engine::makeAuto<Screen>("MakeUp"));
  registerScreen(screen.get());
  bridge.AddSelector("OtherGroup", "Ping", screen.get(),
                     [this](engine::Ref*, const std::string&) { answered.push_back("ping"); });
  bridge.RemoveSelectorsInGroup("HelloWorldSelectors");
  bridge.post("ChangeLabelSelector");
  bridge.post("Ping");
  bridge.dispatch();
  EXPECT_EQ(answered, std::vector<std::string>{"ping"});
  // Events come in the order of posting, so 0 is the label message and 1 is the ping.
  EXPECT_FALSE(events.at(0).delivered);
  EXPECT_TRUE(events.at(1).delivered);
}

TEST_F(MessageBridgeTest, ACallbackMayReplaceRegistrationsAndItsTargetLivesThroughIt) {
  engine::RefPtr<Screen> first(engine::makeAuto<Screen>("first"));
  engine::AutoreleasePool::current().drain();  // `first` holds the only reference now
  bool ranWithTargetAlive = false;
  // Lets the test see whether the screen still exists without keeping it alive itself.
  engine::WeakRef<Screen> weakFirst(first.get());
  bridge.AddSelector("HelloWorldSelectors", "ChangeLabelSelector", first.get(),
                     [&](engine::Ref*, const std::string&) {
                       first.reset();  // the screen drops its last reference while answering
                       bridge.RemoveSelectorsInGroup("HelloWorldSelectors");
                       // Still true after the last outside reference has gone, so dispatch must
                       // hold one of its own while the callback runs.
                       ranWithTargetAlive = static_cast<bool>(weakFirst);
                     });
  bridge.post("ChangeLabelSelector");
  // Both messages wait in the same dispatch. The registration is looked up when a message's turn
  // comes, so the second finds none and is reported as undelivered.
  bridge.post("ChangeLabelSelector");  // arrives after the registration is gone
  bridge.dispatch();
  EXPECT_TRUE(ranWithTargetAlive);
  EXPECT_FALSE(weakFirst);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[0].delivered);
  EXPECT_FALSE(events[1].delivered);
}

TEST_F(MessageBridgeTest, MessagesPostedFromOtherThreadsAllArriveOnDispatch) {
  engine::RefPtr<Screen> screen(engine::makeAuto<Screen>("s"));
  registerScreen(screen.get());
  std::vector<std::thread> hosts;
  for (int t = 0; t < 4; ++t) {
    hosts.emplace_back([this] {
      for (int i = 0; i < 50; ++i) bridge.post("ChangeLabelSelector");
    });
  }
  // Waiting for the threads puts all 4 times 50 posts in the queue before the single dispatch. The
  // queue limit must be at least 200 for this count to hold.
  for (auto& h : hosts) h.join();
  bridge.dispatch();
  EXPECT_EQ(answered.size(), 200u);
}

// Messages beyond the limit are turned away when they are posted, so the queue stays at
// kMaxQueued. The log sums up the loss as one number, 10, and no registration is needed for this.
TEST_F(MessageBridgeTest, AFloodBeyondTheQueueIsDroppedAndLogged) {
  for (size_t i = 0; i < MessageBridge::kMaxQueued + 10; ++i) bridge.post("ChangeLabelSelector");
  EXPECT_EQ(bridge.queuedCount(), MessageBridge::kMaxQueued);
  bridge.dispatch();
  EXPECT_TRUE(log.contains("10 messages dropped"));
}

// The first attempt lacks a target and the second a callback. Neither may be stored, and each
// leaves its own line in the log.
TEST_F(MessageBridgeTest, ARegistrationWithoutTargetOrCallbackIsRefused) {
  bridge.AddSelector("g", "n", nullptr, [](engine::Ref*, const std::string&) {});
  engine::RefPtr<Screen> screen(engine::makeAuto<Screen>("s"));
  bridge.AddSelector("g", "n", screen.get(), nullptr);
  EXPECT_EQ(bridge.liveSelectorCount("n"), 0u);
  EXPECT_EQ(log.countContaining("refused"), 2u);
}

}  // namespace
