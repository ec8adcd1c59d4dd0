#include "heap_count.hpp"

#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::size_t heap_held = 0;
std::size_t heap_peak = 0;

// Out of line: inlined into operator delete, g++ takes its free() for a
// mismatch with operator new.
[[gnu::noinline]] void release(void *block) {
  heap_held -= malloc_usable_size(block);
  std::free(block);
}

} // namespace

void *operator new(std::size_t size) {
  void *block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  heap_held += malloc_usable_size(block);
  heap_peak = heap_held > heap_peak ? heap_held : heap_peak;
  return block;
}

void operator delete(void *block) noexcept {
  release(block);
}

void operator delete(void *block, std::size_t) noexcept {
  release(block);
}

namespace filters_test {

std::size_t heap_peak_during(const std::function<void()> &work) {
  const std::size_t held_before = heap_held;
  heap_peak = heap_held;
  work();
  return heap_peak - held_before;
}

} // namespace filters_test
