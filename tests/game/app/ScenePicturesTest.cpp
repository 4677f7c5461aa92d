// A screen about to open a scene has the scene's pictures read ahead from the list the scene table
// keeps for it (app/ScenePictures.cpp). A picture missing from a list is only decoded late, in the
// frame that builds the scene, so this is a guard of speed: it names what a changed scene asks for
// that its list lacks.
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "app/SceneFactories.h"
#include "engine/files/FileUtils.h"
#include "engine/node/Scene.h"
#include "engine/render/TextureCache.h"
#include "game/GameFixture.h"
#include "support/GameRun.h"
#include "support/SkipUnless.h"

namespace {

class ScenePicturesTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    std::vector<std::string> paths = engine::FileUtils::instance().searchPaths();
    paths.push_back(LUMI_BUILD_RESOURCES);
    engine::FileUtils::instance().setSearchPaths(paths);
  }
};

TEST_F(ScenePicturesTest, EveryPictureAScenesBuildingAsksForIsKnownAhead) {
  LUMI_SKIP_UNLESS(gamerun::haveBuiltAssets(), "needs the generated assets (-DLUMI_ASSETS=ON)");
  const scenes::SceneTable table = scenes::gameScenes();
  struct Entry {
    const char* name;
    const scenes::SceneTable::Factory& factory;
    const scenes::SceneTable::Pictures::List& pictures;
  };
  std::vector<Entry> entries = {{"title", table.startScreen, table.pictures.startScreen},
                                {"salon chooser", table.levelScreen, table.pictures.levelScreen},
                                {"spa", table.phase1, table.pictures.phase1},
                                {"make-up", table.makeUp, table.pictures.makeUp}};
  const char* const games[] = {"find the jelly", "basketball", "football",
                               "flying fruit",   "baseball",   "frog"};
  for (int i = 0; i < scenes::kMiniGameCount; ++i)
    entries.push_back({games[i], table.miniGames[i], table.pictures.miniGames[i]});
  engine::TextureCache& cache = engine::TextureCache::instance();
  for (const Entry& entry : entries) {
    SCOPED_TRACE(entry.name);
    cache.startRecording();
    engine::Scene* built = entry.factory();
    const std::vector<std::string> asked = cache.stopRecording();
    ASSERT_NE(built, nullptr);
    EXPECT_GT(asked.size(), 3u) << "a scene shows pictures";
    const std::set<std::string> known(entry.pictures.begin(), entry.pictures.end());
    std::vector<std::string> unknown;
    for (const std::string& file : asked)
      if (!known.count(file)) unknown.push_back(file);
    EXPECT_THAT(unknown, ::testing::IsEmpty()) << "add these to its list in app/ScenePictures.cpp";
  }
}

}  // namespace
