/*
 * Turns script text into a list of frame-counted commands, and a command back into its line. parse
 * and parseFile both push text into a ScriptBuilder, which cuts it into lines, passes each to
 * parseLine and adds up the frames; finish then hands over either the commands or one error with
 * an empty list. The first error ends the work: feed returns false and parseFile stops reading.
 * formatLine goes the opposite way and shares the kNames table with parseLine, so a change to a
 * command's arguments has to be made in both.
 */
#include "ScriptParser.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/base/NumberText.h"
#include "engine/data/Base64.h"

namespace driver {

namespace {

// The words of a line, split where the C locale's isspace would split them.
std::vector<std::string> splitWords(const std::string& text) {
  std::vector<std::string> words;
  constexpr const char* kSpace = " \t\n\v\f\r";
  size_t at = text.find_first_not_of(kSpace);
  while (at != std::string::npos) {
    const size_t end = text.find_first_of(kSpace, at);
    words.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end == std::string::npos ? end : text.find_first_not_of(kSpace, end);
  }
  return words;
}

// An offending word as a message quotes it: at most its first 80 characters, so a megabyte of
// digits does not come back whole on the terminal.
std::string quoted(const std::string& word) {
  constexpr size_t kMaxQuoted = 80;
  if (word.size() <= kMaxQuoted) return "'" + word + "'";
  return "'" + word.substr(0, kMaxQuoted) + "...' (" + std::to_string(word.size()) + " characters)";
}

// The whole word has to be consumed, so "12px" is refused rather than read as 12, and the isfinite
// test keeps infinities and NaN out of coordinates.
bool readFloat(const std::string& word, float& out) {
  const char* end = word.data() + word.size();
  const auto result = engine::floatingFromChars(word.data(), end, out);
  return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

bool readDouble(const std::string& word, double& out) {
  const char* end = word.data() + word.size();
  const auto result = engine::floatingFromChars(word.data(), end, out);
  return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

// from_chars takes no leading plus sign and stops at a point, so "+5" and "1.5" both fail; a
// number too big for 64 bits fails through the error code.
bool readInteger(const std::string& word, int64_t& out) {
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, out);
  return result.ec == std::errc() && result.ptr == end;
}

struct CommandName {
  const char* word;
  CommandKind kind;
};

// One table serves parsing, formatting and commandWords. A kind without a row here could not be
// typed in a script, and formatLine would write it as "?".
constexpr CommandName kNames[] = {
    {"wait", CommandKind::Wait},
    {"frames", CommandKind::Frames},
    {"down", CommandKind::Down},
    {"move", CommandKind::Move},
    {"up", CommandKind::Up},
    {"tap", CommandKind::Tap},
    {"back", CommandKind::Back},
    {"host", CommandKind::Host},
    {"background", CommandKind::Background},
    {"foreground", CommandKind::Foreground},
    {"dump", CommandKind::Dump},
    {"screenshot", CommandKind::Screenshot},
    {"http", CommandKind::Http},
};

const char* nameOf(CommandKind kind) {
  for (const auto& n : kNames) {
    if (n.kind == kind) return n.word;
  }
  return "?";
}

}  // namespace

std::vector<std::string> ScriptParser::commandWords() {
  std::vector<std::string> words;
  for (const auto& n : kNames) words.emplace_back(n.word);
  return words;
}

// nullopt means two things: a blank or comment-only line leaves `error` untouched, while a bad
// line fills it. The caller tells them apart by error.line, so lineNumber has to be 1 or more.
std::optional<ScriptCommand> ScriptParser::parseLine(const std::string& rawLine, int lineNumber,
                                                     ScriptError& error) {
  std::string line = rawLine;
  // The comment goes before the split, and a `#` counts even inside a word: "tap 10 20#x" becomes
  // a tap at 10, 20.
  if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
  const std::vector<std::string> words = splitWords(line);
  if (words.empty()) return std::nullopt;

  const auto fail = [&](const std::string& message) -> std::optional<ScriptCommand> {
    error.line = lineNumber;
    error.message = message;
    return std::nullopt;
  };
  const std::string& name = words[0];
  const CommandName* known = nullptr;
  for (const auto& n : kNames) {
    if (name == n.word) known = &n;
  }
  if (!known) return fail("unknown command " + quoted(name));

  ScriptCommand command;
  command.kind = known->kind;
  command.line = lineNumber;
  const size_t arguments = words.size() - 1;
  // Fills `error` through fail and reports only yes or no, so each case below just returns nullopt
  // when it is false. Checking the count first also keeps the reads of words[1] to words[3] within
  // the vector.
  const auto arity = [&](size_t least, size_t most, const char* usage) {
    if (arguments < least || arguments > most) {
      fail(std::string("'") + name + "' takes " + usage + ", got " + std::to_string(arguments) +
           (arguments == 1 ? " argument" : " arguments"));
      return false;
    }
    return true;
  };

  switch (command.kind) {
    case CommandKind::Wait: {
      if (!arity(1, 1, "one argument (seconds)")) return std::nullopt;
      double seconds = 0;
      if (!readDouble(words[1], seconds) || seconds < 0) {
        return fail("'wait' needs a number of seconds of 0 or more, got " + quoted(words[1]));
      }
      // The range is checked as a double before llround, which can't represent every double in its
      // result. 86400 seconds make 5184000 frames, just allowed; 0.02 seconds make 1.2, so one
      // frame, and 0.005 make 0.3, so none.
      if (seconds * 60.0 > static_cast<double>(kMaxFrames)) {
        return fail("'wait' is longer than a day: " + quoted(words[1]));
      }
      command.frames = std::llround(seconds * 60.0);
      break;
    }
    case CommandKind::Frames: {
      if (!arity(1, 1, "one argument (a frame count)")) return std::nullopt;
      int64_t frames = 0;
      if (!readInteger(words[1], frames) || frames < 0) {
        return fail("'frames' needs a whole number of 0 or more, got " + quoted(words[1]));
      }
      if (frames > kMaxFrames) return fail("'frames' is more than a day of frames: " + quoted(words[1]));
      command.frames = frames;
      break;
    }
    case CommandKind::Down:
    case CommandKind::Move:
    case CommandKind::Up:
    case CommandKind::Tap: {
      const bool takesFinger = command.kind != CommandKind::Tap;
      if (!arity(2, takesFinger ? 3 : 2, takesFinger ? "X Y [ID]" : "X Y")) return std::nullopt;
      if (!readFloat(words[1], command.x)) return fail("X is not a number: " + quoted(words[1]));
      if (!readFloat(words[2], command.y)) return fail("Y is not a number: " + quoted(words[2]));
      if (arguments == 3) {
        int64_t finger = 0;
        if (!readInteger(words[3], finger) || finger < 0 || finger > kMaxFinger) {
          return fail("ID must be a whole number from 0 to " + std::to_string(kMaxFinger) + ", got " +
                      quoted(words[3]));
        }
        command.finger = static_cast<int>(finger);
      }
      break;
    }
    case CommandKind::Host:
      if (!arity(1, 1, "one argument (a message name)")) return std::nullopt;
      command.text = words[1];
      break;
    case CommandKind::Screenshot:
      if (!arity(1, 1, "one argument (a PNG file)")) return std::nullopt;
      command.text = words[1];
      break;
    case CommandKind::Http: {
      if (!arity(1, 2, "STATUS [DATA]")) return std::nullopt;
      int64_t status = 0;
      if (!readInteger(words[1], status) || status < 0 || status > 999) {
        return fail("STATUS must be a whole number from 0 to 999, got " + quoted(words[1]));
      }
      command.status = static_cast<int>(status);
      if (arguments == 2) {
        // The body is kept as raw bytes in `text`, which may include zeros and line ends; base64
        // is what lets them sit in one word of a script line. Without DATA the text stays empty.
        const auto bytes = engine::Base64::decode(words[2]);
        if (!bytes) return fail("DATA is not base64: " + quoted(words[2]));
        command.text.assign(bytes->begin(), bytes->end());
      }
      break;
    }
    case CommandKind::Back:
    case CommandKind::Background:
    case CommandKind::Foreground:
    case CommandKind::Dump:
      if (!arity(0, 0, "no arguments")) return std::nullopt;
      break;
  }
  return command;
}

namespace {

// Builds a script from its text as it arrives, a piece at a time: only the line being read is
// held besides the commands, and a bad line ends the reading there.
class ScriptBuilder {
 public:
  // Takes the next piece of the text; false once the script is known to be bad.
  bool feed(std::string_view piece) {
    while (!piece.empty() && !script_.error) {
      // The flag outlives the call, so a CR at the end of one read and the LF that opens the next
      // still make one line end. Without it each CR LF would count as two lines and the line
      // numbers in errors would be wrong.
      if (afterCarriageReturn_) {
        afterCarriageReturn_ = false;
        if (piece.front() == '\n') {  // CR LF: one line end
          piece.remove_prefix(1);
          continue;
        }
      }
      const size_t end = piece.find_first_of("\r\n");
      const std::string_view part = piece.substr(0, end);
      if (line_.size() + part.size() > ScriptParser::kMaxLineBytes + kByteOrderMark.size()) {
        lineTooLong();
        break;
      }
      line_.append(part);
      pending_ = true;
      if (end == std::string_view::npos) break;
      // Editors on other systems save CR-only (old Mac) line ends: still a script.
      afterCarriageReturn_ = piece[end] == '\r';
      piece.remove_prefix(end + 1);
      endLine();
    }
    return !script_.error;
  }

