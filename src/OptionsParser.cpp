/*
 * Reads the command line in two stages. The first goes through the arguments one by one: parse
 * looks each name up in kOptions, finds its value if it takes one, and lets applyOption check and
 * store it. The second looks at the options together, for combinations that cannot work. The first
 * error ends the parse, and its text in ParsedOptions::error is what marks the result as bad.
 */
#include "OptionsParser.h"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <utility>

namespace driver {

namespace {

enum class Takes { Nothing, Value };

struct OptionSpec {
  const char* name;
  Takes takes;
};

// Decides which names exist and whether a value follows. A new option also needs its branch in
// applyOption, without which it would be accepted and have no effect, and its line in helpText.
constexpr OptionSpec kOptions[] = {
    {"--headless", Takes::Nothing}, {"--script", Takes::Value},        {"--trace", Takes::Value},
    {"--seed", Takes::Value},       {"--lang", Takes::Value},          {"--data-dir", Takes::Value},
    {"--assets", Takes::Value},     {"--analytics-url", Takes::Value}, {"--frames", Takes::Value},
    {"--screenshot", Takes::Value}, {"--record", Takes::Value},        {"--help", Takes::Nothing},
    {"--version", Takes::Nothing},  {"--verbose", Takes::Nothing},
};

// True only when the whole text is one decimal number that fits 64 bits. from_chars skips no
// spaces and takes no plus sign, and for an unsigned type no minus sign either. The test on ptr
// refuses "12x", where reading stops at the x.
bool readUnsigned(const std::string& text, uint64_t& out) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, out);
  return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// An http(s) URL with a host and nothing a shell, a log or a query could trip over.
bool isPlainHttpUrl(const std::string& url) {
  const bool http = url.rfind("http://", 0) == 0;
  const bool https = url.rfind("https://", 0) == 0;
  if (!http && !https) return false;
  const size_t hostStart = http ? 7 : 8;
  if (url.size() <= hostStart || url[hostStart] == '/') return false;
  for (unsigned char c : url) {
    // The range test drops spaces, control characters and every byte outside ASCII, so other
    // characters have to come percent-encoded.
    if (c <= 0x20 || c >= 0x7F || c == '"' || c == '\'' || c == '\\' || c == '<' || c == '>') return false;
  }
  return true;
}

// Two paths that are (or would be) one file. Standard input and output are no files.
bool sameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty() || a == "-" || b == "-") return false;
  std::error_code ec;
  // Compares the paths as text, which also works for files that do not exist yet: "out.txt" and
  // "./out.txt" are the same.
  if (std::filesystem::absolute(a, ec).lexically_normal() ==
      std::filesystem::absolute(b, ec).lexically_normal()) {
    return true;
  }
  // Catches two different names of one existing file, such as a link and its target. When the
  // system cannot tell, the paths count as different.
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

// Stores one option and returns an error text, empty when all went well. An option given twice
// keeps its last value. The options without a value must be tested before the check for an empty
// one, since they arrive here with an empty value themselves.
std::string applyOption(DriverOptions& o, const std::string& name, const std::string& value) {
  if (name == "--headless") {
    o.headless = true;
  } else if (name == "--help") {
    o.help = true;
  } else if (name == "--version") {
    o.version = true;
  } else if (name == "--verbose") {
    o.verbose = true;
  } else if (value.empty()) {
    // Reached by "--script=" or by an empty argument after the name. Letting it through would look
    // the same as not giving the option, since an empty path means none.
    return name + " needs a value that is not empty";
  } else if (name == "--script") {
    o.scriptPath = value;
  } else if (name == "--trace") {
    o.tracePath = value;
  } else if (name == "--seed") {
    uint64_t seed = 0;
    // The number is read as 64 bits, so 4294967296 is still read correctly and then refused here,
    // instead of being cut down to 0 by the cast below.
    if (!readUnsigned(value, seed) || seed > UINT32_MAX) {
      return "--seed needs a whole number from 0 to 4294967295, got '" + value + "'";
    }
    o.seed = static_cast<uint32_t>(seed);
  } else if (name == "--lang") {
    // The casts to unsigned char are needed because the character functions are undefined for
    // negative values, which a plain char may hold for bytes outside ASCII.
    if (value.size() != 2 || !std::isalpha(static_cast<unsigned char>(value[0])) ||
        !std::isalpha(static_cast<unsigned char>(value[1]))) {
      return "--lang needs a two-letter language code such as fr, got '" + value + "'";
    }
    // Stored in lower case, so FR and fr give the same language.
    o.language = {static_cast<char>(std::tolower(static_cast<unsigned char>(value[0]))),
                  static_cast<char>(std::tolower(static_cast<unsigned char>(value[1])))};
  } else if (name == "--data-dir") {
    o.dataDir = value;
  } else if (name == "--assets") {
    o.assetsDir = value;
  } else if (name == "--analytics-url") {
    if (!isPlainHttpUrl(value)) {
      return "--analytics-url needs a plain http:// or https:// URL without spaces or quotes, got '" + value +
             "'";
    }
    o.analyticsUrl = value;
  } else if (name == "--frames") {
    uint64_t frames = 0;
    // The limit is 5184000 frames, and 0 is allowed. Checking before the cast also keeps the value
    // within int64_t.
    if (!readUnsigned(value, frames) || frames > static_cast<uint64_t>(OptionsParser::kMaxFrames)) {
      return "--frames needs a whole number from 0 to " + std::to_string(OptionsParser::kMaxFrames) +
             ", got '" + value + "'";
    }
    o.frames = static_cast<int64_t>(frames);
  } else if (name == "--screenshot") {
    o.screenshotPath = value;
  } else if (name == "--record") {
    o.recordPath = value;
  }
  return {};
}

}  // namespace

