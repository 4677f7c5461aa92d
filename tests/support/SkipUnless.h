#pragma once
// A test that needs something this machine may lack (an accelerated offscreen renderer, the
// generated assets) skips with the reason when it is missing:
//
//   LUMI_SKIP_UNLESS(renderer, "no accelerated offscreen renderer here");
//
// On CI (the environment variable CI set, as .ci/run does) everything the tests need is installed
// and built, so a missing piece there is a fault of the set-up that a skip would hide behind a green
// run: the test fails with the same reason instead. The macro returns from the function it is used
// in, as GTEST_SKIP and FAIL do (in SetUp, the test body then does not run).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace testsupport {

// True on CI, where a skip is a failure. CI=false (or 0, or empty) is a machine that is not CI.
inline bool skipsAreFailures() {
  const char* ci = std::getenv("CI");
  return ci && *ci && std::strcmp(ci, "false") != 0 && std::strcmp(ci, "0") != 0;
}

}  // namespace testsupport

#define LUMI_SKIP_UNLESS(available, why)                                             \
  if (available) {                                                                   \
  } else if (::testsupport::skipsAreFailures())                                      \
    FAIL() << "CI has everything the tests need, yet this test would skip: " << why; \
  else                                                                               \
    GTEST_SKIP() << why
