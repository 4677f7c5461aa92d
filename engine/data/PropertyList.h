#pragma once
// Reads XML property lists (the translations in "MultiLanguage.plist", the particle files) into a
// Value: dict, array, string, integer, real, true, false, date and data (base64).
//
// A file that is not a well-formed property list gives an error result whose text names the file
// and the line ("Glodstar.plist: line 7: <integer> holds \"12x\", not a whole number"); nothing
// here throws or crashes, whatever the bytes. Entities are never fetched or expanded beyond XML's
// five, so a file cannot reach other files.
#include <string>
#include <string_view>

#include "engine/data/Value.h"

namespace engine {

class PropertyList {
 public:
  struct Result {
    bool ok = false;
    Value value;        // the top value when ok
    std::string error;  // why not, naming the source, when not ok
    explicit operator bool() const { return ok; }
  };

  // Parses `text`; `sourceName` names it in error texts.
  static Result parse(std::string_view text, const std::string& sourceName);
  // Reads the asset `name` through the asset search path (FileUtils).
  static Result loadAsset(const std::string& name);
  // Reads the file at `path`.
  static Result loadPath(const std::string& path);

  // Deeper nesting than this is refused (it only comes from broken or hostile files).
  static constexpr int kMaxDepth = 200;
};

}  // namespace engine
