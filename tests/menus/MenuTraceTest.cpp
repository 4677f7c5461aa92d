// The menus played through the real game, headless, from scripts, checked on the trace.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "shared/BuildSettings.h"
#include "support/GameRun.h"
#include "support/LoopbackServer.h"
#include "support/SkipUnless.h"

namespace {

using gamerun::Json;
using gamerun::nodesOfClass;
using gamerun::nodesShowing;
using gamerun::runGame;
using gamerun::RunOptions;
using gamerun::Trace;
using testsupport::TempFolder;
using Strings = std::vector<std::string>;

// Where the player's fingers go (design points).
const char* kWaitForTitle = "wait 1.2\n";
const char* kTapPlay = "tap 389 405\nwait 1.0\n";
const char* kTapTitleMiniGame = "tap 150 850\nwait 1.5\n";
const char* kTapTitleLanguage = "tap 625 850\nwait 1.0\n";
const char* kTapSalonMiniGame = "tap 600 740\nwait 1.5\n";
const char* kTapSalonLanguage = "tap 600 600\nwait 1.0\n";
const char* kTapLanguageClose = "tap 620 850\nwait 0.2\n";
const char* kTapMiniGameClose = "tap 630 920\nwait 0.2\n";
const char* kTapArabic = "tap 580 400\nwait 0.5\n";
// The half second lets the button shrink and grow back, so a second tap straight after this one
// finds it at a touchable size.
const char* kTapSound = "tap 544 284\nwait 0.5\n";

// A loopback analytics service that records the target (path and query) of every request.
class AnalyticsServer : public testsupport::LoopbackServer {
 public:
  // httplib runs its handlers on threads of its own, so the recorded targets go through the mutex
  // that targets() takes as well.
  AnalyticsServer() {
    server().Get("/collect", [this](const httplib::Request& request, httplib::Response& response) {
      {
        // The inner block frees the lock before the answer is filled in. The target is stored
        // first, so once the game has its answer the request is sure to be in the list.
        std::lock_guard<std::mutex> lock(mutex_);
        targets_.push_back(request.target);
      }
      response.set_content("thanks", "text/plain");
    });
    // Started last, when the route is in place, so no request can reach a server that does not
    // know it.
    start();
  }
  ~AnalyticsServer() { stop(); }  // before the recorded targets go
  std::string endpoint() const { return url("/collect"); }
  // Returns a copy made under the lock, so a test can compare it while the server is still
  // running.
  Strings targets() {
    std::lock_guard<std::mutex> lock(mutex_);
    return targets_;
  }

 private:
  std::mutex mutex_;
  Strings targets_;
};

// Base of the trace tests. A test writes its script, gives it to run() and reads what happened
// from the returned Trace alone: scene changes, host calls, sounds, log lines and node dumps.
// Because the game has finished by then, a dump has to be asked for in the script at the moment
// that matters.
class MenuTraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LUMI_SKIP_UNLESS(gamerun::haveBuiltAssets(), "needs the generated assets (-DLUMI_ASSETS=ON)");
  }
  // A failed exit is recorded with the game's error text but does not stop the test, as ASSERT
  // cannot be used in a function that returns a value. The options are taken by value and moved
  // on, so a caller may use its own object for another run.
  static Trace run(const std::string& script, RunOptions options = RunOptions()) {
    Trace trace = runGame(script, std::move(options));
    EXPECT_EQ(trace.exitStatus, 0) << trace.errors;
    return trace;
  }
  // The value of the last sound line of `op`.
  static double lastVolume(const Trace& trace, const std::string& op) {
    double volume = -1;
    for (const Json& line : trace.ofType("sound"))
      if (line.value("op", "") == op) volume = line.value("volume", -1.0);
    return volume;
  }
};

// --- title screen -------------------------------------------------------------------------------

