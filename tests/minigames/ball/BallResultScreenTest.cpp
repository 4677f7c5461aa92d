// The result screens after a ball match, in process: the timeline of board, title, stars,
// particles and buttons for 0 to 3 stars, which buttons there are, the voice lines, and where each
// button and way out leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BallFixture.h"
#include "engine/label/Label.h"
#include "engine/node/Menu.h"
#include "engine/node/Sprite.h"
#include "engine/particle/ParticleSystem.h"
#include "minigames/BaseBall.h"
#include "minigames/BaseBallHittingViewLevel.h"
#include "minigames/BasketBall.h"
#include "minigames/BasketBallHittingViewLevel.h"
#include "shared/HostBridge.h"
#include "shared/LanguageResolution.h"
#include "toolkit/KOBButtonImage.h"

namespace balltest {
namespace {

using engine::Vec2;

struct ScreenCase {
  const char* name;
  engine::Scene* (*scene)();
  const char* background;
  const char* backPicture;
  float backScale;
  // Needed because both games are found as a BallMatch, which alone does not tell which one was
  // started.
  bool (*isGame)(engine::Node*);  // the match that next and replay start
};
bool isBaseBall(engine::Node* node) { return dynamic_cast<BaseBall*>(node) != nullptr; }
bool isBasketBall(engine::Node* node) { return dynamic_cast<BasketBall*>(node) != nullptr; }
const ScreenCase kScreens[] = {
    {"BaseBallHittingViewLevel", &BaseBallHittingViewLevel::scene, "baseball_bg.png", "MENU.png", 1.2f,
     &isBaseBall},
    {"BasketBallHittingViewLevel", &BasketBallHittingViewLevel::scene, "BasketBall_bg.png",
     "ColorTap_menu.png", 0.7f, &isBasketBall},
};
void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }

class ResultScreen : public BallFixture, public ::testing::WithParamInterface<ScreenCase> {
 protected:
  // The three globals are the whole input of the screen and must be set before scene() builds it,
  // since title, stars and buttons depend on them. The pushed scene becomes the running one with
  // the next frame, and its layer is what comes back.
  BallResultScreen* show(int levelNo, int stars) {
    level_no = levelNo;
    star_count = stars;
    level_status = stars > 0 ? 1 : 0;
    director()->pushScene(GetParam().scene());
    stepFrames(1);
    return layerOf<BallResultScreen>();
  }
  // The layer's children showing `file`, in the order they were added.
  std::vector<engine::Sprite*> showing(BallResultScreen* screen, const std::string& file) {
    std::vector<engine::Sprite*> out;
    for (engine::Node* child : screen->getChildren()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      // Labels are ruled out by name, so that a text can never be taken for a picture.
      if (sprite && sprite->getFile() == file && !dynamic_cast<engine::Label*>(child)) out.push_back(sprite);
    }
    return out;
  }
  template <typename T>
  T* childOf(BallResultScreen* screen) {
    // Takes the first child of the type, or null if there is none; used where the screen has one
    // title and one particle system.
    for (engine::Node* child : screen->getChildren())
      if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
  }
  std::vector<engine::Menu*> buttons(BallResultScreen* screen) {
    std::vector<engine::Menu*> out;
    for (engine::Node* child : screen->getChildren())
      if (auto* menu = dynamic_cast<engine::Menu*>(child)) out.push_back(menu);
    return out;
  }
  // Steps until `seconds` after the screen was shown.
  void until(double seconds) {
    while (now() - shownAt_ < seconds - 1e-6) stepFrames(1);
  }
  // A test has to set this after show and before until. Left at 0, until would measure from the
  // start of the clock and return too early.
  double shownAt_ = 0;
};
INSTANTIATE_TEST_SUITE_P(Ball, ResultScreen, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_P(ResultScreen, TheTimelineForZeroToThreeStars) {
  struct Case {
    int stars;
    double fullStarsAt;  // 0: none
    size_t fullStars;
  };
  // More stars appear sooner: 2.9 s for one, then 0.3 s earlier for each further star, 2.6 and
  // 2.3.
  for (const Case c : {Case{0, 0, 0}, Case{1, 2.9, 1}, Case{2, 2.6, 2}, Case{3, 2.3, 3}}) {
    SCOPED_TRACE(std::to_string(c.stars) + " stars");
    sound.clearCalls();
    BallResultScreen* screen = show(2, c.stars);
    ASSERT_NE(screen, nullptr);
    shownAt_ = now() - 1.0 / 60;  // init ran one frame ago
    auto* title = childOf<engine::Label>(screen);
    auto* particles = childOf<engine::ParticleSystem>(screen);
    const auto empty = showing(screen, "level_complete_star-2.png");
    const auto full = showing(screen, "level_complete_star-1.png");
    ASSERT_NE(title, nullptr);
    ASSERT_EQ(empty.size(), 3u);
    ASSERT_EQ(full.size(), 3u);
    EXPECT_EQ(showing(screen, GetParam().background).size(), 1u);
    EXPECT_EQ(title->getString(), c.stars ? "Level Completed" : "Level Failed");
    EXPECT_FLOAT_EQ(title->getFontSize(), 50);
    EXPECT_EQ(sound.playedEffects().front(), "Partical.ogg");
    // The sum leaves open which of the two lines is spoken; together they must be played twice.
    EXPECT_EQ(played("Try again.m4a") + played("Do you wanna try again.m4a"), c.stars ? 0u : 2u);
    EXPECT_EQ(played("Top performance.m4a"), c.stars == 3 ? 3u : 0u);
    EXPECT_EQ(buttons(screen).size(), c.stars ? 3u : 2u) << "no next button after a failed match";

    // The title's grow starts at about 1.2 s. Checking shortly before and after pins the step
    // without depending on a single frame, and the later checks work the same way.
    until(1.15);
    EXPECT_FLOAT_EQ(title->getScale(), 0);
    until(1.35);
    EXPECT_FLOAT_EQ(title->getScale(), 1);
    EXPECT_EQ(showing(screen, "level_complete_board.png").front()->getPosition(), (Vec2{384, 512}));
    until(1.75);
    // The pictures come in the order they were added, which runs from left to right, so index k
    // matches place k.
    const Vec2 places[3] = {{210, 570}, {384, 570}, {560, 570}};
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(empty[k]->getPosition(), places[k]);
      EXPECT_FLOAT_EQ(empty[k]->getScale(), 1);
    }
    until(1.95);
    EXPECT_FALSE(particles->isActive());
    until(2.05);
    EXPECT_EQ(particles->isActive(), c.stars > 0);
    // With three stars the full ones cover the whole row and the empty ones are hidden first; with
    // fewer they stay as the background of the row.
    for (const engine::Sprite* star : empty) EXPECT_EQ(star->isVisible(), c.stars != 3);
    // The times lie in pairs around 2.3, 2.6 and 2.9 s, the moments when three, two or one star
    // appear.
    for (const double at : {2.25, 2.45, 2.55, 2.75, 2.85, 3.05}) {
      until(at);
      for (engine::Menu* button : buttons(screen)) {
        // The buttons wait below the screen and slide up to 400. At 2.45 s they are on their way,
        // so neither check applies.
        if (at < 2.3) {
          EXPECT_LT(button->getPositionY(), 0) << "at " << at << " s";
        }
        if (at > 2.5) {
          EXPECT_FLOAT_EQ(button->getPositionY(), 400) << "at " << at << " s";
        }
      }
      size_t grown = 0;
      for (const engine::Sprite* star : full) grown += star->getScale() == 1;
      // A star gets 0.1 s to grow. Three stars are due from 2.4 s, so at 2.45 s all three must be
      // full size and at 2.25 s none. The count jumps from 0 to the full number: the stars come
      // together, not one by one.
      const bool due = c.fullStars > 0 && at >= c.fullStarsAt + 0.1;
      EXPECT_EQ(grown, due ? c.fullStars : 0u) << "at " << at << " s";
    }
    director()->popScene();
    stepFrames(1);
  }
}

// The title in every language, passed and failed: at the end of its grow it lies between the
// hearts over the ribbon's ends, clear of them. A title that fits there keeps its font size 50 at
// scale 1 (English looks as designed); a longer one is shrunk just to that width, and its grow
// never overshoots it.
struct TitleCase {
  int languageId;
  const char* passed;
  const char* failed;
};
// clang-format off
const TitleCase kTitles[] = {
    {0,  "过关啦",          "闯关失败"},
    {1,  "Niveau terminé",  "Niveau raté"},
    {2,  "Level geschafft", "Level nicht geschafft"},
    {3,  "Nivel completado", "Nivel no superado"},
    {4,  "Уровень пройден", "Уровень не пройден"},
    {5,  "레벨 완료",       "레벨 실패"},
    {6,  "レベルクリア",    "レベル失敗"},
    {7,  "Level voltooid",  "Level mislukt"},
    {8,  "اكتمل المستوى",   "لم تنجح في المستوى"},
    {9,  "स्तर पूरा हुआ",     "स्तर पूरा नहीं हुआ"},
    {10, "Level Completed", "Level Failed"},
};
// clang-format on

TEST_P(ResultScreen, TheTitleFitsBetweenTheRibbonsHeartsInEveryLanguage) {
  constexpr float kHeartsReach = 64;  // in from each end of the board picture
  constexpr float kAir = 8;           // kept free beside each heart
  constexpr int kEnglish = 10;
  for (const TitleCase& language : kTitles) {
    // Two stars show the passed title and none the failed one, so both texts of a language are
    // measured.
    for (const int stars : {2, 0}) {
      const std::string expected = stars ? language.passed : language.failed;
      SCOPED_TRACE("LanguageID " + std::to_string(language.languageId) + ": " + expected);
      // The lookup re-resolves the language from the stored choice: store it as the player would.
      store.setBoolForKey("IsLocalAppLanguage", true);
      store.setIntegerForKey("IsSeTLanguageManually", 1);
      store.setIntegerForKey("LanguageTag", language.languageId);
      store.setIntegerForKey("MyLanguageCode", language.languageId);
      BallResultScreen* screen = show(2, stars);
      ASSERT_NE(screen, nullptr);
      shownAt_ = now() - 1.0 / 60;
      auto* title = childOf<engine::Label>(screen);
      const auto board = showing(screen, "level_complete_board.png");
      ASSERT_NE(title, nullptr);
      ASSERT_EQ(board.size(), 1u);
      // An assertion, because the widths below would say nothing about a text in another language.
      ASSERT_EQ(title->getString(), expected);
      EXPECT_FLOAT_EQ(title->getFontSize(), 50);
      // Heart and air take 64 + 8 = 72 on either side, so the ribbon is the board's width less
      // 144.
      const float ribbon = board.front()->getContentSize().width - 2 * (kHeartsReach + kAir);
      const float textWidth = title->getContentSize().width;
      // The text width is taken before scaling. A title 1.25 times as wide as the ribbon must end
      // at scale 0.8; one that is narrower is capped at 1 and not enlarged.
      const float fitting = std::min(1.0f, ribbon / textWidth);

      // The grow, frame by frame: never past the size it ends at.
      float grown = 0;
      // Covers the whole grow one frame at a time, because a bouncing ease would pass the final
      // size for a few frames and a check at the end would miss it.
      for (double at = 1.2; at < 1.35; at += 1.0 / 60) {
        until(at);
        EXPECT_GE(title->getScale(), grown) << "at " << at << " s";
        grown = title->getScale();
        EXPECT_LE(grown, fitting + 1e-5f) << "at " << at << " s";
      }
      until(1.35);
      // Both axes shrink alike, so that the letters are not squeezed.
      EXPECT_FLOAT_EQ(title->getScaleX(), title->getScaleY());
      const float drawn = textWidth * title->getScale();
      EXPECT_LE(drawn, ribbon + 0.01f)
          << "the title runs over the hearts: " << drawn << " wide, the ribbon " << ribbon;
      if (textWidth <= ribbon) {
        EXPECT_FLOAT_EQ(title->getScale(), 1) << "a title that fits keeps its size";
      } else {
        // Together with the upper limit above this fixes the width from both sides: a long title
        // has to fill the ribbon, not merely stay inside it.
        EXPECT_NEAR(drawn, ribbon, 0.01f) << "shrunk further than the ribbon needs";
      }
      // The branch above would accept a shrunk English title if its text grew too wide; this check
      // does not.
      if (language.languageId == kEnglish) {
        EXPECT_FLOAT_EQ(title->getScale(), 1) << "English shows as designed";
      }
      director()->popScene();
      stepFrames(1);
    }
  }
}

TEST_P(ResultScreen, TheNextButtonNeedsAStarAndALevelAfterThisOne) {
  struct Case {
    int levelNo, stars;
    bool next;
  };
  // level_no already counts the level just passed: 4 means that level 5 comes next, 5 that none is
  // left. The last case has a level to follow but no star.
  for (const Case c : {Case{1, 1, true}, Case{4, 3, true}, Case{5, 3, false}, Case{2, 0, false}}) {
    SCOPED_TRACE("level_no " + std::to_string(c.levelNo) + ", " + std::to_string(c.stars) + " stars");
    BallResultScreen* screen = show(c.levelNo, c.stars);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->nextButton() != nullptr, c.next);
    director()->popScene();
    stepFrames(1);
  }
}

