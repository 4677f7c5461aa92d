// The back key on the two screens that open overlays, with each overlay open: the screen hears it
// first and closes what is open, and the overlay it closed still answers the same key (its host
// call and the stop of every effect), as a removal at the end of the key would give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/HostBridge.h"
#include "menus/LanguageSelection.h"
#include "menus/Level_Screen.h"
#include "menus/MenuFixture.h"
#include "menus/MiniGame_LavelScreen.h"
#include "menus/Start_Screen.h"
#include "shared/BuildSettings.h"
#include "shared/Globals.h"

namespace {

using menutest::MenuFixture;
using Calls = std::vector<std::string>;

struct Point {
  float x, y;
};

enum class Opener { Title, SalonChooser };
enum class Open { Nothing, LanguageSelection, MiniGameChooser, MiniGameChooserClosed };

struct BackCase {
  const char* name;
  Opener opener;
  Open open;
  Calls hostCalls;  // of the frame the key arrives in: method names, "openurl URL" for URLs
  size_t effectStops;
  bool leavesForTheTitle;
};

// The buttons that open the overlays, and the chooser's close button.
constexpr Point kTitleMiniGame{150, 850}, kTitleLanguage{625, 850};
constexpr Point kSalonMiniGame{600, 740}, kSalonLanguage{600, 600};
constexpr Point kChooserClose{630, 920};

class BackKeyTest : public MenuFixture, public ::testing::WithParamInterface<BackCase> {
 protected:
  void press(Point p) {
    touchDown(p.x, p.y);
    stepFrames(1);
    touchUp(p.x, p.y);
    advance(0.35);  // the button's action comes after its pop
  }

  // Every host call since the last clear, in order; an open-URL reads "openurl URL".
  Calls hostCalls() const {
    Calls out;
    for (const engine::HostEvent& call : host.calls())
      out.push_back(call.kind == engine::HostEvent::Kind::OpenUrl ? "openurl " + call.url : call.method);
    return out;
  }
};

TEST_P(BackKeyTest, TheScreenClosesItsOverlayAndTheOverlayStillAnswersTheSameKey) {
  const BackCase& c = GetParam();
  const bool onTitle = c.opener == Opener::Title;
  show(onTitle ? Start_Screen::scene() : Level_Screen::scene());
  advance(1.0);
  const Point miniGame = onTitle ? kTitleMiniGame : kSalonMiniGame;
  const Point language = onTitle ? kTitleLanguage : kSalonLanguage;
  switch (c.open) {
    case Open::Nothing:
      break;
    case Open::LanguageSelection:
      press(language);
      ASSERT_NE(onTitle ? multi.get() : multi1.get(), nullptr);
      break;
    case Open::MiniGameChooser:
      press(miniGame);
      ASSERT_NE(onTitle ? mini2.get() : mini5.get(), nullptr);
      break;
    case Open::MiniGameChooserClosed:
      press(miniGame);
      press(kChooserClose);
      ASSERT_EQ(isOpenMore, 0);
      break;
  }
  engine::Scene* before = running();
  host.clearCalls();
  sound.clearCalls();

  backKey();
  EXPECT_EQ(hostCalls(), c.hostCalls);
  EXPECT_EQ(sound.count(engine::SoundOp::StopAllEffects), c.effectStops);
  EXPECT_EQ(isOpenMore, 0);
  if (c.open == Open::LanguageSelection) {
    EXPECT_EQ(onTitle ? multi.get() : multi1.get(), nullptr);
  }
  if (c.open == Open::MiniGameChooser) {
    EXPECT_EQ(onTitle ? mini2.get() : mini5.get(), nullptr);
  }

  stepFrames(1);  // a scene change asked for by the key takes effect now
  if (c.leavesForTheTitle) {
    EXPECT_NE(layerOf<Start_Screen>(), nullptr);
  } else {
    EXPECT_EQ(running(), before);
  }
}

const std::string kInterstitial = std::string("openurl admob") + settings::AdUnitMain;

INSTANTIATE_TEST_SUITE_P(
    Screens, BackKeyTest,
    ::testing::Values(
        // The title asks for the exit page (stopping effects twice on the way).
        BackCase{"TitleNothingOpen", Opener::Title, Open::Nothing, {"getInstance"}, 2, false},
        // The title closes the overlay and shows more; the overlay, on the main screen, shows more.
        BackCase{"TitleLanguageSelection",
                 Opener::Title,
                 Open::LanguageSelection,
                 {"mainScreenTrue", "showMore", "showMore"},
                 2,
                 false},
        BackCase{"TitleMiniGameChooser",
                 Opener::Title,
                 Open::MiniGameChooser,
                 {"mainScreenTrue", "showMore", "showMore"},
                 2,
                 false},
        // A closed chooser is only parked: the title asks for the exit page, the chooser shows more.
        BackCase{"TitleMiniGameChooserClosed",
                 Opener::Title,
                 Open::MiniGameChooserClosed,
                 {"getInstance", "showMore"},
                 3,
                 false},
        // The salon chooser builds the title in its key handler (the title's build calls the host).
        BackCase{"SalonChooserNothingOpen",
                 Opener::SalonChooser,
                 Open::Nothing,
                 {"getAd", "adshow", "showMore", "mainScreenTrue", "call_multilang"},
                 0,
                 true},
        BackCase{"SalonChooserLanguageSelection",
                 Opener::SalonChooser,
                 Open::LanguageSelection,
                 {"showMore"},
                 1,
                 false},
        // Closing the chooser costs one interstitial.
        BackCase{"SalonChooserMiniGameChooser",
                 Opener::SalonChooser,
                 Open::MiniGameChooser,
                 {kInterstitial, "showMore"},
                 1,
                 false},
        // The chooser's close leaves the salon chooser's page mark set: this key only clears it.
        BackCase{"SalonChooserMiniGameChooserClosed",
                 Opener::SalonChooser,
                 Open::MiniGameChooserClosed,
                 {"showMore"},
                 1,
                 false}),
    [](const ::testing::TestParamInfo<BackCase>& info) { return info.param.name; });

}  // namespace
