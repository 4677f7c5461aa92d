/*
 * Collects a node's fields as pairs of key and finished JSON text, then joins them into one
 * object. The typed setters encode their value and go through setRaw, which keeps each key unique.
 * Order matters only in toJson, which sorts by the position of a key in kKeyOrder.
 */
#include "engine/node/DumpFields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/JsonString.h"

namespace engine {

namespace {

const char* const kKeyOrder[] = {"class", "name", "file",    "text",    "x", "y",   "sx",
                                 "sy",    "rot",  "opacity", "visible", "z", "tag", "children"};

size_t rankOf(const std::string& key) {
  const size_t n = sizeof(kKeyOrder) / sizeof(kKeyOrder[0]);
  for (size_t i = 0; i < n; ++i) {
    if (key == kKeyOrder[i]) return i;
  }
  // A key outside the table gets 14, one past the last known rank, so it sorts behind "children".
  return n;
}

}  // namespace

void DumpFields::setRaw(const std::string& key, std::string json) {
  for (auto& entry : entries_) {
    if (entry.first == key) {
      // Replacing in place keeps the entry where it was first set, which decides the order of keys
      // outside the table.
      entry.second = std::move(json);
      return;
    }
  }
  entries_.emplace_back(key, std::move(json));
}

void DumpFields::setString(const std::string& key, const std::string& value) {
  std::string json;
  appendJsonString(json, value);
  setRaw(key, std::move(json));
}

void DumpFields::setNumber(const std::string& key, double value) { setRaw(key, jsonNumber(value)); }

void DumpFields::setBool(const std::string& key, bool value) { setRaw(key, value ? "true" : "false"); }

void DumpFields::remove(const std::string& key) {
  entries_.erase(
      std::remove_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; }),
      entries_.end());
}

bool DumpFields::has(const std::string& key) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first == key; });
}

std::string DumpFields::valueOf(const std::string& key) const {
  for (const auto& entry : entries_) {
    if (entry.first == key) return entry.second;
  }
  return {};
}

std::string DumpFields::toJson() const {
  // Sorting pointers leaves entries_ in insertion order and copies no strings, so this can stay
  // const.
  std::vector<const std::pair<std::string, std::string>*> ordered;
  ordered.reserve(entries_.size());
  for (const auto& entry : entries_) ordered.push_back(&entry);
  // Unknown keys all share one rank, so the sort must be stable to keep their order: "b", "x",
  // "a", "class" comes out as "class", "x", "b", "a".
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto* l, const auto* r) { return rankOf(l->first) < rankOf(r->first); });
  std::string out = "{";
  bool first = true;
  for (const auto* entry : ordered) {
    if (!first) out += ',';
    first = false;
    appendJsonString(out, entry->first);
    out += ':';
    out += entry->second;
  }
  out += '}';
  return out;
}

}  // namespace engine
