/*
 * Hands out the installed random source, or else a default one that is created and seeded on first
 * use.
 */
#include "engine/base/Random.h"

namespace engine {

namespace {
SeededRandom& defaultSource() {
  static SeededRandom source{std::random_device{}()};
  return source;
}
RandomSource* g_source = nullptr;
}  // namespace

RandomSource& random() { return g_source ? *g_source : defaultSource(); }

RandomSource* setRandomSource(RandomSource* source) {
  RandomSource* old = g_source;
  g_source = source;
  return old;
}

// Leaves an installed source untouched, even while random() returns it.
void seedRandom(uint32_t seed) { defaultSource().seed(seed); }

}  // namespace engine
