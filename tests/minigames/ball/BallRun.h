#pragma once
// Scripted runs of the ball games through the real game binary, reached the way a player reaches
// them (title screen, mini-game chooser, the game's button), judged on the trace. To hit a ball a
// script needs to know where it flies, so playBalls() grows a script step by step: it runs what it
// has with a dump at the end, taps the first ball that is safe to tap, and keeps the tap when the
// trace shows the hit. The same binary, seed and script give the same run, so the result can be
// kept and replayed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"

namespace balltest {

using gamerun::Json;
using gamerun::Trace;

struct BallGame {
  const char* layer;   // class of the match layer
  const char* result;  // class of its result screen
  const char* ball;
  const char* hitSound;
  float chooserX, chooserY;  // its button on the mini-game chooser
};
inline const BallGame kBaseballRun{
    "BaseBall", "BaseBallHittingViewLevel", "baseball_ball.png", "baseball.ogg", 255, 275};
inline const BallGame kBasketballRun{
    "BasketBall", "BasketBallHittingViewLevel", "Basketball.png", "Basket_ball.ogg", 515, 780};

// The title screen's mini-game button, then the game's button on the chooser.
inline std::string openFromTitle(const BallGame& game) {
  std::ostringstream out;
  out << "wait 0.5\ntap 150 850\nwait 1.5\ntap " << game.chooserX << " " << game.chooserY << "\nwait 1.2\n";
  return out.str();
}
// The hint ball has landed at (384, 500) by then.
inline const char* kTapHint = "tap 384 500\n";

inline Trace run(const std::string& script) {
  gamerun::RunOptions options;
  options.seed = "11";
  return gamerun::runGame(script, options);
}

inline size_t soundCount(const Trace& trace, const std::string& file) {
  size_t n = 0;
  for (const Json& line : trace.ofType("sound"))
    n += line.value("op", "") == "playEffect" && line.value("file", "") == file;
  return n;
}
// Times of every playEffect of `file`.
inline std::vector<double> soundTimes(const Trace& trace, const std::string& file) {
  std::vector<double> out;
  for (const Json& line : trace.ofType("sound"))
    if (line.value("op", "") == "playEffect" && line.value("file", "") == file)
      out.push_back(line.value("t", 0.0));
  return out;
}
// Times at which a scene of class `scene` came up.
inline std::vector<double> sceneTimes(const Trace& trace, const std::string& scene) {
  std::vector<double> out;
  for (const Json& line : trace.ofType("scene"))
    if (line.value("scene", "") == scene) out.push_back(line.value("t", 0.0));
  return out;
}
inline double lastTime(const Trace& trace) {
  return trace.lines.empty() ? 0 : trace.lines.back().value("t", 0.0);
}

// The children of the running screen's layer in a dump.
inline Json layerChildren(const Json& dump) {
  const Json nodes = dump.value("nodes", Json::array());
  if (!nodes.is_array() || nodes.empty()) return Json::array();
  return nodes[0].value("children", Json::array());
}
inline Json lastDump(const Trace& trace) {
  const std::vector<Json> dumps = trace.ofType("dump");
  return dumps.empty() ? Json() : dumps.back();
}

struct Point {
  float x, y;
};

// What a script taps: the balls of the game or the bombs.
enum class Aim { Ball, Bomb };

// A flying object of the kind aimed at that a tap at its centre hits and nothing else: grown (a
// ball still growing, or batted and shrinking, is passed over), nothing of the other kind near it,
// not on a hidden machine or the MENU button. Its place among the layer's children identifies it in
// later dumps.
struct Target {
  size_t child;
  Point at;
};
inline std::optional<Target> objectToTap(const Json& dump, const BallGame& game, Aim aim = Aim::Ball,
                                         float minScale = 0.95f, float maxScale = 10) {
  const Json children = layerChildren(dump);
  const std::string wanted = aim == Aim::Ball ? game.ball : "Bomb.png";
  std::vector<Point> others;
  for (const Json& node : children) {
    const std::string file = node.value("file", "");
    if ((file == game.ball || file == "Bomb.png") && file != wanted && node.value("visible", false) &&
        node.value("z", 0) == 5 && node.value("sx", 0.0) > 0.05)
      others.push_back({node["x"], node["y"]});
  }
  for (size_t i = 0; i < children.size(); ++i) {
    const Json& node = children[i];
    if (node.value("file", "") != wanted || !node.value("visible", false) || node.value("z", 0) != 5)
      continue;
    const double scale = node.value("sx", 0.0);
    if (scale < minScale || scale > maxScale) continue;
    const Point p{node["x"], node["y"]};
    if (p.x < 40 || p.x > 730 || p.y < 160 || p.y > 960) continue;
    const bool onMachine = p.y > 620 && p.y < 720 && ((p.x > 75 && p.x < 185) || (p.x > 545 && p.x < 655));
    const bool onMenu = p.y > 850 && p.x < 260;
    bool nearOther = false;
    for (const Point& o : others) nearOther |= std::fabs(o.x - p.x) < 100 && std::fabs(o.y - p.y) < 100;
    // Two of the wanted kind close together would both be hit by one touch of the right set.
    for (size_t j = 0; j < children.size(); ++j) {
      const Json& other = children[j];
      if (j == i || other.value("file", "") != wanted || !other.value("visible", false) ||
          other.value("z", 0) != 5 || other.value("sx", 0.0) < 0.05)
        continue;
      const Point q{other["x"], other["y"]};
      nearOther |= std::fabs(q.x - p.x) < 100 && std::fabs(q.y - p.y) < 100;
    }
    if (!onMachine && !onMenu && !nearOther) return Target{i, p};
  }
  return std::nullopt;
}
inline std::optional<Point> ballToTap(const Json& dump, const BallGame& game) {
  const std::optional<Target> target = objectToTap(dump, game);
  if (!target) return std::nullopt;
  return target->at;
}

inline std::string tapLine(Point p) {
  std::ostringstream out;
  out << "tap " << std::lround(p.x) << " " << std::lround(p.y) << "\n";
  return out.str();
}

inline size_t dumpCommands(const std::string& script) {
  size_t n = 0;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) n += line == "dump";
  return n;
}

// How far a probe looks ahead, in steps of three frames.
constexpr int kProbeSteps = 60;

// Extends `script` (which ends in a running match) until `count` more objects of the kind aimed at
// have been tapped, each heard by its sound (the hit sound, or the bomb's). Each round runs the
// script once with a dump every three frames, then tries the first safe object it shows; a tap that
// is not heard moves on to the next dump. Fails the test, and returns the script as far as it got,
// when the match ends first.
inline std::string playTaps(std::string script, const BallGame& game, int count, Aim aim = Aim::Ball) {
  const std::string sound = aim == Aim::Ball ? game.hitSound : "Bomb Blast.ogg";
  const Trace before = run(script);
  const size_t resultsBefore = sceneTimes(before, game.result).size();
  size_t heard = soundCount(before, sound);
  const size_t goal = heard + static_cast<size_t>(count);
  for (int round = 0; round < 400 && heard < goal; ++round) {
    std::string probe = script;
    for (int step = 0; step < kProbeSteps; ++step) probe += "frames 3\ndump\n";
    const Trace seen = run(probe);
    const std::vector<Json> dumps = seen.ofType("dump");
    const size_t first = dumpCommands(script);
    const std::vector<double> results = sceneTimes(seen, game.result);
    bool kept = false;
    for (size_t i = first; i < dumps.size() && !kept; ++i) {
      if (results.size() > resultsBefore && dumps[i].value("t", 0.0) >= results[resultsBefore]) {
        ADD_FAILURE() << "the match ended after " << count - static_cast<int>(goal - heard) << " of " << count
                      << " taps";
        return script;
      }
      const std::optional<Target> target = objectToTap(dumps[i], game, aim);
      if (!target) continue;
      const std::string attempt = script + "frames " + std::to_string(3 * (i - first + 1)) + "\n" +
                                  tapLine(target->at) + "frames 6\n";
      const size_t now = soundCount(run(attempt), sound);
      if (now > heard) {
        script = attempt;
        heard = now;
        kept = true;
      }
    }
    if (!kept) script += "frames " + std::to_string(3 * kProbeSteps) + "\n";
  }
  EXPECT_EQ(heard, goal) << "gave up looking for objects to tap";
  return script;
}
inline std::string playBalls(const std::string& script, const BallGame& game, int hits) {
  return playTaps(script, game, hits, Aim::Ball);
}

// Extends `script` (which ends in a running match) to the frame the match's result screen comes up,
// by the clock if nothing else ends it first.
inline std::string untilResult(std::string script, const BallGame& game) {
  const Trace sofar = run(script);
  const std::vector<Json> scenes = sofar.ofType("scene");
  if (!scenes.empty() && scenes.back().value("scene", "") == game.result) return script;  // it has come
  const size_t before = sceneTimes(sofar, game.result).size();
  const Trace ended = run(script + "dump\nwait 40\n");
  const std::vector<double> results = sceneTimes(ended, game.result);
  if (results.size() <= before) {
    ADD_FAILURE() << "the match never ended";
    return script;
  }
  const double scriptEnd = lastDump(ended).value("t", 0.0);
  const long frames = std::lround((results[before] - scriptEnd) * 60.0);
  if (frames > 1) script += "frames " + std::to_string(frames - 1) + "\n";
  return script;
}

inline std::filesystem::path scriptsFolder() {
  return std::filesystem::path(__FILE__).parent_path() / "scripts";
}

inline std::string readScript(const std::string& name) { return gamerun::readScript(scriptsFolder() / name); }

}  // namespace balltest
