/*
 * Checks what the bridge sends to the Android activity and what it does with messages coming back.
 * Outgoing calls end in the fixture's recording host, where the tests read class, method, JNI
 * signature and arguments. Incoming messages are posted to the fixture's message queue and reach
 * the screen registered last after a frame has run. A registration does not keep its screen alive,
 * so a message for a destroyed screen is dropped and logged.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/GameFixture.h"
#include "shared/HostBridge.h"

namespace {

using engine::HostEvent;
using gametest::GameFixture;

const std::string kActivity = "com/velmora/android/lumisalon/lumisalon";
// JNI form of a method without arguments that returns the activity itself, so the class named here
// has to stay the same as in kActivity.
const std::string kActivitySignature = "()Lcom/velmora/android/lumisalon/lumisalon;";

struct ActivityCallCase {
  const char* method;
  std::function<void()> call;
};

class ActivityCallTest : public GameFixture, public ::testing::WithParamInterface<ActivityCallCase> {};

TEST_P(ActivityCallTest, CallsTheStaticMethodOfTheHostActivityWithItsSignature) {
  GetParam().call();
  // An assert, because the next line reads element 0 and would run past the end of an empty list.
  ASSERT_EQ(host.calls().size(), 1u);
  const HostEvent& call = host.calls()[0];
  EXPECT_EQ(call.kind, HostEvent::Kind::StaticCall);
  EXPECT_EQ(call.className, kActivity);
  EXPECT_EQ(call.method, GetParam().method);
  EXPECT_EQ(call.signature, kActivitySignature);
  EXPECT_TRUE(call.args.empty());
}

INSTANTIATE_TEST_SUITE_P(Methods, ActivityCallTest,
                         ::testing::Values(ActivityCallCase{"showMore", HostBridge::showMore},
                                           ActivityCallCase{"hideMore", HostBridge::hideMore},
                                           ActivityCallCase{"mainScreenTrue", HostBridge::mainScreenTrue},
                                           ActivityCallCase{"mainScreenFalse", HostBridge::mainScreenFalse},
                                           ActivityCallCase{"getInstance", HostBridge::getInstance},
                                           ActivityCallCase{"showAdDialog", HostBridge::showAdDialog}),
                         [](const ::testing::TestParamInfo<ActivityCallCase>& info) {
                           // The method name becomes the test's name, so it has to be unique in
                           // the list and made of letters, digits or underscores.
                           return std::string(info.param.method);
                         });

using HostBridgeTest = GameFixture;

TEST_F(HostBridgeTest, GetAdShowsTheBannerOnTheObjectItReturns) {
  HostBridge::getAd();
  // Two calls are expected in this order: the static one fetches the activity object, then adshow
  // is called on that object.
  ASSERT_EQ(host.calls().size(), 2u);
  EXPECT_EQ(host.calls()[0].method, "getAd");
  EXPECT_EQ(host.calls()[0].signature, kActivitySignature);
  EXPECT_EQ(host.calls()[1].kind, HostEvent::Kind::InstanceCall);
  EXPECT_EQ(host.calls()[1].method, "adshow");
  EXPECT_EQ(host.calls()[1].signature, "()V");
}

TEST_F(HostBridgeTest, AMethodTheHostLacksIsSkippedAndSoIsTheBannerAfterIt) {
  // Without getAd there is no object to call adshow on, so of the three bridge calls below only
  // hideMore leaves a record.
  host.makeMethodMissing("getAd");
  host.makeMethodMissing("showMore");
  HostBridge::getAd();
  HostBridge::showMore();
  HostBridge::hideMore();
  EXPECT_EQ(host.methodNames(), std::vector<std::string>{"hideMore"});
  EXPECT_TRUE(log.contains("not found"));
}

TEST_F(HostBridgeTest, CallsGoToTheConfiguredClassOnly) {
  host.restrictToClass(kActivity);
  HostBridge::showMore();
  EXPECT_EQ(host.count("showMore"), 1u);
}

struct LanguageArgCase {
  int language;
  const char* sent;
};

class CallMultilangTest : public GameFixture, public ::testing::WithParamInterface<LanguageArgCase> {};

TEST_P(CallMultilangTest, SendsTheLanguageAsDecimalTextWithElevenAsEnglish) {
  HostBridge::call_multilang(GetParam().language);
  ASSERT_EQ(host.calls().size(), 1u);
  EXPECT_EQ(host.calls()[0].method, "call_multilang");
  EXPECT_EQ(host.calls()[0].signature, "(Ljava/lang/String;)V");
  EXPECT_EQ(host.calls()[0].args, std::vector<std::string>{GetParam().sent});
}

// The ids 0, 7, 8 and 10 are sent unchanged. The others, 11, -1 and 99, lie outside 0..10 and are
// all sent as "10".
INSTANTIATE_TEST_SUITE_P(Languages, CallMultilangTest,
                         ::testing::Values(LanguageArgCase{0, "0"}, LanguageArgCase{7, "7"},
                                           LanguageArgCase{8, "8"}, LanguageArgCase{10, "10"},
                                           LanguageArgCase{11, "10"}, LanguageArgCase{-1, "10"},
                                           LanguageArgCase{99, "10"}));

TEST_F(HostBridgeTest, InterstitialsOpenAdmobWithTheAdUnit) {
  HostBridge::requestInterstitial();
  HostBridge::requestInterstitial(settings::AdUnitAlt);
  // The address is the word admob with the ad unit directly behind it, without a separator. A
  // request without an argument uses AdUnitMain.
  EXPECT_EQ(host.openedUrls(), (std::vector<std::string>{std::string("admob") + settings::AdUnitMain,
                                                         std::string("admob") + settings::AdUnitAlt}));
  // If both units were equal, the check above could not tell the default from the unit passed in.
  EXPECT_NE(std::string(settings::AdUnitMain), settings::AdUnitAlt);
}

// A screen that answers the host message like its back key.
class AnsweringLayer : public engine::Layer {
 public:
  static AnsweringLayer* create() {
    auto* layer = new AnsweringLayer();
    layer->init();
    // The creator gives up its reference here, so a caller has to add the layer to a parent to
    // keep it.
    layer->autorelease();
    return layer;
  }
  void ChangeLabelSelector(engine::Node* sender, const std::string& data) {
    ++answers;
    lastSender = sender;
    lastData = data;
  }
  int answers = 0;
  // Starts as a pointer that is not null and is never followed, so a null found later proves that
  // the handler was called with a null sender.
  engine::Node* lastSender = reinterpret_cast<engine::Node*>(1);
  std::string lastData;
};

TEST_F(HostBridgeTest, TheNewestRegisteredScreenAnswersTheHostMessage) {
  AnsweringLayer* older = AnsweringLayer::create();
  AnsweringLayer* newer = AnsweringLayer::create();
  root->addChild(older);
  root->addChild(newer);
  HostBridge::registerChangeLabelSelector(older);
  HostBridge::registerChangeLabelSelector(newer);
  messages.post("ChangeLabelSelector", "from host");
  stepFrames(1);
  EXPECT_EQ(older->answers, 0);
  EXPECT_EQ(newer->answers, 1);
  EXPECT_EQ(newer->lastSender, nullptr);
  EXPECT_EQ(newer->lastData, "from host");
}

TEST_F(HostBridgeTest, AMessageAfterTheRegisteredScreenIsGoneIsDropped) {
  // An earlier screen still lives, but the newer registration replaced it.
  AnsweringLayer* earlier = AnsweringLayer::create();
  root->addChild(earlier);
  HostBridge::registerChangeLabelSelector(earlier);
  // Held weakly, so the test can see when the layer is destroyed without keeping it alive itself.
  engine::WeakRef<AnsweringLayer> newer = AnsweringLayer::create();
  root->addChild(newer.get());
  HostBridge::registerChangeLabelSelector(newer.get());
  newer->removeFromParent();
  stepFrames(1);
  // The case needs a destroyed screen; one that was merely detached would not test the dropped
  // message.
  ASSERT_EQ(newer.get(), nullptr);

  messages.post("ChangeLabelSelector");
  stepFrames(1);
  // The earlier screen does not get its registration back when the newer one dies.
  EXPECT_EQ(earlier->answers, 0);
  EXPECT_TRUE(log.contains("ChangeLabelSelector dropped"));
  // The dead registration must also be gone from the message list, not just be passed over.
  EXPECT_EQ(messages.liveSelectorCount("ChangeLabelSelector"), 0u);
}

TEST_F(HostBridgeTest, RemovingTheSelectorsLeavesNoOneToAnswer) {
  AnsweringLayer* screen = AnsweringLayer::create();
  root->addChild(screen);
  HostBridge::registerChangeLabelSelector(screen);
  // The screen is still alive and in the tree, so its silence below comes from the removal alone.
  HostBridge::removeSelectors();
  messages.post("ChangeLabelSelector");
  stepFrames(1);
  EXPECT_EQ(screen->answers, 0);
}

}  // namespace
