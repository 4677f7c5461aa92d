/*
 * Checks that Services hands out whatever implementation is currently installed, and its own
 * built-in one otherwise. Setters take a plain pointer and return the one installed before, with
 * null standing for the built-in default. The installed objects here are locals of a test, so each
 * test puts null back before they go out of scope. The last test drives messages and HTTP
 * responses through one director frame.
 */
#include <gtest/gtest.h>

#include "engine/audio/RecordingSoundEngine.h"
#include "engine/director/Director.h"
#include "engine/host/MessageBridge.h"
#include "engine/host/RecordingHostBridge.h"
#include "engine/net/RecordingHttpClient.h"
#include "engine/platform/FakeDevice.h"
#include "engine/platform/Services.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "services/LogCapture.h"

using engine::Services;

namespace {

class Screen : public engine::Ref {};

TEST(Services, InstalledServicesAnswerAndTheDefaultsComeBackAfterwards) {
  servicestest::LogCapture log;
  engine::RecordingSoundEngine sound;
  engine::MemoryKeyValueStore store;
  engine::FakeDevice device("nl");
  // Taken before anything is installed, so its address can show later that the very same default
  // returns.
  engine::SoundEngine& builtInSound = Services::sound();

  EXPECT_EQ(Services::setSound(&sound), nullptr);
  EXPECT_EQ(Services::setStore(&store), nullptr);
  EXPECT_EQ(Services::setDevice(&device), nullptr);
  EXPECT_EQ(&Services::sound(), &sound);
  // Written through Services and read from the local store, which proves the call reached the
  // installed object.
  Services::store().setIntegerForKey("LanguageTag", 7);
  EXPECT_EQ(store.getIntegerForKey("LanguageTag"), 7);
  EXPECT_EQ(Services::device().languageCode(), "nl");

  EXPECT_EQ(Services::setSound(nullptr), &sound);
  EXPECT_EQ(Services::setStore(nullptr), &store);
  EXPECT_EQ(Services::setDevice(nullptr), &device);
  EXPECT_EQ(&Services::sound(), &builtInSound);
  EXPECT_NE(&Services::store(), &store);
}

TEST(Services, TheDefaultHostSkipsEveryCallInsteadOfFailing) {
  servicestest::LogCapture log;
  // The result is an optional: empty means no call was made, and the log line is the only other
  // sign.
  auto result = Services::host().callStaticMethod("com/velmora/android/lumisalon/lumisalon", "showMore",
                                                  "()Lcom/velmora/android/lumisalon/lumisalon;");
  EXPECT_FALSE(result.has_value());
  EXPECT_TRUE(log.contains("call skipped"));
}

// The frame-start hook delivers host messages before HTTP responses, both during the frame's
// step and not before it.
TEST(Services, TheFrameStartHookDeliversMessagesThenResponses) {
  engine::Director::reset();
  engine::MessageBridge messages;
  engine::RecordingHttpClient http;
  Services::setMessages(&messages);
  Services::setHttp(&http);
  std::vector<std::string> order;
  engine::AutoreleasePool pool;
  engine::RefPtr<Screen> screen(engine::makeAuto<Screen>());
  messages.AddSelector("HelloWorldSelectors", "ChangeLabelSelector", screen.get(),
                       [&](engine::Ref*, const std::string&) { order.push_back("message"); });
  engine::HttpRequest* request = engine::HttpRequest::create();
  request->setResponseCallback([&](engine::HttpResponse&) { order.push_back("response"); });
  http.answerEveryRequest(200, "");
  // Sent before the message is posted, so the expected order can't come from order of arrival.
  http.send(request);
  messages.post("ChangeLabelSelector");

  engine::Director* director = engine::Director::getInstance();
  const int hook = Services::attachToDirector(*director);
  // Attaching alone must deliver nothing; the single step below delivers both.
  EXPECT_TRUE(order.empty());
  director->step(1.0f / 60);
  EXPECT_EQ(order, (std::vector<std::string>{"message", "response"}));

  director->removeFrameStartHook(hook);
  Services::setMessages(nullptr);
  Services::setHttp(nullptr);
  engine::Director::reset();
}

}  // namespace
