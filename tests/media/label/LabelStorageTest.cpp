// A label whose text changes every second (a game's clock, a coin counter) draws again in storage
// it keeps: after its first few texts no change allocates. Counted with the benchmarks' counter
// (support/AllocationCount.h, included by this one file of the media tests).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/label/Label.h"
#include "engine/label/TextRenderer.h"
#include "engine/render/Texture.h"
#include "media/MediaFixture.h"
#include "support/AllocationCount.h"

namespace mediatest {
namespace {

using benchalloc::allocationCount;
using engine::Label;
using engine::RenderedText;
using engine::TextRenderer;

class LabelStorageTest : public MediaTest {};

// A clock counting down a minute, and a counter going up from one digit to two: once each label
// has shown a text or two, every later one is drawn without allocating, and each shows its text.
TEST_F(LabelStorageTest, ACountdownAndACounterDrawTheirTextsWithoutAllocating) {
  struct Case {
    const char* font;
    float size;
    std::vector<std::string> warmUp, measured;
  };
  std::vector<std::string> seconds, counts;
  for (int s = 57; s >= 0; --s) seconds.push_back(std::to_string(s));
  for (int c = 2; c <= 99; ++c) counts.push_back(std::to_string(c));
  const Case cases[] = {
      {"CHEESEBU", 50, {"60", "59", "58"}, seconds},
      {"impact.ttf", 40, {"0", "1"}, counts},
  };
  for (const Case& c : cases) {
    Label* label = Label::create(c.warmUp.front(), c.font, c.size);
    for (const std::string& text : c.warmUp) label->setString(text);
    std::vector<float> widths;
    widths.reserve(c.measured.size());
    uint64_t generation = label->getTexture()->generation();
    int redrawn = 0;
    const long before = allocationCount();
    for (const std::string& text : c.measured) {
      label->setString(text);
      widths.push_back(label->getContentSize().width);
      redrawn += label->getTexture()->generation() != generation;
      generation = label->getTexture()->generation();
    }
    EXPECT_EQ(allocationCount() - before, 0)
        << c.font << ": allocations over " << c.measured.size() << " texts";
    EXPECT_EQ(redrawn, static_cast<int>(c.measured.size())) << c.font;
    EXPECT_EQ(label->getString(), c.measured.back());
    // The picture is the last text's: the same as a label made with that text from the start.
    Label* same = Label::create(c.measured.back(), c.font, c.size);
    EXPECT_EQ(label->getContentSize().width, same->getContentSize().width) << c.font;
    EXPECT_EQ(label->getContentSize().height, same->getContentSize().height) << c.font;
    EXPECT_EQ(label->getTexture()->pixels(), same->getTexture()->pixels()) << c.font;
    // The texts differ in width, so the picture really changed shape.
    EXPECT_NE(*std::min_element(widths.begin(), widths.end()),
              *std::max_element(widths.begin(), widths.end()))
        << c.font;
  }
}

// Drawing into a result that held another text (longer, other lines, other scripts, a missing
// glyph) gives exactly what drawing into a fresh one gives: nothing of the earlier text is left.
TEST_F(LabelStorageTest, DrawingIntoUsedStorageGivesWhatFreshStorageGives) {
  const char* const texts[] = {
      "Best \n Score",
      "59",
      "",
      "+1 \n عملة",
      "सबसे अच्छा \n स्कोर",
      "きみの \n スコア",
      "a\nb\nc\nd",
      "\xF0\x9F\xA6\x84 unicorn",
      "7",
  };
  RenderedText reused;
  for (const char* font : {"CHEESEBU", "Arial"}) {
    for (const char* text : texts) {
      TextRenderer::renderInto(reused, text, font, 36);
      const RenderedText fresh = TextRenderer::render(text, font, 36);
      EXPECT_EQ(reused.width, fresh.width) << font << ": " << text;
      EXPECT_EQ(reused.height, fresh.height) << font << ": " << text;
      EXPECT_EQ(reused.rgba, fresh.rgba) << font << ": " << text;
      EXPECT_EQ(reused.faces, fresh.faces) << font << ": " << text;
      EXPECT_EQ(reused.missing, fresh.missing) << font << ": " << text;
      EXPECT_EQ(reused.limited, fresh.limited) << font << ": " << text;
    }
  }
}

}  // namespace
}  // namespace mediatest
