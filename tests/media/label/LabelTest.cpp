#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "engine/label/FontLibrary.h"
#include "engine/label/FontMap.h"
#include "engine/label/Label.h"
#include "engine/label/TextLibraries.h"
#include "engine/label/TextRenderer.h"
#include "engine/node/DumpFields.h"
#include "engine/render/Screenshot.h"
#include "engine/render/recording/RecordingRenderer.h"
#include "media/MediaFixture.h"
#include "media/demo/DemoScenes.h"
#include "support/SkipUnless.h"

namespace mediatest {
namespace {

using engine::Label;
using engine::TextRenderer;

const char* const kGameFonts[] = {"CHEESEBU", "CHEESEBU_1", "impact.ttf", "impact_3",
                                  "Arial",    "Bubblegum",  "helvetica"};

class LabelTest : public MediaTest {};

// Every translation of every key the game looks up, in every font the game names, must find a
// glyph for each character: a missing one would show as a box on a child's screen.
TEST_F(LabelTest, EveryTranslationHasEveryGlyphInEveryGameFont) {
  ASSERT_EQ(mediademo::languageSamples().size(), 11u) << "the translations must list the eleven languages";
  const auto texts = mediademo::allTranslations();
  ASSERT_GE(texts.size(), 11u * 11u) << "eleven keys in eleven languages";
  for (const char* font : kGameFonts) {
    for (const auto& [lang, text] : texts) {
      Label* label = Label::create(text, font, 40);
      EXPECT_THAT(label->missingGlyphs(), ::testing::IsEmpty())
          << font << " language " << lang << ": " << text;
      EXPECT_GT(label->getContentSize().width, 0) << font << " language " << lang << ": " << text;
    }
  }
}

TEST_F(LabelTest, ScriptsOutsideTheMappedFaceFallBackToFacesThatHaveThem) {
  // Comfortaa has Latin and Cyrillic only: each of these needs a second face.
  const char* const texts[] = {"点击开始", "터치해서 시작", "タップしてスタート", "انقر للعب",
                               "खेलने के लिए टैप करो"};
  for (const char* text : texts) {
    Label* label = Label::create(text, "CHEESEBU", 40);
    EXPECT_THAT(label->missingGlyphs(), ::testing::IsEmpty()) << text;
    ASSERT_GE(label->facesUsed().size(), 2u) << text;
    EXPECT_NE(label->facesUsed()[1], label->facesUsed()[0]) << text;
  }
  // Latin text in the same font needs no other face.
  EXPECT_EQ(Label::create("Tap to play", "CHEESEBU", 40)->facesUsed().size(), 1u);
}

TEST_F(LabelTest, ACharacterNoFaceHasIsReported) {
  // A private-use code point: no installed face draws it.
  Label* label = Label::create(
      "A\xEE\x80\x80"
      "B",
      "Arial", 30);
  EXPECT_THAT(label->missingGlyphs(), ::testing::ElementsAre(U'\uE000'));
  EXPECT_TRUE(log.contains("no glyph"));
}

TEST_F(LabelTest, ShapingJoinsArabicAndCombinesDevanagari) {
  // Joined Arabic is narrower than its letters drawn apart; Devanagari conjuncts likewise.
  auto width = [](const std::string& s) { return TextRenderer::render(s, "Arial", 40).width; };
  const std::string joined = "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85";    // سلام
  const std::string apart = "\xd8\xb3 \xd9\x84 \xd8\xa7 \xd9\x85";  // the same letters spaced
  EXPECT_LT(width(joined) + width(" ") * 3, width(apart));
  const std::string conjunct = "\xe0\xa4\x95\xe0\xa5\x8d\xe0\xa4\xb7";  // क्ष: one glyph
  const std::string letters = "\xe0\xa4\x95\xe0\xa4\xb7";               // कष: two
  EXPECT_LE(width(conjunct), width(letters));
}

TEST_F(LabelTest, RightToLeftLinesPutTheFirstWordOnTheRight) {
  // In "ab" + Arabic, a left-to-right line, Latin comes first (left); an Arabic-first line puts its
  // first word on the right, so its Latin tail ends up on the left.
  const std::string arabicFirst = "\xd8\xa7\xd9\x84\xd8\xb9\xd8\xa8 OK";
  engine::RenderedText text = TextRenderer::render(arabicFirst, "Arial", 40);
  ASSERT_GT(text.width, 0);
  engine::RenderedText ok = TextRenderer::render("OK", "Arial", 40);
  // The left part of the line draws the Latin "OK": compare its columns with "OK" drawn alone.
  auto columnInk = [](const engine::RenderedText& t, int x) {
    int ink = 0;
    for (int y = 0; y < t.height; ++y) ink += t.rgba[(static_cast<size_t>(y) * t.width + x) * 4 + 3];
    return ink;
  };
  int sameColumns = 0;
  for (int x = 0; x < ok.width; ++x)
    sameColumns += std::abs(columnInk(text, x) - columnInk(ok, x)) < 255 ? 1 : 0;
  EXPECT_GT(sameColumns, ok.width * 8 / 10);
}

TEST_F(LabelTest, LinesAreStackedAndCentred) {
  Label* one = Label::create("Coin", "impact_3", 50);
  Label* two = Label::create("+1 \n Coin", "impact_3", 50);
  EXPECT_GT(two->getContentSize().height, one->getContentSize().height * 1.8f);
  engine::RenderedText t = TextRenderer::render("WWWWWW\nI", "Arial", 40);
  // The short second line is centred: its ink sits around the middle column.
  int minX = t.width, maxX = -1;
  for (int y = t.height * 3 / 4; y < t.height; ++y) {
    for (int x = 0; x < t.width; ++x) {
      if (t.rgba[(static_cast<size_t>(y) * t.width + x) * 4 + 3] > 128) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
      }
    }
  }
  ASSERT_GE(maxX, minX);
  EXPECT_NEAR((minX + maxX) / 2.0, t.width / 2.0, t.width * 0.1);
}

// A translation file a player replaced may hold texts of any length: what a label draws is cut to
// the bounds, said in one short log line, and never a picture of gigabytes.
TEST_F(LabelTest, AHugeTextIsCutToTheLabelBoundsWithOneLogLine) {
  struct Case {
    const char* what;
    std::string text;
    float size;
    const char* logged;
  };
  std::string tallText;
  for (int i = 0; i < 400; ++i) tallText += "Hi\n";
  const Case cases[] = {
      {"many characters on one line", std::string(20000, 'W'), 40, "20000 characters, the first 1000 drawn"},
      {"a line wider than the side", std::string(500, 'W'), 200, "lines cut at 4096 pixels"},
      {"more lines than the side holds", tallText, 60, "left out"},
      {"Arabic, long", std::string(3000, ' ') + "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7", 300,
       "characters, the first 1000 drawn"},
  };
  for (const Case& c : cases) {
    log.lines.clear();
    Label* label = Label::create(c.text, "Arial", c.size);
    ASSERT_NE(label, nullptr) << c.what;
    const engine::Size size = label->getContentSize();
    EXPECT_LE(size.width, TextRenderer::kMaxSide) << c.what;
    EXPECT_LE(size.height, TextRenderer::kMaxSide) << c.what;
    EXPECT_LE(static_cast<size_t>(size.width) * static_cast<size_t>(size.height), TextRenderer::kMaxPixels)
        << c.what;
    EXPECT_GT(size.width, 0) << c.what << ": the start of the text still shows";
    ASSERT_EQ(log.countContaining("text too large"), 1u) << c.what << "\n" << log.all();
    EXPECT_TRUE(log.contains(c.logged)) << c.what << "\n" << log.all();
    for (const std::string& line : log.lines) EXPECT_LT(line.size(), 400u) << c.what;
    EXPECT_EQ(label->getString(), c.text) << "the label keeps the text it was given";
  }
  // A text inside the bounds is drawn whole and logs nothing.
  log.lines.clear();
  Label* normal = Label::create(std::string(60, 'W'), "Arial", 40);
  EXPECT_GT(normal->getContentSize().width, 60 * 20);
  EXPECT_TRUE(log.lines.empty()) << log.all();
}

TEST_F(LabelTest, ChangingTextSizeOrFontDrawsAgain) {
  Label* label = Label::create("0", "CHEESEBU_1", 30);
  const engine::Size small = label->getContentSize();
  const uint64_t generation = label->getTexture()->generation();
  label->setString("12345");
  EXPECT_GT(label->getContentSize().width, small.width);
  EXPECT_GT(label->getTexture()->generation(), generation);
  EXPECT_EQ(label->getString(), "12345");
  label->setFontSize(60);
  EXPECT_GT(label->getContentSize().height, small.height * 1.5f);
  label->setString("");
  EXPECT_EQ(label->getContentSize().width, 0);
}

// The outline rings the glyphs in dark ink: the picture grows by the outline on every side, a
// glyph's middle stays white (so the tint still colours it), just outside the ink is dark and
// opaque, and the corners past the ring stay clear. Pixel checks are on an "I", whose stem is a
// plain bar.
TEST_F(LabelTest, AnOutlineRingsTheGlyphsInDarkInkAndGrowsThePicture) {
  const engine::RenderedText plain = TextRenderer::render("I", "Arial", 60);
  engine::RenderedText ringed = plain;
  TextRenderer::addOutline(ringed, 5);
  ASSERT_EQ(ringed.width, plain.width + 10);
  ASSERT_EQ(ringed.height, plain.height + 10);
  auto at = [&ringed](int x, int y) { return &ringed.rgba[(static_cast<size_t>(y) * ringed.width + x) * 4]; };
  // The stem's middle row, scanned from the left: the first inked pixel, then the stem.
  const int row = ringed.height / 2;
  int firstInk = -1, firstWhite = -1;
  for (int x = 0; x < ringed.width; ++x) {
    const uint8_t* p = at(x, row);
    if (firstInk < 0 && p[3] > 250) firstInk = x;
    if (firstWhite < 0 && p[3] > 250 && p[0] > 250) firstWhite = x;
  }
  ASSERT_GE(firstInk, 0);
  ASSERT_GT(firstWhite, firstInk + 2) << "an opaque ring before the white stem";
  const uint8_t* ink = at(firstInk + 1, row);
  EXPECT_LT(ink[0] + ink[1] + ink[2], 3 * 100) << "the ring is dark";
  EXPECT_EQ(at(0, 0)[3], 0) << "the corner beyond the ring stays clear";
  EXPECT_EQ(at(ringed.width - 1, ringed.height - 1)[3], 0);

  Label* label = Label::create("Goal", "helvetica", 40);
  const engine::Size without = label->getContentSize();
  label->setOutline(4);
  EXPECT_FLOAT_EQ(label->getContentSize().width, without.width + 8);
  EXPECT_FLOAT_EQ(label->getContentSize().height, without.height + 8);
  label->setString("Goal!");
  EXPECT_GT(label->getContentSize().width, without.width + 8) << "a new text keeps its outline";
  label->setOutline(0);
  label->setString("Goal");
  EXPECT_FLOAT_EQ(label->getContentSize().width, without.width);
  engine::RenderedText empty;
  TextRenderer::addOutline(empty, 4);
  EXPECT_EQ(empty.width, 0) << "nothing to ring: no picture";
}

// The outline is the plain search over the disc round every pixel, however it is sped up: the
// brightest glyph point within the radius, weighted by how much of it lies inside (a soft rim).
// Rendered words with soft edges, a solid block touching the border and a lone faint point.
TEST_F(LabelTest, AnOutlineIsTheBrightestWeightedCoverageWithinItsRadius) {
  auto plainSearch = [](const engine::RenderedText& text, int r) {
    const int w = text.width + 2 * r, h = text.height + 2 * r;
    auto alphaAt = [&](int x, int y) {
      x -= r;
      y -= r;
      if (x < 0 || y < 0 || x >= text.width || y >= text.height) return 0.0f;
      return text.rgba[(static_cast<size_t>(y) * text.width + x) * 4 + 3] / 255.0f;
    };
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4, 0);
    const float ink[3] = {60, 24, 72};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float ring = 0;
        for (int dy = -r; dy <= r; ++dy)
          for (int dx = -r; dx <= r; ++dx) {
            const float weight =
                std::clamp(r + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
            ring = std::max(ring, alphaAt(x + dx, y + dy) * weight);
          }
        const float fill = alphaAt(x, y), alpha = fill + ring * (1.0f - fill);
        uint8_t* px = &out[(static_cast<size_t>(y) * w + x) * 4];
        if (alpha <= 0) {
          px[0] = px[1] = px[2] = 255;
          continue;
        }
        for (int c = 0; c < 3; ++c)
          px[c] = static_cast<uint8_t>(std::lround((255.0f * fill + ink[c] * ring * (1.0f - fill)) / alpha));
        px[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
      }
    return out;
  };
  engine::RenderedText block;
  block.width = 9;
  block.height = 6;
  block.rgba.assign(9 * 6 * 4, 255);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 9; ++x) block.rgba[(y * 9 + x) * 4 + 3] = x < 4 ? 255 : (x == 8 && y == 5 ? 37 : 0);
  const engine::RenderedText cases[] = {TextRenderer::render("Great Job!", "Arial", 40),
                                        TextRenderer::render("ok", "helvetica", 18), block};
  for (const engine::RenderedText& text : cases) {
    for (int radius : {1, 4, 7}) {
      SCOPED_TRACE(testing::Message() << text.width << " x " << text.height << ", radius " << radius);
      engine::RenderedText ringed = text;
      TextRenderer::addOutline(ringed, radius);
      ASSERT_EQ(ringed.width, text.width + 2 * radius);
      EXPECT_TRUE(ringed.rgba == plainSearch(text, radius));
    }
  }
}

