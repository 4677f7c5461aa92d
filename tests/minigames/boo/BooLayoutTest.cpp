// The built game against its layout: every element, in drawing order, of the game layer, the result
// board and the pause panel, with its picture (or text), position, anchor, scale, z-order, opacity
// and visibility, as the scene stands right after it was built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/label/Label.h"
#include "engine/node/Menu.h"
#include "engine/node/MenuItemImage.h"
#include "minigames/boo/BooFixture.h"
#include "shared/Globals.h"
#include "shared/LanguageResolution.h"

namespace {

using bootest::BooFixture;

enum Container { Game, Board, Panel };

struct Element {
  Container in;
  const char* what;  // picture file, label text, or the class of a layer or menu
  float x, y;
  float anchorX, anchorY;
  float scaleX, scaleY;
  int z;
  int opacity;
  bool visible;
};

// The layout as it must stand, stated here on its own rather than read from the scene, so a
// picture moved in the scene fails. Layers name their bottom-left corner (anchor ignored for
// position); pictures are centred.
const Element kLayout[] = {
    {Game, "findthejellyBACKGROUND.png", 384, 512, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Game, "JELLY.png", 558, 512, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Game, "POTTY.png", 244, 512, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Game, "glass.png", 244, 722, 0.5f, 0.5f, 1, 1, 0, 255, true},     // pottyGlass
    {Game, "glass.png", 558, 722, 0.5f, 0.5f, 1, 1, 0, 255, true},     // jellyGlass
    {Game, "Menu", 630, 900, 0.5f, 0.5f, 1, 1, 0, 255, true},          // pauseButton
    {Game, "LayerColor", 0, 0, 0.5f, 0.5f, 0, 0, 1, 0, true},          // resultBoard
    {Game, "LayerColor", 20000, 20000, 0.5f, 0.5f, 1, 1, 2, 0, true},  // pausePanel
    {Board, "ColorTap_Board1.png", 384, 512, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Board, "ColorTap_menu.png", 204, 412, 0.5f, 0.5f, 0.7f, 0.7f, 0, 255, true},
    {Board, "ColorTap_Replay.png", 564, 412, 0.5f, 0.5f, 0.7f, 0.7f, 0, 255, true},
    {Board, "ColorTap_Next.png", 384, 412, 0.5f, 0.5f, 0.7f, 0.7f, 0, 255, true},
    {Board, "Level Completed", 3840, 592, 0.5f, 0.5f, 0, 0, 0, 255, true},
    {Board, "Level Failed", 3840, 592, 0.5f, 0.5f, 0, 0, 0, 255, true},
    {Panel, "ColorTap_Board1.png", 384, 512, 0.5f, 0.5f, 1, 1, 0, 255, true},
    {Panel, "ColorTap_menu.png", 200, 500, 0.5f, 0.5f, 0.8f, 0.8f, 0, 255, true},
    {Panel, "ColorTap_resume.png", 390, 500, 0.5f, 0.5f, 0.8f, 0.8f, 0, 255, true},
    {Panel, "ColorTap_Replay.png", 580, 500, 0.5f, 0.5f, 0.8f, 0.8f, 0, 255, true},
};

std::string describe(const engine::Node* node) {
  if (auto* label = dynamic_cast<const engine::Label*>(node)) return label->getString();
  if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) return sprite->getFile();
  return node->className();
}

class BooLayoutTest : public BooFixture {};

