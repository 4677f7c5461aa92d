#pragma once
// Counts every heap allocation of a benchmark program by replacing the global operator new, so a
// benchmark can say how many allocations a frame makes. Include it in exactly one source file of a
// benchmark executable (each bench_*.cpp is a program of its own).
#include <atomic>
#include <cstdlib>
#include <new>

namespace benchalloc {
inline std::atomic<long> allocations{0};
}  // namespace benchalloc

void* operator new(std::size_t size) {
  benchalloc::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// These pair with the counting operator new above, which allocates with malloc; GCC cannot see
// that pairing across the replacement and would warn about every free here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