// A label outlined just after it is made rings the text it shows instead of drawing it again: the
// same picture as a label whose text is drawn with the outline already set.
TEST_F(LabelTest, OutliningALabelJustMadeGivesThePictureOfDrawingItOutlined) {
  for (const char* text : {"Goal!", "Missed It", "\xd8\xa7\xd9\x84\xd9\x87\xd8\xaf\xd9\x81", ""}) {
    SCOPED_TRACE(text);
    log.lines.clear();
    Label* ringed = Label::create(text, "CHEESEBU_1", 44);
    ringed->setOutline(4);
    Label* drawn = Label::create("x", "CHEESEBU_1", 44);
    drawn->setOutline(4);
    log.lines.clear();
    drawn->setString(text);
    EXPECT_EQ(ringed->getContentSize().width, drawn->getContentSize().width);
    EXPECT_EQ(ringed->getContentSize().height, drawn->getContentSize().height);
    EXPECT_TRUE(ringed->getTexture()->pixels() == drawn->getTexture()->pixels());
    EXPECT_EQ(ringed->facesUsed(), drawn->facesUsed());
    ringed->setOutline(2);  // from one outline to another: drawn again
    drawn->setOutline(0);
    drawn->setOutline(2);
    EXPECT_TRUE(ringed->getTexture()->pixels() == drawn->getTexture()->pixels());
  }
}

