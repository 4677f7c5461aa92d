// The scale that keeps a label's text within a width: untouched when it fits, shrunk to exactly the
// width when it does not, never grown, and the same whatever scale the label has now.
#include <gtest/gtest.h>

#include "engine/label/Label.h"
#include "game/GameFixture.h"
#include "toolkit/KOBLabelFit.h"

namespace {

using gametest::GameFixture;

class KOBLabelFitTest : public GameFixture {};

TEST_F(KOBLabelFitTest, ShrinksOnlyATextWiderThanItsRoom) {
  struct Case {
    const char* name;
    float roomPerText;  // the room as a share of the text's width
    float scale;
  };
  const Case cases[] = {
      {"a wide room", 1.5f, 1},
      {"a room as wide as the text", 1, 1},
      {"a little too narrow", 0.8f, 0.8f},
      {"half the text", 0.5f, 0.5f},
      {"no room", 0, 0},
  };
  engine::Label* label = engine::Label::create("Level nicht geschafft", "impact.ttf", 50);
  const float textWidth = label->getContentSize().width;
  ASSERT_GT(textWidth, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const float scaledNow : {1.0f, 0.0f, 3.0f}) {
      label->setScale(scaledNow);
      const float scale = KOBLabelFit::scaleToFit(label, textWidth * c.roomPerText);
      EXPECT_NEAR(scale, c.scale, 1e-5f) << "label scaled " << scaledNow << " beforehand";
      EXPECT_FLOAT_EQ(label->getScale(), scaledNow) << "the label itself is left as it was";
      EXPECT_LE(textWidth * scale, textWidth * c.roomPerText + 1e-3f);
    }
  }
}

TEST_F(KOBLabelFitTest, AnEmptyLabelFitsAnyRoom) {
  engine::Label* empty = engine::Label::create("", "impact.ttf", 50);
  for (const float room : {0.0f, 10.0f, 500.0f})
    EXPECT_FLOAT_EQ(KOBLabelFit::scaleToFit(empty, room), 1) << room;
}

}  // namespace
