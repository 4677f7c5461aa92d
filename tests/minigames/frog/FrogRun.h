#pragma once
// Scripted runs of the real game into the frog game, the way a player gets there (title screen,
// mini-game button, the frog's button in the chooser), and what the tests read back from their
// traces: when sounds played relative to the game's start, and the river's layout from a dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/GameRun.h"

namespace frogtest {

using gamerun::Json;
using gamerun::Trace;

// From launch into the frog game: the game is pushed at about 2.07 s and has run 0.5 s at the end.
inline const std::string kEnterFrog = "wait 0.5\ntap 150 850\nwait 1.5\ntap 515 275\nwait 0.5\n";
// Touches on the left and right half of the river, clear of every button.
inline const std::string kTapLeft = "tap 200 500\n";
inline const std::string kTapRight = "tap 600 500\n";
inline const std::string kTapPause = "tap 600 750\n";
// The pause panel's buttons and the result board's.
inline const std::string kTapPanelMenu = "tap 200 500\n";
inline const std::string kTapPanelResume = "tap 390 500\n";
inline const std::string kTapPanelReplay = "tap 580 500\n";
inline const std::string kTapBoardMenu = "tap 250 400\n";
inline const std::string kTapBoardReplay = "tap 550 400\n";

constexpr double kFrame = 1.0 / 60.0;

// When the frog game was pushed (virtual seconds since launch), or -1.
inline double frogStart(const Trace& trace) {
  for (const Json& line : trace.ofType("scene"))
    if (line.value("op", "") == "push" && line.value("scene", "") == "FrogFun") return line.value("t", 0.0);
  return -1;
}

// The times at which `file` started playing.
inline std::vector<double> played(const Trace& trace, const std::string& file) {
  std::vector<double> times;
  for (const Json& line : trace.ofType("sound"))
    if (line.value("op", "") == "playEffect" && line.value("file", "") == file)
      times.push_back(line.value("t", 0.0));
  return times;
}

// Store writes of `key`, in order.
inline std::vector<Json> storeSets(const Trace& trace, const std::string& key) {
  std::vector<Json> sets;
  for (const Json& line : trace.ofType("store"))
    if (line.value("op", "") == "set" && line.value("key", "") == key) sets.push_back(line);
  return sets;
}

// The frog game's layer in the `index`-th dump, or null JSON.
inline Json frogLayer(const Trace& trace, size_t index = 0) {
  for (const Json& node : trace.dump(index).value("nodes", Json::array()))
    if (node.value("class", "") == "FrogFun") return node;
  return Json();
}

inline std::vector<Json> childrenShowing(const Json& layer, const std::string& file) {
  std::vector<Json> out;
  for (const Json& child : layer.value("children", Json::array()))
    if (child.value("file", "") == file) out.push_back(child);
  return out;
}

// The result board: the game layer's plain layer.
inline Json resultBoard(const Json& layer) {
  for (const Json& child : layer.value("children", Json::array()))
    if (child.value("class", "") == "Layer") return child;
  return Json();
}

// The text of the label at (x, y) among `node`'s children, or "".
inline std::string labelAt(const Json& node, double x, double y) {
  for (const Json& child : node.value("children", Json::array()))
    if (child.value("class", "") == "Label" && child.value("x", 0.0) == x && child.value("y", 0.0) == y)
      return child.value("text", "");
  return "";
}

// The river as a dump shows it: the x of every stand, coin and clock still in play (parked
// pickups left out), left to right.
struct River {
  std::vector<double> stands, coins, clocks;

  // Stands of the first batch (they begin two slots right of the frog and follow 200 apart).
  int firstBatchSize() const {
    int n = 0;
    for (double x : stands)
      if (std::abs(x - (784 + 200 * n)) < 0.5) ++n;
    return n;
  }
  static bool has(const std::vector<double>& xs, double x) {
    return std::any_of(xs.begin(), xs.end(), [x](double v) { return std::abs(v - x) < 0.5; });
  }
  // Coins and clocks on the stands of the first batch.
  int firstBatchCoins() const { return countOnFirstBatch(coins); }
  int firstBatchClocks() const { return countOnFirstBatch(clocks); }
  int countOnFirstBatch(const std::vector<double>& xs) const {
    int count = 0;
    for (int i = 0; i < firstBatchSize(); ++i) count += has(xs, 784 + 200 * i);
    return count;
  }
};

inline River riverOf(const Json& layer) {
  River river;
  const auto xsOf = [&](const std::string& file) {
    std::vector<double> xs;
    for (const Json& item : childrenShowing(layer, file))
      if (item.value("x", 0.0) < 100000) xs.push_back(item.value("x", 0.0));
    std::sort(xs.begin(), xs.end());
    return xs;
  };
  river.stands = xsOf("froge_stand.png");
  river.coins = xsOf("Frog_Get_Coin_Shedow.png");
  river.clocks = xsOf("Frog_Time-plus.png");
  return river;
}

// The river a seed opens the game with.
inline River firstRiver(const std::string& seed) {
  gamerun::RunOptions options;
  options.seed = seed;
  return riverOf(frogLayer(gamerun::runGame(kEnterFrog + "dump\n", options)));
}

// The first seed (of 1..80) whose opening river satisfies `wanted`, or "" (the test then fails
// saying so).
inline std::string seedWhere(const std::function<bool(const River&)>& wanted) {
  for (int seed = 1; seed <= 80; ++seed)
    if (wanted(firstRiver(std::to_string(seed)))) return std::to_string(seed);
  return "";
}

// A script that jumps along the whole first batch: one long jump onto its first stand, then short
// jumps onto each of the others.
inline std::string walkFirstBatch(int batchSize) {
  std::string script = kTapRight + "wait 0.5\n";
  for (int i = 1; i < batchSize; ++i) script += kTapLeft + "wait 0.3\n";
  return script;
}

// A data folder's settings file with these elements (as the engine's settings file writes them).
inline void writeSettings(const std::string& dataDir, const std::string& elements) {
  std::ofstream(dataDir + "/settings.xml")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings version=\"1\">\n"
      << elements << "</settings>\n";
}

}  // namespace frogtest