// In a right-to-left language the next arrow points left, the way the child reads; the house and
// the replay arrow (it turns like a clock) are never mirrored.
TEST_P(ResultScreen, TheNextArrowPointsTheWayTheLanguageReads) {
  const auto mirrored = [](engine::Menu* button) {
    auto* item = dynamic_cast<KOBButtonImage*>(button->getChildren().front());
    // The normal and the pressed picture must agree, or the arrow would turn round under the
    // finger.
    EXPECT_EQ(item->getNormalImage()->isFlipX(), item->getSelectedImage()->isFlipX());
    return item->getNormalImage()->isFlipX();
  };
  for (const int language : {10, 2, kArabicLanguage}) {
    SCOPED_TRACE("language " + std::to_string(language));
    store.setIntegerForKey("IsSeTLanguageManually", 1);
    store.setIntegerForKey("LanguageTag", language);
    // The stored choice takes effect when the language is resolved again, so this has to come
    // before the screen is built.
    resolveLanguageID();
    BallResultScreen* screen = show(1, 2);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->nextButton(), nullptr);
    EXPECT_EQ(mirrored(screen->nextButton()), language == kArabicLanguage);
    for (engine::Menu* button : buttons(screen)) {
      if (button != screen->nextButton()) {
        EXPECT_FALSE(mirrored(button));
      }
    }
    director()->popScene();
    stepFrames(1);
  }
}