  ParsedScript finish() {
    // A last line without a line end is parsed here. That can itself set the error, so the list is
    // cleared afterwards: a caller never gets the commands that came before a bad line. The result
    // is moved out, so finish is called once.
    if (!script_.error && pending_ && !line_.empty()) endLine();
    if (script_.error) script_.commands.clear();
    return std::move(script_);
  }

  void failWhole(std::string message) { script_.error = ScriptError{0, std::move(message)}; }

 private:
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

  void lineTooLong() {
    // The line being read is not counted yet, hence the + 1; endLine has already counted it and
    // steps back before calling this.
    script_.error = ScriptError{
        lineNumber_ + 1, "the line is longer than " + std::to_string(ScriptParser::kMaxLineBytes) + " bytes"};
  }

  void endLine() {
    ++lineNumber_;
    pending_ = false;
    // An editor's byte-order mark opens the text, not the first command.
    if (lineNumber_ == 1 && std::string_view(line_).substr(0, 3) == kByteOrderMark) line_.erase(0, 3);
    if (line_.size() > ScriptParser::kMaxLineBytes) {
      --lineNumber_;
      lineTooLong();
      return;
    }
    if (line_.find('\0') != std::string::npos) {
      script_.error = ScriptError{lineNumber_, "the line holds a NUL byte"};
      return;
    }
    ScriptError error;
    std::optional<ScriptCommand> command = ScriptParser::parseLine(line_, lineNumber_, error);
    line_.clear();
    if (!command) {
      if (error.line != 0) script_.error = error;
      return;
    }
    // A tap counts as one frame, wait and frames as their own count, the rest as 0. Each command
    // is already capped at kMaxFrames and the sum is tested after each one, so it can't overflow.
    // `wait 86400` alone fits; one `tap` after it makes 5184001 and is refused at the tap's line.
    totalFrames_ += command->kind == CommandKind::Tap ? 1 : command->advancesTime() ? command->frames : 0;
    if (totalFrames_ > ScriptParser::kMaxFrames) {
      script_.error = ScriptError{lineNumber_, "the script takes more than a day of frames in all"};
      return;
    }
    script_.commands.push_back(*command);
  }

