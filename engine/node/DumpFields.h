#pragma once
// The fields one node shows in a tree dump (the driver's `dump` command), as ready-made JSON values.
// Nodes fill it in describe(); the dump writes the keys in one fixed order so that dumps of the same
// tree compare equal line by line, whatever order the subclasses set them in.
#include <string>
#include <utility>
#include <vector>

namespace engine {

class DumpFields {
 public:
  // Setting a key again replaces its value.
  void setString(const std::string& key, const std::string& value);
  void setNumber(const std::string& key, double value);
  void setBool(const std::string& key, bool value);
  // `json` must already be a valid JSON value (an array of child objects, say).
  void setRaw(const std::string& key, std::string json);
  void remove(const std::string& key);
  bool has(const std::string& key) const;
  // The JSON text of the value under `key`, or an empty string.
  std::string valueOf(const std::string& key) const;

  // {"class":..., "name":..., "file":..., "text":..., "x":..., ...}; keys outside the usual set
  // follow in the order they were first set.
  std::string toJson() const;

 private:
  std::vector<std::pair<std::string, std::string>> entries_;  // key, JSON value
};

}  // namespace engine