struct TitleCase {
  // Serves both as the device language of the run and as the test's name suffix, so each row needs
  // a different one made of letters or digits.
  const char* language;
  const char* picture;
  const char* hostArgument;
};

class TitleTraceTest : public MenuTraceTest, public ::testing::WithParamInterface<TitleCase> {};

// Two frames are enough to build the title, dump it and trace its host calls. With "fr", for
// example, one node must show vd_title_french.png at 384, 710 and the host must have got ["1"].
TEST_P(TitleTraceTest, TheDeviceLanguagePicksTheTitlePictureAndIsToldToTheHost) {
  const TitleCase& c = GetParam();
  RunOptions options;
  options.language = c.language;
  const Trace trace = run("frames 2\ndump\n", options);
  const auto titles = nodesShowing(trace.dump(), c.picture);
  ASSERT_EQ(titles.size(), 1u);
  // The fallbacks 0, 0 and -1 differ from the wanted 384, 710 and 2, so a node that lacks a field
  // fails instead of passing.
  EXPECT_EQ(titles[0].node.value("x", 0.0), 384);
  EXPECT_EQ(titles[0].node.value("y", 0.0), 710);
  EXPECT_EQ(titles[0].node.value("z", -1), 2);
  EXPECT_EQ(titles[0].parent.value("class", ""), "Start_Screen");
  // Each call_multilang overwrites the flag, so the last one decides, and it stays false if there
  // was none. The arguments must be exactly one string.
  bool told = false;
  for (const Json& call : trace.ofType("host"))
    if (call.value("method", "") == "call_multilang") told = call["args"] == Json::array({c.hostArgument});
  EXPECT_TRUE(told);
}

INSTANTIATE_TEST_SUITE_P(Languages, TitleTraceTest,
                         ::testing::Values(TitleCase{"fr", "vd_title_french.png", "1"},
                                           TitleCase{"zh", "vd_title_chinese.png", "0"},
                                           TitleCase{"hi", "vd_title_hindi.png", "9"},
                                           TitleCase{"en", "MainScreen_Halloween-lumi-salon.png", "10"},
                                           TitleCase{"it", "MainScreen_Halloween-lumi-salon.png", "10"}),
                         [](const ::testing::TestParamInfo<TitleCase>& info) { return info.param.language; });

TEST_F(MenuTraceTest, TitleBuildCallsTheHostInItsOrderAndShowsMoreOneSecondLater) {
  const Trace trace = run(kWaitForTitle);
  EXPECT_EQ(trace.hostMethods(),
            (Strings{"getAd", "adshow", "showMore", "mainScreenTrue", "call_multilang", "showMore"}));
  const std::vector<Json> host = trace.ofType("host");
  EXPECT_TRUE(host[1].value("instance", false));
  // The last call is the delayed showMore; the 0.03 s of slack is for the frame on which it falls.
  EXPECT_NEAR(host.back().value("t", 0.0), 1.0, 0.03);
  EXPECT_EQ(trace.sceneChanges(), (Strings{"run Start_Screen 1"}));
  EXPECT_EQ(trace.logCount("Lumi Salon....init"), 1u);
}

TEST_F(MenuTraceTest, BackWithNothingOpenOnTheTitleAsksForTheExitPageAndStays) {
  const Trace trace = run(std::string(kWaitForTitle) + "back\nwait 0.5\n");
  // Counting from the log line "Start else" leaves out the calls of the title's build, so what
  // remains is the answer to the back key.
  EXPECT_EQ(trace.hostMethodsAfterLog("Start else"), (Strings{"getInstance"}));
  EXPECT_EQ(trace.sceneChanges(), (Strings{"run Start_Screen 1"}));
  EXPECT_EQ(trace.logCount("Back Key Click"), 1u);
}

