#pragma once
// One value of a property list: null, boolean, integer, real, string, date, data, array or
// dictionary. Scenes and the particle loader read it with forgiving accessors: asking for the
// wrong type, a missing key or an index past the end gives the default (or an empty value), never
// a crash, so a hand-edited file with a mistake degrades instead of failing.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value {
 public:
  enum class Type { Null, Boolean, Integer, Real, String, Date, Data, Array, Dictionary };
  using Array = std::vector<Value>;
  using Dictionary = std::map<std::string, Value>;
  using Bytes = std::vector<uint8_t>;

  Value() = default;
  explicit Value(bool b) : v_(b) {}
  explicit Value(int i) : v_(static_cast<int64_t>(i)) {}
  explicit Value(int64_t i) : v_(i) {}
  explicit Value(double d) : v_(d) {}
  explicit Value(std::string s) : v_(std::move(s)) {}
  explicit Value(const char* s) : v_(std::string(s ? s : "")) {}
  explicit Value(Array a) : v_(std::move(a)) {}
  explicit Value(Dictionary d) : v_(std::move(d)) {}
  // A date, as seconds since 1970-01-01T00:00:00Z.
  static Value date(int64_t secondsSinceEpoch);
  static Value data(Bytes bytes);

  Type type() const;
  bool isNull() const { return type() == Type::Null; }
  bool isNumber() const { return type() == Type::Integer || type() == Type::Real; }
  bool isString() const { return type() == Type::String; }
  bool isArray() const { return type() == Type::Array; }
  bool isDictionary() const { return type() == Type::Dictionary; }

  // Numbers convert among themselves; a boolean reads as 0 or 1; a string that holds exactly one
  // number reads as that number; anything else gives the default.
  bool asBool(bool defaultValue = false) const;
  int asInt(int defaultValue = 0) const;  // saturates at the int range
  int64_t asInteger(int64_t defaultValue = 0) const;
  double asDouble(double defaultValue = 0.0) const;
  float asFloat(float defaultValue = 0.0f) const { return static_cast<float>(asDouble(defaultValue)); }
  // A string's text, a date in ISO 8601 ("2024-05-01T12:00:00Z"); otherwise the default.
  std::string asString(const std::string& defaultValue = "") const;
  int64_t asDateSeconds(int64_t defaultValue = 0) const;
  // The elements, entries or bytes; empty for any other type.
  const Array& asArray() const;
  const Dictionary& asDictionary() const;
  const Bytes& asData() const;

  // The entry under `key` of a dictionary, or a null value.
  const Value& operator[](const std::string& key) const;
  const Value& operator[](const char* key) const { return (*this)[std::string(key)]; }
  // Element `index` of an array, or a null value.
  const Value& operator[](size_t index) const;
  // As above; a negative index gives a null value (scenes index with int language numbers).
  const Value& operator[](int index) const;
  bool has(const std::string& key) const;
  // Elements of an array or entries of a dictionary; 0 for anything else.
  size_t size() const;

  bool operator==(const Value& other) const;
  bool operator!=(const Value& other) const { return !(*this == other); }

  // ISO 8601 text of a date, and back (only the "YYYY-MM-DDTHH:MM:SSZ" form property lists use).
  static std::string formatDate(int64_t secondsSinceEpoch);
  static bool parseDate(const std::string& text, int64_t& secondsSinceEpoch);

 private:
  struct DateSeconds {
    int64_t seconds = 0;
    bool operator==(const DateSeconds& o) const { return seconds == o.seconds; }
  };
  std::variant<std::monostate, bool, int64_t, double, std::string, DateSeconds, Bytes, Array, Dictionary> v_;
};

}  // namespace engine
