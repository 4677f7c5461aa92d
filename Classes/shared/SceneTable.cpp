/*
 * Scenes are built through one process-wide table of factories while the texture cache records
 * which pictures the build asks for. A successful build stores that list under the scene's display
 * name. The read-ahead calls preload the table's own list first, then the stored one. That name is
 * the only link between the two sides, so a scene's build and read-ahead must pass exactly the
 * same string.
 */
#include "shared/SceneTable.h"

#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

namespace scenes {

namespace {

SceneTable& table() {
  static SceneTable instance;
  return instance;
}

// What each scene asked for while it was last built, by its name below.
std::map<std::string, std::vector<std::string>>& lastPictures() {
  static std::map<std::string, std::vector<std::string>> pictures;
  return pictures;
}

engine::Scene* build(const SceneTable::Factory& factory, const std::string& name) {
  if (!factory) {
    engine::log("scenes: no factory is installed for %s", name.c_str());
    return nullptr;
  }
  engine::TextureCache& cache = engine::TextureCache::instance();
  cache.startRecording();
  engine::Scene* scene = factory();
  std::vector<std::string> pictures = cache.stopRecording();
  // A failed build leaves the list of the last successful one in place. A success replaces it
  // whole, so pictures that only an earlier build asked for drop out.
  if (scene) lastPictures()[name] = std::move(pictures);
  return scene;
}

void readAhead(const std::string& name, const SceneTable::Pictures::List& known) {
  engine::TextureCache& cache = engine::TextureCache::instance();
  cache.preload(known);
  auto it = lastPictures().find(name);
  if (it != lastPictures().end()) cache.preload(it->second);  // those already asked for are skipped
}

std::string miniGameName(int tag) { return "mini-game " + std::to_string(tag); }

}  // namespace

void installSceneTable(SceneTable installed) { table() = std::move(installed); }

const SceneTable& installedSceneTable() { return table(); }

engine::Scene* startScreen() { return build(table().startScreen, "the title screen"); }

engine::Scene* levelScreen() { return build(table().levelScreen, "the salon chooser"); }

engine::Scene* phase1() { return build(table().phase1, "the spa scene"); }

engine::Scene* makeUp() { return build(table().makeUp, "the make-up scene"); }

engine::Scene* miniGame(int tag) {
  // The range is checked before the index is formed: tag 1 reads slot 0 and tag 6 slot 5, while 0
  // or 7 would read outside the array.
  if (tag < 1 || tag > kMiniGameCount) return nullptr;
  return build(table().miniGames[tag - 1], miniGameName(tag));
}

void readAheadStartScreen() { readAhead("the title screen", table().pictures.startScreen); }

void readAheadLevelScreen() { readAhead("the salon chooser", table().pictures.levelScreen); }

void readAheadPhase1() { readAhead("the spa scene", table().pictures.phase1); }

void readAheadMakeUp() { readAhead("the make-up scene", table().pictures.makeUp); }

void readAheadMiniGame(int tag) {
  if (tag >= 1 && tag <= kMiniGameCount) readAhead(miniGameName(tag), table().pictures.miniGames[tag - 1]);
}

}  // namespace scenes
