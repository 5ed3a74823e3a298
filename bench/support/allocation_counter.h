#pragma once
// Counts the heap allocations of a benchmark binary, so a benchmark can report how many blocks and
// bytes one run of the work asks for. Link allocation_counter.cpp into the benchmark: it replaces
// the global operator new with one that counts, per thread, and then asks malloc as the standard
// one does.
//
//   const bench::AllocationCount before = bench::AllocationsSoFar();
//   work();
//   const bench::AllocationCount used = bench::AllocationsSoFar() - before;
#include <cstddef>

namespace wordwheel::bench {

struct AllocationCount {
  std::size_t blocks = 0;
  std::size_t bytes = 0;
  friend AllocationCount operator-(AllocationCount a, AllocationCount b) {
    return {a.blocks - b.blocks, a.bytes - b.bytes};
  }
};

// Every operator new of the calling thread since it started.
AllocationCount AllocationsSoFar();

}  // namespace wordwheel::bench
