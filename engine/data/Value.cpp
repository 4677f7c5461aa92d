/*
 * Gives typed, forgiving access to the variant inside a Value. Conversions fall back to the
 * caller's default when the held type does not fit, and look-ups that find nothing return a
 * reference to a static null or empty container, so chained look-ups need no checks. Dates are
 * held as seconds since 1970 and pass to and from text through a pair of day-count functions that
 * undo each other.
 */
#include "engine/data/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/base/NumberText.h"

namespace engine {

namespace {

// One static null shared by the failed look-ups, so the reference they return never dangles.
const Value& nullValue() {
  static const Value null;
  return null;
}

// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March so that the leap day comes last; January and February belong to
  // the year before. For 1970-01-01 the year becomes 1969, era 4, year of era 369, day of year 306
  // and day of era 135080; 4 * 146097 + 135080 - 719468 is 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Maps March to 0 and February to 11. The -3 wraps in unsigned arithmetic, but the sum still
  // comes out as m - 3.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil, so the two must keep the same March-based year and the same 719468
// offset.
void civilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  // mp counts months from March, so 0 to 9 are March to December and 10 and 11 are January and
  // February, whose year is moved forward again below.
  m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
}

bool isLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The number a whole string holds (surrounding spaces allowed), if it holds exactly one.
bool parseNumber(const std::string& text, double& out) {
  size_t b = text.find_first_not_of(" \t\r\n");
  size_t e = text.find_last_not_of(" \t\r\n");
  if (b == std::string::npos) return false;
  if (text[b] == '+') ++b;
  // A lone "+" moves b past e; without this test the range would be empty.
  if (b > e) return false;
  const char* first = text.data() + b;
  const char* last = text.data() + e + 1;
  auto r = floatingFromChars(first, last, out);
  return r.ec == std::errc() && r.ptr == last;
}

}  // namespace

// The count is wrapped in DateSeconds to keep it a different alternative from a plain int64_t,
// which would read as an Integer.
Value Value::date(int64_t secondsSinceEpoch) {
  Value v;
  v.v_ = DateSeconds{secondsSinceEpoch};
  return v;
}

Value Value::data(Bytes bytes) {
  Value v;
  v.v_ = std::move(bytes);
  return v;
}

Value::Type Value::type() const {
  // The cases follow the order of the variant's alternatives, so reordering or inserting one means
  // changing these numbers too.
  switch (v_.index()) {
    case 1:
      return Type::Boolean;
    case 2:
      return Type::Integer;
    case 3:
      return Type::Real;
    case 4:
      return Type::String;
    case 5:
      return Type::Date;
    case 6:
      return Type::Data;
    case 7:
      return Type::Array;
    case 8:
      return Type::Dictionary;
    default:
      return Type::Null;
  }
}

// Booleans count as 1 and 0, and strings only when the whole text is one number. Dates, data and
// containers give the default.
double Value::asDouble(double defaultValue) const {
  if (auto b = std::get_if<bool>(&v_)) return *b ? 1.0 : 0.0;
  if (auto i = std::get_if<int64_t>(&v_)) return static_cast<double>(*i);
  if (auto d = std::get_if<double>(&v_)) return *d;
  if (auto s = std::get_if<std::string>(&v_)) {
    double n = 0;
    if (parseNumber(*s, n)) return n;
  }
  return defaultValue;
}

