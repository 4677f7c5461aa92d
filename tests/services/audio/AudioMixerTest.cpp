/*
 * Drives the mixer by hand, without a device: each test starts small 16-bit stereo buffers as
 * voices or music and looks at the floats of the next few frames. Every mix call moves the playing
 * voices forward, so the order and frame counts of the calls decide what a later one hears. The
 * mixer is given addresses, so the buffers are locals that stay alive while it mixes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioMixer.h"

using engine::AudioMixer;
using engine::SoundBuffer;

namespace {

// Samples of the given levels (-1..1).
std::vector<int16_t> pcm(std::initializer_list<float> levels) {
  std::vector<int16_t> out;
  for (float level : levels) out.push_back(SoundBuffer::fromFloat(level));
  return out;
}

// A stereo buffer of `frames` frames all holding `level`.
SoundBuffer constant(size_t frames, float level) {
  SoundBuffer b;
  b.sampleRate = 44100;
  b.channels = 2;
  // Two samples to a frame, left and right interleaved.
  b.samples.assign(frames * 2, SoundBuffer::fromFloat(level));
  return b;
}

// One step of a 16-bit sample, with room for the sum of a few.
constexpr float kQuantum = 4.0f / SoundBuffer::kFullScale;

// The result is interleaved too: the left sample of frame f is at index f * 2.
std::vector<float> mix(AudioMixer& mixer, int frames) {
  std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);  // mix must overwrite, not add
  mixer.mix(out.data(), frames);
  return out;
}

TEST(AudioMixer, AddsVoicesScaledByTheirVolumeAndClipsTheSum) {
  AudioMixer mixer;
  const SoundBuffer a = constant(100, 0.25f), b = constant(100, 0.5f), music = constant(100, 0.4f);
  mixer.startVoice(1, &a, false);
  mixer.startVoice(2, &b, false);
  mixer.setMusic(&music, true);
  mixer.setEffectsVolume(0.5f);
  mixer.setMusicVolume(0.5f);
  // 0.125 + 0.25 + 0.2 = 0.575, well below the clipping level.
  EXPECT_NEAR(mix(mixer, 4)[0], 0.25f * 0.5f + 0.5f * 0.5f + 0.4f * 0.5f, kQuantum);

  mixer.setEffectsVolume(1.0f);
  mixer.setMusicVolume(1.0f);
  const SoundBuffer loud = constant(100, 0.9f);
  mixer.startVoice(3, &loud, false);
  // The earlier voices and the music have used only 4 of their 100 frames, so they still play:
  // 0.25 + 0.5 + 0.4 + 0.9 = 2.05, clipped to 1.
  EXPECT_FLOAT_EQ(mix(mixer, 4)[0], 1.0f);
}

TEST(AudioMixer, AnEffectEndsWhenItRunsOutAndALoopStartsAgain) {
  AudioMixer mixer;
  SoundBuffer ramp;
  ramp.sampleRate = 44100;
  ramp.channels = 2;
  ramp.samples = pcm({0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f});
  mixer.startVoice(1, &ramp, false);
  mixer.startVoice(2, &ramp, true);
  const std::vector<float> out = mix(mixer, 5);
  // Frame by frame (left channel): once 0.1+0.1, 0.2+0.2, 0.3+0.3, then the loop alone: 0.1, 0.2.
  const std::vector<float> expected = {0.2f, 0.4f, 0.6f, 0.1f, 0.2f};
  for (size_t f = 0; f < expected.size(); ++f)
    EXPECT_NEAR(out[f * 2], expected[f], kQuantum) << "frame " << f;
  // Three frames long, so the mix of five used it up.
  EXPECT_FALSE(mixer.isVoiceActive(1));
  EXPECT_TRUE(mixer.isVoiceActive(2));
}

TEST(AudioMixer, PausedVoicesAreSilentAndContinueWhereTheyStopped) {
  AudioMixer mixer;
  SoundBuffer ramp;
  ramp.sampleRate = 44100;
  ramp.channels = 2;
  ramp.samples = pcm({0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f});
  mixer.startVoice(7, &ramp, false);
  // Uses up the 0.1 frame, so 0.2 must come next after the pause. Had the two paused frames
  // counted, the voice would have run out.
  mix(mixer, 1);
  mixer.pauseAllVoices();
  EXPECT_FLOAT_EQ(mix(mixer, 2)[0], 0.0f);
  EXPECT_TRUE(mixer.isVoiceActive(7));
  mixer.resumeAllVoices();
  EXPECT_NEAR(mix(mixer, 1)[0], 0.2f, kQuantum);
}

TEST(AudioMixer, WhenEveryVoiceIsBusyTheOldestOneShotMakesRoom) {
  AudioMixer mixer;
  const SoundBuffer b = constant(1000, 0.01f);
  mixer.startVoice(1, &b, true);  // a loop: kept
  // With the loop this fills every slot, which makes voice 2 the oldest one that does not loop.
  for (unsigned id = 2; id <= AudioMixer::kMaxVoices; ++id) mixer.startVoice(id, &b, false);
  mixer.startVoice(100, &b, false);
  EXPECT_EQ(mixer.activeVoiceCount(), AudioMixer::kMaxVoices);
  EXPECT_TRUE(mixer.isVoiceActive(1));
  EXPECT_FALSE(mixer.isVoiceActive(2));
  EXPECT_TRUE(mixer.isVoiceActive(100));
}

TEST(AudioMixer, BuffersOfTheWrongShapeAreNeverPlayed) {
  AudioMixer mixer;
  // Its two samples would pass for one stereo frame if only the size were looked at, so the
  // channel count has to be what rejects it.
  SoundBuffer mono;
  mono.channels = 1;
  mono.samples = pcm({0.5f, 0.5f});
  const SoundBuffer empty = constant(0, 0.0f);
  mixer.startVoice(1, &mono, false);
  mixer.startVoice(2, &empty, false);
  mixer.startVoice(3, nullptr, false);
  mixer.setMusic(&mono, true);
  EXPECT_EQ(mixer.activeVoiceCount(), 0);
  EXPECT_FALSE(mixer.isMusicAudible());
  EXPECT_FLOAT_EQ(mix(mixer, 2)[0], 0.0f);
}

}  // namespace