// Every face at every size stays open for megabytes: a scene change closes those no label has
// drawn with since the one before, and a label drawn later opens them again.
TEST_F(LabelTest, FontsUnusedSinceTheLastSceneChangeAreClosed) {
  engine::FontLibrary& fonts = engine::FontLibrary::instance();
  fonts.releaseUnused();
  fonts.releaseUnused();  // whatever earlier tests left is closed now
  ASSERT_EQ(fonts.openFonts(), 0u);
  Label* kept = Label::create("Score", "CHEESEBU_1", 31);
  Label::create("Level", "CHEESEBU_1", 47);
  ASSERT_EQ(fonts.openFonts(), 2u);
  EXPECT_EQ(fonts.releaseUnused(), 0u) << "both were used since the last release";
  kept->setString("Score 1");  // drawn again: its font stays
  EXPECT_EQ(fonts.releaseUnused(), 1u);
  EXPECT_EQ(fonts.openFonts(), 1u);
  const engine::Size before = Label::create("Level", "CHEESEBU_1", 47)->getContentSize();
  EXPECT_GT(before.width, 0);
  EXPECT_EQ(fonts.openFonts(), 2u);
}

TEST(TextLibrariesTest, AreFoundOnThisSystemAndAMissingOneIsNamed) {
  EXPECT_TRUE(engine::TextLibraries::get().usable()) << engine::TextLibraries::get().error;
  EXPECT_NE(engine::TextLibraries::get().TTF_RenderUTF8_Blended, nullptr);
  struct Case {
    const char* ttf;
    const char* fontconfig;
    const char* named;
  };
  const Case cases[] = {{"libno-such-ttf.so.0", "libfontconfig.so.1", "libno-such-ttf.so.0"},
                        {"libSDL2_ttf-2.0.so.0", "libno-such-fc.so.1", "libno-such-fc.so.1"},
                        // a library that opens but has none of the functions
                        {"libSDL2_ttf-2.0.so.0", "libz.so.1", "FcInit"}};
  for (const Case& c : cases) {
    const engine::TextLibraries broken(c.ttf, c.fontconfig);
    EXPECT_FALSE(broken.usable()) << c.named;
    EXPECT_THAT(broken.error, ::testing::HasSubstr(c.named));
  }
}

