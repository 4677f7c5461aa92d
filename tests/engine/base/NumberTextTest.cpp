// The browser build reads and writes numbers (settings, property lists, scripts, the trace)
// through the strtod version in NumberText; here it must agree with std::from_chars and
// std::to_chars, which the desktop uses, so both builds read the same files and write the same
// trace.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "engine/base/NumberText.h"

namespace {

template <typename T>
void expectSameRead(const std::string& text) {
  T portable = 12345, standard = 12345;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  const auto p = engine::portableFloatingFromChars(first, last, portable);
  const auto s = std::from_chars(first, last, standard, std::chars_format::general);
  EXPECT_EQ(p.ec, s.ec) << "'" << text << "'";
  EXPECT_EQ(p.ptr - first, s.ptr - first) << "'" << text << "'";
  if (s.ec == std::errc() && !std::isnan(standard)) {
    EXPECT_EQ(portable, standard) << "'" << text << "'";
  }
}

template <typename T>
std::string written(T value, bool portable) {
  char buffer[64];
  const auto r = portable ? engine::portableFloatingToChars(buffer, buffer + sizeof buffer, value)
                          : std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, r.ptr);
}

TEST(NumberText, ReadsWhatFromCharsReads) {
  const char* cases[] = {"0",     "-0",       "0.5",   "384.5",  "1e3",    "1E-3",
                         "12abc", "",         " 1",    "+1",     "0x1p3",  "-0x10",
                         ".5",    "5.",       "-",     "e5",     "inf",    "-inf",
                         "nan",   "infinity", "1e400", "1e-400", "3.4e39", "0.1f",
                         "1,5",   "007",      "1e",    "1e+",    "--1",    "123456789012345678901234"};
  for (const char* text : cases) {
    expectSameRead<double>(text);
    expectSameRead<float>(text);
  }
}

TEST(NumberText, WritesWhatToCharsWrites) {
  const double doubles[] = {0.0,    -0.0, 0.5,  0.1, 1.0 / 3, 100,    1e20, 1e21,  123456789.0, 1e-5,
                            0.0001, 1e-7, -2.5, 8,   1e300,   5e-324, 4.35, 0.017, 1.55};
  for (double v : doubles) EXPECT_EQ(written(v, true), written(v, false)) << v;
  const float floats[] = {0.0f, 0.1f, 383.5f, 1e6f, 123456789.0f, 1e-6f, 0.017f, 1.5e10f, -7.25f, 3.4e38f};
  for (float v : floats) EXPECT_EQ(written(v, true), written(v, false)) << v;

  // Values of every size and shape, as bit patterns.
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const uint64_t bits64 = random();
    double d;
    std::memcpy(&d, &bits64, sizeof d);
    if (std::isfinite(d)) {
      ASSERT_EQ(written(d, true), written(d, false));
    }
    const uint32_t bits32 = static_cast<uint32_t>(bits64 >> 17);
    float f;
    std::memcpy(&f, &bits32, sizeof f);
    if (std::isfinite(f)) {
      ASSERT_EQ(written(f, true), written(f, false));
    }
  }
}

}  // namespace
