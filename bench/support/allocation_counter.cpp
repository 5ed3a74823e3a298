#include "bench/support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace wordwheel::bench {
namespace {

// Per thread: no locked instruction on the allocation path, which would weigh on the timings.
thread_local std::size_t g_blocks = 0;
thread_local std::size_t g_bytes = 0;

void* Allocate(std::size_t bytes) {
  ++g_blocks;
  g_bytes += bytes;
  // malloc(0) may return null; operator new must not.
  if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
  throw std::bad_alloc();
}

}  // namespace

AllocationCount AllocationsSoFar() {
  return {g_blocks, g_bytes};
}

}  // namespace wordwheel::bench

// The unaligned forms are replaced: the aligned ones are not used by the game, and the nothrow
// news call these by the standard's rules.
void* operator new(std::size_t bytes) { return wordwheel::bench::Allocate(bytes); }
void* operator new[](std::size_t bytes) { return wordwheel::bench::Allocate(bytes); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
