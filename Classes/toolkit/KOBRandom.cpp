/*
 * Turns one device draw per call into the range asked for.
 */
#include "toolkit/KOBRandom.h"

#include "engine/device/Device.h"
#include "engine/services/Services.h"

uint32_t KOBRandom::fetchNumber() { return engine::Services::device().randomNumber(); }

uint32_t KOBRandom::fetchBelow(uint32_t n) {
  const uint32_t r = fetchNumber();
  return n ? r % n : 0;
}

float KOBRandom::fetchBetween(float low, float high) {
  const uint32_t r = fetchNumber();
  // Divides in double to keep all 32 bits; r = 2^31 gives the midpoint.
  return low + (high - low) * static_cast<float>(static_cast<double>(r) / 4294967296.0);
}
