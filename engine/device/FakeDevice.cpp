/*
 * Serves queued numbers first; taking one leaves the seeded sequence unmoved.
 */
#include "engine/device/FakeDevice.h"

namespace engine {

uint32_t FakeDevice::randomNumber() {
  if (queued_.empty()) return random_.next();
  const uint32_t n = queued_.front();
  queued_.pop_front();
  return n;
}

}  // namespace engine
