/*
 * Counts the heap use of the whole binary by replacing the global new and delete. Blocks are
 * counted at the usable size malloc gives them, so allocation and release change the total by the
 * same amount.
 */
#include "HeapPeak.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace tarnwick::bench {
namespace {

std::atomic<std::size_t> InUse{0};
std::atomic<std::size_t> Peak{0};

void* Allocate(std::size_t size) {
    // malloc(0) may return null, which would look like a failure here.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        throw std::bad_alloc();
    const std::size_t now = InUse += malloc_usable_size(block);
    // A failed exchange reloads peak, so the loop ends once another thread has stored a higher
    // one.
    for (std::size_t peak = Peak; now > peak && !Peak.compare_exchange_weak(peak, now);) {
    }
    return block;
}

void Release(void* block) {
    if (block == nullptr)
        return;
    // The size must be read before the block is freed.
    InUse -= malloc_usable_size(block);
    std::free(block);
}

} // namespace

std::size_t HeapInUse() {
    return InUse;
}
std::size_t HeapPeak() {
    return Peak;
}
void ResetHeapPeak() {
    Peak = InUse.load();
}

} // namespace tarnwick::bench

void* operator new(std::size_t size) {
    return tarnwick::bench::Allocate(size);
}
void* operator new[](std::size_t size) {
    return tarnwick::bench::Allocate(size);
}
void operator delete(void* block) noexcept {
    tarnwick::bench::Release(block);
}
void operator delete[](void* block) noexcept {
    tarnwick::bench::Release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    tarnwick::bench::Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    tarnwick::bench::Release(block);
}
