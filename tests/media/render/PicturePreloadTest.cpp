// Pictures read ahead of a scene change: whatever the worker made, and whether or not it was done
// in time, the cache must keep, log and refuse exactly what a decode on demand does, since the
// trace may not depend on the worker's speed.
#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/render/PictureReader.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "media/MediaFixture.h"
#include "support/TempFolder.h"

namespace mediatest {
namespace {

using engine::PictureReader;
using engine::TextureCache;
using ::testing::ElementsAre;

class PicturePreloadTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    engine::FileUtils::instance().addSearchPathFront(dir_);
    TextureCache::instance().removeAll();
  }
  void TearDown() override {
    TextureCache& cache = TextureCache::instance();
    cache.removeAll();
    cache.setBudgetBytes(TextureCache::kBudgetBytes);
    cache.setPreloading(true);
    MediaTest::TearDown();
  }

  // A `side` x `side` picture whose pixels differ from one another, so a mix-up shows.
  void writePicture(const std::string& name, int side) {
    std::vector<uint8_t> px(static_cast<size_t>(side * side * 4));
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i * 7 + side);
    ASSERT_TRUE(engine::Screenshot::writePng(dir_ + "/" + name, side, side, px));
  }
  void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ + "/" + name, std::ios::binary) << bytes;
  }
  // A PNG header claiming `side` x `side`, and nothing decodable after it.
  void writeHeaderOnly(const std::string& name, uint32_t side) {
    auto be32 = [](uint32_t v) {
      return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                         static_cast<char>(v)};
    };
    writeFile(name, std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(side) + be32(side) +
                        std::string("\x08\x06\0\0\0", 5) + be32(0) + be32(17) + "IDAT" +
                        std::string(21, '\0'));
  }

  struct Kept {
    bool placeholder;
    int width, height;
    std::vector<uint8_t> pixels;
    std::vector<std::string> log;
    size_t heldBytes;
  };
  // What the cache keeps of `file`, read ahead (and waited for) or decoded on demand, from a cache
  // holding nothing.
  Kept keep(const std::string& file, bool readAhead) {
    TextureCache& cache = TextureCache::instance();
    cache.removeAll();
    if (readAhead) {
      cache.preload({file});
      cache.finishPreloads();
    }
    log.lines.clear();
    engine::Texture* t = cache.addImage(file);
    Kept kept{t->isPlaceholder(), t->width(), t->height(), t->pixels(), log.lines, cache.heldBytes()};
    EXPECT_EQ(cache.preloadedBytes(), 0u) << file << ": what was read ahead was taken or let go";
    return kept;
  }

  testsupport::TempFolder folder_{"lumi-preload"};
  std::string dir_ = folder_.str();
};

TEST_F(PicturePreloadTest, APictureReadAheadIsKeptLoggedAndRefusedExactlyAsOneDecodedOnDemand) {
  writePicture("good.png", 9);
  writeFile("not-png.png", "GIF89a and then some");
  writeHeaderOnly("damaged.png", 16);
  writeHeaderOnly("huge.png", 20000);
  for (const char* file : {"good.png", "not-png.png", "damaged.png", "huge.png", "missing.png"}) {
    SCOPED_TRACE(file);
    const Kept onDemand = keep(file, false);
    const Kept ahead = keep(file, true);
    EXPECT_EQ(ahead.placeholder, onDemand.placeholder);
    EXPECT_EQ(ahead.width, onDemand.width);
    EXPECT_EQ(ahead.height, onDemand.height);
    EXPECT_EQ(ahead.pixels, onDemand.pixels);
    EXPECT_EQ(ahead.log, onDemand.log);
    EXPECT_EQ(ahead.heldBytes, onDemand.heldBytes);
  }
  EXPECT_FALSE(keep("good.png", true).placeholder);
}

TEST_F(PicturePreloadTest, APictureReadAheadThatTheBudgetCannotHoldIsStillAPlaceholder) {
  writePicture("big.png", 16);  // 1 KiB decoded
  TextureCache& cache = TextureCache::instance();
  cache.setBudgetBytes(512);
  const Kept ahead = keep("big.png", true);
  EXPECT_TRUE(ahead.placeholder);
  ASSERT_EQ(ahead.log.size(), 1u);
  EXPECT_THAT(ahead.log[0], ::testing::HasSubstr("picture budget spent"));
  EXPECT_EQ(ahead.heldBytes, 0u);
}

