/*
 * Turns stored settings into XML text and back, one element per value: the element's name gives
 * the type, an attribute the key and the content the value. Text that XML would not carry
 * unchanged is written as base64 and marked by an attribute, which parsing checks before it
 * decodes. Parsing notes a bad value and goes on to the next, so a false result can still come
 * with values worth keeping. A malformed document, a wrong top element or an unknown version ends
 * it at once with no values.
 */
#include "engine/storage/SettingsFile.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <pugixml.hpp>

#include "engine/base/NumberText.h"
#include "engine/data/Base64.h"

namespace engine {

namespace {

// True when XML carries `text` unchanged: valid UTF-8 without control characters (tab, line feed
// and carriage return included, since attribute values would not keep them).
bool carriesAsXml(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) return false;
    if (c < 0x80) {
      ++i;
      continue;
    }
    // The lead byte tells how many continuation bytes follow and gives the top bits of the code
    // point; each later byte adds six. For C3 A9, extra is 1 and cp starts at 3, then becomes (3
    // << 6) | 0x29 = 0xE9.
    int extra = 0;
    uint32_t cp = 0;
    if ((c & 0xe0) == 0xc0) {
      extra = 1;
      cp = c & 0x1f;
    } else if ((c & 0xf0) == 0xe0) {
      extra = 2;
      cp = c & 0x0f;
    } else if ((c & 0xf8) == 0xf0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + static_cast<size_t>(extra) >= text.size()) return false;  // cut off mid-character
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((cc & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3f);
    }
    // Indexed by extra: the smallest code point that needs that many continuation bytes. The pair
    // C0 80 decodes to 0, below 0x80, and is refused as overlong. Surrogates, FFFE and FFFF are
    // refused because XML does not allow them as characters.
    static const uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff) || cp == 0xfffe || cp == 0xffff) {
      return false;
    }
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

std::string encodeBase64(const std::string& text) {
  return Base64::encode(std::vector<uint8_t>(text.begin(), text.end()));
}

template <typename T>
std::string shortest(T value) {
  char buf[64];
  auto r = numberToChars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

// The whole text must be the number: an empty text, or one with characters left over after the
// number, is refused.
template <typename T>
bool readNumber(const std::string& text, T& out) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  auto r = numberFromChars(first, last, out);
  return !text.empty() && r.ec == std::errc() && r.ptr == last;
}

// The text of an element or attribute, decoded when it is marked base64.
bool decodedText(const char* raw, bool base64, std::string& out) {
  if (!base64) {
    out = raw;
    return true;
  }
  auto bytes = Base64::decode(raw);
  if (!bytes) return false;
  out.assign(bytes->begin(), bytes->end());
  return true;
}

// A key as a message quotes it: a hostile file may hold a key of a megabyte.
std::string quotedKey(const std::string& key) {
  constexpr size_t kMaxQuoted = 80;
  if (key.size() <= kMaxQuoted) return "\"" + key + "\"";
  return "\"" + key.substr(0, kMaxQuoted) + "...\"";
}

}  // namespace

std::string SettingsFile::serialize(const KeyValueStore::Values& values) {
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  auto root = doc.append_child("settings");
  root.append_attribute("version") = "1";
  for (const auto& [key, value] : values) {
    const char* type = "";
    std::string text;
    bool textInBase64 = false;
    // get_if matches the exact alternative without converting, so the element name records the
    // type that was set and the value comes back as the same type.
    if (auto b = std::get_if<bool>(&value)) {
      type = "bool";
      text = *b ? "true" : "false";
    } else if (auto i = std::get_if<int>(&value)) {
      type = "int";
      text = shortest(*i);
    } else if (auto f = std::get_if<float>(&value)) {
      type = "float";
      text = shortest(*f);
    } else if (auto d = std::get_if<double>(&value)) {
      type = "double";
      text = shortest(*d);
    } else if (auto s = std::get_if<std::string>(&value)) {
      type = "string";
      // Spaces at either end force base64 as well: pugixml drops content made only of whitespace
      // under the flags used in parse, so a text of one space would come back empty.
      textInBase64 = !carriesAsXml(*s) || s->find_first_of(" ") == 0 || (!s->empty() && s->back() == ' ');
      text = textInBase64 ? encodeBase64(*s) : *s;
    }
    auto node = root.append_child(type);
    const bool keyInBase64 = !carriesAsXml(key);
    // The encoded temporary lives until this statement ends, and pugixml copies the characters, so
    // the pointer need not last longer.
    node.append_attribute("key") = keyInBase64 ? encodeBase64(key).c_str() : key.c_str();
    if (keyInBase64) node.append_attribute("keyEncoding") = "base64";
    if (textInBase64) node.append_attribute("encoding") = "base64";
    // An empty string leaves the element without content, which parse reads back as an empty
    // string.
    if (!text.empty()) node.text() = text.c_str();
  }
  // pugixml may hand over the document in several pieces, so each call appends.
  struct Writer : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
  } writer;
  doc.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
  return writer.out;
}

