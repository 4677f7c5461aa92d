#pragma once
// What the driver tests share: a temporary folder per test, running the real binary, reading a
// trace back as JSON, and running the whole program in-process on the probe application.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "OptionsParser.h"
#include "ProbeApp.h"
#include "Program.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace drivertest {

namespace fs = std::filesystem;

using testsupport::TempFolder;

// A loopback server answering every GET, so the HTTP lines have a real status in them. Pages
// under /slow/ answer a fifth of a second late, some frames into a window session.
class LoopbackServer : public testsupport::LoopbackServer {
 public:
  LoopbackServer() {
    server().Get("/.*", [](const httplib::Request& req, httplib::Response& res) {
      if (req.path.rfind("/slow/", 0) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(200));
      res.set_content("ok", "text/plain");
    });
    start();
  }
};

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

inline std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Every line of a trace as JSON; a line that does not parse fails the test.
inline std::vector<nlohmann::json> readTrace(const std::string& path) {
  std::vector<nlohmann::json> events;
  int number = 0;
  for (const std::string& line : splitLines(readFile(path))) {
    ++number;
    nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    EXPECT_FALSE(event.is_discarded()) << "trace line " << number << " is not JSON: " << line;
    events.push_back(std::move(event));
  }
  return events;
}

inline std::vector<nlohmann::json> ofType(const std::vector<nlohmann::json>& events,
                                          const std::string& type) {
  std::vector<nlohmann::json> found;
  for (const auto& e : events) {
    if (e.value("type", "") == type) found.push_back(e);
  }
  return found;
}

struct ProcessResult {
  int status = -1;
  std::string err;
};

// Runs `args` (args[0] the program) with `extraEnv` added and `unsetEnv` removed; stdout to
// `outPath` when given; captures stderr.
inline ProcessResult runProcess(const std::vector<std::string>& args,
                                const std::vector<std::string>& extraEnv = {},
                                const std::vector<std::string>& unsetEnv = {},
                                const std::string& outPath = "") {
  TempFolder scratch;
  const std::string errPath = scratch.file("stderr.txt");
  const pid_t pid = fork();
  if (pid == 0) {
    for (const auto& name : unsetEnv) unsetenv(name.c_str());
    for (const auto& entry : extraEnv) putenv(const_cast<char*>(entry.c_str()));
    if (!freopen(errPath.c_str(), "w", stderr)) _exit(127);
    if (!freopen(outPath.empty() ? "/dev/null" : outPath.c_str(), "w", stdout)) _exit(127);
    if (!freopen("/dev/null", "r", stdin)) _exit(127);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  ProcessResult result;
  int raw = 0;
  waitpid(pid, &raw, 0);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.err = readFile(errPath);
  return result;
}

// The whole program in-process, headless, on the probe application.
inline int runProbe(const std::vector<std::string>& args, const std::string& httpUrl = "") {
  const driver::ParsedOptions parsed = driver::OptionsParser::parse(args);
  EXPECT_TRUE(parsed.ok()) << parsed.error;
  probe::ProbeApp app(httpUrl);
  driver::ProgramSettings settings;
  settings.hostActivityClass = probe::kHostClass;
  settings.version = "test";
  settings.builtInAssetFolders = {LUMI_TEST_FIXTURES};
  return driver::Program::run(parsed.options, app, settings);
}

}  // namespace drivertest