TEST_F(LabelTest, DumpShowsTheTextNotThePicture) {
  Label* label = Label::create("Goal", "helvetica", 150);
  engine::DumpFields fields;
  label->describe(fields);
  EXPECT_EQ(fields.valueOf("text"), "\"Goal\"");
  EXPECT_EQ(fields.valueOf("class"), "\"Label\"");
  EXPECT_FALSE(fields.has("file"));
}

TEST_F(LabelTest, IsTintedWithItsColourAndCentredOnItsPosition) {
  Label* label = Label::create("Score", "helvetica", 40);
  label->setColor({0, 0, 255});
  label->setPosition(384, 512);
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(label);
  runScene(scene);
  engine::RecordingRenderer recorder(testsupport::kDesignArea);
  director()->setRenderer(&recorder);
  director()->drawFrame();
  ASSERT_EQ(recorder.quadCount(), 1u);
  const engine::Quad& q = recorder.quads()[0].quad;
  EXPECT_EQ(q.color, (engine::Color4B{0, 0, 255, 255}));
  EXPECT_NEAR((q.corners[0].x + q.corners[3].x) / 2, 384, 0.5);
  EXPECT_NEAR((q.corners[0].y + q.corners[3].y) / 2, 512, 0.5);
  director()->setRenderer(nullptr);
}