bool SettingsFile::parse(std::string_view text, KeyValueStore::Values& values,
                         std::vector<std::string>& problems) {
  values.clear();
  problems.clear();
  pugi::xml_document doc;
  // Only XML's own escapes: no line-end or whitespace rewriting, so texts read back unchanged.
  auto parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_escapes | pugi::parse_declaration,
                                pugi::encoding_utf8);
  if (!parsed) {
    problems.push_back(std::string("not well-formed XML at byte ") + std::to_string(parsed.offset) + " (" +
                       parsed.description() + ")");
    return false;
  }
  auto root = doc.document_element();
  if (!root || std::strcmp(root.name(), "settings") != 0) {
    problems.push_back("the top element is not <settings>");
    return false;
  }
  // A missing version attribute reads as an empty string and is refused here too.
  if (std::strcmp(root.attribute("version").value(), "1") != 0) {
    problems.push_back(std::string("unknown settings version \"") + root.attribute("version").value() + "\"");
    return false;
  }
  for (auto node : root.children()) {
    if (node.type() == pugi::node_pcdata) {
      if (std::string_view(node.value()).find_first_not_of(" \t\r\n") != std::string_view::npos) {
        problems.push_back("text outside any value");
      }
      continue;
    }
    if (node.type() != pugi::node_element) continue;
    const std::string type = node.name();
    const std::string shownType = type.size() > 40 ? type.substr(0, 40) + "..." : type;
    std::string key;
    // The attribute itself must exist, but its value may be empty: an empty key is accepted.
    if (!node.attribute("key") ||
        !decodedText(node.attribute("key").value(),
                     std::strcmp(node.attribute("keyEncoding").value(), "base64") == 0, key)) {
      problems.push_back("a <" + shownType + "> without a readable key");
      continue;
    }
    // An element with no child passes: it is an empty string for a string element, while the other
    // types refuse the empty text below.
    if (node.first_child() && node.first_child().type() != pugi::node_pcdata) {
      problems.push_back("the value of " + quotedKey(key) + " is not plain text");
      continue;
    }
    const std::string raw = node.child_value();
    bool ok = false;
    if (type == "bool") {
      ok = raw == "true" || raw == "false";
      // Assigning by key means that a later duplicate replaces an earlier one, even of another
      // type; a duplicate that does not read leaves the earlier value in place.
      if (ok) values[key] = raw == "true";
    } else if (type == "int") {
      int v = 0;
      ok = readNumber(raw, v);
      if (ok) values[key] = v;
    } else if (type == "float") {
      float v = 0;
      ok = readNumber(raw, v);
      if (ok) values[key] = v;
    } else if (type == "double") {
      double v = 0;
      ok = readNumber(raw, v);
      if (ok) values[key] = v;
    } else if (type == "string") {
      std::string v;
      ok = decodedText(raw.c_str(), std::strcmp(node.attribute("encoding").value(), "base64") == 0, v);
      if (ok) values[key] = v;
    } else {
      problems.push_back("unknown element <" + shownType + "> (key " + quotedKey(key) + ")");
      continue;
    }
    if (!ok) problems.push_back("the value of " + quotedKey(key) + " does not read as " + type);
  }
  // One problem is enough for false, though the values that read stay filled in;
  // FileKeyValueStore::load then sets the file aside and goes on with them.
  return problems.empty();
}

}  // namespace engine