TEST_F(MenuTraceTest, SoundButtonToggledTwiceEndsWithEffectsAtFullAndMusicAtHalf) {
  const Trace trace = run(std::string(kWaitForTitle) + kTapSound + kTapSound + "dump\n");
  std::vector<std::string> volumes;
  for (const Json& line : trace.ofType("sound")) {
    const std::string op = line.value("op", "");
    if (op == "effectsVolume" || op == "musicVolume") volumes.push_back(op + " " + line["volume"].dump());
  }
  // At build: full effects; the launch's music at half; then off, then on.
  EXPECT_EQ(volumes, (Strings{"effectsVolume 1", "musicVolume 0.5", "effectsVolume 0", "musicVolume 0",
                              "effectsVolume 1", "musicVolume 0.5"}));
  EXPECT_EQ(nodesShowing(trace.dump(), "sound-on-button.png").size(), 1u);
  EXPECT_TRUE(nodesShowing(trace.dump(), "sound-off-button.png").empty());
}

TEST_F(MenuTraceTest, TheAppViewHitReachesTheServerWithTheExactQueryAndItsAnswerIsLogged) {
  AnalyticsServer server;
  RunOptions options;
  options.analyticsUrl = server.endpoint();
  const Trace trace = run("frames 3\n", options);
  const std::string tid = settings::AnalyticsTrackingId;
  // The tracking id goes in twice, as tid and again at the end of cid. The spaces are written as
  // %20 because the server records the target undecoded.
  const std::string query = "?v=1&ul=en-us&t=appview&sr=768x1024&an=lumi%20salon&a=448166238&tid=" + tid +
                            "&aid=com.velmora.android.lumisalon.lumisalon&cid=lumi%20salon" + tid +
                            "&_u=.sB&av=1.3&_v=ma1b3&cd=Start%20Screen&qt=2500&z=185";
  // Comparing the whole list also shows that the hit was sent once.
  EXPECT_EQ(server.targets(), (Strings{"/collect" + query}));

  const std::vector<Json> http = trace.ofType("http");
  // Has to stop the test when it fails, since the lines below index entries 0 and 1.
  ASSERT_EQ(http.size(), 2u);
  EXPECT_EQ(http[0].value("op", ""), "request");
  EXPECT_EQ(http[0].value("tag", ""), "POST test1");
  EXPECT_EQ(http[0].value("url", ""), server.endpoint() + query);
  EXPECT_EQ(http[1].value("op", ""), "response");
  EXPECT_EQ(http[1].value("status", 0), 200);
  for (const char* line : {"POST test1 completed", "response code: 200",
                           "response code: HTTP Status Code: 200, tag = POST test1", "Success. Thank You",
                           "Http Test, dump data: thanks"})
    EXPECT_EQ(trace.logCount(line), 1u) << line;
}

TEST_F(MenuTraceTest, AFailedAppViewHitOnlyLogsAndChangesNothingElse) {
  AnalyticsServer server;
  RunOptions answered;
  answered.analyticsUrl = server.endpoint();
  const std::string script = std::string(kWaitForTitle) + kTapPlay + "back\nwait 0.5\n";
  const Trace good = run(script, answered);
  const Trace failed = run(script);  // nothing listens on the default test port

  // Two visits to the title, one hit each.
  EXPECT_EQ(failed.logCount("response failed"), 2u);
  EXPECT_TRUE(failed.logContains("error buffer: "));
  EXPECT_FALSE(failed.logContains("Success. Thank You"));
  // The answered run is the yardstick here, so no list of expected calls needs keeping in step
  // with the menus; anything that differs points at the failed hits.
  EXPECT_EQ(failed.hostMethods(), good.hostMethods());
  EXPECT_EQ(failed.sceneChanges(), good.sceneChanges());
  EXPECT_EQ(failed.ofType("sound").size(), good.ofType("sound").size());
  EXPECT_EQ(failed.ofType("http").size(), 4u);  // a request and its answer per hit, no retry
}

// --- salon chooser ------------------------------------------------------------------------------

TEST_F(MenuTraceTest, PlayLeadsToTheSalonChooserAndItsBackKeyReturnsToTheTitle) {
  const Trace trace = run(std::string(kWaitForTitle) + kTapPlay + "dump\nback\nwait 0.5\n");
  EXPECT_EQ(trace.sceneChanges(),
            (Strings{"run Start_Screen 1", "replace Level_Screen 1", "replace Start_Screen 1"}));
  EXPECT_EQ(trace.ofType("openurl").size(), 1u);  // the one of the chooser's build
  EXPECT_EQ(trace.ofType("openurl")[0].value("url", ""), std::string("admob") + settings::AdUnitMain);
  const Json dump = trace.dump();
  EXPECT_EQ(dump.value("scene", ""), "Level_Screen");
  for (const char* file : {"Level_background.png", "Level_spa-view.png", "Level_makeup.png",
                           "Level_back-button.png", "MiniGame_Button.png", "language-button.png"})
    EXPECT_EQ(nodesShowing(dump, file).size(), 1u) << file;
}

TEST_F(MenuTraceTest, SalonChooserBackWithTheMiniGameChooserOpenClosesItWithOneInterstitial) {
  // The two dumps stand on either side of the back key: dump(0) has the overlay open, dump(1) is
  // taken after it has gone.
  const Trace trace =
      run(std::string(kWaitForTitle) + kTapPlay + kTapSalonMiniGame + "dump\nback\nwait 0.5\ndump\n");
  // The salon chooser's build, the mini-game chooser's build, then the back key's.
  EXPECT_EQ(trace.ofType("openurl").size(), 3u);
  EXPECT_EQ(nodesOfClass(trace.dump(0), "MiniGame_LavelScreen").size(), 1u);
  EXPECT_TRUE(nodesOfClass(trace.dump(1), "MiniGame_LavelScreen").empty());
  EXPECT_EQ(trace.dump(1).value("scene", ""), "Level_Screen");
  // The last change is still the arrival on the salon chooser, so the key closed the overlay
  // without also leaving the screen.
  EXPECT_EQ(trace.sceneChanges().back(), "replace Level_Screen 1");
}

TEST_F(MenuTraceTest, HostMessageOnTheSalonChooserWithNothingOpenReturnsToTheTitle) {
  const Trace trace = run(std::string(kWaitForTitle) + kTapPlay + "host ChangeLabelSelector\nwait 0.5\n");
  EXPECT_EQ(trace.sceneChanges().back(), "replace Start_Screen 1");
  EXPECT_EQ(trace.logCount("Tested OK"), 1u);
  const std::vector<Json> messages = trace.ofType("message");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].value("delivered", false));
}

TEST_F(MenuTraceTest, HostMessageOnTheTitleIsDropped) {
  const Trace trace = run(std::string(kWaitForTitle) + "host ChangeLabelSelector\nwait 0.5\n");
  EXPECT_EQ(trace.sceneChanges(), (Strings{"run Start_Screen 1"}));
  const std::vector<Json> messages = trace.ofType("message");
  ASSERT_EQ(messages.size(), 1u);
  // The fallback is true here and false in the host message test on the salon chooser, so in both
  // a line without the field fails.
  EXPECT_FALSE(messages[0].value("delivered", true));
}

TEST_F(MenuTraceTest, TheSpaChoicePresentsTheSpaScene) {
  const Trace trace = run(std::string(kWaitForTitle) + kTapPlay + "tap 240 750\nwait 1.0\n");
  EXPECT_EQ(trace.sceneChanges().back(), "replace Phase1 1");
  EXPECT_FALSE(trace.logContains("spa scene could not be built"));
}

// --- mini-game chooser --------------------------------------------------------------------------

TEST_F(MenuTraceTest, MiniGameChooserOverTheTitleCloseThenBackAsksForTheExitPageAndTheOverlayShowsMore) {
  // dump(0) shows the chooser open, dump(1) shows it after its close button. The back key comes
  // last, with the closed overlay still in the tree.
  const Trace trace = run(std::string(kWaitForTitle) + kTapTitleMiniGame + "dump\n" + kTapMiniGameClose +
                          "dump\nback\nwait 0.5\n");
  const auto chooser = nodesOfClass(trace.dump(0), "MiniGame_LavelScreen");
  ASSERT_EQ(chooser.size(), 1u);
  EXPECT_EQ(chooser[0].node.value("z", 0), 100000);
  EXPECT_EQ(chooser[0].parent.value("class", ""), "Start_Screen");
  for (const char* file : {"Find-Jelly.png", "Basket-Ball.png", "Foot-Ball.png", "Flappy.png",
                           "Base-Ball.png", "Jump-in-Water.png", "MiniGame_close.png", "PopUp_Bg.png"})
    EXPECT_EQ(nodesShowing(trace.dump(0), file, "MenuItemImage").size(), 1u) << file;
  EXPECT_EQ(nodesShowing(trace.dump(0), "MiniGame_pop-Up.png", "Sprite").size(), 1u);

  const auto parked = nodesOfClass(trace.dump(1), "MiniGame_LavelScreen");
  ASSERT_EQ(parked.size(), 1u);
  // Closing moves the overlay far off the screen instead of removing it, so it is still found here
  // and its x gives it away.
  EXPECT_GT(parked[0].node.value("x", 0.0), 1e8);

  // getInstance is the title's answer to the key, showMore that of the parked overlay, which still
  // listens.
  EXPECT_EQ(trace.hostMethodsAfterLog("Start else"), (Strings{"getInstance", "showMore"}));
  EXPECT_EQ(trace.sceneChanges(), (Strings{"run Start_Screen 1"}));
}

TEST_F(MenuTraceTest, ClosingTheMiniGameChooserOnTheTitleTellsTheHostTheMainScreenIsBack) {
  // The extra second lets the overlay's own delayed host calls pass, and nothing follows the
  // close, so the last two calls in the trace are the close's.
  const Trace trace = run(std::string(kWaitForTitle) + kTapTitleMiniGame + "wait 1\n" + kTapMiniGameClose);
  Strings last;
  for (const std::string& method : trace.hostMethods()) last.push_back(method);
  // Guards the index size() - 2, which is unsigned and would wrap round on a shorter list.
  ASSERT_GE(last.size(), 2u);
  EXPECT_EQ((Strings{last[last.size() - 2], last.back()}), (Strings{"showMore", "mainScreenTrue"}));
}

TEST_F(MenuTraceTest, SalonChooserBackWithTheMiniGameChooserClosedFirstClosesNothingThenLeaves) {
  // The close button leaves the chooser's mark on the salon chooser: its first back key only
  // clears it, the second goes to the title.
  const Trace trace = run(std::string(kWaitForTitle) + kTapPlay + kTapSalonMiniGame + "wait 1\n" +
                          kTapMiniGameClose + "back\nwait 0.3\nback\nwait 0.3\n");
  EXPECT_EQ(trace.sceneChanges(),
            (Strings{"run Start_Screen 1", "replace Level_Screen 1", "replace Start_Screen 1"}));
  EXPECT_EQ(trace.ofType("openurl").size(), 2u);  // no interstitial for either back key
}

// --- language selection -------------------------------------------------------------------------

