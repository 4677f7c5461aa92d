#pragma once
// Counts the heap allocations of a program by replacing the global operator new and delete: the
// benchmarks count a frame's allocations with it, and the tests check with it that steady work
// (a frame's host call, a finger moving, a timer asked for again) allocates nothing. Include it in
// the one source file of a benchmark or test executable that counts (a second file of the same
// program would define the replacements twice) and read allocationCount() around what is measured.
//
// Every plain, array and no-throw form is replaced, so each new pairs with a delete of the same
// family whichever form the library chose (the standard library frees no-throw buffers with the
// plain delete): a sanitizer build, whose own forms would otherwise serve the rest, sees no
// mismatch. The aligned forms are left to the runtime, which pairs them itself.
#include <atomic>
#include <cstdlib>
#include <new>

namespace benchalloc {
inline std::atomic<long> g_allocations{0};
inline thread_local long t_allocations = 0;
// Every thread's allocations.
inline long allocationCount() { return g_allocations.load(std::memory_order_relaxed); }
// The calling thread's alone: a frame's, counted on the thread that runs it, without the
// pictures and sounds that workers decode meanwhile (how far they got depends on the machine).
inline long threadAllocationCount() { return t_allocations; }

inline void* countedAllocation(std::size_t size) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  ++t_allocations;
  return std::malloc(size ? size : 1);
}
}  // namespace benchalloc

void* operator new(std::size_t size) {
  if (void* p = benchalloc::countedAllocation(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = benchalloc::countedAllocation(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return benchalloc::countedAllocation(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return benchalloc::countedAllocation(size);
}
// These pair with the counting forms above, which allocate with malloc; GCC cannot see that
// pairing across the replacement and would warn about every free here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop
