#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>

#include "ScriptParser.h"
#include "ScriptPlayer.h"
#include "support/TempFolder.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count (GCC ships no header for its allocator interface).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace driver {
namespace {

// One accepted line with the fields it must produce. Fields that a command does not use are
// expected to be zero or empty, so a value leaking into the wrong field fails too.
struct GoodLine {
  const char* line;
  CommandKind kind;
  int64_t frames;
  float x, y;
  int finger;
  const char* text;
};

// Waits are given in seconds and stored as frames at 60 a second, rounded to the nearest: 0.5 s
// gives 30, and 0.025 s is 1.5 frames, which gives 2. The data of an http line is base64 in the
// script and already decoded in text, so b2s= is expected as ok.
const GoodLine kGoodLines[] = {
    {"wait 1", CommandKind::Wait, 60, 0, 0, 0, ""},
    {"wait 0.5", CommandKind::Wait, 30, 0, 0, 0, ""},
    {"wait 0.025", CommandKind::Wait, 2, 0, 0, 0, ""},  // 1.5 frames round up
    {"wait 0.008", CommandKind::Wait, 0, 0, 0, 0, ""},  // under half a frame: none
    {"wait 0", CommandKind::Wait, 0, 0, 0, 0, ""},
    {"frames 12", CommandKind::Frames, 12, 0, 0, 0, ""},
    {"frames 0", CommandKind::Frames, 0, 0, 0, 0, ""},
    {"down 384 512", CommandKind::Down, 0, 384, 512, 0, ""},
    {"move 10.5 -3 2", CommandKind::Move, 0, 10.5f, -3, 2, ""},
    {"up 1e2 7 1000", CommandKind::Up, 0, 100, 7, 1000, ""},
    {"tap 100 200", CommandKind::Tap, 0, 100, 200, 0, ""},
    {"back", CommandKind::Back, 0, 0, 0, 0, ""},
    {"host ChangeLabelSelector", CommandKind::Host, 0, 0, 0, 0, "ChangeLabelSelector"},
    {"background", CommandKind::Background, 0, 0, 0, 0, ""},
    {"foreground", CommandKind::Foreground, 0, 0, 0, 0, ""},
    {"dump", CommandKind::Dump, 0, 0, 0, 0, ""},
    {"screenshot out/title.png", CommandKind::Screenshot, 0, 0, 0, 0, "out/title.png"},
    {"  \ttap   5 6   # a comment after the command", CommandKind::Tap, 0, 5, 6, 0, ""},
    {"http 200 b2s=", CommandKind::Http, 0, 0, 0, 0, "ok"},
    {"http 0", CommandKind::Http, 0, 0, 0, 0, ""},
};

TEST(ScriptParserTest, ReadsEveryCommand) {
  for (const GoodLine& good : kGoodLines) {
    SCOPED_TRACE(good.line);
    ScriptError error;
    // The line number is supplied by the caller; 4 has no meaning beyond having to come back in
    // command->line.
    const auto command = ScriptParser::parseLine(good.line, 4, error);
    // This has to be an ASSERT, because the checks below dereference the optional.
    ASSERT_TRUE(command.has_value()) << error.message;
    EXPECT_EQ(command->kind, good.kind);
    EXPECT_EQ(command->frames, good.frames);
    EXPECT_FLOAT_EQ(command->x, good.x);
    EXPECT_FLOAT_EQ(command->y, good.y);
    EXPECT_EQ(command->finger, good.finger);
    EXPECT_EQ(command->text, good.text);
    EXPECT_EQ(command->line, 4);
  }
}

struct BadLine {
  const char* line;
  const char* message;  // a part of the error
};

// The limits are tested one step past the edge. A day is 86400 seconds, which at 60 frames a
// second is 5184000 frames, so 86401 seconds and 5184001 frames are both refused. Finger ids end
// at 1000 and statuses at 999. Command names are case sensitive, hence the refusal of Wait.
const BadLine kBadLines[] = {
    {"jump 1 2", "unknown command 'jump'"},
    {"Wait 1", "unknown command 'Wait'"},
    {"wait", "'wait' takes one argument (seconds), got 0 arguments"},
    {"wait 1 2", "got 2 arguments"},
    {"wait -1", "0 or more"},
    {"wait soon", "got 'soon'"},
    {"wait nan", "got 'nan'"},
    {"wait inf", "got 'inf'"},
    {"wait 86401", "longer than a day"},
    {"wait 1e300", "longer than a day"},
    {"frames 1.5", "whole number"},
    {"frames -2", "whole number"},
    {"frames 5184001", "more than a day"},
    {"frames 99999999999999999999", "whole number"},
    {"down 1", "'down' takes X Y [ID], got 1 argument"},
    {"down 1 2 3 4", "got 4 arguments"},
    {"down x 2", "X is not a number: 'x'"},
    {"up 1 2px", "Y is not a number: '2px'"},
    {"move 1 2 -1", "ID must be a whole number from 0 to 1000"},
    {"move 1 2 1001", "ID must be"},
    {"move 1 2 one", "ID must be"},
    {"tap 1 2 3", "'tap' takes X Y, got 3 arguments"},
    {"back now", "'back' takes no arguments"},
    {"dump all", "no arguments"},
    {"host", "one argument (a message name)"},
    {"host A B", "got 2 arguments"},
    {"screenshot", "one argument (a PNG file)"},
    {"http", "'http' takes STATUS [DATA], got 0 arguments"},
    {"http 1000", "STATUS must be a whole number from 0 to 999"},
    {"http -1", "STATUS must be"},
    {"http 200 not*base64", "DATA is not base64"},
};

TEST(ScriptParserTest, RefusesMalformedLinesSayingWhy) {
  for (const BadLine& bad : kBadLines) {
    SCOPED_TRACE(bad.line);
    ScriptError error;
    const auto command = ScriptParser::parseLine(bad.line, 9, error);
    EXPECT_FALSE(command.has_value());
    EXPECT_EQ(error.line, 9);
    // Only a part of the message is compared, so the rest of its wording can change without
    // touching the table.
    EXPECT_NE(error.message.find(bad.message), std::string::npos) << error.message;
  }
}

TEST(ScriptParserTest, BlankAndCommentLinesAreNotCommands) {
  for (const char* line : {"", "   ", "# only a comment", "\t# indented comment"}) {
    ScriptError error;
    EXPECT_FALSE(ScriptParser::parseLine(line, 1, error).has_value()) << line;
    // An empty result alone does not mean failure. A blank or comment line leaves error.line at 0,
    // and that is how a caller tells it from a bad line, which sets the number it was given.
    EXPECT_EQ(error.line, 0) << line;
  }
}

TEST(ScriptParserTest, AWholeScriptKeepsLineNumbersAndWindowsLineEnds) {
  const ParsedScript script = ScriptParser::parse("# title\r\nwait 1\r\n\r\ntap 1 2\r\nback");
  ASSERT_TRUE(script.ok()) << script.error->message;
  ASSERT_EQ(script.commands.size(), 3u);
  EXPECT_EQ(script.commands[0].line, 2);
  EXPECT_EQ(script.commands[1].line, 4);
  EXPECT_EQ(script.commands[2].line, 5);
  EXPECT_EQ(script.commands[2].kind, CommandKind::Back);
}

TEST(ScriptParserTest, OneBadLineRejectsTheWholeScript) {
  const ParsedScript script = ScriptParser::parse("wait 1\ntap 1 2\nbak\nwait 2\n");
  ASSERT_FALSE(script.ok());
  EXPECT_EQ(script.error->line, 3);
  EXPECT_TRUE(script.commands.empty()) << "nothing of a bad script may run";
}

TEST(ScriptParserTest, ANulByteIsAnErrorNotAnEndOfLine) {
  // The length is passed explicitly because a string built from the literal alone would end at the
  // NUL. The 16 bytes are 7 for the first line and 9 for the second, counting the NUL and both
  // line ends.
  const ParsedScript script = ScriptParser::parse(std::string("wait 1\nhost A\0B\n", 16));
  ASSERT_FALSE(script.ok());
  EXPECT_EQ(script.error->line, 2);
}

TEST(ScriptParserTest, AnUnreadableFileIsAnErrorOfTheWholeScript) {
  const ParsedScript script = ScriptParser::parseFile("/nonexistent/folder/script.txt");
  ASSERT_FALSE(script.ok());
  EXPECT_EQ(script.error->line, 0);
  EXPECT_NE(script.error->message.find("cannot open"), std::string::npos);
}

TEST(ScriptParserTest, FilesThatAreNoScriptAreRefusedWhole) {
  struct Case {
    const char* path;
    int line;
    const char* message;
  };
  // A folder used to abort the run with an uncaught stream exception, and /dev/zero grew without end
  // (now its first "line" is refused once it passes the longest line).
  const Case cases[] = {{"/", 0, "is a folder, not a script"}, {"/dev/zero", 1, "longer than 4096 bytes"}};
  for (const Case& c : cases) {
    const ParsedScript script = ScriptParser::parseFile(c.path);
    ASSERT_FALSE(script.ok()) << c.path;
    EXPECT_EQ(script.error->line, c.line) << c.path;
    EXPECT_NE(script.error->message.find(c.message), std::string::npos) << script.error->message;
  }
}

TEST(ScriptParserTest, BoundsLinesTotalsAndQuotedWords) {
  struct Case {
    std::string text;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"wait 1\nhost " + std::string(5000, 'A'), 2, "longer than 4096 bytes"},
      {"wait 86400\nframes 1", 2, "more than a day of frames in all"},
      {"frames 5184000\nwait 0\ntap 1 2\nwait 0.1", 3, "more than a day of frames in all"},
      {"wait 1" + std::string(3000, '0') + "x", 1, "(3002 characters)"},
  };
  for (const Case& c : cases) {
    const ParsedScript script = ScriptParser::parse(c.text);
    ASSERT_FALSE(script.ok()) << c.message;
    EXPECT_EQ(script.error->line, c.line) << c.message;
    EXPECT_NE(script.error->message.find(c.message), std::string::npos) << script.error->message;
    EXPECT_LT(script.error->message.size(), 200u) << "an offending word is quoted short";
  }
  EXPECT_TRUE(ScriptParser::parse("frames 5184000\nwait 0").ok()) << "exactly a day is allowed";
}