  ParsedScript script_;
  std::string line_;
  bool pending_ = false;              // line_ holds the start of a line not yet ended
  bool afterCarriageReturn_ = false;  // the last line ended in CR: a LF next belongs to it
  int lineNumber_ = 0;
  int64_t totalFrames_ = 0;
};

}  // namespace

ParsedScript ScriptParser::parse(const std::string& text) {
  ScriptBuilder builder;
  builder.feed(text);
  return builder.finish();
}

ParsedScript ScriptParser::parseFile(const std::string& path) {
  const auto whole = [](std::string message) {
    ParsedScript script;
    script.error = ScriptError{0, std::move(message)};
    return script;
  };
  int fd = STDIN_FILENO;
  if (path != "-") {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return whole(std::string("cannot open the script (") + std::strerror(errno) + ")");
    struct stat info {};
    // Opening a folder for reading succeeds and only read would fail, with a less clear message.
    // If fstat itself fails, reading is simply tried.
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
      ::close(fd);
      return whole("is a folder, not a script");
    }
  }
  ScriptBuilder builder;
  std::vector<char> buffer(65536);
  size_t total = 0;
  for (;;) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      // close may change errno, so the value is kept for the message first. Standard input was not
      // opened here and stays open.
      const int readError = errno;
      if (fd != STDIN_FILENO) ::close(fd);
      return whole(path == "-"
                       ? std::string("standard input could not be read")
                       : std::string("the script could not be read (") + std::strerror(readError) + ")");
    }
    if (n == 0) break;
    total += static_cast<size_t>(n);
    // A wrong file (a device, a disk image) is refused before it fills the memory or the day.
    if (total > kMaxScriptBytes) {
      // Exactly 64 MiB is still accepted. The piece that passes the limit is never fed, and an
      // earlier line error can't be overwritten, since feed would have ended the loop.
      builder.failWhole("the script is larger than " + std::to_string(kMaxScriptBytes / (1024 * 1024)) +
                        " MiB");
      break;
    }
    if (!builder.feed(std::string_view(buffer.data(), static_cast<size_t>(n)))) break;
  }
  if (fd != STDIN_FILENO) ::close(fd);
  return builder.finish();
}

