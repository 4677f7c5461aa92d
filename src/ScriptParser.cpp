#include "ScriptParser.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace driver {

namespace {

std::vector<std::string> splitWords(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string word;
  while (in >> word) words.push_back(word);
  return words;
}

bool readFloat(const std::string& word, float& out) {
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, out, std::chars_format::general);
  return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

bool readDouble(const std::string& word, double& out) {
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, out, std::chars_format::general);
  return result.ec == std::errc() && result.ptr == end && std::isfinite(out);
}

bool readInteger(const std::string& word, int64_t& out) {
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, out);
  return result.ec == std::errc() && result.ptr == end;
}

struct CommandName {
  const char* word;
  CommandKind kind;
};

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
};

const char* nameOf(CommandKind kind) {
  for (const auto& n : kNames) {
    if (n.kind == kind) return n.word;
  }
  return "?";
}

}  // namespace

std::optional<ScriptCommand> ScriptParser::parseLine(const std::string& rawLine, int lineNumber,
                                                     ScriptError& error) {
  std::string line = rawLine;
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
  if (!known) return fail("unknown command '" + name + "'");

  ScriptCommand command;
  command.kind = known->kind;
  command.line = lineNumber;
  const size_t arguments = words.size() - 1;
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
        return fail("'wait' needs a number of seconds of 0 or more, got '" + words[1] + "'");
      }
      if (seconds * 60.0 > static_cast<double>(kMaxFrames)) {
        return fail("'wait' is longer than a day: " + words[1]);
      }
      command.frames = std::llround(seconds * 60.0);
      break;
    }
    case CommandKind::Frames: {
      if (!arity(1, 1, "one argument (a frame count)")) return std::nullopt;
      int64_t frames = 0;
      if (!readInteger(words[1], frames) || frames < 0) {
        return fail("'frames' needs a whole number of 0 or more, got '" + words[1] + "'");
      }
      if (frames > kMaxFrames) return fail("'frames' is more than a day of frames: " + words[1]);
      command.frames = frames;
      break;
    }
    case CommandKind::Down:
    case CommandKind::Move:
    case CommandKind::Up:
    case CommandKind::Tap: {
      const bool takesFinger = command.kind != CommandKind::Tap;
      if (!arity(2, takesFinger ? 3 : 2, takesFinger ? "X Y [ID]" : "X Y")) return std::nullopt;
      if (!readFloat(words[1], command.x)) return fail("X is not a number: '" + words[1] + "'");
      if (!readFloat(words[2], command.y)) return fail("Y is not a number: '" + words[2] + "'");
      if (arguments == 3) {
        int64_t finger = 0;
        if (!readInteger(words[3], finger) || finger < 0 || finger > kMaxFinger) {
          return fail("ID must be a whole number from 0 to " + std::to_string(kMaxFinger) + ", got '" +
                      words[3] + "'");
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
    case CommandKind::Back:
    case CommandKind::Background:
    case CommandKind::Foreground:
    case CommandKind::Dump:
      if (!arity(0, 0, "no arguments")) return std::nullopt;
      break;
  }
  return command;
}

ParsedScript ScriptParser::parse(const std::string& text) {
  ParsedScript script;
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find('\0') != std::string::npos) {
      script.error = ScriptError{lineNumber, "the line holds a NUL byte"};
      break;
    }
    ScriptError error;
    std::optional<ScriptCommand> command = parseLine(line, lineNumber, error);
    if (command) {
      script.commands.push_back(std::move(*command));
    } else if (error.line != 0) {
      script.error = error;
      break;
    }
  }
  if (script.error) script.commands.clear();
  return script;
}

ParsedScript ScriptParser::parseFile(const std::string& path) {
  std::string text;
  if (path == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    if (std::cin.bad()) return ParsedScript{{}, ScriptError{0, "standard input could not be read"}};
  } else {
    std::ifstream in(path, std::ios::binary);
    if (!in) return ParsedScript{{}, ScriptError{0, "cannot open the script"}};
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return ParsedScript{{}, ScriptError{0, "the script could not be read"}};
  }
  return parse(text);
}

std::string ScriptParser::formatCoordinate(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string ScriptParser::secondsForFrames(int64_t frames) {
  // Three decimals always read back to the same frame count (the error stays under 0.03 frames).
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(frames) / 60.0);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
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
      if (command.kind != CommandKind::Tap && command.finger != 0)
        line += " " + std::to_string(command.finger);
      break;
    case CommandKind::Host:
    case CommandKind::Screenshot:
      line += " " + command.text;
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
