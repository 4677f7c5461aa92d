/*
 * Checks the app's launch, restart and moves to and from the background inside the test process,
 * against the recording fakes of GameFixture. A test sets the device language or the stored
 * settings, launches, and reads the effects from the globals, the director, the log and the
 * recorded sound calls. A restart is imitated by a fresh director over saved settings; the globals
 * outlive the director, so a test that depends on their first values puts them back itself.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/SalonApp.h"
#include "engine/render/TextureCache.h"
#include "game/GameFixture.h"
#include "shared/LanguageResolution.h"
#include "shared/SoundSwitch.h"

namespace {

using engine::SoundOp;
using gametest::GameFixture;

// A first scene of the tests' own, named so the running scene can be recognised.
engine::Scene* makeTitleStandIn() {
  engine::Scene* scene = engine::Scene::create();
  scene->setName("title stand-in");
  return scene;
}

// Changes a local copy of the game's table, so only the title is replaced and the other scenes
// stay the real ones.
scenes::SceneTable withTitle(scenes::SceneTable::Factory title) {
  scenes::SceneTable table = scenes::gameScenes();
  table.startScreen = std::move(title);
  return table;
}

class SalonAppTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // GameFixture has already put its own scene on the director. After this the inherited `scene`
    // and `root` must not be used, since the director was what kept them alive.
    restartDirector();  // a launch starts with no scene running
  }
  // Launches and lets the first frame run.
  void launch() {
    // A failed assertion here leaves only launch(), not the calling test, which then carries on
    // without the frame having run.
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    stepFrames(1);
  }
  // Keeps the order of the calls and drops their arguments, so a test can compare the whole
  // sequence at once.
  std::vector<SoundOp> soundOps() const {
    std::vector<SoundOp> ops;
    for (const engine::SoundEvent& e : sound.calls()) ops.push_back(e.op);
    return ops;
  }
  // Built with the fixture, before SetUp() installs the services, and used again for every launch
  // within one test.
  SalonApp app{withTitle(makeTitleStandIn)};
};

TEST_F(SalonAppTest, LaunchResolvesTheLanguageRunsTheFirstSceneAndStartsTheMusicAtHalfVolume) {
  device.setLanguage("fr");
  launch();
  EXPECT_EQ(LanguageID, 1);
  EXPECT_EQ(log.count("value of var_get_key is=0"), 1u);
  ASSERT_NE(director()->getRunningScene(), nullptr);
  EXPECT_EQ(director()->getRunningScene()->getName(), "title stand-in");
  EXPECT_EQ(director()->getSceneDepth(), 1u);
  EXPECT_EQ(director()->getWinSize(), engine::Size(768, 1024));
  EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);

  // This has to stop the test on a mismatch, because the lines below index the first two calls.
  ASSERT_EQ(soundOps(), (std::vector<SoundOp>{SoundOp::PlayMusic, SoundOp::MusicVolume}));
  EXPECT_EQ(sound.calls()[0].file, "mg_bg.ogg");
  EXPECT_TRUE(sound.calls()[0].loop);
  EXPECT_FLOAT_EQ(sound.calls()[1].volume, 0.5f);
  EXPECT_TRUE(sound.isMusicPlaying());
}

TEST_F(SalonAppTest, WithoutAFirstSceneTheLaunchFailsCleanlyAndPlaysNothing) {
  // A null scene from the factory must end the launch before any sound call is made, not just make
  // it return false.
  SalonApp untitled{withTitle([]() -> engine::Scene* { return nullptr; })};
  EXPECT_FALSE(untitled.applicationDidFinishLaunching());
  EXPECT_TRUE(log.contains("no title scene"));
  EXPECT_TRUE(sound.calls().empty());
}

TEST_F(SalonAppTest, AFrenchDeviceThenAStoredDutchChoiceStartsInDutchEveryTimeAfter) {
  device.setLanguage("fr");
  launch();
  EXPECT_EQ(LanguageID, 1);

  // What the language selection stores for Dutch, each write flushed.
  store.setBoolForKey(languagekeys::IsLocalAppLanguage, true);
  store.flush();
  store.setIntegerForKey(languagekeys::MyLanguageCode, 7);
  store.flush();
  store.setIntegerForKey(languagekeys::IsSeTLanguageManually, 1);
  store.flush();
  store.setIntegerForKey(languagekeys::LanguageTag, 7);
  store.flush();

  // A new process: only what was flushed survives, and the device may say anything.
  for (const char* code : {"fr", "de", "it"}) {
    // Each pass starts from a new copy of the flushed values, so nothing one launch writes can
    // reach the next.
    engine::MemoryKeyValueStore restarted(store.savedValues());
    engine::KeyValueStore* previous = engine::Services::setStore(&restarted);
    // LanguageID is still 7 from the pass before, or 1 from the French launch; resetting it makes
    // the value checked below come from this launch.
    resetSharedGlobals();
    restartDirector();
    device.setLanguage(code);
    launch();
    EXPECT_EQ(LanguageID, 7) << code;
    EXPECT_TRUE(log.contains("value of var_get_key is=7"));
    // The restarted store dies at the end of this pass, so the service must stop pointing at it
    // first.
    engine::Services::setStore(previous);
  }
}

TEST_F(SalonAppTest, ItalianAndHungarianDevicesStartInEnglish) {
  device.setLanguage("it");
  launch();
  EXPECT_EQ(LanguageID, 11);
  // The globals are not reset here, so the 10 below also shows that a second launch replaces the
  // 11 left by the first.
  restartDirector();
  device.setLanguage("hu");
  launch();
  EXPECT_EQ(LanguageID, 10);
}

// A start decodes these while its renderer is made; a picture the title asks for and the list
// lacks is decoded late, on the engine thread, and one it lists and the title never asks for is
// decoded for nothing.
TEST_F(SalonAppTest, TheLaunchPicturesAreWhatTheTitleAsksForInItsDeviceLanguage) {
  engine::TextureCache& cache = engine::TextureCache::instance();
  for (const char* code : {"en", "de", "ar", "it"}) {
    SalonApp game;
    restartDirector();
    // The cache is shared by the whole process; without this, pictures from the previous language
    // would count as held.
    cache.removeAll();
    device.setLanguage(code);
    ASSERT_TRUE(game.applicationDidFinishLaunching());
    std::set<std::string> held;
    for (const auto& [file, bytes] : cache.heldPictures()) held.insert(file);
    const std::vector<std::string> listed = game.launchPictures(code);
    // Comparing sets ignores order and repeats but fails both ways, on a picture missing from the
    // list and on one listed but not held. No frame has been stepped, so only what the launch
    // itself loaded counts.
    EXPECT_EQ(held, std::set<std::string>(listed.begin(), listed.end())) << code;
  }
  cache.removeAll();
}

TEST_F(SalonAppTest, ASoundSwitchedOffStaysOffAfterARestart) {
  launch();
  SoundSwitch::turnOff();
  // A new run: the globals start over, the settings are what the last run flushed.
  sound_flag = 1;
  restartDirector();
  sound.clearCalls();
  // With sound_flag back at 1, this launch has to find the switched-off state in the store.
  launch();
  EXPECT_FALSE(SoundSwitch::isOn());
  EXPECT_FLOAT_EQ(sound.musicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(sound.effectsVolume(), 0.0f);
  EXPECT_TRUE(sound.isMusicPlaying()) << "the music runs on, silent, ready for the switch";
}

struct BackgroundCase {
  const char* name;
  bool soundOn;
};

// The fixture already derives from the plain test base, so only the parameter interface is added.
class SalonAppBackgroundTest : public SalonAppTest, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(SalonAppBackgroundTest, BackgroundAndForegroundStopTheLoopAndTouchSoundOnlyWhenItIsOn) {
  const bool on = GetParam().soundOn;
  launch();
  if (!on) SoundSwitch::turnOff();
  // A looping effect gives the pause and resume checks something that is still playing; its id is
  // kept to ask about it later.
  const unsigned int effect = sound.playEffect("Lumi Salon.ogg", true);
  // Drops the calls made by the launch, the switch and the effect, so the lists below hold only
  // what the background change caused.
  sound.clearCalls();

  app.applicationDidEnterBackground();
  EXPECT_FALSE(director()->isAnimating());
  if (on) {
    EXPECT_EQ(soundOps(), (std::vector<SoundOp>{SoundOp::PauseMusic, SoundOp::PauseAllEffects}));
    EXPECT_TRUE(sound.isMusicPaused());
    EXPECT_TRUE(sound.isEffectPaused(effect));
  } else {
    EXPECT_TRUE(sound.calls().empty());
    EXPECT_TRUE(sound.isMusicPlaying()) << "sound off: the music runs on, silent";
  }

  // The frame loop is stopped: no time passes for the scene.
  const double frozenAt = now();
  // Ten running frames would have moved the clock on by 10/60, about 0.17 seconds.
  stepFrames(10);
  EXPECT_DOUBLE_EQ(now(), frozenAt);

  sound.clearCalls();
  app.applicationWillEnterForeground();
  EXPECT_TRUE(director()->isAnimating());
  if (on) {
    EXPECT_EQ(soundOps(), (std::vector<SoundOp>{SoundOp::ResumeMusic, SoundOp::ResumeAllEffects}));
    EXPECT_TRUE(sound.isMusicPlaying());
    EXPECT_FALSE(sound.isEffectPaused(effect));
    // The resume list above holds no volume call, so the half volume must have lasted through the
    // pause.
    EXPECT_FLOAT_EQ(sound.musicVolume(), 0.5f);
    EXPECT_EQ(sound_flag, 1);
  } else {
    EXPECT_TRUE(sound.calls().empty());
    EXPECT_FLOAT_EQ(sound.musicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(sound.effectsVolume(), 0.0f);
    EXPECT_EQ(sound_flag, 0);
  }
  stepFrames(1);
  EXPECT_GT(now(), frozenAt);
}

INSTANTIATE_TEST_SUITE_P(Sound, SalonAppBackgroundTest,
                         ::testing::Values(BackgroundCase{"On", true}, BackgroundCase{"Off", false}),
                         [](const ::testing::TestParamInfo<BackgroundCase>& info) {
                           // The name ends the test's full name, as in /On and /Off, so it must be
                           // unique and free of spaces.
                           return std::string(info.param.name);
                         });

}  // namespace
