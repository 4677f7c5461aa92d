/*
 * Checks the process-wide place where the engine looks up its sound, store, device, host, HTTP and
 * message services. A setter takes a plain pointer and returns the one it replaces, or null when
 * the built-in default was in use; passing null brings the default back. As this state outlives a
 * test, each test that installs something removes it again before its local objects go away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/RecordingSoundEngine.h"
#include "engine/device/FakeDevice.h"
#include "engine/director/Director.h"
#include "engine/host/MessageBridge.h"
#include "engine/host/RecordingHostBridge.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/RecordingHttpClient.h"
#include "engine/services/Services.h"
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
  // Remembered before anything is installed, so the end of the test can tell that the very same
  // default object is back.
  engine::SoundEngine& builtInSound = Services::sound();

  EXPECT_EQ(Services::setSound(&sound), nullptr);
  EXPECT_EQ(Services::setStore(&store), nullptr);
  EXPECT_EQ(Services::setDevice(&device), nullptr);
  EXPECT_EQ(&Services::sound(), &sound);
  // Written through the locator and read from the local store, which proves that calls reach the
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
  auto result = Services::host().callStaticMethod("com/velmora/android/lumisalon/lumisalon", "showMore",
                                                  "()Lcom/velmora/android/lumisalon/lumisalon;");
  EXPECT_FALSE(result.has_value());
  EXPECT_TRUE(log.contains("call skipped"));
}

TEST(Services, TheDefaultHttpClientRefusesEveryRequestWithALogLineAndAFailedAnswer) {
  servicestest::LogCapture log;
  // Ensures the default client is in use; the null result also shows that no earlier test left its
  // own installed.
  ASSERT_EQ(Services::setHttp(nullptr), nullptr);
  struct Answer {
    bool succeeded;
    int status;
    std::string error;
  };
  std::vector<Answer> answers;
  for (const char* url : {"http://127.0.0.1:9/collect", "https://example.invalid/page"}) {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(url);
    request->setTag("probe");
    request->setResponseCallback([&](engine::HttpResponse& response) {
      // The values are copied out, because the checks run after the callback has returned.
      answers.push_back({response.succeeded(), response.status(), response.errorText()});
    });
    Services::http().send(request);
  }
  EXPECT_TRUE(answers.empty()) << "answers come at the next dispatch, as every client's do";
  Services::http().dispatchResponses();
  ASSERT_EQ(answers.size(), 2u);
  for (const Answer& answer : answers) {
    EXPECT_FALSE(answer.succeeded);
    // No server was ever reached, so there is no HTTP status to report and it stays 0; the reason
    // is in the error text.
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(answer.error, "no HTTP client installed: request refused");
  }
  EXPECT_EQ(log.countContaining("no HTTP client installed: request refused"), 2u) << log.all();
  EXPECT_TRUE(log.contains("http://127.0.0.1:9/collect"));
  EXPECT_EQ(Services::http().pendingCount(), 0u);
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
  // The response is made ready before the message is posted, the reverse of the expected delivery.
  // The order seen below therefore comes from the hook and not from the order of queueing.
  http.send(request);
  messages.post("ChangeLabelSelector");

  engine::Director* director = engine::Director::getInstance();
  // Attaching only registers the hook and delivers nothing by itself. The returned number is
  // needed to remove it later.
  const int hook = Services::attachToDirector(*director);
  EXPECT_TRUE(order.empty());
  director->step(1.0f / 60);
  EXPECT_EQ(order, (std::vector<std::string>{"message", "response"}));

  // The hook and both services are taken out while messages and http still exist; otherwise the
  // locator would be left with pointers to destroyed locals.
  director->removeFrameStartHook(hook);
  Services::setMessages(nullptr);
  Services::setHttp(nullptr);
  engine::Director::reset();
}

}  // namespace
