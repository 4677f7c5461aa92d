/*
 * Turns property-list XML into Value trees and keeps the outcome for each asset name. Text goes
 * through pugixml, then through a recursive converter, into a Result that carries either the value
 * or one error text. The asset path compares the resolved path, size and write time with the kept
 * entry and parses again only when one differs, while parse and loadPath go round the cache. The
 * cache is one plain static shared by loadAsset and forgetAssets, so calls to these two must not
 * overlap between threads.
 */
#include "engine/data/PropertyList.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <pugixml.hpp>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/data/Base64.h"
#include "engine/files/FileUtils.h"

namespace engine {

namespace {

// Turns the parsed XML tree into a Value, remembering the first fault.
class Converter {
 public:
  // Keeps a view and a reference, so both arguments must outlive the converter. `text` has to be
  // the buffer that was given to the parser, because the line numbers in errors come from node
  // offsets into it.
  Converter(std::string_view text, const std::string& source) : text_(text), source_(source) {}

  // Converts one value element, recursing through convertArray and convertDict. The top value has
  // depth 1 and each container adds one, so with a limit of 200 an element at level 200 is still
  // accepted and one at 201 is refused. This also bounds how deep the recursion can use the stack.
  bool convert(const pugi::xml_node& node, int depth, Value& out) {
    if (depth > PropertyList::kMaxDepth)
      return fail(node, "nested more than " + std::to_string(PropertyList::kMaxDepth) + " levels deep");
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) return convertDict(node, depth, out);
    if (std::strcmp(name, "array") == 0) return convertArray(node, depth, out);
    if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
      if (!isEmpty(node)) return fail(node, std::string("<") + name + "> must be empty");
      out = Value(name[0] == 't');
      return true;
    }
    // What is left must be a leaf. The text is gathered before the name is checked, so
    // <foo><bar/></foo> is reported as "<bar> inside <foo>", not as an unknown element.
    std::string text;
    if (!textOf(node, text)) return false;
    if (std::strcmp(name, "string") == 0) {
      // Strings keep the spaces around their text; only numbers and dates are trimmed.
      out = Value(std::move(text));
      return true;
    }
    if (std::strcmp(name, "integer") == 0) return convertInteger(node, trim(text), out);
    if (std::strcmp(name, "real") == 0) return convertReal(node, trim(text), out);
    if (std::strcmp(name, "date") == 0) {
      int64_t seconds = 0;
      if (!Value::parseDate(trim(text), seconds))
        return fail(node, "<date> holds \"" + clip(text) + "\", not a date like 2024-05-01T12:00:00Z");
      out = Value::date(seconds);
      return true;
    }
    if (std::strcmp(name, "data") == 0) {
      auto bytes = Base64::decode(text);
      if (!bytes) return fail(node, "<data> is not valid base64");
      out = Value::data(std::move(*bytes));
      return true;
    }
    return fail(node, std::string("unknown element <") + name + ">");
  }

  // Keeps only the first fault, so a message set deep in the tree survives while the callers
  // unwind. It returns false so that a caller can record the fault and give up in one statement.
  bool fail(const pugi::xml_node& node, const std::string& what) {
    if (error_.empty())
      error_ = source_ + ": line " + std::to_string(lineAt(node.offset_debug())) + ": " + what;
    return false;
  }
  // For faults that have a byte offset but no node, such as a parse error from pugixml.
  bool failAt(ptrdiff_t offset, const std::string& what) {
    if (error_.empty()) error_ = source_ + ": line " + std::to_string(lineAt(offset)) + ": " + what;
    return false;
  }
  const std::string& error() const { return error_; }

  int lineAt(ptrdiff_t offset) const {
    if (offset < 0) return 0;
    const size_t end =
        static_cast<size_t>(offset) < text_.size() ? static_cast<size_t>(offset) : text_.size();
    int line = 1;
    for (size_t i = 0; i < end; ++i) line += text_[i] == '\n';
    return line;
  }

 private:
  static bool isElement(const pugi::xml_node& n) { return n.type() == pugi::node_element; }
  static bool isText(const pugi::xml_node& n) {
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
  }

  // True when the node holds nothing but whitespace (and comments).
  static bool isEmpty(const pugi::xml_node& node) {
    for (auto c : node.children()) {
      if (isElement(c)) return false;
      if (isText(c) && trim(c.value()).size() > 0) return false;
    }
    return true;
  }

