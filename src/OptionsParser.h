#pragma once
// The command line of `lumisalon`. With no options the game opens a window and plays; the options
// turn it into QA's headless driver (script in, trace out) or change where it reads and stores.
// A bad command line stops before anything starts, with exit status 2, like a bad script.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace driver {

struct DriverOptions {
  bool headless = false;
  std::string scriptPath;  // "-" for standard input; empty: no script
  std::string tracePath;   // "-" for standard output; empty: no trace
  std::optional<uint32_t> seed;
  std::string language;  // two lower-case letters; empty: from the locale
  std::string dataDir;   // empty: the XDG default
  std::string assetsDir;
  std::string analyticsUrl;
  std::optional<int64_t> frames;
  std::string screenshotPath;
  std::string recordPath;
  bool help = false;
  bool version = false;
  bool verbose = false;  // every log line on standard error, not only the warnings
};

struct ParsedOptions {
  DriverOptions options;
  std::string error;  // set when the command line is wrong
  bool ok() const { return error.empty(); }
};

class OptionsParser {
 public:
  // Most frames one run may ask for: a day of play.
  static constexpr int64_t kMaxFrames = 60LL * 60 * 60 * 24;

  // `args` are the arguments after the program name. "--name value" and "--name=value" both work.
  static ParsedOptions parse(const std::vector<std::string>& args);
  static ParsedOptions parse(int argc, char** argv);
  static std::string helpText(const std::string& program);
};

}  // namespace driver
