#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>

#include "engine/host/DesktopHost.h"
#include "engine/host/HeadlessExitPrompt.h"
#include "engine/host/RecordingHostBridge.h"
#include "engine/host/SdlExitPrompt.h"
#include "services/LogCapture.h"
#include "support/AllocationCount.h"

using engine::DesktopHost;
using engine::HeadlessExitPrompt;
using engine::HostBridge;
using engine::HostEvent;

namespace {

const std::string kClass = "com/velmora/android/lumisalon/lumisalon";
// In JNI notation, a method that takes no arguments and returns an object of the game's activity
// class.
const std::string kActivity = "()Lcom/velmora/android/lumisalon/lumisalon;";

class DesktopHostTest : public ::testing::Test {
 protected:
  DesktopHostTest() : host(kClass, prompt, [this] { ++quits; }) {
    host.setObserver([this](const HostEvent& e) { observed.push_back(e); });
  }

  // Members are built in this order, and the order matters: the log captures from before the host
  // exists, and the prompt and the counter must be there before the host that is given them.
  servicestest::LogCapture log;
  HeadlessExitPrompt prompt;
  int quits = 0;
  DesktopHost host;
  std::vector<HostEvent> observed;
};

struct Lookup {
  const char* name;
  std::string className;
  std::string method;
  std::string signature;
  std::vector<std::string> args;
  bool found;
};

// Adds the parameter through WithParamInterface because the fixture is already a gtest Test;
// TestWithParam would bring in a second Test base.
class DesktopHostLookups : public DesktopHostTest, public ::testing::WithParamInterface<Lookup> {};

TEST_P(DesktopHostLookups, SucceedOnlyForTheGamesMethodsWithTheirSignatures) {
  const Lookup& c = GetParam();
  host.callStaticMethod(c.className, c.method, c.signature, c.args);
  EXPECT_EQ(observed.size(), c.found ? 1u : 0u);
  EXPECT_EQ(log.contains("call skipped"), !c.found);
}

// A call that wants no answer is looked up, logged and reported exactly as one that does.
TEST_P(DesktopHostLookups, AreTheSameForACallThatDropsItsAnswer) {
  const Lookup& c = GetParam();
  host.callStaticMethodDroppingAnswer(c.className, c.method, c.signature, c.args);
  ASSERT_EQ(observed.size(), c.found ? 1u : 0u);
  EXPECT_EQ(log.contains("call skipped"), !c.found);
  if (c.found) {
    EXPECT_EQ(observed[0].kind, HostEvent::Kind::StaticCall);
    EXPECT_EQ(observed[0].method, c.method);
    EXPECT_EQ(observed[0].signature, c.signature);
    EXPECT_EQ(observed[0].args, c.args);
  }
}

// Class, method and signature must all match, and so must the number of arguments. showMore with
// "()V" is refused although it takes nothing either way, because the return type is part of the
// signature. call_multilang declares one string, so calling it with an empty list is refused too.
INSTANTIATE_TEST_SUITE_P(
    Calls, DesktopHostLookups,
    ::testing::Values(
        Lookup{"showMore", kClass, "showMore", kActivity, {}, true},
        Lookup{"hideMore", kClass, "hideMore", kActivity, {}, true},
        Lookup{"mainScreenTrue", kClass, "mainScreenTrue", kActivity, {}, true},
        Lookup{"mainScreenFalse", kClass, "mainScreenFalse", kActivity, {}, true},
        Lookup{"getAd", kClass, "getAd", kActivity, {}, true},
        Lookup{"showAdDialog", kClass, "showAdDialog", kActivity, {}, true},
        Lookup{"callMultilang", kClass, "call_multilang", "(Ljava/lang/String;)V", {"7"}, true},
        Lookup{"wrongClass", "com/example/Other", "showMore", kActivity, {}, false},
        Lookup{"wrongSignature", kClass, "showMore", "()V", {}, false},
        Lookup{"unknownMethod", kClass, "showBanner", kActivity, {}, false},
        Lookup{"multilangWithoutArgument", kClass, "call_multilang", "(Ljava/lang/String;)V", {}, false},
        Lookup{"multilangAsActivity", kClass, "call_multilang", kActivity, {}, false},
        Lookup{"emptySignature", kClass, "showMore", "", {}, false}),
    [](const ::testing::TestParamInfo<Lookup>& info) { return std::string(info.param.name); });

TEST_F(DesktopHostTest, GetAdAnswersAnObjectWhoseAdshowIsAnInstanceCall) {
  auto activity = host.callStaticMethod(kClass, "getAd", kActivity);
  ASSERT_TRUE(activity.has_value());
  host.callInstanceMethod(*activity, "adshow", "()V");
  host.callInstanceMethod(*activity, "adshow", "(I)V");            // wrong signature: skipped
  host.callInstanceMethod(engine::HostObject{}, "adshow", "()V");  // no object: skipped
  // Two events for four calls: getAd and the first adshow. Skipped calls are not reported to the
  // observer.
  ASSERT_EQ(observed.size(), 2u);
  EXPECT_EQ(observed[1].kind, HostEvent::Kind::InstanceCall);
  EXPECT_EQ(observed[1].method, "adshow");
  EXPECT_TRUE(host.isBannerShown());
  EXPECT_EQ(log.countContaining("call skipped"), 2u);
}

TEST_F(DesktopHostTest, TheExitPageQuitsOnlyWhenThePlayerSaysSo) {
  // Asking for the activity through getInstance is what brings up the exit page. The fixture's
  // prompt answers that the player stays.
  host.callStaticMethod(kClass, "getInstance", kActivity);
  EXPECT_EQ(prompt.timesAsked(), 1);
  EXPECT_EQ(quits, 0);
  EXPECT_TRUE(log.contains("exit page: staying"));

  // The argument makes this prompt answer yes. The second host raises the same counter, which goes
  // from 0 to 1.
  HeadlessExitPrompt quitting(true);
  DesktopHost leaving(kClass, quitting, [this] { ++quits; });
  leaving.callStaticMethod(kClass, "getInstance", kActivity);
  EXPECT_EQ(quits, 1);
}

// The observer hears of 30 hides and 2 shows, 32 events, but the log gets one line. The button
// starts hidden, so the hides change nothing, the first show is the one change and the second
// repeats it.
TEST_F(DesktopHostTest, RepeatedMoreGamesCallsLogOnlyTheChanges) {
  for (int frame = 0; frame < 30; ++frame) host.callStaticMethod(kClass, "hideMore", kActivity);
  host.callStaticMethod(kClass, "showMore", kActivity);
  host.callStaticMethod(kClass, "showMore", kActivity);
  EXPECT_EQ(observed.size(), 32u);  // every call is reported
  EXPECT_EQ(log.countContaining("more-games button"), 1u);
  EXPECT_TRUE(host.isMoreGamesShown());
}

// A child plays for hours: the host must not keep what it was asked (the trace already has it).
TEST(DesktopHostMemory, ThousandsOfCallsKeepNothing) {
  HeadlessExitPrompt prompt(false);
  DesktopHost host(kClass, prompt);
  // One run makes 20,000 rounds of two calls, which is 40,000 calls.
  const auto calls = [&] {
    for (int i = 0; i < 20000; ++i) {
      // Calls that log nothing, so only the host itself could keep anything.
      host.callStaticMethod(kClass, i % 2 ? "mainScreenTrue" : "mainScreenFalse", kActivity);
      host.callStaticMethod(kClass, "getAd", kActivity);
    }
  };
  calls();  // first growth of anything lazily made
  // The bytes that malloc has handed out and not yet got back.
  const size_t before = mallinfo2().uordblks;
  calls();
  const size_t after = mallinfo2().uordblks;
  // Both numbers are unsigned, so taking the smaller one away gives 0 instead of a huge number
  // when memory use went down. Keeping even one 8-byte pointer per call would add 320,000 bytes,
  // far above the limit of 65,536.
  EXPECT_LT(after - std::min(after, before), 64u * 1024) << "bytes kept by 40,000 calls";
}

// Scenes ask for the more-games button to stay hidden every frame: with no one listening (no trace),
// such a call must cost no allocation, and it must still do its work.
TEST(DesktopHostMemory, ACallThatDropsItsAnswerAllocatesNothing) {
  servicestest::LogCapture log;
  HeadlessExitPrompt prompt(false);
  DesktopHost host(kClass, prompt);
  struct Case {
    const char* method;
    bool moreGamesShown;
    bool mainScreen;
  };
  for (const Case& c : {Case{"showMore", true, false}, Case{"hideMore", false, false},
                        Case{"mainScreenTrue", false, true}, Case{"mainScreenFalse", false, false}}) {
    const std::string method = c.method;  // made here, as the game's own names are made once
    host.callStaticMethodDroppingAnswer(kClass, method, kActivity);  // its one log line, if any
    const long before = benchalloc::allocationCount();
    for (int frame = 0; frame < 600; ++frame) host.callStaticMethodDroppingAnswer(kClass, method, kActivity);
    EXPECT_EQ(benchalloc::allocationCount() - before, 0) << c.method << " called 600 times";
    EXPECT_EQ(host.isMoreGamesShown(), c.moreGamesShown) << c.method;
    EXPECT_EQ(host.isMainScreen(), c.mainScreen) << c.method;
  }
  // The answering form still answers with the activity, and the language call still takes its text.
  const auto activity = host.callStaticMethod(kClass, "getAd", kActivity);
  ASSERT_TRUE(activity.has_value());
  EXPECT_EQ(activity->className, kClass);
  host.callStaticMethodDroppingAnswer(kClass, "call_multilang", "(Ljava/lang/String;)V", {"4"});
  EXPECT_EQ(host.language(), "4");
}

TEST_F(DesktopHostTest, OpenUrlLogsInterstitialsAndFollowsNothing) {
  host.openUrl("admobca-app-pub-3940256099942544/1033173712");
  host.openUrl("https://example.com/; rm -rf ~");
  EXPECT_EQ(host.interstitialRequests(), 1);
  EXPECT_TRUE(log.contains("interstitial ad requested for unit ca-app-pub-3940256099942544/1033173712"));
  EXPECT_TRUE(log.contains("not followed"));
  ASSERT_EQ(observed.size(), 2u);
  EXPECT_EQ(observed[0].kind, HostEvent::Kind::OpenUrl);
  EXPECT_EQ(observed[0].url, "admobca-app-pub-3940256099942544/1033173712");
}

TEST_F(DesktopHostTest, TheLanguageCallRecordsItsArgument) {
  host.callStaticMethod(kClass, "call_multilang", "(Ljava/lang/String;)V", {"10"});
  EXPECT_EQ(host.language(), "10");
  // at() throws when no event came, so the test fails cleanly instead of reading past the end.
  EXPECT_EQ(observed.at(0).args, std::vector<std::string>{"10"});
}

// In "(ILjava/lang/String;[B)Z" the arguments are an int, a string and a byte array, so the count
// is 3. Array brackets belong to the type after them, which makes "[[Ljava/lang/String;" a single
// argument. A signature that can't be read gives -1, whether it is empty, lacks a return type or a
// semicolon, or uses an unknown letter, and it doesn't count as returning an object.
TEST(HostBridgeSignatures, CountArgumentsAndTellObjectResults) {
  struct Case {
    const char* signature;
    int arguments;
    bool object;
  };
  for (const Case& c : {Case{"()V", 0, false}, Case{"(Ljava/lang/String;)V", 1, false},
                        Case{"(ILjava/lang/String;[B)Z", 3, false}, Case{"()Lcom/a/B;", 0, true},
                        Case{"([[Ljava/lang/String;)V", 1, false}, Case{"", -1, false}, Case{"()", -1, false},
                        Case{"(Ljava/lang/String)V", -1, false}, Case{"(Q)V", -1, false}}) {
    EXPECT_EQ(HostBridge::argumentCount(c.signature), c.arguments) << c.signature;
    EXPECT_EQ(HostBridge::returnsObject(c.signature), c.object) << c.signature;
  }
}

TEST(RecordingHostBridge, RecordsCallsAndCanMakeLookupsFail) {
  servicestest::LogCapture log;
  engine::RecordingHostBridge host;
  host.makeMethodMissing("showAdDialog");
  auto activity = host.callStaticMethod(kClass, "getAd", kActivity);
  ASSERT_TRUE(activity.has_value());
  EXPECT_EQ(activity->className, kClass);
  host.callInstanceMethod(*activity, "adshow", "()V");
  EXPECT_FALSE(host.callStaticMethod(kClass, "showAdDialog", kActivity).has_value());
  // A host that knows no answer-free form records such a call as any other.
  host.callStaticMethodDroppingAnswer(kClass, "hideMore", kActivity);
  host.callStaticMethodDroppingAnswer(kClass, "showAdDialog", kActivity);  // missing: skipped
  host.openUrl("admobX");
  EXPECT_EQ(host.methodNames(), (std::vector<std::string>{"getAd", "adshow", "hideMore"}));
  EXPECT_EQ(host.openedUrls(), std::vector<std::string>{"admobX"});
  EXPECT_EQ(host.count("showAdDialog"), 0u);
}

// The window's quit dialog names the product the front end gives it (the engine names none).
TEST(SdlExitPromptText, NamesTheProductItWasGiven) {
  const engine::SdlExitPrompt named("Toy Shop");
  EXPECT_EQ(named.title(), "Toy Shop");
  EXPECT_EQ(named.question(), "Quit Toy Shop?");
  // Without a product name the question also loses the space before it.
  const engine::SdlExitPrompt unnamed("");
  EXPECT_EQ(unnamed.question(), "Quit?");
}

// The front end's words are asked each time the dialog opens, so a language chosen meanwhile is
// the one it speaks; a word left empty (a missing translation) is said in English, never blank.
TEST(SdlExitPromptText, SpeaksTheWordsItIsGivenAndEnglishForAnyLeftOut) {
  engine::SdlExitPrompt prompt("Toy Shop");
  std::string language = "de";
  prompt.setWording([&language] {
    if (language == "de") return engine::ExitWording{"Toy Shop beenden?", "Bleiben", "Beenden"};
    return engine::ExitWording{"", "Rester", ""};
  });
  engine::ExitWording words = prompt.wording();
  EXPECT_EQ(words.question, "Toy Shop beenden?");
  EXPECT_EQ(words.stay, "Bleiben");
  EXPECT_EQ(words.quit, "Beenden");
  language = "fr";
  words = prompt.wording();
  EXPECT_EQ(words.question, "Quit Toy Shop?");
  EXPECT_EQ(words.stay, "Rester");
  EXPECT_EQ(words.quit, "Quit");
  EXPECT_EQ(prompt.title(), "Toy Shop");
}

}  // namespace
