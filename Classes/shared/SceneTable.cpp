#include "shared/SceneTable.h"

#include <string>

#include "engine/base/Log.h"

namespace scenes {

namespace {

SceneTable& table() {
  static SceneTable instance;
  return instance;
}

engine::Scene* build(const SceneTable::Factory& factory, const char* name) {
  if (!factory) {
    engine::log("scenes: no factory is installed for %s", name);
    return nullptr;
  }
  return factory();
}

}  // namespace

void installSceneTable(SceneTable installed) { table() = std::move(installed); }

const SceneTable& installedSceneTable() { return table(); }

engine::Scene* startScreen() { return build(table().startScreen, "the title screen"); }

engine::Scene* levelScreen() { return build(table().levelScreen, "the salon chooser"); }

engine::Scene* phase1() { return build(table().phase1, "the spa scene"); }

engine::Scene* makeUp() { return build(table().makeUp, "the make-up scene"); }

engine::Scene* miniGame(int tag) {
  if (tag < 1 || tag > kMiniGameCount) return nullptr;
  return build(table().miniGames[tag - 1], ("mini-game " + std::to_string(tag)).c_str());
}

}  // namespace scenes