int64_t Value::asInteger(int64_t defaultValue) const {
  // Read directly, because a double has only 53 bits of precision: 9007199254740993 would come
  // back as 9007199254740992.
  if (auto i = std::get_if<int64_t>(&v_)) return *i;
  // NaN marks "no number here", so a real that is itself NaN gives the default too.
  const double d = asDouble(std::numeric_limits<double>::quiet_NaN());
  if (std::isnan(d)) return defaultValue;
  // 2^63 is the first double past the int64 range.
  if (d >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  // -2^63 is exactly representable and fits, so only smaller values are clamped. The cast below
  // drops the fraction: -2.7 gives -2.
  if (d < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(d);
}

int Value::asInt(int defaultValue) const {
  // Settles first whether there is a number at all, because after asInteger(0) a default could not
  // be told from a real 0. Larger numbers are clamped: 5000000000 gives 2147483647.
  if (type() != Type::Integer && std::isnan(asDouble(std::numeric_limits<double>::quiet_NaN()))) {
    return defaultValue;
  }
  const int64_t i = asInteger(0);
  if (i > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (i < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(i);
}

bool Value::asBool(bool defaultValue) const {
  if (auto b = std::get_if<bool>(&v_)) return *b;
  if (auto s = std::get_if<std::string>(&v_)) {
    // Only these exact spellings count as words. Other strings are tried as numbers, so "0" is
    // false and "2" is true.
    if (*s == "true" || *s == "YES" || *s == "yes") return true;
    if (*s == "false" || *s == "NO" || *s == "no") return false;
  }
  const double d = asDouble(std::numeric_limits<double>::quiet_NaN());
  return std::isnan(d) ? defaultValue : d != 0.0;
}

// Only strings and dates have a text form here; numbers and booleans give the default.
std::string Value::asString(const std::string& defaultValue) const {
  if (auto s = std::get_if<std::string>(&v_)) return *s;
  if (auto d = std::get_if<DateSeconds>(&v_)) return formatDate(d->seconds);
  return defaultValue;
}

int64_t Value::asDateSeconds(int64_t defaultValue) const {
  if (auto d = std::get_if<DateSeconds>(&v_)) return d->seconds;
  return defaultValue;
}

const Value::Array& Value::asArray() const {
  static const Array empty;
  auto a = std::get_if<Array>(&v_);
  return a ? *a : empty;
}

const Value::Dictionary& Value::asDictionary() const {
  static const Dictionary empty;
  auto d = std::get_if<Dictionary>(&v_);
  return d ? *d : empty;
}

const Value::Bytes& Value::asData() const {
  static const Bytes empty;
  auto b = std::get_if<Bytes>(&v_);
  return b ? *b : empty;
}

const Value& Value::operator[](const std::string& key) const {
  const auto& d = asDictionary();
  auto it = d.find(key);
  // The reference points into this Value, so it lasts only as long as the entry does.
  return it == d.end() ? nullValue() : it->second;
}

const Value& Value::operator[](size_t index) const {
  const auto& a = asArray();
  return index < a.size() ? a[index] : nullValue();
}

const Value& Value::operator[](int index) const {
  return index < 0 ? nullValue() : (*this)[static_cast<size_t>(index)];
}

bool Value::has(const std::string& key) const { return asDictionary().count(key) != 0; }

size_t Value::size() const {
  if (auto a = std::get_if<Array>(&v_)) return a->size();
  if (auto d = std::get_if<Dictionary>(&v_)) return d->size();
  return 0;
}

// The held types must match as well as the contents: Integer 1 does not equal Real 1.0.
bool Value::operator==(const Value& other) const { return v_ == other.v_; }

std::string Value::formatDate(int64_t secondsSinceEpoch) {
  int64_t days = secondsSinceEpoch / 86400;
  int64_t rest = secondsSinceEpoch % 86400;
  // Division rounds toward zero, so times before 1970 need a borrowed day: -1 becomes day -1 with
  // 86399 seconds left, which is 1969-12-31T23:59:59Z.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  int64_t y = 0;
  unsigned m = 0, d = 0;
  civilFromDays(days, y, m, d);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02d:%02d:%02dZ", static_cast<long long>(y), m, d,
                static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60));
  return buf;
}

bool Value::parseDate(const std::string& text, int64_t& secondsSinceEpoch) {
  // Exactly "YYYY-MM-DDTHH:MM:SSZ".
  static const char kShape[] = "dddd-dd-ddTdd:dd:ddZ";
  // sizeof counts the closing zero byte, hence the -1: the text must have exactly 20 characters.
  if (text.size() != sizeof kShape - 1) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (kShape[i] == 'd' ? (text[i] < '0' || text[i] > '9') : text[i] != kShape[i]) return false;
  }
  // Needs no checks of its own, since the shape test has proved that these positions hold digits.
  auto num = [&](size_t at, size_t len) {
    int v = 0;
    for (size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  const int y = num(0, 4), mo = num(5, 2), d = num(8, 2), h = num(11, 2), mi = num(14, 2), s = num(17, 2);
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mo < 1 || mo > 12) return false;
  // 2024-02-29 passes and 2023-02-29 does not; of the century years, 2000 is a leap year and 1900
  // is not.
  const int monthDays = kDays[mo - 1] + (mo == 2 && isLeap(y) ? 1 : 0);
  if (d < 1 || d > monthDays || h > 23 || mi > 59 || s > 59) return false;
  // Written only once every field has passed, so a refused text leaves the caller's value as it
  // was.
  secondsSinceEpoch =
      daysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + s;
  return true;
}

}  // namespace engine
