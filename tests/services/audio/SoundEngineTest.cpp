#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/MixerSoundEngine.h"
#include "engine/audio/RecordingSoundEngine.h"
#include "engine/audio/SoundEngine.h"
#include "engine/files/FileUtils.h"
#include "services/LogCapture.h"
#include "services/audio/ToneFile.h"
#include "support/SkipUnless.h"
#include "support/TempFolder.h"

using engine::MixerSoundEngine;
using engine::SoundEvent;
using engine::SoundOp;

namespace {

// A sound engine without a device over an asset folder holding a short tone in both formats.
class SoundEngineTest : public ::testing::Test {
 protected:
  // The old search paths are copied in the initializer list, before the body replaces them.
  SoundEngineTest() : previous_(engine::FileUtils::instance().searchPaths()) {
    // EXPECT rather than ASSERT, because googletest's fatal assertions return from the function,
    // which a constructor does not allow.
    EXPECT_EQ(servicestest::writeTone(assets.file("Button.m4a"), {"aac", "ipod", 44100, 1, 4410, 0.5}), "");
    EXPECT_EQ(
        servicestest::writeTone(assets.file("other button.ogg"), {"libvorbis", "ogg", 44100, 1, 4410, 0.5}),
        "");
    // Does not start like a sound, so the engine finds out during the call that plays it.
    assets.write("broken.ogg", "not a sound at all");
    // Starts like an Ogg file, so only the worker finds out.
    assets.write("damaged.ogg", std::string("OggS\0\2", 6) + std::string(200, '\x5a'));
    EXPECT_EQ(
        servicestest::writeTone(assets.file("long music.ogg"), {"libvorbis", "ogg", 44100, 2, 88200, 0.5}),
        "");
    // The only folder searched, so "missing.ogg" cannot turn up somewhere else.
    engine::FileUtils::instance().setSearchPaths({assets.str()});
    sound.setObserver([this](const SoundEvent& e) { events.push_back(e); });
  }
  // FileUtils is one shared instance, so paths left behind would reach the tests that follow.
  ~SoundEngineTest() override { engine::FileUtils::instance().setSearchPaths(previous_); }

  testsupport::TempFolder assets;
  servicestest::LogCapture log;
  // Without a device nothing consumes the sound here, so even a 0.1 s effect stays active until it
  // is stopped.
  MixerSoundEngine sound{MixerSoundEngine::Output::None};
  std::vector<SoundEvent> events;

