// PNG files deflated in bands: whatever the picture and however many bands, the file is a PNG that
// libpng (through SDL_image) reads back pixel for pixel, its IDAT data is one zlib stream whose
// Adler-32 covers every row, and every chunk's CRC is right.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/PngEncoder.h"
#include "support/PngPixels.h"

namespace {

using engine::PngEncoder;

struct Picture {
  std::string name;
  int width, height;
  std::vector<uint8_t> rgba;
};

Picture randomPicture(const std::string& name, int width, int height, unsigned seed) {
  Picture p{name, width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  std::mt19937 random(seed);
  for (uint8_t& byte : p.rgba) byte = static_cast<uint8_t>(random());
  return p;
}

Picture flatPicture(const std::string& name, int width, int height, const uint8_t (&colour)[4]) {
  Picture p{name, width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  for (size_t i = 0; i < p.rgba.size(); ++i) p.rgba[i] = colour[i % 4];
  return p;
}

// Smooth rows with a little noise, as a drawn frame: long matches that reach across band borders.
Picture gradientPicture(const std::string& name, int width, int height) {
  Picture p{name, width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  std::mt19937 random(7);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* px = &p.rgba[(static_cast<size_t>(y) * width + x) * 4];
      px[0] = static_cast<uint8_t>(x * 255 / width);
      px[1] = static_cast<uint8_t>(y * 255 / height);
      px[2] = static_cast<uint8_t>(random() % 3 == 0 ? 90 : 91);
      px[3] = 255;
    }
  }
  return p;
}

std::vector<Picture> pictures() {
  const uint8_t lilac[4] = {236, 214, 240, 255};
  const uint8_t clear[4] = {12, 34, 56, 0};
  return {
      randomPicture("one pixel", 1, 1, 1),          randomPicture("odd width", 337, 19, 2),
      randomPicture("tall random", 61, 3001, 3),  // ~730 KB of rows: several bands on their own
      flatPicture("flat frame", 768, 1024, lilac),  flatPicture("flat transparent", 5, 2000, clear),
      gradientPicture("gradient frame", 768, 1024),
  };
}

// The rows as the PNG holds them before deflate: filter byte 0, then the row.
std::vector<uint8_t> filteredRows(const Picture& p) {
  const size_t stride = static_cast<size_t>(p.width) * 4;
  std::vector<uint8_t> rows;
  for (int y = 0; y < p.height; ++y) {
    rows.push_back(0);
    rows.insert(rows.end(), p.rgba.begin() + static_cast<long>(y * stride),
                p.rgba.begin() + static_cast<long>((y + 1) * stride));
  }
  return rows;
}

struct Chunk {
  std::string type;
  std::vector<uint8_t> data;
};

uint32_t readU32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) << 24 | static_cast<uint32_t>(at[1]) << 16 |
         static_cast<uint32_t>(at[2]) << 8 | at[3];
}

// The file's chunks in order; a failure for a bad signature, a chunk cut short or a wrong CRC.
std::vector<Chunk> chunksOf(const std::vector<uint8_t>& file) {
  static const uint8_t signature[8] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
  std::vector<Chunk> chunks;
  if (file.size() < 8 || std::memcmp(file.data(), signature, 8) != 0) {
    ADD_FAILURE() << "no PNG signature";
    return chunks;
  }
  for (size_t at = 8; at < file.size();) {
    if (file.size() - at < 12) {
      ADD_FAILURE() << "a chunk cut short at " << at;
      break;
    }
    const uint32_t size = readU32(&file[at]);
    if (file.size() - at - 12 < size) {
      ADD_FAILURE() << "a chunk longer than the file at " << at;
      break;
    }
    const uint8_t* typeAndData = &file[at + 4];
    const uLong crc = crc32(0, typeAndData, 4 + size);
    EXPECT_EQ(readU32(typeAndData + 4 + size), crc) << "CRC of the chunk at " << at;
    chunks.push_back({std::string(reinterpret_cast<const char*>(typeAndData), 4),
                      std::vector<uint8_t>(typeAndData + 4, typeAndData + 4 + size)});
    at += 12 + size;
  }
  return chunks;
}

// Pixels as libpng (through SDL_image) reads the file, in RGBA byte order.
std::vector<uint8_t> decoded(const std::vector<uint8_t>& file, int& width, int& height) {
  testsupport::PngPixels picture = testsupport::decodePng(file);
  if (!picture.error.empty()) ADD_FAILURE() << "SDL_image cannot read the file: " << picture.error;
  width = picture.width;
  height = picture.height;
  return std::move(picture.rgba);
}

// Band counts to try on a picture: one, a few, the most, and what the machine would choose.
std::vector<int> bandCounts(const Picture& p) {
  std::vector<int> counts = {1, 2, 3, PngEncoder::kMaxBands, PngEncoder::bandsFor(p.width, p.height)};
  std::sort(counts.begin(), counts.end());
  counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
  return counts;
}

