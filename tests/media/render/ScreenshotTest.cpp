// Screenshots as files: every pixel (alpha too) comes back as written, and a picture that cannot
// be written whole says so and leaves no file behind (nor removes the device it was sent to).
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/render/Screenshot.h"
#include "services/LogCapture.h"
#include "support/PngPixels.h"
#include "support/SkipUnless.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> readBack(const std::string& path, int& width, int& height) {
  testsupport::PngPixels picture = testsupport::readPng(path);
  width = picture.width;
  height = picture.height;
  return std::move(picture.rgba);
}

TEST(Screenshot, APictureComesBackPixelForPixelWithItsAlpha) {
  // Odd sizes, so no row may run into the next; the tall one is big enough to be compressed in
  // bands on several threads.
  const struct Size { int w, h; } sizes[] = {{37, 23}, {331, 1201}};
  for (const Size& size : sizes) {
    const int w = size.w, h = size.h;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 7 + i / 4 + i / 4093);
    const testsupport::TempFolder scratch("lumi-written");
    const std::string path = scratch.file("written.png");
    ASSERT_TRUE(engine::Screenshot::writePng(path, w, h, rgba)) << w << "x" << h;
    int rw = 0, rh = 0;
    const std::vector<uint8_t> back = readBack(path, rw, rh);
    fs::remove(path);
    EXPECT_EQ(rw, w);
    EXPECT_EQ(rh, h);
    EXPECT_TRUE(back == rgba) << w << "x" << h;
  }
}

TEST(Screenshot, APictureThatCannotBeWrittenLogsOneLineAndLeavesNoFile) {
  const std::vector<uint8_t> pixels(4 * 4 * 4, 200);
  const testsupport::TempFolder scratch("lumi-unwritten");
  const std::string nowhere = scratch.file("no-such-folder/shot.png");
  const std::string shortBuffer = scratch.file("short.png");
  struct Case {
    std::string path;
    int width, height;
    size_t bytes;
  } cases[] = {{nowhere, 4, 4, pixels.size()}, {shortBuffer, 4, 4, pixels.size() - 1}};
  for (const Case& c : cases) {
    servicestest::LogCapture log;
    const std::vector<uint8_t> rgba(pixels.begin(), pixels.begin() + static_cast<long>(c.bytes));
    EXPECT_FALSE(engine::Screenshot::writePng(c.path, c.width, c.height, rgba)) << c.path;
    EXPECT_EQ(log.lines.size(), 1u) << c.path;
    EXPECT_EQ(log.countContaining(c.path), 1u) << c.path;
    EXPECT_FALSE(fs::exists(c.path)) << c.path;
  }
}

TEST(Screenshot, AFullDiskFailsTheWriteWithItsReasonButLeavesTheDeviceAlone) {
  // The small picture fits in the stream's buffer and fails only when the file is closed; the big
  // one fails while it is written.
  const std::string full = "/dev/full";
  LUMI_SKIP_UNLESS(fs::exists(full), "no " << full << " on this system");
  const struct Size { int w, h; } sizes[] = {{4, 4}, {768, 1024}};
  for (const Size& size : sizes) {
    std::vector<uint8_t> rgba(static_cast<size_t>(size.w) * size.h * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 131 + i / 7);
    servicestest::LogCapture log;
    EXPECT_FALSE(engine::Screenshot::writePng(full, size.w, size.h, rgba)) << size.w;
    ASSERT_EQ(log.lines.size(), 1u) << size.w;
    EXPECT_EQ(log.countContaining("screenshot: cannot write " + full + ": " + std::strerror(ENOSPC)), 1u)
        << log.lines[0];
    EXPECT_TRUE(fs::exists(full));
  }
}

}  // namespace
