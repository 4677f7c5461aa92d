// The mini-game chooser is left once, over each of its four openers. Its ways out are a game
// button (the game is pushed at the next frame), its close button, the back key and the host's
// message (both of which its opener answers by closing it). A second way out must end as the first
// one alone does, whether it comes in the same frame (touches come before the back key in a frame,
// host messages before touches) or, after a close, a frame later: a game chosen and then the back
// key must not also close the chooser and tell the host the player went back, while the game is
// pushed anyway over a screen whose chooser is gone.
//
// Here and not with the menu tests: this fixture writes the pictures of the salon scenes as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/SoundEngine.h"
#include "engine/host/HostBridge.h"
#include "menus/Level_Screen.h"
#include "menus/MiniGame_LavelScreen.h"
#include "menus/Start_Screen.h"
#include "salon/MakeUp.h"
#include "salon/Phase1.h"
#include "salon/SalonFixture.h"
#include "shared/Globals.h"
#include "shared/HostBridge.h"
#include "support/SceneStandIns.h"

namespace {

using salontest::SalonFixture;
using Calls = std::vector<std::string>;

struct OpenerCase {
  const char* name;
  std::function<engine::Scene*()> make;
  // What the opener's mini-game button does once its pop is over.
  std::function<void(engine::Scene*)> openChooser;
  engine::WeakRef<engine::Layer>* chooser;
  bool answersHostMessage;
};

template <typename Opener>
Opener* openerIn(engine::Node* node) {
  if (auto* found = dynamic_cast<Opener*>(node)) return found;
  for (engine::Node* child : node->getChildren())
    if (Opener* found = openerIn<Opener>(child)) return found;
  return nullptr;
}

const OpenerCase kOpeners[] = {
    {"Title", [] { return Start_Screen::scene(); },
     [](engine::Scene* s) { openerIn<Start_Screen>(s)->mini_call(); }, &mini2, false},
    {"SalonChooser", [] { return Level_Screen::scene(); },
     [](engine::Scene* s) { openerIn<Level_Screen>(s)->mini_call(); }, &mini5, true},
    {"Spa", [] { return Phase1::scene(); }, [](engine::Scene* s) { openerIn<SalonScene>(s)->mini_call(); },
     &mini, true},
    {"MakeUp", [] { return MakeUp::scene(); }, [](engine::Scene* s) { openerIn<SalonScene>(s)->mini_call(); },
     &mini1, true},
};

// One way out on a short timeline of frames. A tap's finger goes down at `downFrame` and up at
// `frame`; the back key and the host's message arrive at `frame`.
struct Way {
  enum Kind { Game, Close, BackKey, HostMessage } kind;
  int game;  // tag 1..6 of a game button
  int downFrame;
  int frame;
};
constexpr int kTimelineFrames = 4;

struct PairCase {
  const char* name;
  Way first, second;
};

// The game buttons (tags 1..6) and the close button of the chooser.
const engine::Vec2 kGameButtons[] = {{255, 780}, {515, 780}, {255, 530}, {515, 530}, {255, 275}, {515, 275}};
constexpr engine::Vec2 kCloseButton{630, 920};

const PairCase kPairs[] = {
    // The fault of the soaks: the game's tap ends in the frame of the back key.
    {"GameThenBackKey", {Way::Game, 5, 0, 1}, {Way::BackKey, 0, 0, 1}},
    // Two fingers: a game and the close button, two games.
    {"GameThenClose", {Way::Game, 1, 0, 1}, {Way::Close, 0, 0, 1}},
    {"GameThenAnotherGame", {Way::Game, 2, 0, 1}, {Way::Game, 6, 0, 1}},
    // The other order: the chooser closed first, a game's tap ending then or a frame later.
    {"BackKeyThenGame", {Way::BackKey, 0, 0, 1}, {Way::Game, 3, 0, 2}},
    {"HostMessageThenGame", {Way::HostMessage, 0, 0, 1}, {Way::Game, 4, 0, 1}},
    {"CloseThenGame", {Way::Close, 0, 0, 1}, {Way::Game, 1, 0, 1}},
    {"CloseThenGameLater", {Way::Close, 0, 0, 1}, {Way::Game, 1, 0, 2}},
};

// Failure lines name the cases rather than dump their bytes.
void PrintTo(const OpenerCase& opener, std::ostream* out) { *out << opener.name; }
void PrintTo(const PairCase& pair, std::ostream* out) { *out << pair.name; }

// What a run leaves: the host's and the sound engine's records from the first frame of the
// timeline on, which game runs (0: the opener) and the opener's view of its chooser.
struct Outcome {
  Calls hostCalls;
  Calls effects;
  size_t effectStops = 0;
  size_t depth = 0;
  int runningGame = 0;
  std::map<int, int> gamesBuilt;
  int openMark = 0;
  bool chooserOnScreen = false;

