#pragma once
// Reads XML property lists (the translations in "MultiLanguage.plist", the particle files) into a
// Value: dict, array, string, integer, real, true, false, date and data (base64).
//
// A file that is not a well-formed property list gives an error result whose text names the file
// and the line ("Glodstar.plist: line 7: <integer> holds \"12x\", not a whole number"); nothing
// here throws or crashes, whatever the bytes. Entities are never fetched or expanded beyond XML's
// five, so a file cannot reach other files.
//
// An asset is read and parsed once and kept (the translations are looked up at every label; the
// particle files at every burst), its fault too: `fresh` tells the one caller that met it first,
// which logs it, so a broken file is one log line however often it is asked for. A file larger than
// kMaxFileBytes is refused from its size, before a byte is read.
#include <cstddef>
#include <memory>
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
  // A kept asset: shared, never changed once made.
  struct Loaded {
    std::shared_ptr<const Result> result;  // never null
    bool fresh = false;                    // this call read the file (the one to log its fault)
    const Result& operator*() const { return *result; }
    const Result* operator->() const { return result.get(); }
  };

  // Parses `text`; `sourceName` names it in error texts.
  static Result parse(std::string_view text, const std::string& sourceName);
  // The asset `name` through the asset search path (FileUtils), read the first time it is asked
  // for (and again after the search path changes or forgetAssets()).
  static Loaded loadAsset(const std::string& name);
  // Reads the file at `path` (not kept).
  static Result loadPath(const std::string& path);
  // Drops every kept asset.
  static void forgetAssets();

  // The game's largest is a few kilobytes; the translations of a hundred keys would be 100 KiB.
  static constexpr size_t kMaxFileBytes = size_t{8} << 20;

  // Deeper nesting than this is refused (it only comes from broken or hostile files).
  static constexpr int kMaxDepth = 200;
};

}  // namespace engine