 private:
  std::vector<std::string> previous_;
};

// Ids count calls, not successes: the two files that fail still take 2 and 3, so the next effect
// gets 4.
TEST_F(SoundEngineTest, EffectIdsStartAtOneAndGrowAlsoForFilesThatDoNotPlay) {
  EXPECT_EQ(sound.playEffect("other button.ogg"), 1u);
  EXPECT_EQ(sound.playEffect("missing.ogg"), 2u);
  EXPECT_EQ(sound.playEffect("broken.ogg"), 3u);
  EXPECT_EQ(sound.playEffect("Button.m4a", true), 4u);
  EXPECT_TRUE(sound.isEffectActive(1));
  EXPECT_FALSE(sound.isEffectActive(2));
  EXPECT_FALSE(sound.isEffectActive(3));
  EXPECT_TRUE(sound.isEffectActive(4));
}

TEST_F(SoundEngineTest, AMissingOrBrokenFileLogsOneLineHoweverOftenItIsPlayed) {
  for (int i = 0; i < 3; ++i) {
    sound.playEffect("missing.ogg");
    sound.playEffect("broken.ogg");
    sound.playMusic("missing.ogg");
  }
  // Asked for six times, as effect and as music, yet logged once: the two ways of playing share
  // what is known about a file.
  EXPECT_EQ(log.countContaining("missing.ogg"), 1u);
  EXPECT_EQ(log.countContaining("broken.ogg"), 1u);
  EXPECT_EQ(log.lines.size(), 2u);
  // Three rounds of three calls.
  EXPECT_EQ(events.size(), 9u);  // every call is still reported
}

// Decoding runs on the worker; what the engine reports must not depend on how far it got.
TEST_F(SoundEngineTest, MusicDecodedOnTheWorkerStartsLoopingAndHeldWhenPausedMeanwhile) {
  sound.playMusic("long music.ogg", true);
  sound.pauseMusic();  // most likely before the two seconds are decoded
  EXPECT_FALSE(sound.mixer().isMusicAudible());
  sound.resumeMusic();
  // Pause and resume may both have come while the decode was still running; the state asked for
  // last has to win either way.
  EXPECT_TRUE(sound.mixer().isMusicAudible());
  EXPECT_TRUE(sound.musicLoops());
  sound.playMusic("missing.ogg");  // replaced: silent, whatever the first decode does after
  EXPECT_FALSE(sound.mixer().isMusicAudible());
  EXPECT_EQ(log.countContaining("missing.ogg"), 1u);
}

TEST_F(SoundEngineTest, AnEffectStoppedOrPausedBeforeItsSoundIsDecodedStaysSo) {
  const unsigned int stopped = sound.playEffect("long music.ogg");
  // Stopped while its two seconds may still be decoding; the sound must not start when it arrives
  // later.
  sound.stopEffect(stopped);
  const unsigned int held = sound.playEffect("other button.ogg", true);
  sound.pauseAllEffects();
  EXPECT_FALSE(sound.isEffectActive(stopped));
  EXPECT_TRUE(sound.isEffectActive(held));
  // The paused loop keeps its voice, while the stopped effect has none.
  EXPECT_EQ(sound.mixer().activeVoiceCount(), 1);
  sound.stopAllEffects();
  EXPECT_FALSE(sound.isEffectActive(held));
}

TEST_F(SoundEngineTest, ADamagedSoundIsLoggedOnceWhenTheEngineNextNeedsIt) {
  // The first bytes look right, so the call itself cannot tell that the file is damaged.
  const unsigned int first = sound.playEffect("damaged.ogg");
  EXPECT_FALSE(sound.isEffectActive(first));
  EXPECT_EQ(log.countContaining("damaged.ogg"), 0u);  // found out on the worker, said when next needed
  // The first call to need the result logs the failure; the music and the lookup after it find it
  // already reported.
  sound.playEffect("damaged.ogg");
  sound.playMusic("damaged.ogg");
  EXPECT_EQ(log.countContaining("damaged.ogg"), 1u);
  EXPECT_EQ(sound.bufferFor("damaged.ogg"), nullptr);
  EXPECT_EQ(log.countContaining("damaged.ogg"), 1u);
}

// The title's music is played once: a damaged one is still said, once, at a fixed frame after the
// play (on the engine thread, whatever the worker's speed), also when a scene change forgot it
// meanwhile and it was played again.
TEST_F(SoundEngineTest, ADamagedSoundPlayedOnceIsLoggedOnceAtAFixedFrameAfterThePlay) {
  sound.playMusic("damaged.ogg");
  sound.playEffect("other button.ogg");
  sound.mixer();          // every decode has ended, none looked at
  sound.releaseUnused();  // a scene change forgets the failed decode before it was said
  for (unsigned frame = 1; frame < MixerSoundEngine::kFailureReportFrames; ++frame) {
    sound.frameStarted();
    if (frame == 10) sound.playEffect("damaged.ogg");  // a new entry, asked for again
  }
  EXPECT_EQ(log.countContaining("damaged.ogg"), 0u) << "said at the fixed frame, not before";
  sound.frameStarted();
  EXPECT_EQ(log.countContaining("sound unreadable, not played: damaged.ogg"), 1u) << log.all();
  for (unsigned frame = 0; frame < 2 * MixerSoundEngine::kFailureReportFrames; ++frame) sound.frameStarted();
  EXPECT_EQ(log.countContaining("damaged.ogg"), 1u) << "once, however many entries it had";
  EXPECT_EQ(log.countContaining("other button.ogg"), 0u) << "a sound that decodes says nothing";
}

TEST(MixerSoundEngineShutdown, EndingWhileDecodesRunDoesNotWaitForThemOrCrash) {
  testsupport::TempFolder assets;
  ASSERT_EQ(servicestest::writeTone(assets.file("long.ogg"), {"libvorbis", "ogg", 44100, 2, 44100 * 30, 0.5}),
            "");
  const std::vector<std::string> paths = engine::FileUtils::instance().searchPaths();
  engine::FileUtils::instance().setSearchPaths({assets.str()});
  for (int i = 0; i < 3; ++i) {
    MixerSoundEngine sound{MixerSoundEngine::Output::None};
    sound.playMusic("long.ogg");
    sound.playEffect("long.ogg", true);
  }  // each engine cancels its decode and joins its worker
  engine::FileUtils::instance().setSearchPaths(paths);
}

TEST_F(SoundEngineTest, EachFileIsDecodedOnce) {
  const engine::SoundBuffer* first = sound.bufferFor("Button.m4a");
  ASSERT_NE(first, nullptr);
  // The same address shows that the kept buffer was handed out again.
  EXPECT_EQ(sound.bufferFor("Button.m4a"), first);
  // 4410 / 44100 = 0.1 s; the margin covers AAC's whole blocks, as two of 1024 frames are about
  // 0.046 s.
  EXPECT_NEAR(first->seconds(), 0.1, 0.05);
  // The file exists in the folder, but a name that climbs out of it is turned down, and the log
  // says so.
  EXPECT_EQ(sound.bufferFor("../Button.m4a"), nullptr);
  EXPECT_TRUE(log.contains("refused"));
}

// After a scene change the sounds nothing plays are forgotten; what plays stays, and a file that
// failed stays failed (one log line, however many scenes play it).
TEST_F(SoundEngineTest, ReleasingUnusedSoundsKeepsWhatPlaysAndWhatFailed) {
  const unsigned int looping = sound.playEffect("Button.m4a", true);
  const unsigned int stopped = sound.playEffect("other button.ogg");
  sound.playEffect("missing.ogg");
  // Stopping it first is what makes its sound unused by the time of the release.
  sound.stopEffect(stopped);
  const engine::SoundBuffer* playing = sound.bufferFor("Button.m4a");
  sound.releaseUnused();
  EXPECT_EQ(sound.cachedSounds(), 2u);  // the looping effect and the missing file
  // An unchanged address means the buffer the loop is playing was not freed under it.
  EXPECT_EQ(sound.bufferFor("Button.m4a"), playing);
  EXPECT_TRUE(sound.isEffectActive(looping));
  // Had the release forgotten the failure, this call would try the file again and log a second
  // line.
  sound.playEffect("missing.ogg");
  EXPECT_EQ(log.countContaining("missing.ogg"), 1u);
  EXPECT_NE(sound.bufferFor("other button.ogg"), nullptr);  // decoded again when asked
}

struct VolumeCase {
  float asked;
  float applied;
};

class Volumes : public SoundEngineTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(Volumes, AreClampedToZeroToOne) {
  sound.setEffectsVolume(GetParam().asked);
  sound.setMusicVolume(GetParam().asked);
  EXPECT_EQ(sound.effectsVolume(), GetParam().applied);
  EXPECT_EQ(sound.musicVolume(), GetParam().applied);
  // One event per setter, each carrying the volume after clamping.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].op, SoundOp::EffectsVolume);
  EXPECT_EQ(events[0].volume, GetParam().applied);
  EXPECT_EQ(events[1].op, SoundOp::MusicVolume);
  EXPECT_TRUE(log.lines.empty());  // the title screen's 10.0 is not worth a line
}

// NaN has to end as 0, which a plain std::clamp would not give: comparisons with NaN are false, so
// it would come back unchanged.
INSTANTIATE_TEST_SUITE_P(Values, Volumes,
                         ::testing::Values(VolumeCase{10.0f, 1.0f}, VolumeCase{1.0f, 1.0f},
                                           VolumeCase{0.5f, 0.5f}, VolumeCase{0.0f, 0.0f},
                                           VolumeCase{-3.0f, 0.0f}, VolumeCase{std::nanf(""), 0.0f},
                                           VolumeCase{INFINITY, 1.0f}));

TEST_F(SoundEngineTest, TheObserverSeesEveryCallInOrderWithItsFields) {
  // The fixture makes no such file; the observer is told of the call all the same.
  sound.playMusic("mg_bg.ogg", true);
  sound.setMusicVolume(0.5f);
  const unsigned id = sound.playEffect("other button.ogg");
  sound.stopEffect(id);
  sound.pauseAllEffects();
  sound.pauseMusic();
  sound.resumeMusic();
  sound.resumeAllEffects();
  sound.stopAllEffects();
  sound.setEffectsVolume(10.0f);

  std::vector<std::string> ops;
  for (const auto& e : events) ops.push_back(engine::soundOpName(e.op));
  EXPECT_EQ(ops, (std::vector<std::string>{"playMusic", "musicVolume", "playEffect", "stopEffect",
                                           "pauseAllEffects", "pauseMusic", "resumeMusic", "resumeAllEffects",
                                           "stopAllEffects", "effectsVolume"}));
  EXPECT_EQ(events[0].file, "mg_bg.ogg");
  EXPECT_TRUE(events[0].loop);
  EXPECT_EQ(events[1].volume, 0.5f);
  EXPECT_EQ(events[2].file, "other button.ogg");
  EXPECT_FALSE(events[2].loop);
  // The play and stop events carry the id that playEffect returned, so an observer can pair them.
  EXPECT_EQ(events[2].id, id);
  EXPECT_EQ(events[3].id, id);
  EXPECT_EQ(events[9].volume, 1.0f);
  // The event keeps both values: the 1.0 in use and the 10.0 asked for.
  EXPECT_EQ(events[9].requestedVolume, 10.0f);
}

TEST_F(SoundEngineTest, PausingKeepsEffectsAndMusicWhileStoppingEndsThem) {
  // A loop, so only a stop can end it and the checks below do not depend on its length.
  const unsigned looped = sound.playEffect("Button.m4a", true);
  sound.playMusic("other button.ogg");
  sound.pauseAllEffects();
  sound.pauseMusic();
  EXPECT_TRUE(sound.isEffectActive(looped));
  EXPECT_TRUE(sound.isMusicPaused());
  EXPECT_FALSE(sound.mixer().isMusicAudible());
  sound.resumeMusic();
  sound.resumeMusic();  // resuming music that plays changes nothing
  EXPECT_TRUE(sound.isMusicPlaying());
  EXPECT_TRUE(sound.mixer().isMusicAudible());
  sound.stopAllEffects();
  EXPECT_FALSE(sound.isEffectActive(looped));
  sound.stopEffect(12345);  // unknown: ignored
}

// Plays by name with no asset folder set up, so ids, pauses and volumes have to come from the
// calls alone.
TEST(RecordingSoundEngine, KeepsTheStateARealEngineWouldKeep) {
  engine::RecordingSoundEngine sound;
  const unsigned a = sound.playEffect("Lumi Salon.ogg");
  const unsigned b = sound.playEffect("start_level_timer.ogg", true);
  sound.pauseAllEffects();
  EXPECT_TRUE(sound.isEffectPaused(a));
  sound.resumeAllEffects();
  sound.stopEffect(a);
  EXPECT_FALSE(sound.isEffectActive(a));
  EXPECT_TRUE(sound.isEffectActive(b));
  sound.resumeMusic();  // nothing to resume, still recorded
  sound.setEffectsVolume(10.0f);
  EXPECT_EQ(sound.effectsVolume(), 1.0f);
  EXPECT_EQ(sound.playedEffects(), (std::vector<std::string>{"Lumi Salon.ogg", "start_level_timer.ogg"}));
  EXPECT_EQ(sound.count(SoundOp::ResumeMusic), 1u);
  // The last call was the volume change, recorded with its clamped value.
  EXPECT_EQ(sound.calls().back().volume, 1.0f);
}

// An output the test pulls from by hand, as a device's callback would, so a sound plays exactly
// as many frames as the test says.
class PulledOutput : public engine::AudioOutput {
 public:
  explicit PulledOutput(engine::AudioMixer& mixer) : mixer_(mixer) {}
  bool open(std::string*) override { return open_ = true; }
  bool isOpen() const override { return open_; }
  int sampleRate() const override { return 44100; }
  void pull(size_t frames) {
    std::vector<float> out(frames * static_cast<size_t>(mixer_.channels()));
    mixer_.mix(out.data(), static_cast<int>(frames));
  }