TEST_F(BooLayoutTest, TheBuiltTreeMatchesTheLayoutTable) {
  start();
  const std::vector<engine::Node*> containers = {game, game->fetchResultBoard(), game->fetchPausePanel()};
  size_t row = 0;
  for (int c = Game; c <= Panel; ++c) {
    const std::vector<engine::Node*>& children = containers[c]->getChildren();
    size_t rows = 0;
    for (const Element& e : kLayout) rows += e.in == c;
    ASSERT_EQ(children.size(), rows) << "container " << c;
    for (const engine::Node* node : children) {
      const Element& e = kLayout[row++];
      SCOPED_TRACE(std::string("row ") + std::to_string(row) + ": " + e.what);
      EXPECT_EQ(describe(node), e.what);
      EXPECT_FLOAT_EQ(node->getPositionX(), e.x);
      EXPECT_FLOAT_EQ(node->getPositionY(), e.y);
      EXPECT_FLOAT_EQ(node->getAnchorPoint().x, e.anchorX);
      EXPECT_FLOAT_EQ(node->getAnchorPoint().y, e.anchorY);
      EXPECT_FLOAT_EQ(node->getScaleX(), e.scaleX);
      EXPECT_FLOAT_EQ(node->getScaleY(), e.scaleY);
      EXPECT_EQ(node->getLocalZOrder(), e.z);
      EXPECT_EQ(node->getOpacity(), e.opacity);
      EXPECT_EQ(node->isVisible(), e.visible);
    }
  }
  // The board is a grey see-through layer over the whole design area, the panel a black one.
  EXPECT_EQ(game->fetchResultBoard()->getContentSize().width, 768);
  EXPECT_EQ(game->fetchResultBoard()->getContentSize().height, 1024);
  EXPECT_EQ(game->fetchResultBoard()->getColor().r, 100);
  EXPECT_EQ(game->fetchResultBoard()->getColor().b, 100);
  EXPECT_EQ(game->fetchPausePanel()->getColor().r, 0);
  // The pause button holds one item showing the pause picture, pressed or not.
  auto* item = dynamic_cast<engine::MenuItemImage*>(game->fetchPauseButton()->getChildren().at(0));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->getNormalImage()->getFile(), "pause-button.png");
  EXPECT_EQ(item->getSelectedImage()->getFile(), "pause-button.png");
  EXPECT_FLOAT_EQ(item->getScale(), 1);
  EXPECT_EQ(which_screen, 10);
}

// In a right-to-left language the board's next arrow points left, the way the child reads; the
// house and the replay arrow (it turns like a clock) are never mirrored.
TEST_F(BooLayoutTest, TheNextArrowPointsTheWayTheLanguageReads) {
  for (const int language : {10, 2, 8}) {
    SCOPED_TRACE("language " + std::to_string(language));
    store.setIntegerForKey("IsSeTLanguageManually", 1);
    store.setIntegerForKey("LanguageTag", language);
    resolveLanguageID();
    start();
    for (const engine::Node* node : game->fetchResultBoard()->getChildren()) {
      const auto* picture = dynamic_cast<const engine::Sprite*>(node);
      if (!picture || dynamic_cast<const engine::Label*>(node)) continue;
      EXPECT_EQ(picture->isFlipX(), language == 8 && picture->getFile() == "ColorTap_Next.png")
          << picture->getFile();
    }
    director()->popScene();
    stepFrames(1);
  }
}

struct LabelSize {
  int languageId;
  float size;
};
class BooLabelSizeTest : public BooFixture, public ::testing::WithParamInterface<LabelSize> {};

TEST_P(BooLabelSizeTest, LabelsTakeTheSizeOfTheLanguage) {
  // The lookup re-resolves the language from the stored choice: store it as the player would.
  store.setBoolForKey("IsLocalAppLanguage", true);
  store.setIntegerForKey("IsSeTLanguageManually", 1);
  store.setIntegerForKey("LanguageTag", GetParam().languageId);
  store.setIntegerForKey("MyLanguageCode", GetParam().languageId);
  start();
  ASSERT_EQ(LanguageID, GetParam().languageId);
  for (const engine::Node* node : game->fetchResultBoard()->getChildren())
    if (auto* label = dynamic_cast<const engine::Label*>(node)) {
      EXPECT_FLOAT_EQ(label->getFontSize(), GetParam().size) << label->getString();
      EXPECT_EQ(label->getFontName(), "CHEESEBU");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, BooLabelSizeTest,
                         ::testing::Values(LabelSize{0, 60}, LabelSize{1, 40}, LabelSize{2, 40},
                                           LabelSize{8, 40}, LabelSize{9, 40}, LabelSize{10, 50}));

}  // namespace
