/*
 * Drives the title screen frame by frame and checks what it shows, plays, logs and tells the host.
 * A test builds the title, often waits until it is at rest and clears the recorders, then taps,
 * presses back or answers the analytics request and looks at the result. A tap on a button that
 * leads elsewhere is first only remembered as a phase; the overlay or scene comes after a short
 * pause, which is why such taps are followed by advance(0.35). The globals mini2, multi and
 * isOpenMore show what the title has open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "menus/LanguageSelection.h"
#include "menus/Level_Screen.h"
#include "menus/MenuFixture.h"
#include "menus/MenuFixtureHelpers.h"
#include "menus/MiniGame_LavelScreen.h"
#include "menus/Start_Screen.h"
#include "shared/Globals.h"
#include "shared/LanguageResolution.h"

namespace {

using engine::SoundOp;
using menutest::MenuFixture;
using menutest::soundCalls;
using menutest::spriteShowing;
using Methods = std::vector<std::string>;

// Design points where the buttons stand, used both as tap targets and as the expected layout. The
// sound button is the exception: it starts at the play button's place and reaches its own only
// after its flight.
constexpr float kPlayX = 389, kPlayY = 405;
constexpr float kSoundX = 544, kSoundY = 284;
constexpr float kMiniGameX = 150, kMiniGameY = 850;
constexpr float kLanguageX = 625, kLanguageY = 850;

// title points into the running scene and does not keep it alive; after a scene change a test must
// fetch it again with layerOf.
class StartScreenTest : public MenuFixture {
 protected:
  // Builds the title screen and lets its first frame run.
  void showTitle() {
    show(Start_Screen::scene());
    title = layerOf<Start_Screen>();
    ASSERT_NE(title, nullptr);
  }
  // Builds the title and waits until the sound button has flown out and turned.
  void showTitleAtRest() {
    showTitle();
    // The second also lets the delayed showMore go by, so host calls seen later belong to the
    // test's own steps.
    advance(1.0);
    host.clearCalls();
    sound.clearCalls();
    log.lines.clear();
  }
  Start_Screen* title = nullptr;
};

TEST_F(StartScreenTest, BuildTellsTheHostShowsTheBannerAndTheLanguageThenShowsMoreAfterOneSecond) {
  device.setLanguage("fr");
  showTitle();
  EXPECT_EQ(hostMethods(), (Methods{"getAd", "adshow", "showMore", "mainScreenTrue", "call_multilang"}));
  EXPECT_EQ(host.calls().back().args, (std::vector<std::string>{"1"}));
  EXPECT_EQ(which_screen, 1);
  EXPECT_TRUE(is_main_screen);
  EXPECT_TRUE(log.contains("_________1"));
  EXPECT_EQ(log.count("Lumi Salon....init"), 1u);
  EXPECT_EQ(sound.playedEffects(), (std::vector<std::string>{"Lumi Salon.ogg"}));

  host.clearCalls();
  // 0.9 s and then 0.2 s more stand on either side of the one-second mark, so the delayed showMore
  // is shown to come neither early nor late.
  advance(0.9);
  EXPECT_TRUE(hostMethods().empty());
  advance(0.2);
  EXPECT_EQ(hostMethods(), (Methods{"showMore"}));
}

TEST_F(StartScreenTest, BuildLaysOutEveryPictureWhereItBelongs) {
  showTitle();
  struct Placed {
    const char* file;
    float x, y, scale;
    int z;
  };
  const Placed expected[] = {
      {"MainScreen_Background.png", 384, 512, 1, 0},
      {"MainScreen_Halloween-lumi-salon.png", 384, 710, 1, 2},
      {"MainScreen_play-button.png", kPlayX, kPlayY, 1, 2},
      {"MiniGame_Button.png", kMiniGameX, kMiniGameY, 1, 0},
      {"language-button.png", kLanguageX, kLanguageY, 0.9f, 0},
  };
  for (const Placed& p : expected) {
    SCOPED_TRACE(p.file);
    engine::Sprite* sprite = spriteShowing(title, p.file);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), title);
    EXPECT_FLOAT_EQ(sprite->getPositionX(), p.x);
    EXPECT_FLOAT_EQ(sprite->getPositionY(), p.y);
    EXPECT_FLOAT_EQ(sprite->getScale(), p.scale);
    EXPECT_EQ(sprite->getLocalZOrder(), p.z);
  }
  // The play button is drawn over the sound button hiding beneath it.
  const auto& order = title->getChildren();
  // Gives the index in the child list, which is in drawing order, so a smaller index is drawn
  // earlier and lies beneath. A sprite that is not found gives the list's size.
  const auto at = [&](const char* file) {
    return std::find(order.begin(), order.end(), spriteShowing(title, file)) - order.begin();
  };
  EXPECT_LT(at("sound-on-button.png"), at("MainScreen_play-button.png"));
}

TEST_F(StartScreenTest, SoundButtonFliesOutFromUnderThePlayButtonAndTurnsOnce) {
  showTitle();
  engine::Sprite* button = spriteShowing(title, "sound-on-button.png");
  ASSERT_NE(button, nullptr);
  EXPECT_FLOAT_EQ(button->getPositionX(), kPlayX);
  EXPECT_FLOAT_EQ(button->getPositionY(), kPlayY);
  advance(0.25);
  EXPECT_FLOAT_EQ(button->getPositionX(), kPlayX);  // still waiting
  advance(0.35);                                    // 0.6 s: landed, not yet turning
  EXPECT_NEAR(button->getPositionX(), kSoundX, 0.01);
  EXPECT_NEAR(button->getPositionY(), kSoundY, 0.01);
  EXPECT_NEAR(button->getRotation(), 0, 0.01);
  // 1.05 s in all by now. The finished turn reads 360, not 0, which tells it apart from a turn
  // that never began.
  advance(0.45);
  EXPECT_NEAR(button->getRotation(), 360, 0.01);
}

struct TitleLanguageCase {
  const char* device;
  int storedChoice;  // -1: the player never chose
  const char* picture;
  const char* hostArgument;
};

class StartScreenLanguageTest : public StartScreenTest,
                                public ::testing::WithParamInterface<TitleLanguageCase> {};

TEST_P(StartScreenLanguageTest, ShowsTheTitleOfTheLanguageAndTellsTheHost) {
  const TitleLanguageCase& c = GetParam();
  device.setLanguage(c.device);
  // Writes the four keys that a choice in the language selection leaves behind, so the title meets
  // the same store as after a real choice. With device "fr" and choice 8 it must show Arabic, not
  // French.
  if (c.storedChoice >= 0) {
    store.setBoolForKey(languagekeys::IsLocalAppLanguage, true);
    store.setIntegerForKey(languagekeys::MyLanguageCode, c.storedChoice);
    store.setIntegerForKey(languagekeys::IsSeTLanguageManually, 1);
    store.setIntegerForKey(languagekeys::LanguageTag, c.storedChoice);
  }
  showTitle();
  engine::Sprite* picture = spriteShowing(title, c.picture);
  ASSERT_NE(picture, nullptr);
  EXPECT_FLOAT_EQ(picture->getPositionY(), 710);
  ASSERT_FALSE(host.calls().empty());
  // call_multilang is the last host call of the build, so back() finds it as long as the delayed
  // showMore has not come.
  EXPECT_EQ(host.calls().back().method, "call_multilang");
  EXPECT_EQ(host.calls().back().args, (std::vector<std::string>{c.hostArgument}));
}

// "it" and "hu" have no title picture, so they get the one of "en" and number 10.
INSTANTIATE_TEST_SUITE_P(
    Languages, StartScreenLanguageTest,
    ::testing::Values(TitleLanguageCase{"zh", -1, "vd_title_chinese.png", "0"},
                      TitleLanguageCase{"fr", -1, "vd_title_french.png", "1"},
                      TitleLanguageCase{"de", -1, "vd_title_german.png", "2"},
                      TitleLanguageCase{"es", -1, "vd_title_spanish.png", "3"},
                      TitleLanguageCase{"ru", -1, "vd_title_russain.png", "4"},
                      TitleLanguageCase{"ko", -1, "vd_title_korea.png", "5"},
                      TitleLanguageCase{"ja", -1, "vd_title_japanese.png", "6"},
                      TitleLanguageCase{"nl", -1, "vd_title_dutch.png", "7"},
                      TitleLanguageCase{"fr", 8, "vd_title_arabic.png", "8"},
                      TitleLanguageCase{"hi", -1, "vd_title_hindi.png", "9"},
                      TitleLanguageCase{"en", -1, "MainScreen_Halloween-lumi-salon.png", "10"},
                      TitleLanguageCase{"it", -1, "MainScreen_Halloween-lumi-salon.png", "10"},
                      TitleLanguageCase{"hu", -1, "MainScreen_Halloween-lumi-salon.png", "10"}));

TEST_F(StartScreenTest, BuiltWithSoundOnItResumesTheMusicAndAsksForFullEffects) {
  std::vector<float> requested;
  // The observer sees the volume as asked for, 10, while effectsVolume() gives what the engine
  // keeps, 1. It holds a reference to this local list and is therefore taken off again before the
  // test ends.
  sound.setObserver([&requested](const engine::SoundEvent& event) {
    if (event.op == SoundOp::EffectsVolume) requested.push_back(event.requestedVolume);
  });
  showTitle();
  sound.setObserver(nullptr);
  EXPECT_NE(spriteShowing(title, "sound-on-button.png"), nullptr);
  EXPECT_EQ(sound.count(SoundOp::ResumeMusic), 1u);
  EXPECT_EQ(requested, (std::vector<float>{10.0f}));
  EXPECT_FLOAT_EQ(sound.effectsVolume(), 1.0f);  // the engine takes it as full volume
}

TEST_F(StartScreenTest, BuiltWithSoundOffItShowsTheOffPictureSilencesEffectsAndLeavesTheMusicVolume) {
  // Set before the build, since that is when the title picks the picture and the volume.
  sound_flag = 0;
  showTitle();
  EXPECT_NE(spriteShowing(title, "sound-off-button.png"), nullptr);
  EXPECT_EQ(spriteShowing(title, "sound-on-button.png"), nullptr);
  EXPECT_FLOAT_EQ(sound.effectsVolume(), 0.0f);
  EXPECT_TRUE(soundCalls(sound, SoundOp::MusicVolume).empty());
  EXPECT_EQ(sound.count(SoundOp::ResumeMusic), 0u);
}

TEST_F(StartScreenTest, SoundButtonTappedTwiceEndsWithEffectsAtFullAndMusicAtHalf) {
  showTitleAtRest();
  tap(kSoundX, kSoundY);
  EXPECT_EQ(sound_flag, 0);
  EXPECT_FLOAT_EQ(sound.effectsVolume(), 0.0f);
  EXPECT_FLOAT_EQ(sound.musicVolume(), 0.0f);
  EXPECT_NE(spriteShowing(title, "sound-off-button.png"), nullptr);

  advance(0.5);  // the squash brings it back from nothing
  tap(kSoundX, kSoundY);
  EXPECT_EQ(sound_flag, 1);
  EXPECT_FLOAT_EQ(sound.effectsVolume(), 1.0f);
  EXPECT_FLOAT_EQ(sound.musicVolume(), 0.5f);
  EXPECT_NE(spriteShowing(title, "sound-on-button.png"), nullptr);
  EXPECT_EQ(sound.playedEffects(), (std::vector<std::string>{"other button.ogg", "other button.ogg"}));
  EXPECT_EQ(director()->getRunningScene(), title->getParent());  // no scene change
}

TEST_F(StartScreenTest, PlayButtonWobblesOnceAndItsEndOpensTheSalonChooserAfterAShortPause) {
  showTitleAtRest();
  engine::Sprite* play = spriteShowing(title, "MainScreen_play-button.png");
  ASSERT_NE(play, nullptr);
  // The finger stays down, so that the wobble and the tune are seen to start with the press,
  // before any release.
  touchDown(kPlayX, kPlayY);
  stepFrames(1);
  EXPECT_EQ(log.count("Lumi Salon....called in button tap"), 1u);
  EXPECT_EQ(sound.count(SoundOp::StopAllEffects), 1u);
  EXPECT_EQ(sound.playedEffects(), (std::vector<std::string>{"Lumi Salon.ogg"}));
  advance(0.1);
  EXPECT_GT(play->getRotation(), 0.0f);  // turning towards 5 degrees
  touchUp(kPlayX, kPlayY);
  stepFrames(1);

  // A second touch while it still wobbles neither restarts it nor replays the sound.
  touchDown(kPlayX, kPlayY);
  stepFrames(1);
  EXPECT_EQ(log.count("Lumi Salon....called in button tap"), 1u);
  touchUp(kPlayX, kPlayY);
  stepFrames(1);
  // The tune comes once, from the first press, but Button.m4a comes with each release, also that
  // of the press the wobble ignored.
  EXPECT_EQ(sound.playedEffects(), (std::vector<std::string>{"Lumi Salon.ogg", "Button.m4a", "Button.m4a"}));

  EXPECT_EQ(title->fetchPhase(), Start_Screen::Phase::PlayChosen);

  advance(0.35);
  EXPECT_NE(layerOf<Level_Screen>(), nullptr);
  // Depth 1 means that the salon chooser replaced the title instead of being pushed over it.
  EXPECT_EQ(director()->getSceneDepth(), 1u);
}

// A button tapped while another's choice waits pops and sounds, but the first choice wins: one
// overlay opens, and the salon chooser is not presented behind it.
TEST_F(StartScreenTest, AButtonTappedWhileAChoiceWaitsOnlyPopsAndSounds) {
  showTitleAtRest();
  EXPECT_EQ(title->fetchPhase(), Start_Screen::Phase::Choosing);
  tap(kMiniGameX, kMiniGameY);
  EXPECT_EQ(title->fetchPhase(), Start_Screen::Phase::MiniGamesChosen);
  tap(kLanguageX, kLanguageY);
  tap(kPlayX, kPlayY);
  EXPECT_EQ(title->fetchPhase(), Start_Screen::Phase::MiniGamesChosen);
  advance(0.35);
  EXPECT_NE(mini2.get(), nullptr);
  EXPECT_EQ(multi.get(), nullptr);
  EXPECT_EQ(layerOf<Start_Screen>(), title);
  // Once the overlay has opened the phase is back at Choosing, so the title can take a new choice
  // later.
  EXPECT_EQ(title->fetchPhase(), Start_Screen::Phase::Choosing);
  EXPECT_EQ(sound.count(SoundOp::PlayEffect), 5u) << "three pops, the title's tune, the chooser's sound";
}

TEST_F(StartScreenTest, PlayButtonWobbleEndsUprightAtItsOwnSize) {
  showTitleAtRest();
  engine::Sprite* play = spriteShowing(title, "MainScreen_play-button.png");
  // Never released, so no choice is made and the title stays long enough for the whole wobble to
  // be watched.
  touchDown(kPlayX, kPlayY);
  stepFrames(1);
  // 1.47 s: six steps of 0.22 s, one of 0.05 s and 0.1 s to spare.
  advance(6 * 0.22 + 0.05 + 0.1);
  EXPECT_EQ(play->getNumberOfRunningActions(), 0u);
  EXPECT_NEAR(play->getRotation(), 0, 1e-3);
  EXPECT_NEAR(play->getScale(), 1, 1e-3);
}

TEST_F(StartScreenTest, ATouchThatBeginsOffThePlayButtonDoesNothing) {
  showTitleAtRest();
  touchDown(300, 150);
  stepFrames(1);
  touchUp(300, 150);
  advance(0.5);
  EXPECT_TRUE(sound.calls().empty());
  EXPECT_TRUE(hostMethods().empty());
  EXPECT_TRUE(log.contains("X==300.000000 ,150.000000"));
}

TEST_F(StartScreenTest, ATouchEndingInsideTheMiniGameButtonAndAnotherOpensOnlyTheMiniGameChooser) {
  // A mini-game button wide enough to reach under the language button.
  writePng("MiniGame_Button.png", 1000, 120);
  // Centred on x 150, a width of 1000 reaches to 650, past the language button's 625, so one tap
  // ends in both. The picture has to exist before the title is built.
  showTitleAtRest();
  tap(kLanguageX, kLanguageY);
  advance(0.35);
  ASSERT_NE(mini2.get(), nullptr);
  EXPECT_EQ(mini2->getParent(), title);
  EXPECT_EQ(mini2->getLocalZOrder(), Start_Screen::kMiniGameOverlayZ);
  EXPECT_EQ(multi.get(), nullptr);
  EXPECT_EQ(isOpenMore, 1);
  EXPECT_EQ(sound.playedEffects(), (std::vector<std::string>{"other button.ogg", "main_Button.ogg"}));
}

TEST_F(StartScreenTest, LanguageButtonOpensTheLanguageSelectionOnTopAfterAShortPause) {
  showTitleAtRest();
  tap(kLanguageX, kLanguageY);
  EXPECT_EQ(multi.get(), nullptr);
  advance(0.35);
  ASSERT_NE(multi.get(), nullptr);
  EXPECT_NE(dynamic_cast<LanguageSelection*>(multi.get()), nullptr);
  EXPECT_EQ(multi->getParent(), title);
  EXPECT_EQ(multi->getLocalZOrder(), Start_Screen::kLanguageOverlayZ);
  EXPECT_EQ(isOpenMore, 1);
  const Methods calls = hostMethods();
  ASSERT_GE(calls.size(), 2u);
  // Compares the first two calls alone, so what the overlay tells the host later does not matter
  // here.
  EXPECT_EQ((Methods{calls[0], calls[1]}), (Methods{"hideMore", "mainScreenFalse"}));
}

TEST_F(StartScreenTest, BackWithNothingOpenAsksForTheExitPageAndStays) {
  // The log lines compared below hold the language number, so the device language is fixed to the
  // one that gives 10.
  device.setLanguage("en");
  showTitleAtRest();
  engine::Scene* before = running();
  backKey();
  stepFrames(1);
  EXPECT_EQ(hostMethods(), (Methods{"getInstance"}));
  EXPECT_EQ(running(), before);
  EXPECT_EQ(director()->getSceneDepth(), 1u);
  const std::vector<std::string> expected = {"Start else", "Open Web View......", "language ID=10",
                                             "Back Key Click"};
  EXPECT_EQ(log.lines, expected);
  EXPECT_EQ(sound.count(SoundOp::StopAllEffects), 2u);
}

TEST_F(StartScreenTest, BackWithTheLanguageSelectionOpenClosesItAndStays) {
  showTitleAtRest();
  tap(kLanguageX, kLanguageY);
  advance(0.35);
  ASSERT_NE(multi.get(), nullptr);
  host.clearCalls();
  engine::Scene* before = running();

  backKey();
  EXPECT_EQ(multi.get(), nullptr);  // removed, so gone
  EXPECT_EQ(isOpenMore, 0);
  // The title's calls, then the closed selection's own answer to the same key.
  EXPECT_EQ(hostMethods(), (Methods{"mainScreenTrue", "showMore", "showMore"}));
  EXPECT_TRUE(log.contains("Start 1"));
  EXPECT_EQ(running(), before);

  // Nothing is open any more: the next back key asks for the exit page.
  host.clearCalls();
  backKey();
  EXPECT_EQ(hostMethods(), (Methods{"getInstance"}));
}

TEST_F(StartScreenTest, AClosedChooserStillHearsTheBackKeyWhileTheTitleAsksForTheExitPage) {
  showTitleAtRest();
  tap(kMiniGameX, kMiniGameY);
  advance(0.35);
  ASSERT_NE(mini2.get(), nullptr);
  tap(630, 920);  // the chooser's close button
  EXPECT_EQ(isOpenMore, 0);
  EXPECT_GT(mini2->getPositionX(), 1e8f);  // parked far away, still a child
  EXPECT_EQ(mini2->getParent(), title);
  host.clearCalls();

  backKey();
  // mini2 still holds the parked chooser, yet the title asks for the exit page: a closed overlay
  // no longer counts as open.
  EXPECT_EQ(hostMethods(), (Methods{"getInstance", "showMore"}));
}

TEST_F(StartScreenTest, OpeningAgainReplacesTheParkedOverlayOfThatKind) {
  showTitleAtRest();
  // Without the replacement, four rounds would leave four choosers under the title, and the back
  // key below would bring showMore four times.
  for (int round = 0; round < 4; ++round) {
    tap(kMiniGameX, kMiniGameY);
    advance(0.35);
    tap(630, 920);  // the chooser's close button parks it
    advance(0.2);
  }
  const auto& children = title->getChildren();
  const auto parked = std::count_if(children.begin(), children.end(), [](const engine::Node* child) {
    return dynamic_cast<const MiniGame_LavelScreen*>(child) != nullptr;
  });
  EXPECT_EQ(parked, 1) << "one parked chooser at most";
  host.clearCalls();
  backKey();
  EXPECT_EQ(hostMethods(), (Methods{"getInstance", "showMore"}))
      << "the parked one still hears the key, once";
}

TEST_F(StartScreenTest, AfterALanguageIsChosenTheNewTitleHasNothingOpen) {
  showTitleAtRest();
  tap(kLanguageX, kLanguageY);
  advance(0.35);
  tap(LanguageSelection::gridPosition(2).x, LanguageSelection::gridPosition(2).y);  // German
  stepFrames(1);
  // The choice replaced the title's scene, so the old pointer must not be used and the new title
  // is fetched.
  title = layerOf<Start_Screen>();
  ASSERT_NE(title, nullptr);
  EXPECT_NE(spriteShowing(title, "vd_title_german.png"), nullptr);
  host.clearCalls();
  backKey();
  EXPECT_EQ(hostMethods(), (Methods{"getInstance"}));
}

// --- the app-view hit ---------------------------------------------------------------------------

TEST_F(StartScreenTest, AppViewHitIsOneTaggedRequestWithTheExactQuery) {
  // The fixture's http records the request and waits for answer() or fail(), so nothing needs to
  // listen at this endpoint.
  settings::setAnalyticsEndpoint("http://127.0.0.1:9/collect");
  showTitle();
  ASSERT_EQ(http.requests().size(), 1u);
  EXPECT_EQ(http.requests()[0].tag, "POST test1");
  const std::string tid = settings::AnalyticsTrackingId;
  EXPECT_EQ(http.requests()[0].url,
            "http://127.0.0.1:9/collect?v=1&ul=en-us&t=appview&sr=768x1024&an=lumi%20salon&a=448166238&tid=" +
                tid + "&aid=com.velmora.android.lumisalon.lumisalon&cid=lumi%20salon" + tid +
                "&_u=.sB&av=1.3&_v=ma1b3&cd=Start%20Screen&qt=2500&z=185");
}

TEST_F(StartScreenTest, WithNoEndpointTheHitIsNotSentAndOneLineSaysSo) {
  settings::resetAnalyticsEndpoint();
  // The reset goes back to what the build names; if that is an endpoint, the case without one
  // cannot be had and the test is skipped.
  if (!settings::analyticsEndpoint().empty()) GTEST_SKIP() << "this build names an analytics endpoint";
  showTitle();
  advance(2);
  EXPECT_TRUE(http.requests().empty());
  EXPECT_EQ(log.count("app-view hit not sent: no analytics endpoint is set"), 1u);
}

TEST_F(StartScreenTest, AnsweredHitLogsItsStatusAndBodyAndChangesNothingElse) {
  showTitle();
  host.clearCalls();
  sound.clearCalls();
  // The answer to request 0 is handed over in the next frame, hence the step after it.
  http.answer(0, 200, "ok");
  stepFrames(1);
  const std::vector<std::string> expected = {"POST test1 completed", "response code: 200",
                                             "response code: HTTP Status Code: 200, tag = POST test1",
                                             "Success. Thank You", "Http Test, dump data: ok"};
  for (const std::string& line : expected) EXPECT_EQ(log.count(line), 1u) << line;
  EXPECT_TRUE(hostMethods().empty());
  EXPECT_TRUE(sound.calls().empty());
  EXPECT_EQ(http.requests().size(), 1u);
}

TEST_F(StartScreenTest, FailedHitLogsTheFailureAndChangesNothingElse) {
  showTitle();
  host.clearCalls();
  // A connection that fails has no HTTP status, so the title logs the code as 0, and neither the
  // success line nor a body follows.
  http.fail(0, "Connection refused");
  stepFrames(1);
  EXPECT_EQ(log.count("POST test1 completed"), 1u);
  EXPECT_EQ(log.count("response code: 0"), 1u);
  EXPECT_EQ(log.count("response failed"), 1u);
  EXPECT_EQ(log.count("error buffer: Connection refused"), 1u);
  EXPECT_FALSE(log.contains("Success. Thank You"));
  EXPECT_FALSE(log.contains("dump data"));
  EXPECT_TRUE(hostMethods().empty());
  EXPECT_EQ(http.requests().size(), 1u);  // no retry
}

TEST_F(StartScreenTest, AnAnswerArrivingAfterTheTitleIsGoneStillFindsItsScreen) {
  showTitle();
  // The lines below come from the title's own handler, so the title has to outlive its scene until
  // the answer is in; the test itself must not use its pointer after this point.
  show(standInScene());  // the title is replaced before the hit is answered
  http.answer(0, 200, "late");
  stepFrames(1);
  EXPECT_EQ(log.count("POST test1 completed"), 1u);
  EXPECT_EQ(log.count("Http Test, dump data: late"), 1u);
}

TEST_F(StartScreenTest, AVeryLongTagIsCutToTheStatusTextsSixtyFourBytes) {
  showTitle();
  engine::HttpRequest* request = engine::HttpRequest::create();
  request->setTag(std::string(300, 't'));
  engine::HttpResponse response(request, 404, "", "HTTP 404", false);
  // The handler is called directly, with no client as the sender, so the response can carry a tag
  // and status of the test's choosing.
  title->onHttpRequestCompleted(nullptr, &response);
  const std::string prefix = "response code: HTTP Status Code: 404, tag = ";
  // rfind with position 0 matches only at the start of a line.
  auto line = std::find_if(log.lines.begin(), log.lines.end(),
                           [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  ASSERT_NE(line, log.lines.end());
  // The text has room for 63 characters and its terminator. "HTTP Status Code: 404, tag = " takes
  // 29 of them, which leaves 34 of the 300 t's; the log's own prefix of 15 comes on top.
  EXPECT_EQ(line->size(), std::string("response code: ").size() + 63);
  EXPECT_EQ(log.count("response failed"), 1u);
  EXPECT_EQ(log.count("error buffer: HTTP 404"), 1u);
}

}  // namespace
