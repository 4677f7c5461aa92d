#pragma once
// The scenes' one way to draw random numbers. Every draw takes one fresh 32-bit number from the
// device (the seeded source in a headless run, the numbers a test queues on its fake device), so a
// run is a function of its script and seed, and a test can force any choice a scene makes.
#include <cstdint>

class KOBRandom {
 public:
  // The raw draw r, in [0, 2^32).
  static uint32_t fetchNumber();
  // r mod n, in [0, n); 0 for n = 0 (still one draw, so the sequence does not shift).
  static uint32_t fetchBelow(uint32_t n);
  // low + (high - low) r / 2^32, in float: from low up to high. high itself comes only from the
  // top 128 draws, whose ratio rounds to 1 in float, so for play it is the half-open [low, high).
  static float fetchBetween(float low, float high);
};
