#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDecoder.h"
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
