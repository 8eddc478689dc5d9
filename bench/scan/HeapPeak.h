#pragma once

#include <cstddef>

namespace tarnwick::bench {

// Heap bytes in use at the moment, and the most in use since the last ResetHeapPeak, counted by
// this binary's replacement of the global allocation functions.
std::size_t HeapInUse();
std::size_t HeapPeak();
void ResetHeapPeak();

} // namespace tarnwick::bench