TEST_F(LabelTest, FontMapNamesResolveWhateverTheirCaseOrSuffix) {
  engine::FontMap& map = engine::FontMap::instance();
  map.reload();
  EXPECT_EQ(map.patternFor("impact.ttf"), map.patternFor("IMPACT"));
  EXPECT_NE(map.patternFor("CHEESEBU"), map.patternFor("helvetica"));
  EXPECT_EQ(map.patternFor("no such font"), map.patternFor("*"));
}

TEST_F(LabelTest, ABrokenFontMapLineIsSkippedWithItsLineNumber) {
  engine::FontMap& map = engine::FontMap::instance();
  EXPECT_EQ(map.loadFromText("# comment\nArial = Noto Sans\nthis line is wrong\n = x\n", "test map"), 1);
  EXPECT_TRUE(log.contains("test map line 3"));
  EXPECT_TRUE(log.contains("test map line 4"));
  EXPECT_EQ(map.patternFor("arial"), "Noto Sans");
  EXPECT_EQ(map.patternFor("CHEESEBU"), engine::FontMap::kDefaultPattern);
  map.reload();
}

TEST_F(LabelTest, MalformedUtf8NeverReadsPastTheEnd) {
  const std::string cut = "ab\xe0\xa4";  // a three-byte sequence cut short
  EXPECT_THAT(TextRenderer::decodeUtf8(cut), ::testing::ElementsAre(U'a', U'b', U'\uFFFD', U'\uFFFD'));
  EXPECT_THAT(TextRenderer::decodeUtf8("\xff"
                                       "A"),
              ::testing::ElementsAre(U'\uFFFD', U'A'));
  EXPECT_EQ(TextRenderer::encodeUtf8(TextRenderer::decodeUtf8("खेलो 开始")), "खेलो 开始");
}

TEST_F(LabelTest, LanguageDemoDrawsEveryLanguage) {
  engine::SdlRenderer* renderer = offscreen();
  LUMI_SKIP_UNLESS(renderer, "no accelerated offscreen renderer here");
  runScene(mediademo::labelScene());
  director()->setRenderer(renderer);
  director()->drawFrame();
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->readFrame(rgba, w, h));
  director()->setRenderer(nullptr);
  mediademo::keepPicture("labels.png", w, h, rgba);
  // Each of the eleven rows has ink that differs from the background.
  for (int row = 0; row < 11; ++row) {
    const int y = 980 - 80 * row;
    int ink = 0;
    for (int x = 0; x < 768; x += 2) {
      const engine::Color4B c = pixelAt(rgba, w, h, x, y);
      ink += (c.r < 200 || c.g < 200) ? 1 : 0;
    }
    EXPECT_GT(ink, 5) << "row " << row;
  }
}

}  // namespace
}  // namespace mediatest
