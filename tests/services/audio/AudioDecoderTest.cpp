#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDecoder.h"
#include "engine/audio/VorbisDecoder.h"
#include "services/audio/ToneFile.h"
#include "support/TempFolder.h"

using engine::AudioDecoder;
using servicestest::ToneSpec;

namespace {

struct Format {
  const char* name;
  ToneSpec tone;
  const char* file;
  // Frames the codec may add or drop at the end: AAC works in blocks of 1024; FFmpeg's Vorbis in Ogg
  // ends up to half a short block (128 frames) early.
  int tolerance;
};

class DecodedLength : public ::testing::TestWithParam<Format> {};

// Peak of the decoded samples: a real tone, not silence or noise at full scale.
float peak(const engine::SoundBuffer& buffer) {
  float p = 0;
  // An empty buffer gives 0, which the caller's lower bound rejects.
  for (int16_t s : buffer.samples) p = std::max(p, std::fabs(engine::SoundBuffer::toFloat(s)));
  return p;
}

TEST_P(DecodedLength, MatchesTheEncodedToneAtTheMixerRate) {
  testsupport::TempFolder folder;
  const std::string path = folder.file(GetParam().file);
  const std::string written = servicestest::writeTone(path, GetParam().tone);
  ASSERT_TRUE(written.empty()) << written;
  const double seconds = static_cast<double>(GetParam().tone.frames) / GetParam().tone.sampleRate;

  for (int rate : {44100, 48000, 22050}) {
    AudioDecoder::Result r = AudioDecoder::decodeFile(path, rate, 2);
    ASSERT_TRUE(r.ok) << GetParam().file << ": " << r.error;
    EXPECT_TRUE(AudioDecoder::looksLikeSound(path));
    EXPECT_EQ(r.buffer.sampleRate, rate);
    EXPECT_EQ(r.buffer.channels, 2);
    const double expected = seconds * rate;
    const double tolerance =
        GetParam().tolerance * static_cast<double>(rate) / GetParam().tone.sampleRate + 16;
    EXPECT_NEAR(static_cast<double>(r.buffer.frames()), expected, tolerance)
        << GetParam().file << " at " << rate;
    EXPECT_GT(peak(r.buffer), 0.35f);
    EXPECT_LT(peak(r.buffer), 0.7f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DecodedLength,
    ::testing::Values(
        Format{"oggVorbisStereo", ToneSpec{"libvorbis", "ogg", 44100, 2, 22050, 0.5}, "tone.ogg", 256},
        Format{"oggVorbisMono", ToneSpec{"libvorbis", "ogg", 44100, 1, 22050, 0.5}, "mono.ogg", 256},
        Format{"m4aAac", ToneSpec{"aac", "ipod", 44100, 2, 22050, 0.5}, "tone.m4a", 2048},
        Format{"m4aAacMono", ToneSpec{"aac", "ipod", 48000, 1, 24000, 0.5}, "mono.m4a", 2048}),
    [](const ::testing::TestParamInfo<Format>& info) { return std::string(info.param.name); });

struct Bad {
  const char* name;
  std::string content;
};

class UndecodableFiles : public ::testing::TestWithParam<Bad> {};

TEST_P(UndecodableFiles, FailWithAReasonAndNoSound) {
  testsupport::TempFolder folder;
  folder.write("bad.ogg", GetParam().content);
  AudioDecoder::Result r = AudioDecoder::decodeFile(folder.file("bad.ogg"), 44100, 2);
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  EXPECT_TRUE(r.buffer.samples.empty());
  // The sound engine asks FFmpeg at once about a file that does not start like a sound, and logs
  // what it says there and then.
  EXPECT_FALSE(AudioDecoder::looksLikeSound(folder.file("bad.ogg")));
  AudioDecoder twoSteps(44100, 2);
  EXPECT_FALSE(twoSteps.open(folder.file("bad.ogg")));
  EXPECT_EQ(twoSteps.error(), r.error);
}

// The PNG bytes contain zeros, so that string is given its length of 16; without it, it would end
// after the first eight bytes.
INSTANTIATE_TEST_SUITE_P(
    Contents, UndecodableFiles,
    ::testing::Values(
        Bad{"empty", ""}, Bad{"text", "this is not a sound"},
        Bad{"pngHeader", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        // Container formats that point at other files or the network are never opened.
        Bad{"playlist", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile:///etc/passwd\n#EXT-X-ENDLIST\n"},
        Bad{"concatList", "ffconcat version 1.0\nfile '/etc/passwd'\n"}),
    [](const ::testing::TestParamInfo<Bad>& info) { return std::string(info.param.name); });

TEST(AudioDecoder, AMissingFileFails) {
  AudioDecoder::Result r = AudioDecoder::decodeFile("/nonexistent/sound.ogg", 44100, 2);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("cannot open"), std::string::npos) << r.error;
}

TEST(AudioDecoder, ACancelledDecodeStopsWithNoSound) {
  testsupport::TempFolder folder;
  const std::string path = folder.file("long.ogg");
  ASSERT_TRUE(servicestest::writeTone(path, ToneSpec{"libvorbis", "ogg", 44100, 2, 44100, 0.5}).empty());
  const std::atomic<bool> cancel{true};
  AudioDecoder::Result r = AudioDecoder::decodeFile(path, 44100, 2, &cancel);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "cancelled");
  EXPECT_TRUE(r.buffer.samples.empty());
}

TEST(AudioDecoder, ATruncatedFileNeverCrashesAndKeepsWhatItCouldRead) {
  testsupport::TempFolder folder;
  const std::string path = folder.file("whole.ogg");
  ASSERT_TRUE(servicestest::writeTone(path, ToneSpec{"libvorbis", "ogg", 44100, 2, 44100, 0.5}).empty());
  const std::string whole = folder.read("whole.ogg");
  for (size_t cut : {whole.size() / 2, whole.size() / 5, size_t{60}}) {
    folder.write("cut.ogg", whole.substr(0, cut));
    AudioDecoder::Result r = AudioDecoder::decodeFile(folder.file("cut.ogg"), 44100, 2);
    if (r.ok) {
      EXPECT_LT(r.buffer.frames(), 44100u);
    }
  }
}

}  // namespace

namespace {

TEST(AudioDecoder, AFolderNameWithAColonIsStillAPlainFile) {
  testsupport::TempFolder folder;
  const std::string path = folder.file("http:odd/tone.ogg");
  std::filesystem::create_directories(folder.file("http:odd"));
  ASSERT_TRUE(servicestest::writeTone(path, ToneSpec{"libvorbis", "ogg", 44100, 1, 4410, 0.5}).empty());
  EXPECT_TRUE(AudioDecoder::decodeFile(path, 44100, 2).ok);
}

}  // namespace

namespace {

// Ogg Vorbis at the mixer's rate goes through libvorbisfile; it must make FFmpeg's samples, as every
// sound went through FFmpeg before: no sample more than one step apart (the two decoders'
// transforms round differently in the last float bit, a step in a few samples of a thousand). It
// ends where the file says the sound ends, which FFmpeg misses by up to a short block for some
// lengths (not for any sound of the game). At another rate FFmpeg resamples, as before, sample for
// sample.
TEST(AudioDecoder, OggVorbisDecodesToFfmpegsSamplesAndOtherRatesStillGoThroughFfmpeg) {
  testsupport::TempFolder folder;
  struct Case {
    int channels, rate;
    const char* decoder;
  };
  const Case cases[] = {{1, 44100, "libvorbisfile"}, {2, 44100, "libvorbisfile"}, {1, 48000, "FFmpeg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.channels) + " channel(s) at " + std::to_string(c.rate));
    const std::string path = folder.file("tone" + std::to_string(c.channels) + ".ogg");
    ASSERT_TRUE(
        servicestest::writeTone(path, ToneSpec{"libvorbis", "ogg", 44100, c.channels, 30000, 0.5}).empty());
    AudioDecoder best(c.rate, 2);
    ASSERT_TRUE(best.open(path)) << best.error();
    EXPECT_STREQ(best.decoderName(), c.decoder);
    AudioDecoder ffmpeg(c.rate, 2, AudioDecoder::Route::FfmpegOnly);
    ASSERT_TRUE(ffmpeg.open(path)) << ffmpeg.error();
    EXPECT_STREQ(ffmpeg.decoderName(), "FFmpeg");
    const AudioDecoder::Result a = best.decode(), b = ffmpeg.decode();
    ASSERT_TRUE(a.ok && b.ok) << a.error << b.error;
    if (c.rate == 44100) {
      EXPECT_EQ(a.buffer.frames(), 30000u) << "the encoded length";
    }
    EXPECT_LE(b.buffer.frames(), a.buffer.frames());
    EXPECT_GE(b.buffer.frames() + 256, a.buffer.frames());
    const size_t common = std::min(a.buffer.samples.size(), b.buffer.samples.size());
    size_t differing = 0;
    int largest = 0;
    for (size_t i = 0; i < common; ++i) {
      const int d = std::abs(a.buffer.samples[i] - b.buffer.samples[i]);
      differing += d != 0;
      largest = std::max(largest, d);
    }
    EXPECT_LE(largest, 1);
    EXPECT_LT(differing, common / 100);
    if (std::string(c.decoder) == "FFmpeg") {
      EXPECT_EQ(a.buffer.samples.size(), b.buffer.samples.size());
      EXPECT_EQ(differing, 0u);
    }
  }
}

// The conversion both decoders share: rounded to nearest (half to even) and clipped at full scale.
TEST(VorbisDecoder, FloatsBecomeSamplesAsTheResamplerMakesThem) {
  struct Case {
    float in;
    int16_t out;
  };
  const Case cases[] = {{0.0f, 0},       {1.0f, 32767},         {-1.0f, -32768},   {1.5f, 32767},
                        {-7.0f, -32768}, {0.5f / 32768, 0},     {1.5f / 32768, 2}, {-2.5f / 32768, -2},
                        {0.25f, 8192},   {-0.70710677f, -23170}};
  for (const Case& c : cases) EXPECT_EQ(engine::VorbisDecoder::toSample(c.in), c.out) << c.in;
}

// A damaged Ogg Vorbis file, as a download cut short or a bad disc gives: either what could be
// read, shorter than the whole, or a reason and silence; never a crash, never a sound of noise.
TEST(AudioDecoder, ADamagedOggVorbisFileGivesWhatItCouldReadOrAReasonAndSilence) {
  testsupport::TempFolder folder;
  ASSERT_TRUE(
      servicestest::writeTone(folder.file("whole.ogg"), ToneSpec{"libvorbis", "ogg", 44100, 2, 44100, 0.5})
          .empty());
  const std::string whole = folder.read("whole.ogg");
  // The headers take the first few kilobytes; the audio pages follow.
  const size_t audio = whole.size() / 3;
  struct Damage {
    const char* name;
    std::string content;
  };
  std::string noise = whole, zeroes = whole;
  for (size_t i = audio; i < whole.size(); ++i) noise[i] = static_cast<char>((i * 7919) >> 3);
  std::fill(zeroes.begin() + static_cast<std::ptrdiff_t>(audio), zeroes.end(), '\0');
  std::string hole = whole;
  std::fill(hole.begin() + static_cast<std::ptrdiff_t>(audio),
            hole.begin() + static_cast<std::ptrdiff_t>(audio + 400), 'x');
  const Damage damages[] = {{"cut in half", whole.substr(0, whole.size() / 2)},
                            {"cut in the headers", whole.substr(0, 200)},
                            {"audio pages noise", noise},
                            {"audio pages zeroes", zeroes},
                            {"a hole", hole}};
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    folder.write("bad.ogg", d.content);
    const AudioDecoder::Result r = AudioDecoder::decodeFile(folder.file("bad.ogg"), 44100, 2);
    if (r.ok) {
      EXPECT_GT(r.buffer.frames(), 0u);
      EXPECT_LT(r.buffer.frames(), 44100u);
      EXPECT_LT(peak(r.buffer), 0.7f) << "no full-scale noise";
    } else {
      EXPECT_FALSE(r.error.empty());
      EXPECT_TRUE(r.buffer.samples.empty());
    }
  }
}

}  // namespace

namespace {

// An ".m4a" of AAC at the mixer's rate goes through libavcodec alone, its boxes read by the game:
// the same packets through the same decoder, so FFmpeg's samples exactly, the encoder's priming
// skipped as FFmpeg skips it. At another rate FFmpeg resamples, as before.
TEST(AudioDecoder, AacInMp4DecodesToFfmpegsSamplesExactlyWithoutItsDemuxer) {
  testsupport::TempFolder folder;
  struct Case {
    int channels, fileRate, rate;
    const char* decoder;
  };
  const Case cases[] = {
      {1, 44100, 44100, "libavcodec"}, {2, 44100, 44100, "libavcodec"}, {2, 44100, 48000, "FFmpeg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.channels) + " channel(s) at " + std::to_string(c.rate));
    const std::string path = folder.file("tone" + std::to_string(c.channels) + ".m4a");
    ASSERT_TRUE(
        servicestest::writeTone(path, ToneSpec{"aac", "ipod", c.fileRate, c.channels, 30000, 0.5}).empty());
    AudioDecoder best(c.rate, 2);
    ASSERT_TRUE(best.open(path)) << best.error();
    EXPECT_STREQ(best.decoderName(), c.decoder);
    AudioDecoder ffmpeg(c.rate, 2, AudioDecoder::Route::FfmpegOnly);
    ASSERT_TRUE(ffmpeg.open(path)) << ffmpeg.error();
    const AudioDecoder::Result a = best.decode(), b = ffmpeg.decode();
    ASSERT_TRUE(a.ok && b.ok) << a.error << b.error;
    EXPECT_EQ(a.buffer.samples, b.buffer.samples);
    EXPECT_GT(peak(a.buffer), 0.3f);
  }
}

// An ".m4a" from a player's own --assets folder may be anything: boxes that claim more than the
// file, sample tables that point past its end, a cut file, noise for audio. Each gives what could
// be read or a reason and silence, never a crash, never noise at full scale.
TEST(AudioDecoder, ADamagedM4aGivesWhatItCouldReadOrAReasonAndSilence) {
  testsupport::TempFolder folder;
  ASSERT_TRUE(servicestest::writeTone(folder.file("whole.m4a"), ToneSpec{"aac", "ipod", 44100, 1, 44100, 0.5})
                  .empty());
  const std::string whole = folder.read("whole.m4a");
  // The file with `bytes` written `after` bytes past the start of box `box`'s name.
  const auto patched = [&](const char* box, long after, const std::string& bytes) {
    std::string s = whole;
    const size_t at = s.find(box);
    EXPECT_NE(at, std::string::npos) << box;
    const long start = static_cast<long>(at) + after;
    if (at != std::string::npos && start >= 0 && static_cast<size_t>(start) + bytes.size() <= s.size())
      s.replace(static_cast<size_t>(start), bytes.size(), bytes);
    return s;
  };
  const std::string huge("\xff\xff\xff\xf0", 4);
  std::string noise = whole;
  const size_t mdat = whole.find("mdat");
  ASSERT_NE(mdat, std::string::npos);
  for (size_t i = mdat + 8; i < noise.size() && i < mdat + 8 + (noise.size() - mdat) / 2; ++i)
    noise[i] = static_cast<char>((i * 7919) >> 3);
  const Bad damages[] = {
      {"cut in half", whole.substr(0, whole.size() / 2)},
      {"cut in the header", whole.substr(0, 40)},
      {"a box larger than the file", patched("moov", -4, huge)},
      {"a chunk past the end", patched("stco", 12, huge)},
      {"a sample larger than the file", patched("stsz", 16, huge)},
      {"more samples than there are", patched("stsz", 12, huge)},
      {"a configuration cut to nothing", patched("esds", 4, std::string(4, '\0'))},
      {"noise for audio", noise},
  };
  for (const Bad& d : damages) {
    SCOPED_TRACE(d.name);
    folder.write("bad.m4a", d.content);
    const AudioDecoder::Result r = AudioDecoder::decodeFile(folder.file("bad.m4a"), 44100, 2);
    if (r.ok) {
      EXPECT_GT(r.buffer.frames(), 0u);
      EXPECT_LT(r.buffer.frames(), 44100u + 2048);
    } else {
      EXPECT_FALSE(r.error.empty());
      EXPECT_TRUE(r.buffer.samples.empty());
    }
  }
}

}  // namespace
