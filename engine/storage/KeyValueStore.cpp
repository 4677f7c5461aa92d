/*
 * Keeps typed settings in memory and converts them on the way out. The bool, float and double
 * getters read through one helper that widens any stored number to double, as does the int getter
 * for values not stored as int; a missing key or a text yields the caller's default. All setters
 * funnel into one function that stores the value, marks the store unsaved and then tells the
 * observer. Flushing hands the whole map to the backend's save.
 */
#include "engine/storage/KeyValueStore.h"

#include <cmath>
#include <limits>
#include <optional>

namespace engine {

namespace {

// The stored number under `key` as a double, when there is one.
std::optional<double> numberOf(const KeyValueStore::Values& values, const std::string& key) {
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  const StoreValue& v = it->second;
  if (auto b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
  if (auto i = std::get_if<int>(&v)) return *i;
  if (auto f = std::get_if<float>(&v)) return *f;
  if (auto d = std::get_if<double>(&v)) return *d;
  return std::nullopt;
}

}  // namespace

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) const {
  auto n = numberOf(values_, key);
  // NaN compares unequal to zero, so it reads as true.
  return n ? *n != 0.0 : defaultValue;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (auto i = std::get_if<int>(&it->second)) return *i;
  }
  auto n = numberOf(values_, key);
  // NaN would pass both range checks below, and converting it to int is undefined, so it counts as
  // missing.
  if (!n || std::isnan(*n)) return defaultValue;
  // Out-of-range numbers saturate instead of overflowing the conversion.
  if (*n >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (*n <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  // The fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
  return static_cast<int>(*n);
}

float KeyValueStore::getFloatForKey(const std::string& key, float defaultValue) const {
  auto n = numberOf(values_, key);
  return n ? static_cast<float>(*n) : defaultValue;
}

double KeyValueStore::getDoubleForKey(const std::string& key, double defaultValue) const {
  auto n = numberOf(values_, key);
  return n ? *n : defaultValue;
}

std::string KeyValueStore::getStringForKey(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto s = std::get_if<std::string>(&it->second)) return *s;
  return defaultValue;
}

void KeyValueStore::set(const std::string& key, StoreValue value) {
  // Copied, not moved, because the event below still needs the value.
  values_[key] = value;
  dirty_ = true;
  if (observer_) observer_(StoreEvent{StoreOp::Set, key, std::move(value)});
}

void KeyValueStore::setBoolForKey(const std::string& key, bool value) { set(key, value); }
void KeyValueStore::setIntegerForKey(const std::string& key, int value) { set(key, value); }
void KeyValueStore::setFloatForKey(const std::string& key, float value) { set(key, value); }
void KeyValueStore::setDoubleForKey(const std::string& key, double value) { set(key, value); }
void KeyValueStore::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }

bool KeyValueStore::flush() {
  const bool saved = save(values_);
  // After a failed save the flag stays set, yet the observer still gets its Flush event, which
  // carries no result.
  if (saved) dirty_ = false;
  if (observer_) observer_(StoreEvent{StoreOp::Flush, {}, {}});
  return saved;
}

}  // namespace engine