TEST(ScriptParserTest, AByteOrderMarkAndOldMacLineEndsAreAScript) {
  const ParsedScript script = ScriptParser::parse("\xEF\xBB\xBFwait 1\rtap 1 2\r\rback\r\nfaint 1\n");
  ASSERT_FALSE(script.ok());
  EXPECT_EQ(script.error->line, 5) << "CR, CR LF and LF each end one line";
  const ParsedScript good = ScriptParser::parse("\xEF\xBB\xBFwait 1\rtap 1 2\r\rback");
  ASSERT_TRUE(good.ok()) << good.error->message;
  ASSERT_EQ(good.commands.size(), 3u);
  EXPECT_EQ(good.commands[0].kind, CommandKind::Wait);
  EXPECT_EQ(good.commands[1].line, 2);
  EXPECT_EQ(good.commands[2].line, 4);
}

// Bytes held by the heap now (the sanitizer's count in a sanitizer build).
size_t heapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// A long script costs a few bytes a command while it is kept and nothing more while it plays:
// a 64 MiB script of taps used to take 3 GB (the whole text, 72 bytes a command, and three
// expanded steps a tap).
TEST(ScriptParserTest, AKeptScriptCostsAFewBytesACommand) {
  constexpr size_t kTaps = 200000;
  testsupport::TempFolder folder;
  std::string text;
  for (size_t i = 0; i < kTaps; ++i) text += "tap 1 1\n";
  folder.write("taps.txt", text);
  text = std::string();

  const size_t before = heapBytesInUse();
  const ParsedScript script = ScriptParser::parseFile(folder.file("taps.txt"));
  ASSERT_TRUE(script.ok()) << script.error->message;
  ASSERT_EQ(script.commands.size(), kTaps);
  const size_t kept = heapBytesInUse() - before;
  EXPECT_LT(kept, kTaps * 24) << kept / kTaps << " bytes a command";

  const size_t beforePlayer = heapBytesInUse();
  ScriptPlayer player(script.commands);
  EXPECT_LT(heapBytesInUse() - beforePlayer, 1024u) << "the player plays the commands where they are";
}