std::string ScriptParser::formatCoordinate(float value) {
  char buffer[32];
  const auto result = engine::floatingToChars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string ScriptParser::secondsForFrames(int64_t frames) {
  // Three decimals always read back to the same frame count (the error stays under 0.03 frames).
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(frames) / 60.0);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  // The point stops the loop, so zeros of the whole part stay: 30 frames give "0.500" and then
  // "0.5", 600 give "10.000", "10." and then "10".
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string ScriptParser::formatLine(const ScriptCommand& command) {
  std::string line = nameOf(command.kind);
  switch (command.kind) {
    case CommandKind::Wait:
      line += " " + secondsForFrames(command.frames);
      break;
    case CommandKind::Frames:
      line += " " + std::to_string(command.frames);
      break;
    case CommandKind::Down:
    case CommandKind::Move:
    case CommandKind::Up:
    case CommandKind::Tap:
      line += " " + formatCoordinate(command.x) + " " + formatCoordinate(command.y);
      // Finger 0 is left out because it is what parseLine assumes without an ID.
      if (command.kind != CommandKind::Tap && command.finger != 0)
        line += " " + std::to_string(command.finger);
      break;
    case CommandKind::Host:
    case CommandKind::Screenshot:
      line += " " + command.text;
      break;
    case CommandKind::Http:
      line += " " + std::to_string(command.status);
      if (!command.text.empty())
        line += " " + engine::Base64::encode(std::vector<uint8_t>(command.text.begin(), command.text.end()));
      break;
    case CommandKind::Back:
    case CommandKind::Background:
    case CommandKind::Foreground:
    case CommandKind::Dump:
      break;
  }
  return line;
}

}  // namespace driver
