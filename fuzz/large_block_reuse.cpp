// Under AddressSanitizer every block above 128 KiB is a fresh mmap whose pages
// all fault in on first touch. A program's large work arrays are taken and
// dropped once a run, so that alone could be most of a run's time, and with
// many fuzzers at once the kernel's page handling made it worse. Large array
// blocks are therefore kept for the next request of the same size: poisoned
// while unused, so a use after delete still reports, and filled with ASan's
// malloc byte when handed out again, so no run sees what the last one left.
#include <sanitizer/asan_interface.h>

#include <array>
#include <cstddef>
#include <cstring>
#include <new>

namespace {

// Blocks above ASan's largest pooled size, up to 1 MiB: the few kept blocks
// stay far below any memory limit.
constexpr std::size_t reused_from = std::size_t{1} << 17;
constexpr std::size_t reused_up_to = std::size_t{1} << 20;
constexpr unsigned char fresh_byte = 0xbe; // ASan's malloc_fill_byte

struct kept_block {
  void *at = nullptr;
  std::size_t size = 0;
  bool in_use = false;
};

std::array<kept_block, 8> kept;

void *reuse(std::size_t size) {
  for (kept_block &block : kept) {
    if (block.at != nullptr && !block.in_use && block.size == size) {
      block.in_use = true;
      ASAN_UNPOISON_MEMORY_REGION(block.at, size);
      std::memset(block.at, fresh_byte, size);
      return block.at;
    }
  }
  return nullptr;
}

void keep(void *at, std::size_t size) {
  for (kept_block &block : kept) {
    if (block.at == nullptr) {
      block = {at, size, true};
      return;
    }
  }
}

// True when at is a kept block, now put back.
bool put_back(void *at) {
  for (kept_block &block : kept) {
    if (block.at == at && block.in_use) {
      block.in_use = false;
      ASAN_POISON_MEMORY_REGION(at, block.size);
      return true;
    }
  }
  return false;
}

} // namespace

void *operator new[](std::size_t size) {
  if (size < reused_from || size > reused_up_to) {
    return ::operator new(size);
  }
  if (void *at = reuse(size)) {
    return at;
  }
  void *at = ::operator new(size);
  keep(at, size);
  return at;
}

void operator delete[](void *at) noexcept {
  if (at != nullptr && !put_back(at)) {
    ::operator delete(at);
  }
}

void operator delete[](void *at, std::size_t) noexcept {
  operator delete[](at);
}