// Each line is read as it arrives: a bad line stops the reading there, before the rest of the
// script (here a pipe whose writer never finishes) is ever read.
TEST(ScriptParserTest, ABadLineIsFoundBeforeTheRestIsRead) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::string start = "wait 1\nbogus 2\n";
  ASSERT_EQ(::write(ends[1], start.data(), start.size()), static_cast<ssize_t>(start.size()));
  auto parsing = std::async(std::launch::async, [&] {
    return ScriptParser::parseFile("/proc/self/fd/" + std::to_string(ends[0]));
  });
  const bool done = parsing.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  ::close(ends[1]);  // lets a reader that waits for the end go
  const ParsedScript script = parsing.get();
  ::close(ends[0]);
  EXPECT_TRUE(done) << "the parser waited for the end of the script";
  ASSERT_FALSE(script.ok());
  EXPECT_EQ(script.error->line, 2);
}

// A file read in pieces gives what its whole text gives, even where a piece ends between the CR
// and the LF of one line end.
TEST(ScriptParserTest, AFileReadInPiecesGivesWhatItsWholeTextGives) {
  testsupport::TempFolder folder;
  for (size_t cut : {65535u, 65536u, 65537u, 131071u}) {
    // Comment lines of 100 bytes up to the cut, so that a "\r\n" straddles it.
    std::string text = "\xEF\xBB\xBFwait 1\r\n";
    while (text.size() + 100 < cut) text += "#" + std::string(97, '-') + "\r\n";
    text += "#" + std::string(cut - text.size() - 2, '=') + "\r\n";
    text += "tap 1 2\r\rback\r\nfaint\n";
    SCOPED_TRACE(cut);
    folder.write("pieces.txt", text);
    const ParsedScript whole = ScriptParser::parse(text);
    const ParsedScript read = ScriptParser::parseFile(folder.file("pieces.txt"));
    ASSERT_FALSE(whole.ok());
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error->line, whole.error->line);
    text.erase(text.size() - 6);  // without the bad line
    folder.write("pieces.txt", text);
    const ParsedScript good = ScriptParser::parseFile(folder.file("pieces.txt"));
    ASSERT_TRUE(good.ok()) << good.error->message;
    ASSERT_EQ(good.commands.size(), 3u);
    EXPECT_EQ(good.commands[2].line, ScriptParser::parse(text).commands[2].line);
  }
}