TEST_F(PicturePreloadTest, WithPreloadingOffNothingIsReadAheadAndPicturesStillDecodeOnDemand) {
  writePicture("good.png", 9);
  TextureCache& cache = TextureCache::instance();
  cache.setPreloading(false);
  EXPECT_FALSE(cache.preloading());
  cache.preload({"good.png"});
  EXPECT_EQ(cache.preloadedBytes(), 0u);
  EXPECT_FALSE(cache.addImage("good.png")->isPlaceholder());
}

TEST_F(PicturePreloadTest, TheReaderHandsOverOnlyFinishedPicturesOfTheSamePathAndForgetsThemOnce) {
  writePicture("a.png", 4);
  writePicture("b.png", 5);
  const std::string a = dir_ + "/a.png", b = dir_ + "/b.png";
  PictureReader reader;
  ASSERT_TRUE(reader.read("a.png", a, TextureCache::kMaxSide, 64, TextureCache::kPreloadBytes));
  ASSERT_TRUE(reader.read("b.png", b, TextureCache::kMaxSide, 100, TextureCache::kPreloadBytes));
  EXPECT_TRUE(reader.read("a.png", a, TextureCache::kMaxSide, 64, TextureCache::kPreloadBytes))
      << "queued once";
  EXPECT_EQ(reader.outstandingBytes(), 164u);
  reader.waitUntilIdle();

  auto taken = reader.take("a.png", a);
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(taken->rgba, TextureCache::decode(a, TextureCache::kMaxSide).rgba);
  EXPECT_FALSE(reader.take("a.png", a).has_value()) << "taken once";
  // The name now found elsewhere: not the picture read, and forgotten.
  EXPECT_FALSE(reader.take("b.png", a).has_value());
  EXPECT_FALSE(reader.take("b.png", b).has_value());
  EXPECT_EQ(reader.outstandingBytes(), 0u);

  ASSERT_TRUE(reader.read("b.png", b, TextureCache::kMaxSide, 100, TextureCache::kPreloadBytes));
  reader.clear();
  reader.waitUntilIdle();
  EXPECT_FALSE(reader.take("b.png", b).has_value());
  EXPECT_EQ(reader.outstandingBytes(), 0u);

  PictureReader unthreaded(false);
  EXPECT_FALSE(unthreaded.read("a.png", a, TextureCache::kMaxSide, 64, TextureCache::kPreloadBytes));
  EXPECT_FALSE(unthreaded.take("a.png", a).has_value());
}

// Asked for at once, a picture read ahead may be queued, half decoded or done: whichever it is,
// what is kept is what a decode on demand keeps, and nothing read ahead is left over.
TEST_F(PicturePreloadTest, PicturesAskedForBeforeTheWorkersAreDoneAreKeptAsOnDemand) {
  std::vector<std::string> files;
  for (int i = 0; i < 24; ++i) {
    files.push_back("p" + std::to_string(i) + ".png");
    writePicture(files.back(), 40 + i);
  }
  files.push_back("missing.png");
  std::vector<std::vector<uint8_t>> onDemand;
  for (const std::string& file : files) onDemand.push_back(keep(file, false).pixels);
  TextureCache& cache = TextureCache::instance();
  for (int round = 0; round < 3; ++round) {
    cache.removeAll();
    log.lines.clear();
    cache.preload(files);
    for (size_t i = 0; i < files.size(); ++i) {
      SCOPED_TRACE(files[i]);
      EXPECT_EQ(cache.addImage(files[i])->pixels(), onDemand[i]);
    }
    EXPECT_EQ(cache.preloadedBytes(), 0u);
    EXPECT_EQ(log.lines.size(), 1u) << "the missing picture, said once";
  }
}