  bool operator==(const Outcome& o) const {
    return hostCalls == o.hostCalls && effects == o.effects && effectStops == o.effectStops &&
           depth == o.depth && runningGame == o.runningGame && gamesBuilt == o.gamesBuilt &&
           openMark == o.openMark && chooserOnScreen == o.chooserOnScreen;
  }
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  out << "host {";
  for (const std::string& call : o.hostCalls) out << " " << call;
  out << " } effects {";
  for (const std::string& file : o.effects) out << " " << file;
  out << " } stops " << o.effectStops << ", depth " << o.depth << ", game running " << o.runningGame
      << ", built {";
  for (const auto& [tag, n] : o.gamesBuilt) out << " " << tag << "x" << n;
  return out << " }, isOpenMore " << o.openMark << ", chooser on screen " << o.chooserOnScreen;
}

class ChooserWaysOutTest : public SalonFixture,
                           public ::testing::WithParamInterface<std::tuple<OpenerCase, PairCase>> {
 protected:
  void SetUp() override {
    SalonFixture::SetUp();
    for (int tag = 1; tag <= MiniGame_LavelScreen::kGameCount; ++tag) {
      testsupport::standInMiniGame(tag, [this, tag] {
        engine::Scene* game = engine::Scene::create();
        game->addChild(engine::Layer::create());
        games[game] = tag;
        ++built[tag];
        return game;
      });
    }
  }
  void TearDown() override {
    games.clear();
    SalonFixture::TearDown();
  }

  // A fresh start (director and shared state as a new launch has them), the opener settled, its
  // chooser open with the buttons grown in, then `ways` on one timeline and the frame after it.
  Outcome run(const OpenerCase& opener, const std::vector<Way>& ways) {
    restartDirector();
    resetSharedGlobals();
    games.clear();
    built.clear();
    engine::Scene* openerScene = opener.make();
    if (!openerScene) {
      ADD_FAILURE() << "the opener could not be built";
      return {};
    }
    director()->replaceScene(openerScene);
    stepFrames(1);
    advance(2.0);
    opener.openChooser(openerScene);
    advance(1.1);
    EXPECT_NE(opener.chooser->get(), nullptr) << "the chooser is open";
    clearRecords();

    for (int frame = 0; frame < kTimelineFrames; ++frame) {
      for (size_t finger = 0; finger < ways.size(); ++finger)
        queue(ways[finger], frame, static_cast<int>(finger));
      stepFrames(1);
    }
    stepFrames(1);  // a push asked for in the last frame has taken effect

    Outcome out;
    for (const engine::HostEvent& call : host.calls())
      out.hostCalls.push_back(call.kind == engine::HostEvent::Kind::OpenUrl ? "openurl " + call.url
                                                                            : call.method);
    out.effects = sound.playedEffects();
    out.effectStops = sound.count(engine::SoundOp::StopAllEffects);
    out.depth = director()->getSceneDepth();
    auto game = games.find(running());
    out.runningGame = game == games.end() ? 0 : game->second;
    out.gamesBuilt = built;
    out.openMark = isOpenMore;
    engine::Layer* chooser = opener.chooser->get();
    out.chooserOnScreen = chooser && chooser->getParent() && chooser->getPositionX() < 1.0f;
    return out;
  }

  void queue(const Way& way, int frame, int finger) {
    switch (way.kind) {
      case Way::Game:
      case Way::Close: {
        const engine::Vec2 at = way.kind == Way::Game ? kGameButtons[way.game - 1] : kCloseButton;
        if (frame == way.downFrame) touchDown(at.x, at.y, finger);
        if (frame == way.frame) touchUp(at.x, at.y, finger);
        break;
      }
      case Way::BackKey:
        if (frame == way.frame) director()->getKeypadDispatcher()->queueBackKey();
        break;
      case Way::HostMessage:
        if (frame == way.frame) messages.post(HostBridge::kChangeLabelSelector);
        break;
    }
  }

  std::map<engine::Scene*, int> games;  // every stand-in game built, by its tag
  std::map<int, int> built;
};

TEST_P(ChooserWaysOutTest, ASecondWayOutAddsNothingToTheFirstTaken) {
  const auto& [opener, pair] = GetParam();
  const Outcome alone = run(opener, {pair.first});
  const Outcome both = run(opener, {pair.first, pair.second});
  EXPECT_EQ(both, alone);

  if (pair.first.kind != Way::Game) {
    EXPECT_EQ(both.depth, 1u);
    EXPECT_TRUE(both.gamesBuilt.empty());
    EXPECT_FALSE(both.chooserOnScreen);
    return;
  }
  // The game alone is on its way: the host hears nothing of a way back, the opener still has its
  // chooser open beneath it.
  EXPECT_EQ(both.depth, 2u);
  EXPECT_EQ(both.runningGame, pair.first.game);
  EXPECT_EQ(both.gamesBuilt, (std::map<int, int>{{pair.first.game, 1}}));
  for (const char* back : {"mainScreenTrue", "showMore"})
    EXPECT_EQ(std::count(both.hostCalls.begin(), both.hostCalls.end(), back), 0) << back;
  EXPECT_EQ(both.openMark, 1);
  EXPECT_TRUE(both.chooserOnScreen);

  // Back from the game, the chooser is open as before and can be left again: the back key closes it.
  director()->popScene();
  stepFrames(1);
  ASSERT_NE(opener.chooser->get(), nullptr);
  EXPECT_LT(opener.chooser->get()->getPositionX(), 1.0f);
  backKey();
  EXPECT_EQ(opener.chooser->get(), nullptr);
  EXPECT_EQ(isOpenMore, 0);
  stepFrames(1);
  EXPECT_EQ(director()->getSceneDepth(), 1u);
}

// Every pair over every opener, but the host's message only where the opener answers it (the title
// leaves it to nobody).
std::vector<std::tuple<OpenerCase, PairCase>> openersAndPairs() {
  std::vector<std::tuple<OpenerCase, PairCase>> out;
  for (const OpenerCase& opener : kOpeners) {
    for (const PairCase& pair : kPairs) {
      const bool message = pair.first.kind == Way::HostMessage || pair.second.kind == Way::HostMessage;
      if (!message || opener.answersHostMessage) out.emplace_back(opener, pair);
    }
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(OpenersAndPairs, ChooserWaysOutTest, ::testing::ValuesIn(openersAndPairs()),
                         [](const ::testing::TestParamInfo<std::tuple<OpenerCase, PairCase>>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
