/*
 * Pins what the command line parser accepts, refuses and fills in. Each test hands it a list of
 * arguments without the program name and looks at the ParsedOptions that comes back: ok() first,
 * then either the options or the error text. The help text is checked against the script parser's
 * own list of commands, so the two have to change together.
 */
#include <gtest/gtest.h>

#include "OptionsParser.h"
#include "ScriptParser.h"

namespace driver {
namespace {

// The seed and the frame count are optionals, so a value that was not given can be told from a
// given 0, which the next test reads back as a real value.
TEST(OptionsParserTest, NoOptionsMeansTheWindow) {
  const ParsedOptions parsed = OptionsParser::parse(std::vector<std::string>{});
  ASSERT_TRUE(parsed.ok());
  EXPECT_FALSE(parsed.options.headless);
  EXPECT_TRUE(parsed.options.scriptPath.empty());
  EXPECT_FALSE(parsed.options.seed.has_value());
  EXPECT_FALSE(parsed.options.frames.has_value());
}

// Between them the two command lines cover a value as the next argument and a value after an
// equals sign. The seed 4294967295 is the largest that fits 32 unsigned bits, and the language FR
// comes back in lower case.
TEST(OptionsParserTest, ReadsEveryOptionInBothForms) {
  const ParsedOptions spaced = OptionsParser::parse(
      std::vector<std::string>{"--headless", "--script", "-", "--trace", "t.jsonl", "--seed", "4294967295",
                               "--lang", "FR", "--data-dir", "/tmp/d", "--assets", "a", "--analytics-url",
                               "http://127.0.0.1:9/collect", "--frames", "90", "--screenshot", "s.png"});
  ASSERT_TRUE(spaced.ok()) << spaced.error;
  const DriverOptions& o = spaced.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scriptPath, "-");
  EXPECT_EQ(o.tracePath, "t.jsonl");
  EXPECT_EQ(o.seed, 4294967295u);
  EXPECT_EQ(o.language, "fr");
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.assetsDir, "a");
  EXPECT_EQ(o.analyticsUrl, "http://127.0.0.1:9/collect");
  EXPECT_EQ(o.frames, 90);
  EXPECT_EQ(o.screenshotPath, "s.png");

  const ParsedOptions joined =
      OptionsParser::parse(std::vector<std::string>{"--record=r.txt", "--seed=0", "--frames=0", "--version"});
  ASSERT_TRUE(joined.ok()) << joined.error;
  EXPECT_EQ(joined.options.recordPath, "r.txt");
  EXPECT_EQ(joined.options.seed, 0u);
  EXPECT_EQ(joined.options.frames, 0);
  EXPECT_TRUE(joined.options.version);
}

// The message is a fragment looked for inside the error, so the wording around it may change
// without breaking the case.
struct BadCommandLine {
  std::vector<std::string> args;
  const char* message;
};

// The bounds are tried just outside: 4294967296 is one more than the largest seed, and 12abc shows
// that digits followed by other text are refused, not cut short. Files are compared by more than
// their spelling, since s.txt and ./s.txt count as the same one.
TEST(OptionsParserTest, RefusesBadCommandLinesSayingWhy) {
  const BadCommandLine cases[] = {
      {{"--fast"}, "unknown option --fast"},
      {{"script.txt"}, "unexpected argument 'script.txt'"},
      {{"--script"}, "--script needs a value"},
      {{"--trace="}, "needs a value that is not empty"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--seed", "-1"}, "--seed needs a whole number"},
      {{"--seed", "4294967296"}, "--seed needs a whole number"},
      {{"--seed", "12abc"}, "--seed needs a whole number"},
      {{"--frames", "ten"}, "--frames needs a whole number"},
      {{"--frames", "5184001"}, "--frames needs a whole number"},
      {{"--lang", "fra"}, "two-letter language code"},
      {{"--lang", "f1"}, "two-letter language code"},
      {{"--analytics-url", "ftp://example.org/x"}, "plain http:// or https:// URL"},
      {{"--analytics-url", "http://"}, "plain http:// or https:// URL"},
      {{"--analytics-url", "http://a.example/x y"}, "plain http:// or https:// URL"},
      {{"--analytics-url", "https://a.example/\"x"}, "plain http:// or https:// URL"},
      {{"--headless", "--record", "r.txt"}, "cannot be used with --headless"},
      {{"--record", "same", "--trace", "same"}, "--trace and --record name the same file"},
      {{"--script", "s.txt", "--trace", "s.txt"}, "--script and --trace name the same file"},
      {{"--script", "s.txt", "--screenshot", "./s.txt"}, "--script and --screenshot name the same file"},
  };
  for (const BadCommandLine& bad : cases) {
    const ParsedOptions parsed = OptionsParser::parse(bad.args);
    // Only the first argument is named when a case fails, so cases that share an option are told
    // apart by the error text printed with them.
    SCOPED_TRACE(bad.args.front());
    ASSERT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error.find(bad.message), std::string::npos) << parsed.error;
  }
}

// A dash stands for standard input as the script and standard output as the trace, so the check
// for one file named twice must let this pair through.
TEST(OptionsParserTest, StandardInputAndOutputAreNotTheSameFile) {
  EXPECT_TRUE(
      OptionsParser::parse(std::vector<std::string>{"--headless", "--script", "-", "--trace", "-"}).ok());
}

TEST(OptionsParserTest, HelpNamesEveryOptionAndEveryScriptCommand) {
  const std::string help = OptionsParser::helpText("lumisalon");
  for (const char* option :
       {"--headless", "--script", "--trace", "--seed", "--lang", "--data-dir", "--assets", "--analytics-url",
        "--frames", "--screenshot", "--record", "--verbose", "--help", "--version"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
  // Each command heads a line of its own in the commands' list.
  for (const std::string& command : ScriptParser::commandWords()) {
    // The line break and two spaces before the word, and the space after it, keep a command from
    // being found in the middle of a sentence or as the start of a longer command.
    EXPECT_NE(help.find("\n  " + command + " "), std::string::npos) << command;
  }
}

// Headless alone leaves it off, and like --headless it is a plain switch that refuses a value.
TEST(OptionsParserTest, VerboseIsAnOptionOfItsOwn) {
  EXPECT_FALSE(OptionsParser::parse(std::vector<std::string>{"--headless"}).options.verbose);
  EXPECT_TRUE(OptionsParser::parse(std::vector<std::string>{"--headless", "--verbose"}).options.verbose);
  EXPECT_FALSE(OptionsParser::parse(std::vector<std::string>{"--verbose=yes"}).ok());
}

}  // namespace
}  // namespace driver
