// Output: every answer goes through one buffer; a write that fails or puts
// nothing stops the run with status 1, so a lost answer is never a success.
#pragma once

#include "textio/bytes.hpp"
#include "textio/stop.hpp"
#include <array>
#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

namespace textio {

// Where the bytes go: a file descriptor, or a string in memory.
class sink {
public:
  // The system call that writes; a test may stand in a failing one.
  using write_call = ssize_t (*)(int fd, const void *from, std::size_t size);

  static sink to_fd(int fd, write_call call = ::write) {
    sink s;
    s.fd_ = fd;
    s.call_ = call;
    return s;
  }

  static sink to_string(std::string &into) {
    sink s;
    s.memory_ = &into;
    return s;
  }

  // The error number of a failed write (EIO for one that wrote nothing), else 0.
  int write_all(std::string_view bytes) const {
    if (memory_ != nullptr) {
      memory_->append(bytes);
      return 0;
    }
    while (!bytes.empty()) {
      ssize_t put = call_(fd_, bytes.data(), bytes.size());
      if (put < 0 && errno == EINTR) {
        continue;
      }
      if (put <= 0) {
        return put < 0 ? errno : EIO;
      }
      bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
  }

  bool is_terminal() const {
    return memory_ == nullptr && ::isatty(fd_) == 1;
  }

private:
  int fd_ = -1;
  write_call call_ = nullptr;
  std::string *memory_ = nullptr;
};

// The eight digits of value < 10^8 (leading zeros too), the first in the lowest
// byte: halves, pairs, then digits, each split in all lanes at once, as
// x * 10486 >> 20 is x / 100 for x < 10^4 and x * 103 >> 10 is x / 10 for x < 100.
inline std::uint64_t eight_digit_bytes(std::uint64_t value) {
  std::uint64_t x = value / 10000 | (value % 10000) << 32;
  const std::uint64_t hundreds = (x * 10486 >> 20) & 0x0000007f0000007f;
  x = (x - hundreds * 100) << 16 | hundreds;
  const std::uint64_t tens = (x * 103 >> 10) & 0x000f000f000f000f;
  return (x - tens * 10) << 8 | tens;
}

inline constexpr std::uint64_t ascii_zeros = 0x3030303030303030;

// Writes value at `at` and returns the end; stores may reach 8 bytes past it.
inline char *format_unsigned(char *at, std::uint64_t value) {
  if (value >= 100000000) {
    at = format_unsigned(at, value / 100000000);
    store_le64(at, eight_digit_bytes(value % 100000000) | ascii_zeros);
    return at + 8;
  }
  // The leading zeros are the low bytes that hold 0; 0 keeps one.
  const std::uint64_t digits = eight_digit_bytes(value);
  const unsigned zeros =
      static_cast<unsigned>(std::countr_zero(digits | std::uint64_t{1} << 56)) / 8;
  store_le64(at, digits >> (8 * zeros) | ascii_zeros);
  return at + 8 - zeros;
}

// Collects the answers and writes them in large blocks; on a terminal, each
// case's answer as soon as the case is done.
class writer {
public:
  static constexpr std::size_t capacity = std::size_t{1} << 16;
  // Room always left past a reserved span, for the 8-byte stores above.
  static constexpr std::size_t slack = 16;

  explicit writer(sink to)
      : to_(to), buffer_(new char[capacity + slack]), interactive_(to.is_terminal()) {}

  // Room for size <= capacity bytes (and slack more) to write into; then
  // commit() its end.
  char *reserve(std::size_t size) {
    if (used_ + size > capacity) {
      flush();
    }
    return buffer_.get() + used_;
  }
  void commit(char *end) {
    used_ = static_cast<std::size_t>(end - buffer_.get());
  }

  void put(char c) {
    char *at = reserve(1);
    *at = c;
    commit(at + 1);
  }

  void put(std::string_view text) {
    while (text.size() > capacity - used_) {
      std::size_t part = capacity - used_;
      std::memcpy(buffer_.get() + used_, text.data(), part);
      used_ = capacity;
      text.remove_prefix(part);
      flush();
    }
    std::memcpy(buffer_.get() + used_, text.data(), text.size());
    used_ += text.size();
  }

  void put_unsigned(std::uint64_t value) {
    commit(format_unsigned(reserve(20), value));
  }

  // Whether answers go to a terminal, where a person waits for each one.
  bool interactive() const {
    return interactive_;
  }

  // Marks the end of a case's answer.
  void case_done() {
    if (interactive_) {
      flush();
    }
  }

  // A failed write stops the run with status 1; what it held is dropped, so
  // the stop does not retry it.
  void flush() {
    std::size_t held = used_;
    used_ = 0;
    if (held == 0) {
      return;
    }
    int error = to_.write_all(std::string_view(buffer_.get(), held));
    if (error != 0) {
      throw stream_failure("cannot write output, standard output", error);
    }
  }

private:
  sink to_;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  bool interactive_;
};

} // namespace textio
