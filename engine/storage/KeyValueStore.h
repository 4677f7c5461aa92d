#pragma once
// The engine's persistent settings: typed values under text keys, read with a default and written
// with set + flush (the game flushes after every write).
//
// This base class holds the values and the typed access; a backend only decides where flush puts
// them (FileKeyValueStore: a crash-safe file in the data folder; MemoryKeyValueStore: nowhere, for
// tests). Every set and flush is reported to the observer in the order it happens, for the trace.
//
// Reading a key stored with another type: numbers convert between bool, int, float and double
// (true reads as 1, any non-zero number as true); a text and a number never convert, the default
// is returned instead. Engine thread only.
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

// One stored value in its own type, as the trace writes it (true, 8, 0.5, "text").
using StoreValue = std::variant<bool, int, float, double, std::string>;

enum class StoreOp { Set, Flush };

struct StoreEvent {
  StoreOp op = StoreOp::Set;
  std::string key;   // Set only
  StoreValue value;  // Set only
};

class KeyValueStore {
 public:
  using Observer = std::function<void(const StoreEvent&)>;
  using Values = std::map<std::string, StoreValue>;

  virtual ~KeyValueStore() = default;
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
  int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
  float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
  double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
  std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

  void setBoolForKey(const std::string& key, bool value);
  void setIntegerForKey(const std::string& key, int value);
  void setFloatForKey(const std::string& key, float value);
  void setDoubleForKey(const std::string& key, double value);
  void setStringForKey(const std::string& key, const std::string& value);

  // Makes every set so far permanent. Returns false when that failed (the backend logs why); the values
  // stay in memory and the next flush tries again.
  bool flush();

  bool contains(const std::string& key) const { return values_.count(key) != 0; }
  const Values& values() const { return values_; }
  // True when a set happened since the last successful flush.
  bool hasUnsavedChanges() const { return dirty_; }
  // Writes what was set since the last flush, as closing the store does, and tells no observer
  // (it is no flush of the game's): for a run that leaves without closing what it holds. Backends
  // that keep nothing beyond the process do nothing.
  virtual void saveUnsaved() {}

  void setObserver(Observer observer) { observer_ = std::move(observer); }

 protected:
  KeyValueStore() = default;
  // Writes all values wherever the backend keeps them; false when that failed.
  virtual bool save(const Values& values) = 0;
  // The values set so far are saved.
  void markSaved() { dirty_ = false; }
  // For backends that load values when they open.
  void replaceValues(Values values) { values_ = std::move(values); }

 private:
  void set(const std::string& key, StoreValue value);

  Values values_;
  bool dirty_ = false;
  Observer observer_;
};

}  // namespace engine