 private:
  engine::AudioMixer& mixer_;
  bool open_ = false;
};

// An effect ends on the very frame its sound does, and one that loops goes round past it, however
// the output's pulls are cut.
TEST_F(SoundEngineTest, AnOutputPlaysAnEffectToItsLastFrameAndALoopedOnePastIt) {
  PulledOutput* output = nullptr;
  MixerSoundEngine pulled([&](engine::AudioMixer& mixer) {
    auto made = std::make_unique<PulledOutput>(mixer);
    output = made.get();
    return made;
  });
  ASSERT_TRUE(pulled.hasDevice());
  const engine::SoundBuffer* tone = pulled.bufferFor("other button.ogg");  // 0.1 s
  ASSERT_NE(tone, nullptr);
  const size_t frames = tone->frames();
  ASSERT_GT(frames, 1000u);
  const unsigned once = pulled.playEffect("other button.ogg");
  const unsigned looped = pulled.playEffect("other button.ogg", true);
  ASSERT_TRUE(pulled.isEffectActive(once));
  output->pull(frames / 3);
  output->pull(frames - 1 - frames / 3);
  EXPECT_TRUE(pulled.isEffectActive(once)) << "ended a frame early";
  output->pull(1);
  EXPECT_FALSE(pulled.isEffectActive(once)) << "still playing after its last frame";
  output->pull(frames * 2 + 17);
  EXPECT_TRUE(pulled.isEffectActive(looped));
}

// SDL's audio device (the dummy driver in the tests) opens at the rate it offers and plays.
TEST_F(SoundEngineTest, TheSystemsAudioDeviceOpensAndPlays) {
  MixerSoundEngine withDevice(MixerSoundEngine::Output::Device);
  LUMI_SKIP_UNLESS(withDevice.hasDevice(), "no audio device: " << log.lines.back());
  EXPECT_GT(withDevice.sampleRate(), 0);
  // A looped effect, so that no pace of the device's callback can end it before it is looked at.
  const unsigned id = withDevice.playEffect("other button.ogg", true);
  EXPECT_TRUE(withDevice.isEffectActive(id));
  withDevice.stopEffect(id);
  EXPECT_FALSE(withDevice.isEffectActive(id));
}

}  // namespace