TEST(ScriptParserTest, FormattedCommandsReadBackToThemselves) {
  // The coordinates include values without a short decimal form, such as one third, so formatLine
  // must write enough digits for the same float to be read back.
  const std::vector<ScriptCommand> commands = {
      ScriptCommand::touch(CommandKind::Down, 383.46f, 0.01f, 0),
      ScriptCommand::touch(CommandKind::Move, -12.5f, 1023.99f, 3),
      ScriptCommand::touch(CommandKind::Up, 1.0f / 3.0f, 700.0f, 1000),
      ScriptCommand::plain(CommandKind::Back),
      ScriptCommand::withText(CommandKind::Host, "ChangeLabelSelector"),
      ScriptCommand::plain(CommandKind::Background),
      ScriptCommand::plain(CommandKind::Foreground),
      ScriptCommand::frameCount(17),
      [] {
        // The data holds a NUL, a line feed and a #, each of which would damage a script line if
        // written raw. The length of 12 also takes in the literal's closing NUL.
        ScriptCommand answer =
            ScriptCommand::withText(CommandKind::Http, std::string("GIF89a\0\x01 \n#", 12));
        answer.status = 200;
        return answer;
      }(),
      [] {
        // An http command with status 0 carries an error text in place of a body, and that text
        // must survive the trip too.
        ScriptCommand failure = ScriptCommand::withText(CommandKind::Http, "Couldn't connect to server");
        failure.status = 0;
        return failure;
      }(),
  };
  for (const ScriptCommand& original : commands) {
    const std::string line = ScriptParser::formatLine(original);
    SCOPED_TRACE(line);
    ScriptError error;
    const auto back = ScriptParser::parseLine(line, 1, error);
    ASSERT_TRUE(back.has_value()) << error.message;
    EXPECT_EQ(back->kind, original.kind);
    EXPECT_EQ(back->x, original.x);  // exactly: a replay must touch the same point
    EXPECT_EQ(back->y, original.y);
    EXPECT_EQ(back->finger, original.finger);
    EXPECT_EQ(back->text, original.text);
    EXPECT_EQ(back->frames, original.frames);
    EXPECT_EQ(back->status, original.status);
  }
}

TEST(ScriptParserTest, WaitsWrittenForFrameCountsReadBackToTheSameCount) {
  // A wait is written in seconds, and most frame counts have no exact decimal: one frame is
  // 0.01666... s. The written digits must be close enough that multiplying by 60 and rounding
  // gives the same count, which is tried for each count up to 20000.
  for (int64_t frames = 0; frames <= 20000; ++frames) {
    ScriptCommand wait;
    wait.kind = CommandKind::Wait;
    wait.frames = frames;
    ScriptError error;
    const auto back = ScriptParser::parseLine(ScriptParser::formatLine(wait), 1, error);
    ASSERT_TRUE(back.has_value()) << error.message;
    ASSERT_EQ(back->frames, frames) << ScriptParser::formatLine(wait);
  }
  EXPECT_EQ(ScriptParser::secondsForFrames(30), "0.5");
  EXPECT_EQ(ScriptParser::secondsForFrames(60), "1");
}

}  // namespace
}  // namespace driver
