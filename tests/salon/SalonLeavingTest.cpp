// Leaving a salon scene is one-way. The scene stays the running one until the next frame, so for the
// rest of the leaving frame its timers, a second back key or the host's message could still act on
// it: none of them may build a second salon chooser or open a mini-game chooser on the way out.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "menus/Level_Screen.h"
#include "menus/MiniGame_LavelScreen.h"
#include "salon/MakeUp.h"
#include "salon/Phase1.h"
#include "salon/SalonFixture.h"
#include "shared/Globals.h"

namespace {

using salontest::SalonFixture;

struct SceneCase {
  const char* name;
  std::function<engine::Scene*()> make;
};

class SalonLeavingTest : public SalonFixture {
 protected:
  // The scene made by `make`, running and settled, with the records cleared.
  SalonScene* show(const SceneCase& scene) {
    engine::Scene* next = scene.make();
    if (!next) return nullptr;
    director()->replaceScene(next);
    stepFrames(1);
    advance(2.0);
    clearRecords();
    return layerOf<SalonScene>();
  }
  static size_t choosersOn(SalonScene* layer) {
    size_t n = 0;
    for (engine::Node* child : layer->getChildren())
      n += dynamic_cast<MiniGame_LavelScreen*>(child) != nullptr;
    return n;
  }
};

const SceneCase kScenes[] = {
    {"Spa", [] { return Phase1::scene(); }},
    {"MakeUp", [] { return MakeUp::scene(); }},
};

TEST_F(SalonLeavingTest, AfterTheBackKeyNothingElseActsOnTheLeavingScene) {
  for (const SceneCase& scene : kScenes) {
    SCOPED_TRACE(scene.name);
    SalonScene* layer = show(scene);
    ASSERT_NE(layer, nullptr);
    backKey();
    ASSERT_EQ(layerOf<SalonScene>(), layer) << "the scene runs until the next frame";
    EXPECT_EQ(hostCalls("showMore"), 1u);

    // A chooser falling due now opens nothing; the back key and the host's message again build
    // no second salon chooser.
    layer->mini_call();
    EXPECT_EQ(isOpenMore, 0);
    EXPECT_EQ(choosersOn(layer), 0u);
    layer->onBackKey();
    layer->ChangeLabelSelector(nullptr, "");
    EXPECT_EQ(hostCalls("showMore"), 1u);

    // Its every-frame hideMore has stopped with it.
    host.clearCalls();
    layer->level_call();
    stepFrames(1);
    EXPECT_NE(layerOf<Level_Screen>(), nullptr);
    EXPECT_EQ(hostCalls("hideMore"), 0u);
    EXPECT_EQ(hostCalls("showMore"), 0u);
    EXPECT_EQ(isOpenMore, 0);
  }
}

}  // namespace