TEST_P(ResultScreen, EachWayOutLeadsWhereItShould) {
  enum Way { Back, Next, Replay, BackKey, HostMessage };
  struct Case {
    Way way;
    const char* name;
    Vec2 at;
    // Next keeps 2 and starts level 3, replay goes one back to 1 and starts level 2 again. The
    // back button resets to 0, while the back key and the host message leave the number alone.
    int levelNoAfter;    // shown with level_no 2 (a match at level 2 just passed with 2 stars)
    bool startsTheGame;  // else back to the chooser
    size_t interstitials;
  };
  const Case cases[] = {
      {Back, "back button", {240, 400}, 0, false, 1}, {Next, "next", {384, 400}, 2, true, 0},
      {Replay, "replay", {530, 400}, 1, true, 0},     {BackKey, "back key", {}, 2, false, 1},
      {HostMessage, "host message", {}, 2, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BallResultScreen* screen = show(2, 2);
    ASSERT_NE(screen, nullptr);
    // The buttons have come to rest by 2.5 s; an earlier tap at these points would miss them.
    advance(2.6);
    host.clearCalls();
    sound.clearCalls();
    if (c.way == BackKey) {
      backKey();
    } else if (c.way == HostMessage) {
      messages.post(HostBridge::kChangeLabelSelector);
      stepFrames(1);
    } else {
      tap(c.at.x, c.at.y);
    }
    stepFrames(1);
    EXPECT_EQ(host.openedUrls().size(), c.interstitials);
    EXPECT_EQ(played("other buttons.ogg"), c.way == BackKey || c.way == HostMessage ? 0u : 1u);
    if (c.startsTheGame) {
      // The match replaces the result screen, so the depth stays at 2 and leaving that match leads
      // straight back to the chooser.
      ASSERT_EQ(director()->getSceneDepth(), 2u);
      auto* match = layerOf<BallMatch>();
      ASSERT_NE(match, nullptr);
      EXPECT_TRUE(GetParam().isGame(match));
      // level() counts from one and level_no from zero, hence the 1 added.
      EXPECT_EQ(match->level(), c.levelNoAfter + 1);
      director()->popScene();
      stepFrames(1);
    } else {
      EXPECT_EQ(director()->getSceneDepth(), 1u);
    }
    EXPECT_EQ(level_no, c.levelNoAfter);
  }
}

}  // namespace
}  // namespace balltest
