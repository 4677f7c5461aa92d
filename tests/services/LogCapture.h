#pragma once
// Collects the engine's log lines for the duration of a test, so a test can say "one line naming
// the file was logged": the shared log capture, installed while it lives.
#include "support/HeadlessFixture.h"

namespace servicestest {

using LogCapture = testsupport::ScopedTestLog;

}  // namespace servicestest
