#pragma once
// The process's heap settings, made before anything is allocated in earnest.
//
// The game frees blocks of a megabyte and more: the data files' text as it is read, and in a window
// each decoded picture once it is a texture (on worker threads, up to a few megabytes each). glibc
// raises its threshold for serving a block from a mapping of its own to the size of the largest
// such block once one is freed, so every later one lands in a heap arena, and what is freed there
// stays resident (about 4 MiB at a window run's peak). Pinning the threshold at its starting value
// keeps big blocks in mappings of their own, handed back when freed.
namespace app {

void keep_big_blocks_out_of_the_heap();

}  // namespace app