ParsedOptions OptionsParser::parse(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  DriverOptions& o = parsed.options;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inlineValue;
    if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = name.substr(eq + 1);
      name.erase(eq);
    }
    const OptionSpec* option = nullptr;
    for (const auto& s : kOptions) {
      if (name == s.name) option = &s;
    }
    if (!option) {
      parsed.error =
          name.rfind("-", 0) == 0 ? "unknown option " + name : "unexpected argument '" + name + "'";
      return parsed;
    }
    std::string value;
    if (option->takes == Takes::Value) {
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < args.size()) {
        // Moves i on as well, so the loop does not read the value again as an option. The value is
        // taken whatever it starts with, which lets "--script -" name standard input.
        value = args[++i];
      } else {
        parsed.error = name + " needs a value";
        return parsed;
      }
    } else if (inlineValue) {
      // Without this, "--headless=no" would turn headless mode on.
      parsed.error = name + " takes no value";
      return parsed;
    }
    parsed.error = applyOption(o, name, value);
    if (!parsed.ok()) return parsed;
  }
  // Help and version skip the checks on combinations, so "--help" still works beside options that
  // clash. An unknown option or a bad value anywhere on the line has already been reported by now.
  if (o.help || o.version) return parsed;
  if (o.headless && !o.recordPath.empty()) {
    parsed.error = "--record writes a player's input in the window; it cannot be used with --headless";
    return parsed;
  }
  // Each output is opened for writing, which would wipe a script (or another output) of the same name.
  const std::pair<const char*, const std::string*> files[] = {{"--script", &o.scriptPath},
                                                              {"--trace", &o.tracePath},
                                                              {"--record", &o.recordPath},
                                                              {"--screenshot", &o.screenshotPath}};
  // Compares each pair once, six in all for four files. Options that were not given hold empty
  // paths, which sameFile never matches, and the same goes for "-".
  for (size_t i = 0; i < std::size(files); ++i) {
    for (size_t j = i + 1; j < std::size(files); ++j) {
      if (sameFile(*files[i].second, *files[j].second)) {
        parsed.error = std::string(files[i].first) + " and " + files[j].first + " name the same file";
        return parsed;
      }
    }
  }
  return parsed;
}

ParsedOptions OptionsParser::parse(int argc, char** argv) {
  std::vector<std::string> args;
  // Starts at 1 to leave out the program name.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parse(args);
}

// The text is written by hand, apart from the program name, so it has to follow changes elsewhere:
// the option table above, the default of one frame in HeadlessRunner and the script commands.
std::string OptionsParser::helpText(const std::string& program) {
  return "Usage: " + program +
         " [options]\n"
         "Lumi Salon. With no options the game opens a window and plays.\n"
         "\n"
         "  --headless           no window and no audio device; virtual clock, exactly 1/60 s a frame\n"
         "  --script FILE        read driver commands from FILE (- for standard input); the run ends\n"
         "                       after the last command\n"
         "  --trace FILE         write the trace, one JSON object a line, to FILE (- for standard output)\n"
         "  --seed N             seed of the random source (default: from the OS)\n"
         "  --lang CODE          device language as a two-letter code (default: from LC_ALL, LC_MESSAGES,\n"
         "                       LANG, else en)\n"
         "  --data-dir DIR       where the stored settings live (default: $XDG_DATA_HOME/lumisalon, else\n"
         "                       ~/.local/share/lumisalon)\n"
         "  --assets DIR         a folder searched for assets before the built-in ones\n"
         "  --analytics-url URL  endpoint of the app-view hit (default: the build-time setting)\n"
         "  --frames N           stop after N frames (headless without a script: run N frames, default 1)\n"
         "  --screenshot FILE    at the end of the run, save the last frame as PNG\n"
         "  --record FILE        window only: write the player's input as a script that replays headless\n"
         "  --verbose            also show the game's own log lines on standard error (as does\n"
         "                       LUMI_VERBOSE=1); without it only warnings are shown there\n"
         "  --help, --version    this text; the version\n"
         "\n"
         "Script commands, one a line (# starts a comment); each runs between frames:\n"
         "  wait S               advance S seconds (rounded to whole frames)\n"
         "  frames N             advance N frames\n"
         "  down X Y [ID]        finger ID (default 0) touches design point (X, Y), origin bottom-left\n"
         "  move X Y [ID]        that finger moves to (X, Y)\n"
         "  up X Y [ID]          that finger lifts at (X, Y)\n"
         "  tap X Y              down, one frame, up\n"
         "  back                 the back key\n"
         "  host NAME            a host message\n"
         "  background           the application leaves\n"
         "  foreground           the application returns\n"
         "  dump                 the running scene's node tree into the trace\n"
         "  screenshot FILE      the current frame into a PNG\n"
         "  http STATUS [DATA]   answer the oldest waiting HTTP request now (status 0: it failed;\n"
         "                       DATA: base64 of the body or of the failure's text); a script with\n"
         "                       an http line never asks the network\n"
         "\n"
         "Window keys: Escape or Backspace is the back key, F11 toggles full screen, F2 sends the host\n"
         "message ChangeLabelSelector.\n"
         "\n"
         "Exit status: 0 the run finished; 1 the game could not run (no display, a failed start, a\n"
         "screenshot or trace that could not be written); 2 a bad command line or script.\n";
}

}  // namespace driver