TEST_F(MenuTraceTest, ArabicChosenOnTheSalonChooserIsStoredRestartsTheTitleAndSurvivesARestart) {
  TempFolder data;
  RunOptions options;
  options.language = "fr";
  // Both runs use this folder, so the second reads what the first has stored. The device stays
  // French throughout, which leaves the stored choice as the only source of an Arabic title.
  options.dataDir = data.str();
  const Trace trace = run(
      std::string(kWaitForTitle) + kTapPlay + kTapSalonLanguage + "dump\n" + kTapArabic + "dump\n", options);
  const auto overlay = nodesOfClass(trace.dump(0), "LanguageSelection");
  ASSERT_EQ(overlay.size(), 1u);
  EXPECT_EQ(overlay[0].parent.value("class", ""), "Level_Screen");
  EXPECT_EQ(overlay[0].node.value("z", 0), 100000);

  Strings stored;
  // Turns each store line into text: one with a key becomes "set LanguageTag=8", one without, such
  // as a flush, just its operation.
  for (const Json& line : trace.ofType("store"))
    stored.push_back(line.value("op", "") +
                     (line.contains("key") ? " " + line.value("key", "") + "=" + line["value"].dump() : ""));
  // Every key is flushed before the next is set, and this order is part of what is checked.
  EXPECT_EQ(stored, (Strings{"set IsLocalAppLanguage=true", "flush", "set MyLanguageCode=8", "flush",
                             "set IsSeTLanguageManually=1", "flush", "set LanguageTag=8", "flush"}));
  EXPECT_EQ(trace.sceneChanges().back(), "replace Start_Screen 1");
  EXPECT_EQ(trace.dump(1).value("scene", ""), "Start_Screen");
  EXPECT_EQ(nodesShowing(trace.dump(1), "vd_title_arabic.png").size(), 1u);

  // Started again on the same French device: still Arabic.
  const Trace restarted = run("frames 2\ndump\n", options);
  EXPECT_EQ(nodesShowing(restarted.dump(), "vd_title_arabic.png").size(), 1u);
  bool toldArabic = false;
  for (const Json& call : restarted.ofType("host"))
    if (call.value("method", "") == "call_multilang") toldArabic = call["args"] == Json::array({"8"});
  EXPECT_TRUE(toldArabic);
}

// One way to reach the language selection: the script that opens it from the title, and the host
// calls expected once it closes. The name becomes the test's suffix.
struct LanguageCloseCase {
  const char* name;
  std::string open;
  Strings hostCalls;
};

class LanguageCloseTraceTest : public MenuTraceTest,
                               public ::testing::WithParamInterface<LanguageCloseCase> {};

TEST_P(LanguageCloseTraceTest, ClosingTheLanguageSelectionTellsTheHostWhatTheScreenBeneathNeeds) {
  const Trace trace = run(std::string(kWaitForTitle) + GetParam().open + "wait 1\n" + kTapLanguageClose);
  // The log line marks the close, so the calls of opening the overlay are left out.
  EXPECT_EQ(trace.hostMethodsAfterLog("showmore called....."), GetParam().hostCalls);
  EXPECT_TRUE(trace.ofType("store").empty());
}

// Over the title the host is also told that the main screen is back; over the salon chooser it
// hears showMore only.
INSTANTIATE_TEST_SUITE_P(
    Openers, LanguageCloseTraceTest,
    ::testing::Values(LanguageCloseCase{"Title", kTapTitleLanguage, {"showMore", "mainScreenTrue"}},
                      LanguageCloseCase{
                          "SalonChooser", std::string(kTapPlay) + kTapSalonLanguage, {"showMore"}}),
    [](const ::testing::TestParamInfo<LanguageCloseCase>& info) { return info.param.name; });

TEST_F(MenuTraceTest, BackWithTheLanguageSelectionOpenOnTheTitleClosesItAndStays) {
  const Trace trace = run(std::string(kWaitForTitle) + kTapTitleLanguage + "back\nwait 0.3\ndump\n");
  EXPECT_TRUE(nodesOfClass(trace.dump(), "LanguageSelection").empty());
  // The title's calls, then the closed selection's own answer to the same key.
  EXPECT_EQ(trace.hostMethodsAfterLog("Start 1"), (Strings{"mainScreenTrue", "showMore", "showMore"}));
  EXPECT_EQ(trace.sceneChanges(), (Strings{"run Start_Screen 1"}));
}

}  // namespace