  // Once a first non-blank character is found, a last one must exist too, so the second search
  // cannot return npos. For " 12 " b is 1 and the last is 2, which gives "12".
  static std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
  }
  static std::string clip(const std::string& s) { return s.size() > 40 ? s.substr(0, 40) + "..." : s; }

  // All text of a leaf element (text and CDATA pieces joined); elements inside are a fault.
  bool textOf(const pugi::xml_node& node, std::string& out) {
    for (auto c : node.children()) {
      if (isElement(c)) return fail(c, std::string("<") + c.name() + "> inside <" + node.name() + ">");
      // A comment or CDATA section can split the text into several nodes, so the pieces are
      // appended rather than the first one taken.
      if (isText(c)) out += c.value();
    }
    return true;
  }

  // The whole text has to be one number: "12x" stops from_chars before `last` and fails, and a
  // value outside int64 sets r.ec.
  bool convertInteger(const pugi::xml_node& node, const std::string& text, Value& out) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars does not accept a leading '+', so it is stepped over here.
    if (first != last && *first == '+') ++first;
    int64_t v = 0;
    auto r = std::from_chars(first, last, v);
    if (text.empty() || r.ec != std::errc() || r.ptr != last) {
      return fail(node, "<integer> holds \"" + clip(text) + "\", not a whole number in range");
    }
    out = Value(v);
    return true;
  }

  // Follows the same rules as convertInteger, including the optional '+' and the demand that
  // nothing is left over after the number.
  bool convertReal(const pugi::xml_node& node, const std::string& text, Value& out) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    double v = 0;
    auto r = engine::floatingFromChars(first, last, v);
    if (text.empty() || r.ec != std::errc() || r.ptr != last) {
      return fail(node, "<real> holds \"" + clip(text) + "\", not a number");
    }
    out = Value(v);
    return true;
  }

  // Items are collected in a local array and moved to `out` only at the end, so a fault in one
  // item leaves `out` untouched.
  bool convertArray(const pugi::xml_node& node, int depth, Value& out) {
    Value::Array items;
    for (auto c : node.children()) {
      if (isText(c)) {
        if (!trim(c.value()).empty())
          return fail(node, "text \"" + clip(trim(c.value())) + "\" directly inside <array>");
        continue;
      }
      if (!isElement(c)) continue;
      Value item;
      if (!convert(c, depth + 1, item)) return false;
      items.push_back(std::move(item));
    }
    out = Value(std::move(items));
    return true;
  }

  // `key` doubles as the state: a null node means a <key> must come next, a set one means its
  // value is due. For <key>a</key><integer>1</integer> the first element sets it, and the second
  // stores 1 under "a" and clears it.
  bool convertDict(const pugi::xml_node& node, int depth, Value& out) {
    Value::Dictionary entries;
    pugi::xml_node key;
    for (auto c : node.children()) {
      if (isText(c)) {
        if (!trim(c.value()).empty())
          return fail(node, "text \"" + clip(trim(c.value())) + "\" directly inside <dict>");
        continue;
      }
      if (!isElement(c)) continue;
      if (!key) {
        if (std::strcmp(c.name(), "key") != 0)
          return fail(c, std::string("<") + c.name() + "> where a <key> was expected");
        key = c;
        continue;
      }
      // Two keys in a row mean that the first has no value. Without this test the second would
      // reach convert and be reported as an unknown element.
      if (std::strcmp(c.name(), "key") == 0) return fail(c, "<key> without a value");
      std::string keyText;
      if (!textOf(key, keyText)) return false;
      Value item;
      if (!convert(c, depth + 1, item)) return false;
      entries[keyText] = std::move(item);  // a repeated key: the later value wins
      key = pugi::xml_node();
    }
    // The children ran out while a value was still due.
    if (key) return fail(key, "<key> without a value");
    out = Value(std::move(entries));
    return true;
  }

  std::string_view text_;
  // A reference to the caller's string, not a copy.
  const std::string& source_;
  // Empty until the first fault; fail and failAt use that as their test.
  std::string error_;
};

}  // namespace

namespace {
// Declared ahead so that parse can wrap it while the body stays below.
PropertyList::Result parseText(std::string_view text, const std::string& sourceName);
}  // namespace

// The standard containers and strings report exhausted memory by throwing, so the work is wrapped
// here and the failure becomes an ordinary error result. Whatever had been built is released as
// the exception unwinds.
PropertyList::Result PropertyList::parse(std::string_view text, const std::string& sourceName) {
  try {
    return parseText(text, sourceName);
  } catch (const std::bad_alloc&) {
    Result result;
    result.error = sourceName + ": out of memory while reading it";
    return result;
  }
}

namespace {

PropertyList::Result parseText(std::string_view text, const std::string& sourceName) {
  using Result = PropertyList::Result;
  Result result;
  pugi::xml_document doc;
  // No DOCTYPE processing: the DTD line is skipped, entities beyond XML's own are left alone.
  const unsigned options = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol;
  // load_buffer parses a copy and leaves `text` unchanged, so the converter can still count lines
  // in it.
  pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  Converter converter(text, sourceName);
  if (!parsed) {
    converter.failAt(parsed.offset, std::string("not well-formed XML (") + parsed.description() + ")");
    result.error = converter.error();
    return result;
  }
  pugi::xml_node root = doc.document_element();
  if (!root || std::strcmp(root.name(), "plist") != 0) {
    if (root) {
      converter.fail(root, std::string("the top element is <") + root.name() + ">, not <plist>");
    } else {
      converter.failAt(0, "no <plist> element");
    }
    result.error = converter.error();
    return result;
  }
  // Exactly one element may stand under <plist>. The loop goes on after finding it so that a
  // second value or stray text is refused rather than ignored.
  pugi::xml_node top;
  for (auto c : root.children()) {
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
      const std::string v = c.value();
      if (v.find_first_not_of(" \t\r\n") != std::string::npos) {
        converter.fail(root, "text directly inside <plist>");
        result.error = converter.error();
        return result;
      }
      continue;
    }
    if (c.type() != pugi::node_element) continue;
    if (top) {
      converter.fail(c, "more than one value inside <plist>");
      result.error = converter.error();
      return result;
    }
    top = c;
  }
  if (!top) {
    converter.fail(root, "<plist> holds no value");
    result.error = converter.error();
    return result;
  }
  if (!converter.convert(top, 1, result.value)) {
    // A failed result carries a null value, never part of a tree.
    result.value = Value();
    result.error = converter.error();
    return result;
  }
  result.ok = true;
  return result;
}