// The pictures read ahead and not asked for stay within a bound: a new ask makes room by forgetting
// the oldest finished ones, and one that cannot fit is left to be decoded when asked for.
TEST_F(PicturePreloadTest, ReadingAheadPastItsBoundForgetsTheOldestFinishedPictures) {
  writePicture("a.png", 4);
  writePicture("b.png", 5);
  writePicture("c.png", 6);
  const std::string a = dir_ + "/a.png", b = dir_ + "/b.png", c = dir_ + "/c.png";
  PictureReader reader;
  ASSERT_TRUE(reader.read("a.png", a, TextureCache::kMaxSide, 64, 200));
  ASSERT_TRUE(reader.read("b.png", b, TextureCache::kMaxSide, 100, 200));
  reader.waitUntilIdle();
  ASSERT_TRUE(reader.read("c.png", c, TextureCache::kMaxSide, 100, 200)) << "room made by forgetting a";
  EXPECT_FALSE(reader.holds("a.png"));
  EXPECT_TRUE(reader.holds("b.png"));
  EXPECT_EQ(reader.outstandingBytes(), 200u);
  EXPECT_FALSE(reader.read("a.png", a, TextureCache::kMaxSide, 300, 200)) << "larger than the bound";
  EXPECT_TRUE(reader.holds("b.png")) << "nothing forgotten for a picture that cannot fit";
  reader.waitUntilIdle();
  EXPECT_TRUE(reader.take("b.png", b).has_value());
  EXPECT_TRUE(reader.take("c.png", c).has_value());
  EXPECT_FALSE(reader.take("a.png", a).has_value());
}

// A picture a scene shows is never read again; one only the cache holds is (the next scene change
// lets it go), and the scene built after that change finds it decoded.
TEST_F(PicturePreloadTest, OnlyPicturesNoSceneShowsAreReadAheadAgain) {
  writePicture("shown.png", 8);
  writePicture("unshown.png", 9);
  TextureCache& cache = TextureCache::instance();
  engine::RefPtr<engine::Texture> shown;
  {
    engine::AutoreleasePool pool;
    shown = cache.addImage("shown.png");
    cache.addImage("unshown.png");
  }
  cache.preload({"shown.png", "unshown.png"});
  cache.finishPreloads();
  EXPECT_EQ(cache.preloadedBytes(), 9u * 9u * 4u) << "only the unshown one";
  cache.removeUnused();
  EXPECT_EQ(cache.find("unshown.png"), nullptr);
  EXPECT_EQ(cache.addImage("unshown.png")->pixels(), TextureCache::decode(dir_ + "/unshown.png", 4096).rgba);
  EXPECT_EQ(cache.preloadedBytes(), 0u);
}

// A picture read ahead lives through the scene change it was read for (the scene built just before
// it may ask for it later: the frog's ripple at its first landing) and goes at the next change if
// it was never asked for, so what no scene opened for does not stay.
TEST_F(PicturePreloadTest, WhatWasReadAheadBeforeTheLastSceneChangeGoesAtTheNext) {
  writePicture("early.png", 6);
  writePicture("late.png", 7);
  TextureCache& cache = TextureCache::instance();
  cache.removeUnused();
  cache.preload({"early.png"});
  cache.finishPreloads();
  cache.removeUnused();
  EXPECT_EQ(cache.preloadedBytes(), 6u * 6u * 4u) << "kept through the change it was read for";
  cache.preload({"late.png"});
  cache.finishPreloads();
  cache.removeUnused();
  EXPECT_EQ(cache.preloadedBytes(), 7u * 7u * 4u) << "the early one gone, the late one kept";
  EXPECT_EQ(cache.addImage("early.png")->pixels(), TextureCache::decode(dir_ + "/early.png", 4096).rgba);
  EXPECT_EQ(cache.addImage("late.png")->pixels(), TextureCache::decode(dir_ + "/late.png", 4096).rgba);
  EXPECT_EQ(cache.preloadedBytes(), 0u);
}

TEST_F(PicturePreloadTest, ARecordingNotesEachPictureAskedForOnceInOrder) {
  writePicture("a.png", 4);
  writePicture("b.png", 5);
  TextureCache& cache = TextureCache::instance();
  cache.addImage("a.png");  // before the recording: not noted
  cache.startRecording();
  cache.addImage("b.png");
  cache.addImage("a.png");
  cache.addImage("b.png");
  cache.addImage("missing.png");
  EXPECT_THAT(cache.stopRecording(), ElementsAre("b.png", "a.png", "missing.png"));
  cache.addImage("a.png");
  EXPECT_TRUE(cache.stopRecording().empty());
}

}  // namespace
}  // namespace mediatest
