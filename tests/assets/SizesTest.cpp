// Size rules of the menu and salon pictures. Every hit test of the game is a bounding box, so the
// sizes chosen in the generator's size table decide what a touch hits; these rules say where the
// boxes must not overlap, what must cover what, and which pictures must share a size because the
// game swaps their textures in place (a swap keeps the old rectangle).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "menus/MenuLayout.h"
#include "salon/SpaLayout.h"
#include "tools/assetgen/Sizes.h"

namespace {

using assetgen::pictureSize;

struct Box {
  double x0, y0, x1, y1;
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool contains(const Box& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
  bool contains(double x, double y) const { return x0 <= x && x <= x1 && y0 <= y && y <= y1; }
};

// The box of `file` shown at (x, y) with the given scale and anchor, as the engine computes it.
Box boxOf(const std::string& file, double x, double y, double scale = 1, double ax = 0.5, double ay = 0.5) {
  const assetgen::PictureSize s = pictureSize(file);
  EXPECT_GT(s.w, 0) << file << " has no size";
  const double w = s.w * scale, h = s.h * scale;
  return Box{x - ax * w, y - ay * h, x - ax * w + w, y - ay * h + h};
}

std::string numbered(const char* pattern, int n) {
  char name[96];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

struct Placed {
  std::string file;
  Box box;
};

// Every pair of the list must keep apart.
void expectNoOverlap(const std::vector<Placed>& items) {
  for (size_t i = 0; i < items.size(); ++i)
    for (size_t j = i + 1; j < items.size(); ++j)
      EXPECT_FALSE(items[i].box.overlaps(items[j].box)) << items[i].file << " overlaps " << items[j].file;
}

TEST(PictureSizes, ScreenCoveringPicturesAre768By1024) {
  for (const char* file : {"MainScreen_Background.png", "Level_background.png", "PopUp_Bg.png",
                           "vd_phase1main_bg_i_pad.png", "vd_makup_i_pad.png"}) {
    const assetgen::PictureSize s = pictureSize(file);
    EXPECT_EQ(s.w, 768) << file;
    EXPECT_EQ(s.h, 1024) << file;
  }
}

// Every entry of the size table names a picture the game asks for, and every picture it asks for
// has an entry: a misspelt name would leave the real file undrawn.
TEST(PictureSizes, TableAndTheGamesPictureListAgree) {
  std::ifstream list(std::string(LUMI_TEST_FIXTURES) + "/assets.txt");
  ASSERT_TRUE(list) << "no assets.txt in the test fixtures";
  std::set<std::string> named;
  for (std::string line; std::getline(list, line);)
    if (line.size() > 4 && line.compare(line.size() - 4, 4, ".png") == 0) named.insert(line);
  ASSERT_GT(named.size(), 300u);
  for (const auto& [file, size] : assetgen::pictureSizes()) {
    EXPECT_TRUE(named.count(file) || file.rfind("particle_", 0) == 0)
        << file << " is not a picture of the game";
    EXPECT_GT(size.w, 0) << file;
    EXPECT_GT(size.h, 0) << file;
  }
  for (const std::string& file : named) EXPECT_TRUE(assetgen::hasPictureSize(file)) << file << " has no size";
}

TEST(PictureSizes, UnknownPictureHasNoSize) {
  EXPECT_FALSE(assetgen::hasPictureSize("no-such-picture.png"));
  EXPECT_EQ(pictureSize("no-such-picture.png").w, 0);
}

// Pictures the game swaps in place (texture change, frame animation) keep the first one's
// rectangle, so a different size would show cropped or with empty margins.
TEST(PictureSizes, SwappedPicturesShareTheirSize) {
  struct Group {
    std::string first;
    std::vector<std::string> others;
  };
  std::vector<Group> groups = {
      {"sound-on-button.png", {"sound-off-button.png"}},
      {"ela_phase1_wax-cloth.png",
       {"ela_phase1_wax_cloth_animation-1.png", "ela_phase1_wax_cloth_animation-2.png",
        "ela_phase1_wax_cloth_animation-3.png"}},
      {"ela_phase1_syringe-animation-1.png", {"ela_phase1_syringe-animation-2.png"}},
      {"vd_phase1_char_lips.png", {}},  // the lipsticks are swapped onto the plain lips
  };
  struct Family {
    const char* pattern;
    int last;
  };
  for (const Family& f : {Family{"vd_makup_tool5_%d.png", 10}, Family{"vd_makup_pap_%d.png", 5},
                          Family{"vd_makup_tool7_%d.png", 7}, Family{"vd_makup_tool9_%d.png", 4}}) {
    Group g{numbered(f.pattern, 1), {}};
    for (int v = 2; v <= f.last; ++v) g.others.push_back(numbered(f.pattern, v));
    groups.push_back(g);
  }
  for (int v = 1; v <= 8; ++v) groups[3].others.push_back(numbered("vd_makup_tool8_%d.png", v));
  for (const Group& g : groups) {
    const assetgen::PictureSize first = pictureSize(g.first);
    ASSERT_GT(first.w, 0) << g.first;
    for (const std::string& other : g.others) {
      EXPECT_EQ(pictureSize(other).w, first.w) << other << " vs " << g.first;
      EXPECT_EQ(pictureSize(other).h, first.h) << other << " vs " << g.first;
    }
  }
}

// A picture of a menu's layout where the menu puts it.
Box boxOf(const menus::Spot& spot) { return boxOf(spot.file, spot.x, spot.y, spot.scale); }
Placed placed(const menus::Spot& spot) { return {spot.file, boxOf(spot)}; }

TEST(MenuButtons, LanguageButtonsKeepApartAndInsideTheBox) {
  namespace layout = menus::language;
  std::vector<Placed> items{placed(layout::kClose)};
  const Box popUp = boxOf(layout::kBox);
  for (int i = 0; i <= 10; ++i) {
    const std::string file = numbered("Language_%d.png", i);
    items.push_back({file, boxOf(file, layout::kColumns[i % 3], layout::kRows[i / 3], layout::kFlagScale)});
    EXPECT_TRUE(popUp.contains(items.back().box)) << file << " sticks out of the box";
  }
  expectNoOverlap(items);
}

TEST(MenuButtons, MiniGameButtonsKeepApartAndInsideThePopUp) {
  namespace layout = menus::minigames;
  std::vector<Placed> items{placed(layout::kClose)};
  const Box popUp = boxOf(layout::kPopUp);
  for (const menus::Spot& game : layout::kGames) {
    items.push_back(placed(game));
    EXPECT_TRUE(popUp.contains(items.back().box)) << game.file << " sticks out of the pop-up";
  }
  expectNoOverlap(items);
}

// Screens whose buttons are tested one after the other: overlapping boxes would let one touch
// count for the wrong button.
TEST(MenuButtons, ScreenButtonsKeepApart) {
  struct Screen {
    const char* name;
    std::vector<Placed> items;
  };
  const std::vector<Screen> screens = {
      {"title",
       {placed(menus::title::kPlayButton), placed(menus::title::kSoundButton),
        placed(menus::title::kMiniGameButton), placed(menus::title::kLanguageButton)}},
      {"salon chooser",
       {placed(menus::chooser::kSpaChoice), placed(menus::chooser::kMakeUpChoice),
        placed(menus::chooser::kBackButton), placed(menus::chooser::kMiniGameButton),
        placed(menus::chooser::kLanguageButton)}},
      {"settings panel, open",
       {{"setting-button.png", boxOf("setting-button.png", 150, 920)},
        {"menu-button.png", boxOf("menu-button.png", 260, 920)},
        {"sound-on-button.png", boxOf("sound-on-button.png", 360, 920)},
        {"MiniGame_Button.png", boxOf("MiniGame_Button.png", 600, 935)}}},
  };
  for (const Screen& s : screens) {
    SCOPED_TRACE(s.name);
    expectNoOverlap(s.items);
  }
}

TEST(SpaSizes, ToolIconsKeepApartAndStandOnTheirPanels) {
  // "..._pannal_right" stands on the left side, "..._pannal_left" on the right
  const Box leftPanel = boxOf(spa::kPanels[0].file, spa::kPanels[0].position.x, spa::kPanels[0].position.y);
  const Box rightPanel = boxOf(spa::kPanels[1].file, spa::kPanels[1].position.x, spa::kPanels[1].position.y);
  std::vector<Placed> items;
  for (int k = 0; k < spa::kToolCount; ++k) {
    const spa::Tool& tool = spa::kTools[k];
    items.push_back({tool.icon, boxOf(tool.icon, tool.iconPosition.x, tool.iconPosition.y)});
    EXPECT_TRUE((k < 4 ? leftPanel : rightPanel).contains(items.back().box))
        << tool.icon << " is off its panel";
  }
  expectNoOverlap(items);
}

// A held picture placed at the finger (0, 0) with its anchor.
Box heldBox(const char* file, spa::Point anchor) { return boxOf(file, 0, 0, 1, anchor.x, anchor.y); }

// The scene tests each held tool at the finger plus a fixed tip offset; the working end is drawn
// there, so that point must lie inside the held picture (placed at the finger with its anchor).
TEST(SpaSizes, HeldToolsReachTheirWorkingTip) {
  for (const spa::Tool& tool : spa::kTools)
    EXPECT_TRUE(heldBox(tool.held, tool.heldAnchor).contains(tool.tip.x, tool.tip.y))
        << tool.held << " does not reach its tip";
}

TEST(MakeUpSizes, HeldCreamsReachTheirWorkingTip) {
  struct Tool {
    const char* file;
    double ax, ay, tipX, tipY;
  };
  const Tool tools[] = {
      {"vd_makup_use_stick.png", 0.5, 0.5, -20, 40},
      {"vd_makup_use2_use.png", 0.9, 0.1, 0, 0},
  };
  for (const Tool& t : tools) {
    const Box held = boxOf(t.file, 0, 0, 1, t.ax, t.ay);
    EXPECT_TRUE(held.contains(t.tipX, t.tipY)) << t.file << " does not reach its tip";
  }
}

// Every target of every spa tool can be reached by a finger on the screen with the tool's tip
// offset, so every job can be finished. Each hit the scene makes is turned into the set of finger
// points that give it (a box: the tip must lie in a box, the tip probe's box must meet a box or
// hold a point), which must share some point with the screen. The hit tests compare boxes in the
// parent's coordinates with scene points unconverted, so the hair's boxes (character layer) stand
// where the layer's children are placed, not where they are drawn.
TEST(SpaSizes, EveryTargetOfEveryToolCanBeReachedWithItsTip) {
  const assetgen::PictureSize probe = pictureSize(spa::kTipProbe.file);
  const double halfW = probe.w / 2.0, halfH = probe.h / 2.0;
  const Box screen{0, 0, 768, 1024};
  const Box aboveLine{0, spa::kHeldLine, 768, 1024};
  const Box belowLine{0, 0, 768, spa::kHeldLine};
  const auto shifted = [](Box b, spa::Point by) {
    return Box{b.x0 - by.x, b.y0 - by.y, b.x1 - by.x, b.y1 - by.y};
  };
  const auto grown = [&](Box b) { return Box{b.x0 - halfW, b.y0 - halfH, b.x1 + halfW, b.y1 + halfH}; };
  const auto around = [&](spa::Point p) { return Box{p.x - halfW, p.y - halfH, p.x + halfW, p.y + halfH}; };
  const auto meets = [](const Box& a, const Box& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
  };
  const auto box = [](const char* file, spa::Point at) { return boxOf(file, at.x, at.y); };
  struct Target {
    std::string name;
    Box fingers;  // where the finger may be for the hit
    Box allowed;  // where the tool works at all
  };
  std::vector<Target> targets;
  const spa::Point tip[8] = {spa::kTools[0].tip, spa::kTools[1].tip, spa::kTools[2].tip, spa::kTools[3].tip,
                             spa::kTools[4].tip, spa::kTools[5].tip, spa::kTools[6].tip, spa::kTools[7].tip};
  for (const spa::SceneImage& row : spa::kSceneImages)
    if (row.slot == spa::Slot::HairLayer)  // tip in the strand's box
      targets.push_back(
          {std::string("hair ") + row.file, shifted(box(row.file, row.position), tip[0]), screen});
  for (const spa::Picture& patch : spa::kWaxHairs)  // tip box meets the patch
    targets.push_back(
        {std::string("wax ") + patch.file, shifted(grown(box(patch.file, patch.position)), tip[1]), screen});
  targets.push_back({"dirt", shifted(box(spa::kDirtSpots.file, spa::kDirtSpots.position), tip[2]), screen});
  Box faceArea{};
  for (const spa::SceneImage& row : spa::kSceneImages)
    if (row.slot == spa::Slot::FaceCream) faceArea = box(row.file, row.position);
  // the brush's tip only moves while the finger is on or above the line
  targets.push_back({"mask", shifted(faceArea, tip[3]), aboveLine});
  for (const spa::Point& mole : spa::kMoles)  // the tip box holds the mole's centre
    targets.push_back({"mole", shifted(around(mole), tip[4]), screen});
  for (const spa::Picture& injury : spa::kInjuries)  // tip box meets the injury
    targets.push_back({std::string("laser ") + injury.file,
                       shifted(grown(box(injury.file, injury.position)), tip[5]), screen});
  for (const spa::Picture& skin : spa::kSkins)  // tip in the skin's box
    targets.push_back(
        {std::string("syringe ") + skin.file, shifted(box(skin.file, skin.position), tip[6]), screen});
  // the perfume works from the finger above the line and from its other tip below it
  const Box perfumeAbove = shifted(faceArea, tip[7]);
  const Box perfumeBelow = shifted(faceArea, {spa::kPerfumeTipBelowLineX, 0});
  EXPECT_TRUE(meets(perfumeAbove, aboveLine) || meets(perfumeBelow, belowLine))
      << "perfume cannot reach the face";

  ASSERT_EQ(targets.size(), 3u + 3u + 1u + 1u + 3u + 3u + 3u);
  for (const Target& t : targets) {
    EXPECT_TRUE(meets(t.fingers, screen) && meets(t.fingers, t.allowed))
        << t.name << " cannot be reached: the finger would have to be at (" << t.fingers.x0 << ".."
        << t.fingers.x1 << ", " << t.fingers.y0 << ".." << t.fingers.y1 << ")";
  }
}

// Blemishes are added to the scene, the face to the character layer at (-10, 0): each blemish
// must lie on the face picture, and the face-cream box (the scene's face area) must hold every
// target the tools look for.
TEST(SpaSizes, BlemishesSitOnTheFace) {
  const Box face = boxOf("vd_phase1_char_face.png", 405 + spa::kCharacterLayer.x, 581);
  const Box faceArea = boxOf("ela_phase1_face-cream.png", 396, 523);
  std::vector<spa::Picture> blemishes(std::begin(spa::kSkins), std::end(spa::kSkins));
  blemishes.push_back(spa::kDirtSpots);
  blemishes.insert(blemishes.end(), std::begin(spa::kInjuries), std::end(spa::kInjuries));
  for (const spa::Point& mole : spa::kMoles) blemishes.push_back({spa::kMoleFile, mole});
  blemishes.insert(blemishes.end(), std::begin(spa::kWaxHairs), std::end(spa::kWaxHairs));
  ASSERT_EQ(blemishes.size(), 13u);
  for (const spa::Picture& b : blemishes) {
    EXPECT_TRUE(face.contains(boxOf(b.file, b.position.x, b.position.y)))
        << b.file << " at (" << b.position.x << ", " << b.position.y << ") is off the face";
    EXPECT_TRUE(faceArea.contains(b.position.x, b.position.y)) << b.file << " lies outside the face area";
  }
}

TEST(SpaSizes, WaxStripCoversItsPatchAndTheProbeTakesOneMoleAtATime) {
  for (const spa::Picture& patch : spa::kWaxHairs)
    EXPECT_TRUE(boxOf(spa::kWaxClothFile, patch.position.x, patch.position.y)
                    .contains(boxOf(patch.file, patch.position.x, patch.position.y)))
        << patch.file;
  // the probe's box must never hold two mole centres at once
  const assetgen::PictureSize probe = pictureSize(spa::kTipProbe.file);
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j)
      EXPECT_TRUE(std::abs(spa::kMoles[i].x - spa::kMoles[j].x) > probe.w ||
                  std::abs(spa::kMoles[i].y - spa::kMoles[j].y) > probe.h)
          << "moles " << i << " and " << j << " fit in one probe";
}

// The make-up panel: buttons 1..9 (button 9 hidden, its box the hit area of item 9), the visible
// face of button 9, and every preview that replaces a button must keep apart from every other slot.
TEST(MakeUpSizes, PanelButtonsAndTheirPreviewsNeverOverlap) {
  struct Slot {
    std::string name;
    std::vector<Placed> shapes;
  };
  const double bx[] = {130, 130, 130, 130, 650, 650, 650, 650, 650},
               by[] = {570, 450, 320, 160, 615, 500, 375, 260, 140};
  std::vector<Slot> slots;
  for (int n = 1; n <= 9; ++n) {
    const std::string file = numbered("vd_makup_btn_%d.png", n);
    slots.push_back({file, {{file, boxOf(file, bx[n - 1], by[n - 1])}}});
  }
  struct Preview {
    int button;
    const char* pattern;
    int last;
    double x, y;
  };
  const Preview previews[] = {
      {3, "vd_makup_tool3_pan_%d.png", 5, 130, 320},   {4, "vd_makup_tool4_pan_%d.png", 7, 130, 180},
      {5, "vd_makup_tool5_pan1_%d.png", 10, 650, 615}, {6, "vd_makup_pap_pan_%d.png", 5, 650, 500},
      {7, "vd_makup_tool7_pan_%d.png", 7, 650, 375},   {8, "vd_makup_tool8_pan_%d.png", 8, 650, 260},
  };
  for (const Preview& p : previews)
    for (int v = 1; v <= p.last; ++v) {
      const std::string file = numbered(p.pattern, v);
      slots[p.button - 1].shapes.push_back({file, boxOf(file, p.x, p.y)});
    }
  // button 9's visible face is not hit-tested but must not cover button 8
  Slot face9{"button 9 face", {}};
  for (int v = 1; v <= 4; ++v) {
    const std::string file = numbered("vd_makup_tool9_pan_%d.png", v);
    face9.shapes.push_back({file, boxOf(file, 650, 126)});
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    for (size_t j = i + 1; j < slots.size(); ++j)
      for (const Placed& a : slots[i].shapes)
        for (const Placed& b : slots[j].shapes)
          EXPECT_FALSE(a.box.overlaps(b.box)) << a.file << " overlaps " << b.file;
    if (i == 8) continue;  // button 9 itself
    for (const Placed& a : slots[i].shapes) {
      for (const Placed& b : face9.shapes) {
        EXPECT_FALSE(a.box.overlaps(b.box)) << a.file << " overlaps " << b.file;
      }
    }
  }
}

}  // namespace
