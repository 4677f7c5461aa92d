// What pictures may cost: a small file claiming a huge picture, and more pictures than the budget
// holds. The pictures are made in the test (a few bytes of header, or a few pixels under a budget
// made small to match), so the faults show without gigabytes.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/node/Scene.h"
#include "engine/node/Sprite.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextureCache.h"
#include "media/MediaFixture.h"
#include "support/TempFolder.h"

namespace mediatest {
namespace {

using engine::TextureCache;
using ::testing::HasSubstr;

class TextureBudgetTest : public MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    engine::FileUtils::instance().addSearchPathFront(dir_);
    TextureCache::instance().removeAll();
  }
  void TearDown() override {
    TextureCache::instance().removeAll();
    TextureCache::instance().setBudgetBytes(TextureCache::kBudgetBytes);
    MediaTest::TearDown();
  }

  // A real picture of `side` x `side` (side * side * 4 bytes decoded).
  void writePicture(const std::string& name, int side) {
    std::vector<uint8_t> px(static_cast<size_t>(side * side * 4), 120);
    ASSERT_TRUE(engine::Screenshot::writePng(dir_ + "/" + name, side, side, px));
  }
  // Only the signature and the header of a `width` x `height` RGBA picture: what a hostile file
  // needs to claim any size.
  void writeHeaderOnly(const std::string& name, uint32_t width, uint32_t height) {
    auto be32 = [](uint32_t v) {
      return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                         static_cast<char>(v)};
    };
    std::ofstream out(dir_ + "/" + name, std::ios::binary);
    out << "\x89PNG\r\n\x1a\n"
        << be32(13) << "IHDR" << be32(width) << be32(height) << '\x08' << '\x06' << std::string(3, '\0')
        << be32(0) << be32(17) << "IDAT" << std::string(21, '\0');
  }

  testsupport::TempFolder folder_{"lumi-budget"};
  std::string dir_ = folder_.str();
};

// The set size holds below whatever the renderer offers; the game's largest picture is far inside.
TEST_F(TextureBudgetTest, APictureLargerThanTheSetSizeIsAPlaceholderFromItsHeader) {
  struct Case {
    uint32_t width, height;
    bool refused;
  };
  const Case cases[] = {
      {8192, 8192, true}, {TextureCache::kMaxSide + 1, 1, true}, {1, 20000, true}, {768, 1024, false}};
  TextureCache& cache = TextureCache::instance();
  cache.setMaxTextureSide(1 << 16);  // a renderer that could hold anything
  EXPECT_EQ(cache.maxTextureSide(), TextureCache::kMaxSide);
  for (const Case& c : cases) {
    const std::string name = "claims-" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png";
    writeHeaderOnly(name, c.width, c.height);
    log.lines.clear();
    engine::Texture* t = cache.addImage(name);
    EXPECT_TRUE(t->isPlaceholder()) << name;
    ASSERT_EQ(log.lines.size(), 1u) << log.all();
    // A refused one says why; one inside the size is decoded and found damaged instead.
    EXPECT_THAT(log.lines[0], HasSubstr(c.refused ? "picture too large" : "picture unreadable")) << name;
    EXPECT_EQ(cache.heldBytes(), 0u) << name;
  }
}

// A scene of pictures no scene shows any more must not push out the pictures on screen, and what
// goes first is what was asked for longest ago.
TEST_F(TextureBudgetTest, OverTheBudgetUnshownPicturesGoLeastRecentlyUsedFirst) {
  TextureCache& cache = TextureCache::instance();
  const size_t picture = 8 * 8 * 4;
  cache.setBudgetBytes(3 * picture);
  for (const char* name : {"old.png", "newer.png", "shown.png", "next.png", "last.png"})
    writePicture(name, 8);

  cache.addImage("old.png");
  cache.addImage("newer.png");
  engine::RefPtr<engine::Sprite> onScreen = engine::Sprite::create("shown.png");
  cache.addImage("old.png");  // asked for again: now more recent than newer.png
  engine::AutoreleasePool::current().drain();
  EXPECT_EQ(cache.heldBytes(), 3 * picture);

  log.lines.clear();
  EXPECT_FALSE(cache.addImage("next.png")->isPlaceholder());
  EXPECT_EQ(cache.find("newer.png"), nullptr) << "the least recently used unshown picture goes";
  EXPECT_NE(cache.find("old.png"), nullptr);
  EXPECT_NE(cache.find("shown.png"), nullptr);
  EXPECT_EQ(cache.heldBytes(), 3 * picture);
  EXPECT_EQ(log.countContaining("picture budget reached: let go of 1 picture(s)"), 1u) << log.all();

  // Everything held now shown: the new picture is a placeholder, said once however often asked.
  engine::RefPtr<engine::Sprite> alsoShown = engine::Sprite::create("old.png");
  engine::RefPtr<engine::Sprite> third = engine::Sprite::create("next.png");
  engine::AutoreleasePool::current().drain();
  log.lines.clear();
  EXPECT_TRUE(cache.addImage("last.png")->isPlaceholder());
  EXPECT_TRUE(cache.addImage("last.png")->isPlaceholder());
  ASSERT_EQ(log.lines.size(), 1u) << log.all();
  EXPECT_THAT(log.lines[0], HasSubstr("picture budget spent, showing a placeholder: last.png (8 x 8"));
  EXPECT_LE(cache.heldBytes(), cache.budgetBytes());

  // Once a scene lets go of its pictures there is room again, and the picture is tried afresh.
  alsoShown.reset();
  engine::AutoreleasePool::current().drain();
  cache.removeUnused();
  EXPECT_FALSE(cache.addImage("last.png")->isPlaceholder());
}

// Pictures that were read ahead (another thread, later) are kept under the same budget.
TEST_F(TextureBudgetTest, ADecodedPictureIsAdoptedUnderTheBudget) {
  TextureCache& cache = TextureCache::instance();
  writePicture("ahead.png", 16);
  writePicture("held.png", 16);
  cache.setBudgetBytes(16 * 16 * 4 + 100);
  engine::RefPtr<engine::Sprite> onScreen = engine::Sprite::create("held.png");
  engine::AutoreleasePool::current().drain();

  TextureCache::Decoded decoded = TextureCache::decode(dir_ + "/ahead.png", cache.maxTextureSide());
  ASSERT_EQ(decoded.outcome, TextureCache::Decoded::Outcome::Pixels);
  EXPECT_EQ(decoded.rgba.size(), 16u * 16u * 4u);
  log.lines.clear();
  EXPECT_TRUE(cache.adopt("ahead.png", std::move(decoded))->isPlaceholder());
  EXPECT_TRUE(log.contains("picture budget spent, showing a placeholder: ahead.png")) << log.all();
  EXPECT_EQ(cache.heldBytes(), 16u * 16u * 4u);
}

}  // namespace
}  // namespace mediatest
