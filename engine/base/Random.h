#pragma once
// The platform random source: 32-bit numbers, seedable so that a headless run is a pure function of
// its script and seed.
#include <cstdint>
#include <random>

namespace engine {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual uint32_t next() = 0;
};

// std::mt19937: fixed algorithm, so a seed gives the same numbers on every machine.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(uint32_t seed) : gen_(seed) {}
  uint32_t next() override { return static_cast<uint32_t>(gen_()); }
  void seed(uint32_t s) { gen_.seed(s); }

 private:
  std::mt19937 gen_;
};

// The process-wide source scenes draw from. Never null: starts seeded from the OS.
RandomSource& random();
// Installs `source` (not owned); nullptr restores the default. Returns the previous one.
RandomSource* setRandomSource(RandomSource* source);
// Reseeds the default source (the driver's --seed, the test fixture).
void seedRandom(uint32_t seed);
// r mod n and a + (b - a) r / 2^32, as the scenes use them.
inline uint32_t randomBelow(uint32_t n) { return n ? random().next() % n : 0; }
inline float randomRange(float a, float b) {
  return a + (b - a) * static_cast<float>(static_cast<double>(random().next()) / 4294967296.0);
}

}  // namespace engine
