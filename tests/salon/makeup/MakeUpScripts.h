#pragma once
// Pieces of driver scripts for the make-up scene's runs through the real game (the way a player
// reaches the scene, where a finger taps each item, a rub over the face) and readers of what such a
// run leaves in its trace.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameRun.h"

namespace makeuptest {

// From the title screen to the make-up scene: play, then the make-up choice of the salon chooser.
inline const char* const kReach =
    "wait 0.5\n"
    "tap 389 405\n"
    "wait 1.5\n"
    "tap 509 330\n"
    "wait 1\n";

// A script of tests/salon/makeup/scripts, as text.
inline std::string scriptFile(const std::string& name) {
  return gamerun::readScript(std::filesystem::path(__FILE__).parent_path() / "scripts" / name);
}

// Where a player taps item n's button (item 9: inside the hidden button's box only).
inline std::string itemTap(int n) {
  static const char* const points[] = {"130 320", "130 165", "650 615", "650 500",
                                       "650 375", "650 260", "650 186"};
  return std::string("tap ") + points[n - 3] + "\n";
}

// `moves` moves of the held finger around (x, y), one a frame, every one a different point.
inline std::string rub(float x, float y, int moves) {
  std::string out;
  for (int i = 0; i < moves; ++i) {
    const long mx = std::lround(x + 60 * std::sin(i * 0.35)), my = std::lround(y + 40 * std::sin(i * 0.13));
    out += "move " + std::to_string(mx) + " " + std::to_string(my) + "\nframes 1\n";
  }
  return out;
}

// ---- Reading the trace ----

using gamerun::Json;
using gamerun::Trace;

// The make-up layer of a dump, and the girl's layer in it.
inline Json makeUpNode(const Json& dump) {
  for (const Json& node : dump.value("nodes", Json::array()))
    if (node.value("class", "") == "MakeUp") return node;
  return Json();
}
inline Json girlNode(const Json& makeUp) {
  for (const Json& node : makeUp.value("children", Json::array()))
    if (node.value("class", "") == "Layer") return node;
  return Json();
}
inline std::vector<Json> childrenShowing(const Json& parent, const std::string& file) {
  std::vector<Json> out;
  for (const Json& node : parent.value("children", Json::array()))
    if (node.value("file", "") == file) out.push_back(node);
  return out;
}
inline bool hasChildOfClass(const Json& parent, const std::string& className) {
  for (const Json& node : parent.value("children", Json::array()))
    if (node.value("class", "") == className) return true;
  return false;
}

inline std::vector<std::string> effectsPlayed(const Trace& trace) {
  std::vector<std::string> out;
  for (const Json& line : trace.ofType("sound"))
    if (line.value("op", "") == "playEffect") out.push_back(line.value("file", ""));
  return out;
}
inline size_t countOf(const std::vector<std::string>& list, const std::string& item) {
  size_t n = 0;
  for (const std::string& s : list) n += s == item;
  return n;
}
inline int frameOfLog(const Trace& trace, const std::string& text) {
  for (const Json& line : trace.ofType("log"))
    if (line.value("text", "") == text) return line.value("frame", -1);
  return -1;
}

}  // namespace makeuptest
