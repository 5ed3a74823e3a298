#include "app/heap_tuning.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

void keep_big_blocks_out_of_the_heap() {
#if defined(__GLIBC__)
  // glibc's own starting threshold; setting it at all is what stops it from moving.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace app
