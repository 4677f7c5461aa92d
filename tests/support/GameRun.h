#pragma once
// Runs the real game headless from a script, the way QA does, and reads back its trace: one JSON
// object a line. Each run gets its own data folder unless the test hands one in (to restart the
// game on the same stored settings), and the app-view hit always goes to the URL the test names,
// never to the built-in endpoint.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

extern char** environ;

namespace gamerun {

using Json = nlohmann::json;

using testsupport::TempFolder;

// The trace of one run.
struct Trace {
  int exitStatus = -1;
  std::vector<Json> lines;
  std::string errors;  // what the game wrote to standard error

  std::vector<Json> ofType(const std::string& type) const {
    std::vector<Json> out;
    for (const Json& line : lines)
      if (line.value("type", "") == type) out.push_back(line);
    return out;
  }
  // Host methods called, in order ("getAd", "adshow", ...).
  std::vector<std::string> hostMethods() const {
    std::vector<std::string> out;
    for (const Json& line : ofType("host")) out.push_back(line.value("method", ""));
    return out;
  }
  // Host methods called after the first log line reading `marker`.
  std::vector<std::string> hostMethodsAfterLog(const std::string& marker) const {
    std::vector<std::string> out;
    bool seen = false;
    for (const Json& line : lines) {
      if (line.value("type", "") == "log" && line.value("text", "") == marker) seen = true;
      if (seen && line.value("type", "") == "host") out.push_back(line.value("method", ""));
    }
    return out;
  }
  std::vector<std::string> logTexts() const {
    std::vector<std::string> out;
    for (const Json& line : ofType("log")) out.push_back(line.value("text", ""));
    return out;
  }
  size_t logCount(const std::string& text) const {
    size_t n = 0;
    for (const std::string& t : logTexts()) n += t == text;
    return n;
  }
  bool logContains(const std::string& part) const {
    for (const std::string& t : logTexts())
      if (t.find(part) != std::string::npos) return true;
    return false;
  }
  // "op scene depth" of every scene change, in order.
  std::vector<std::string> sceneChanges() const {
    std::vector<std::string> out;
    for (const Json& line : ofType("scene"))
      out.push_back(line.value("op", "") + " " + line.value("scene", "") + " " +
                    std::to_string(line.value("depth", 0)));
    return out;
  }
  // The nodes of the `index`-th dump (0-based).
  Json dump(size_t index = 0) const {
    const std::vector<Json> dumps = ofType("dump");
    return index < dumps.size() ? dumps[index] : Json();
  }
};

// Every dumped node in `nodes` (an array) and below that satisfies `match`, with its parent.
struct FoundNode {
  Json node;
  Json parent;
};
inline void findNodes(const Json& nodes, const Json& parent, const std::function<bool(const Json&)>& match,
                      std::vector<FoundNode>& out) {
  if (!nodes.is_array()) return;
  for (const Json& node : nodes) {
    if (match(node)) out.push_back({node, parent});
    if (node.contains("children")) findNodes(node["children"], node, match, out);
  }
}
// The nodes showing picture `file`; with a class name, only those of that class (a button item
// names its picture, and so do the two sprites inside it).
inline std::vector<FoundNode> nodesShowing(const Json& dump, const std::string& file,
                                           const std::string& className = "") {
  const auto match = [&](const Json& node) {
    return node.value("file", "") == file && (className.empty() || node.value("class", "") == className);
  };
  std::vector<FoundNode> out;
  findNodes(dump.value("nodes", Json::array()), Json(), match, out);
  return out;
}
inline std::vector<FoundNode> nodesOfClass(const Json& dump, const std::string& className) {
  std::vector<FoundNode> out;
  findNodes(
      dump.value("nodes", Json::array()), Json(),
      [&](const Json& node) { return node.value("class", "") == className; }, out);
  return out;
}

struct RunOptions {
  std::string language = "en";
  std::string dataDir;  // empty: a fresh one for this run
  // Where the app-view hit goes; by default a loopback port nothing listens on.
  std::string analyticsUrl = "http://127.0.0.1:9/collect";
  std::string seed = "7";
  // More options after the usual ones.
  std::vector<std::string> extraArgs;
  // A folder searched for assets before the built-in ones (a test's own pictures); empty: none.
  std::string assetsDir;
};

// A script kept in the repository, as text; a missing or empty file fails the test that asked.
inline std::string readScript(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_FALSE(text.str().empty()) << "no script " << path;
  return text.str();
}

// Whether the generated pictures are there; the scripted runs look at them.
inline bool haveBuiltAssets() {
  return std::filesystem::exists(std::filesystem::path(LUMI_BUILD_RESOURCES) / "MainScreen_Background.png");
}

// Runs the game on `script` and returns its trace.
inline Trace runGame(const std::string& script, RunOptions options = RunOptions()) {
  TempFolder scratch;
  TempFolder ownData;
  if (options.dataDir.empty()) options.dataDir = ownData.str();
  { std::ofstream(scratch.file("script.txt")) << script; }
  const std::vector<std::string> args = {LUMI_BINARY,       "--headless",
                                         "--script",        scratch.file("script.txt"),
                                         "--trace",         scratch.file("trace.jsonl"),
                                         "--lang",          options.language,
                                         "--data-dir",      options.dataDir,
                                         "--seed",          options.seed,
                                         "--analytics-url", options.analyticsUrl};
  std::vector<std::string> allArgs = args;
  if (!options.assetsDir.empty()) {
    allArgs.push_back("--assets");
    allArgs.push_back(options.assetsDir);
  }
  allArgs.insert(allArgs.end(), options.extraArgs.begin(), options.extraArgs.end());
  std::vector<char*> argv;
  for (const std::string& a : allArgs) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const std::string errorsFile = scratch.file("stderr.txt");
  posix_spawn_file_actions_addopen(&actions, 2, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  pid_t pid = 0;
  Trace trace;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ADD_FAILURE() << "could not start " << LUMI_BINARY;
    return trace;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  trace.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;

  std::ifstream errors(errorsFile);
  trace.errors.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
  std::ifstream in(scratch.file("trace.jsonl"));
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    Json parsed = Json::parse(line, nullptr, false);
    if (parsed.is_discarded()) {
      ADD_FAILURE() << "a trace line is not JSON: " << line;
      continue;
    }
    trace.lines.push_back(std::move(parsed));
  }
  return trace;
}

}  // namespace gamerun