// The file at `path`, at most PropertyList::kMaxFileBytes of it; nullopt with `error` set when it
// cannot be read or is larger.
std::optional<std::string> readBounded(const std::string& path, const std::string& source,
                                       std::string& error) {
  // With an error code file_size does not throw. When it fails, `size` means nothing, so each use
  // below first checks `ec`, and opening the file decides whether it can be read.
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // A file of exactly kMaxFileBytes passes; one byte more is refused.
  if (!ec && size > PropertyList::kMaxFileBytes) {
    error = source + ": " + std::to_string(size) + " bytes, larger than the " +
            std::to_string(PropertyList::kMaxFileBytes >> 20) + " MiB a property list may be";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = source + ": cannot be read";
    return std::nullopt;
  }
  // Read in pieces, so a particle file of a few KiB costs a few KiB, not a buffer of the bound
  // (8 MiB cleared was most of a scene's building); a file that grew since its size was read is
  // still read no further than the bound.
  std::string text;
  if (!ec) text.reserve(static_cast<size_t>(size) + 1);
  char piece[64 * 1024];
  while (in) {
    // The last read usually falls short and sets the stream's fail state, which ends the loop, but
    // gcount still tells how many bytes arrived, so they are appended first.
    in.read(piece, sizeof piece);
    text.append(piece, static_cast<size_t>(in.gcount()));
    // Checked after each piece, so the text can pass the bound by at most one 64 KiB piece before
    // it is refused.
    if (text.size() > PropertyList::kMaxFileBytes) {
      error = source + ": larger than the " + std::to_string(PropertyList::kMaxFileBytes >> 20) +
              " MiB a property list may be";
      return std::nullopt;
    }
  }
  return text;
}

// One asset as it was read: a file changed since (another size or time) is read again.
struct KeptAsset {
  // An empty path stands for a name that was not found; that outcome is kept like any other.
  std::string path;
  uintmax_t size = 0;
  std::filesystem::file_time_type written;
  std::shared_ptr<const PropertyList::Result> result;
};

struct AssetCache {
  // The FileUtils generation the entries were resolved under; when it differs, loadAsset drops
  // them all.
  uint64_t searchPathGeneration = 0;
  std::unordered_map<std::string, KeptAsset> assets;
};

AssetCache& assetCache() {
  static AssetCache cache;
  return cache;
}

}  // namespace

// The path also serves as the source name in error texts. When reading fails, readBounded has
// already filled r.error and `ok` is still false.
PropertyList::Result PropertyList::loadPath(const std::string& path) {
  Result r;
  std::optional<std::string> text = readBounded(path, path, r.error);
  if (!text) return r;
  return parse(*text, path);
}

// Even a kept asset costs a path look-up and two file queries on each call, which is how a changed
// file is noticed.
PropertyList::Loaded PropertyList::loadAsset(const std::string& name) {
  AssetCache& cache = assetCache();
  const uint64_t generation = FileUtils::instance().generation();
  if (cache.searchPathGeneration != generation) {
    cache.assets.clear();  // the same name may now be another file
    cache.searchPathGeneration = generation;
  }
  // The path, size and time are taken before the file is read. If it changes in between, the kept
  // entry holds the older stamp, so the next call sees a difference and reads again.
  KeptAsset seen;
  if (auto path = FileUtils::instance().fullPathFor(name)) {
    std::error_code ec;
    seen.path = *path;
    seen.size = std::filesystem::file_size(seen.path, ec);
    seen.written = std::filesystem::last_write_time(seen.path, ec);
  }
  if (auto it = cache.assets.find(name); it != cache.assets.end()) {
    const KeptAsset& kept = it->second;
    // A name that is still missing matches here as well, since both sides hold the same default
    // fields, so its error comes back with `fresh` false.
    if (kept.path == seen.path && kept.size == seen.size && kept.written == seen.written)
      return {kept.result, false};
  }
  auto result = std::make_shared<Result>();
  if (!seen.path.empty()) {
    if (std::optional<std::string> text = readBounded(seen.path, name, result->error))
      *result = parse(*text, name);
  } else {
    result->error = name + ": not found in the asset folders";
  }
  seen.result = result;
  // Replaces an outdated entry. Callers that hold the earlier result keep it alive through their
  // own shared_ptr.
  cache.assets[name] = std::move(seen);
  return {result, true};
}

// Results already handed out stay valid, because their holders share ownership.
void PropertyList::forgetAssets() { assetCache().assets.clear(); }

}  // namespace engine
