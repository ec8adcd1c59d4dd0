// Input read in large blocks into one buffer that ends in a NUL sentinel and
// zero padding: scans need no bounds checks, and wide loads stay inside.
#pragma once

#include "textio/bytes.hpp"
#include "textio/stop.hpp"
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

#ifndef TEXTIO_WHOLE_LIMIT
#define TEXTIO_WHOLE_LIMIT 65536
#endif

namespace textio {

// Where the bytes come from: a file descriptor, or bytes already in memory.
class source {
public:
  // The system call that reads; a test may stand in a failing one.
  using read_call = ssize_t (*)(int fd, void *to, std::size_t size);

  static source from_fd(int fd, read_call call = ::read) {
    source s;
    s.fd_ = fd;
    s.call_ = call;
    return s;
  }

  static source from_memory(std::string_view bytes) {
    source s;
    s.memory_ = bytes;
    return s;
  }

  // Up to size bytes into to; 0 only at the end of input. A failed read stops
  // the run with status 1.
  std::size_t read(char *to, std::size_t size) {
    if (call_ == nullptr) {
      std::size_t taken = size < memory_.size() ? size : memory_.size();
      std::memcpy(to, memory_.data(), taken);
      memory_.remove_prefix(taken);
      return taken;
    }
    for (;;) {
      ssize_t got = call_(fd_, to, size);
      if (got >= 0) {
        return static_cast<std::size_t>(got);
      }
      if (errno != EINTR) {
        throw stream_failure("cannot read input, standard input", errno);
      }
    }
  }

private:
  int fd_ = -1;
  read_call call_ = nullptr;
  std::string_view memory_;
};

// A token as the reader hands it out. A token longer than the reader keeps
// whole comes in pieces: text is its head, and reader::more() gives the rest.
struct token {
  std::string_view text;
  bool whole = true;
};

// Hands out white-space-separated tokens as views into its buffer, valid
// until the next read. NUL is an ordinary token byte.
class reader {
public:
  // Tokens up to this length come whole; longer ones may come in pieces. Fuzz
  // builds make it small, so that short inputs reach every block and piece edge.
  static constexpr std::size_t whole_limit = TEXTIO_WHOLE_LIMIT;
  static_assert(whole_limit >= 64, "a message quotes the head of a token in pieces");
  // Readable bytes after end(), all NUL: room for wide loads and stores.
  static constexpr std::size_t padding = 64;

  explicit reader(source from) : from_(from), buffer_(new char[capacity + padding + 1]) {
    // Only the bytes past the end are ever read before being written.
    std::memset(buffer_.get(), 0, padding + 1);
  }

  // The unread bytes, [cursor(), end()), for a program's own fast path;
  // *end() is NUL. Both are invalidated by refill() and by any read.
  const char *cursor() const {
    return buffer_.get() + pos_;
  }
  const char *end() const {
    return buffer_.get() + end_;
  }
  void advance_to(const char *p) {
    pos_ = static_cast<std::size_t>(p - buffer_.get());
  }
  // Moves the unread bytes to the front and reads more after them; false at
  // the end of input. Keep less than whole_limit unread, or there is no room.
  bool refill() {
    keep_unread();
    if (at_eof_ || end_ == capacity) {
      return false;
    }
    std::size_t got = from_.read(buffer_.get() + end_, capacity - end_);
    end_ += got;
    std::memset(buffer_.get() + end_, 0, padding + 1);
    at_eof_ = got == 0;
    return got > 0;
  }

  // The next byte, or -1 at the end of input, for byte-by-byte reading.
  int peek() {
    if (pos_ == end_ && !refill()) {
      return -1;
    }
    return static_cast<unsigned char>(buffer_[pos_]);
  }
  // Moves past the byte peek() gave.
  void skip_byte() {
    ++pos_;
  }

  // Moves past white space; false at the end of input.
  bool skip_space() {
    finish_long_token();
    for (;;) {
      const char *p = cursor();
      while (is_space(*p)) {
        ++p;
      }
      advance_to(p);
      if (p != end()) {
        return true;
      }
      if (!refill()) {
        return false;
      }
    }
  }

  // The next token; false at the end of input.
  bool next(token &t) {
    if (!skip_space()) {
      return false;
    }
    const char *first = cursor();
    const char *last = find_space_or_nul(first);
    if (last == end() || *last == '\0') {
      return next_carefully(t);
    }
    t = {std::string_view(first, static_cast<std::size_t>(last - first)), true};
    advance_to(last);
    return true;
  }

  // The next piece of a token handed out in pieces; false once it has ended.
  bool more(std::string_view &piece) {
    if (!in_long_token_) {
      return false;
    }
    if (pos_ == end_ && !refill()) {
      in_long_token_ = false;
      return false;
    }
    std::size_t last = token_end_from(pos_);
    piece = std::string_view(buffer_.get() + pos_, last - pos_);
    pos_ = last;
    in_long_token_ = last == end_;
    return !piece.empty();
  }

  // Appends the rest of a token in pieces while into stays within limit;
  // false when some of it had to be skipped.
  bool append_rest(std::string &into, std::size_t limit = std::string::npos) {
    bool whole = true;
    for (std::string_view piece; more(piece);) {
      std::size_t room = into.size() < limit ? limit - into.size() : 0;
      whole = whole && piece.size() <= room;
      into.append(piece.substr(0, room));
    }
    return whole;
  }

  // Skips the rest of a token in pieces: its length, and its final byte.
  std::size_t skip_rest(char &last) {
    std::size_t length = 0;
    for (std::string_view piece; more(piece);) {
      length += piece.size();
      last = piece.back();
    }
    return length;
  }

  // The first bytes of the last token in pieces, kept for a message.
  std::string_view long_head() const {
    return long_head_;
  }

private:
  static constexpr std::size_t capacity = 4 * whole_limit;
  static constexpr std::size_t head_kept = 64;

  // Moves the unread bytes to the front of the buffer.
  void keep_unread() {
    std::size_t held = end_ - pos_;
    if (pos_ > 0 && held > 0) {
      std::memmove(buffer_.get(), buffer_.get() + pos_, held);
    }
    pos_ = 0;
    end_ = held;
    std::memset(buffer_.get() + end_, 0, padding + 1);
  }

  // First index from i on that holds white space, or end_.
  std::size_t token_end_from(std::size_t i) const {
    while (i < end_ && !is_space(buffer_[i])) {
      ++i;
    }
    return i;
  }

  // A token that holds a NUL or reaches the end of the bytes held: completed
  // from the next blocks while it fits whole, else handed out in pieces.
  [[gnu::noinline]] bool next_carefully(token &t) {
    std::size_t last = token_end_from(pos_);
    while (last == end_ && end_ - pos_ < whole_limit) {
      std::size_t scanned = end_ - pos_;
      bool got_more = refill(); // the token now starts at 0
      last = got_more ? token_end_from(scanned) : end_;
      if (!got_more) {
        break;
      }
    }
    bool whole = last < end_ || end_ - pos_ < whole_limit;
    t = {std::string_view(buffer_.get() + pos_, last - pos_), whole};
    if (!whole) {
      long_head_.assign(t.text.substr(0, head_kept));
    }
    pos_ = last;
    in_long_token_ = !whole;
    return true;
  }

  void finish_long_token() {
    if (in_long_token_) {
      char ignored = 0;
      skip_rest(ignored);
    }
  }

  source from_;
  std::unique_ptr<char[]> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0; // buffer_[end_] is always NUL
  bool in_long_token_ = false;
  std::string long_head_;
  bool at_eof_ = false; // a terminal may give more after an end; it is not asked
};

} // namespace textio