TEST(PngEncoder, EveryPictureComesBackPixelForPixelWhateverTheBands) {
  for (const Picture& p : pictures()) {
    for (int bands : bandCounts(p)) {
      SCOPED_TRACE(p.name + ", " + std::to_string(bands) + " bands");
      PngEncoder encoder;
      ASSERT_TRUE(encoder.encode(p.width, p.height, p.rgba.data(), 1, bands)) << encoder.error();
      int width = 0, height = 0;
      const std::vector<uint8_t> back = decoded(encoder.bytes(), width, height);
      EXPECT_EQ(width, p.width);
      EXPECT_EQ(height, p.height);
      EXPECT_TRUE(back == p.rgba) << "pixels differ";
    }
  }
}

TEST(PngEncoder, TheBandsMakeOneZlibStreamOfEveryRow) {
  for (const Picture& p : pictures()) {
    const std::vector<uint8_t> rows = filteredRows(p);
    for (int bands : bandCounts(p)) {
      SCOPED_TRACE(p.name + ", " + std::to_string(bands) + " bands");
      PngEncoder encoder;
      ASSERT_TRUE(encoder.encode(p.width, p.height, p.rgba.data(), 1, bands)) << encoder.error();
      // No more bands than rows, and each band its own IDAT chunk.
      EXPECT_EQ(encoder.bands(), std::min(bands, p.height));
      const std::vector<Chunk> chunks = chunksOf(encoder.bytes());
      ASSERT_GE(chunks.size(), 3u);
      EXPECT_EQ(chunks.front().type, "IHDR");
      EXPECT_EQ(chunks.back().type, "IEND");
      EXPECT_TRUE(chunks.back().data.empty());
      std::vector<uint8_t> stream;
      size_t idats = 0;
      for (size_t i = 1; i + 1 < chunks.size(); ++i) {
        EXPECT_EQ(chunks[i].type, "IDAT") << i;
        stream.insert(stream.end(), chunks[i].data.begin(), chunks[i].data.end());
        ++idats;
      }
      EXPECT_EQ(idats, static_cast<size_t>(encoder.bands()));
      // zlib checks the header and the Adler-32 of the whole; the stream must also end exactly
      // where the data does, with nothing after it.
      std::vector<uint8_t> inflated(rows.size() + 1);
      uLongf inflatedSize = static_cast<uLongf>(inflated.size());
      uLong consumed = static_cast<uLong>(stream.size());
      ASSERT_EQ(uncompress2(inflated.data(), &inflatedSize, stream.data(), &consumed), Z_OK);
      EXPECT_EQ(consumed, stream.size());
      inflated.resize(inflatedSize);
      EXPECT_TRUE(inflated == rows) << "the inflated rows differ";
    }
  }
}

TEST(PngEncoder, TheHeaderNamesAnEightBitRgbaPictureOfItsSize) {
  const Picture p = randomPicture("header", 300, 2, 4);
  PngEncoder encoder;
  ASSERT_TRUE(encoder.encode(p.width, p.height, p.rgba.data(), 1, 1));
  const std::vector<Chunk> chunks = chunksOf(encoder.bytes());
  ASSERT_FALSE(chunks.empty());
  const std::vector<uint8_t> expected = {0, 0, 1, 44, 0, 0, 0, 2, 8, 6, 0, 0, 0};
  EXPECT_EQ(chunks.front().data, expected);
}

TEST(PngEncoder, SmallPicturesStayOnTheCallingThreadAndBigOnesTakeAFewThreads) {
  EXPECT_EQ(PngEncoder::bandsFor(1, 1), 1);
  EXPECT_EQ(PngEncoder::bandsFor(64, 64), 1);  // 16 KB of rows: a thread would cost more
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  EXPECT_EQ(PngEncoder::bandsFor(768, 1024), std::min(PngEncoder::kMaxBands, cores));
  EXPECT_LE(PngEncoder::bandsFor(200000, 2), 2);  // never more bands than rows
}

TEST(PngEncoder, NoPictureIsNoFile) {
  const std::vector<uint8_t> px(16, 0);
  struct Case {
    int width, height;
    const uint8_t* rgba;
  } cases[] = {{0, 4, px.data()}, {4, 0, px.data()}, {-1, 4, px.data()}, {2, 2, nullptr}};
  for (const Case& c : cases) {
    PngEncoder encoder;
    EXPECT_FALSE(encoder.encode(c.width, c.height, c.rgba, 1, 4)) << c.width << "x" << c.height;
    EXPECT_FALSE(encoder.error().empty());
    EXPECT_TRUE(encoder.bytes().empty());
  }
}

}  // namespace
