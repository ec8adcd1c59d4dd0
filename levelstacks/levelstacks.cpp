// levelstacks: reads sets of stack heights, each set its stack count and then
// that many heights, until the count 0, and prints per set its number and the
// single-brick moves that bring every stack down to the truncated average.

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// ---- input reader ----

[[noreturn]] void stop_on_read_error(int error);

// The white space "%d" skips: space, tab, newline, vertical tab, form feed, CR.
constexpr bool is_space(unsigned char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// A NUL is kept after the bytes held, so the fast scan needs no bounds check:
// it stops at white space or NUL, and only a NUL sends it to the careful path.
bool ends_token(unsigned char c) {
  return is_space(c) || c == '\0';
}

// Streams stdin in large blocks and hands out whitespace-separated tokens that
// point into its buffer; a token cut by a block end is moved to the front and
// completed, and one longer than the buffer grows it.
struct token_reader {
  std::vector<char> buffer = std::vector<char>((std::size_t{1} << 17) + 1, '\0');
  std::size_t pos = 0;
  std::size_t end = 0; // buffer[end] is always NUL
  bool at_eof = false;

  // The next token, valid until the next call; false at the end of input.
  bool next(std::string_view &token) {
    const char *bytes = buffer.data();
    std::size_t first = pos;
    while (is_space(static_cast<unsigned char>(bytes[first]))) {
      ++first;
    }
    std::size_t last = first;
    while (!ends_token(static_cast<unsigned char>(bytes[last]))) {
      ++last;
    }
    if (bytes[last] == '\0') {
      return next_carefully(first, token);
    }
    token = std::string_view(bytes + first, last - first);
    pos = last;
    return true;
  }

  // First index from i on that holds no white space, or end.
  std::size_t skip_spaces(std::size_t i) const {
    while (i < end && is_space(static_cast<unsigned char>(buffer[i]))) {
      ++i;
    }
    return i;
  }

  // First index from i on that holds white space, or end; NUL is a token byte.
  std::size_t skip_token(std::size_t i) const {
    while (i < end && !is_space(static_cast<unsigned char>(buffer[i]))) {
      ++i;
    }
    return i;
  }

  // For a token holding NUL or reaching the end of the bytes held: the token
  // from first on is kept, more is read after it, and only new bytes are scanned.
  [[gnu::noinline]] bool next_carefully(std::size_t first, std::string_view &token) {
    std::size_t last = skip_token(first);
    while (last == end) {
      keep_from(first);
      std::size_t held = end;
      if (!fill()) {
        token = std::string_view(buffer.data(), end);
        pos = end;
        return end > 0;
      }
      first = held > 0 ? 0 : skip_spaces(0);
      last = skip_token(held > 0 ? held : first);
    }
    token = std::string_view(buffer.data() + first, last - first);
    pos = last;
    return true;
  }

  // Moves the bytes from first on to the front, with room after them.
  void keep_from(std::size_t first) {
    std::size_t length = end - first;
    if (first > 0) {
      std::memmove(buffer.data(), buffer.data() + first, length);
    }
    pos = 0;
    end = length;
    if (end + 1 == buffer.size()) {
      buffer.resize(buffer.size() * 2);
    }
    buffer[end] = '\0';
  }

  // Appends the next block after the bytes held; false once stdin is exhausted.
  bool fill() {
    if (at_eof) {
      return false;
    }
    for (;;) {
      ssize_t got = read(STDIN_FILENO, buffer.data() + end, buffer.size() - 1 - end);
      if (got > 0) {
        end += static_cast<std::size_t>(got);
        buffer[end] = '\0';
        return true;
      }
      if (got == 0) {
        at_eof = true;
        return false;
      }
      if (errno != EINTR) {
        stop_on_read_error(errno);
      }
    }
  }
};

enum class number { ok, not_an_integer, out_of_range };

// Reads an integer token (an optional sign, then decimal digits and nothing
// else) into an int.
number to_int(std::string_view token, int &value) {
  bool negative = token[0] == '-';
  std::size_t i = (negative || token[0] == '+') ? 1 : 0;
  if (i == token.size()) {
    return number::not_an_integer;
  }
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  long long magnitude = 0;
  for (; i < token.size(); ++i) {
    unsigned digit = static_cast<unsigned char>(token[i]) - unsigned{'0'};
    if (digit > 9) {
      return number::not_an_integer;
    }
    if (magnitude <= limit) { // past the limit it only needs to stay past it
      magnitude = magnitude * 10 + digit;
    }
  }
  if (magnitude > limit) {
    return number::out_of_range;
  }
  value = static_cast<int>(negative ? -magnitude : magnitude);
  return number::ok;
}

// ---- levelling one set ----

// With fewer than 2^31 stacks of heights within the int range, the total stays
// within 2^62 in magnitude, and the moves (half the summed distances to the
// average, plus less than one per stack) below 2^62 + 2^31: 64 bits hold both.
using wide = std::int64_t;

enum class read_outcome { complete, not_an_integer, out_of_range, ended };

// Reads the set's heights; storage grows only as heights arrive and is kept
// for the next set.
read_outcome read_heights(token_reader &in, int count, std::vector<int> &heights,
                          std::string_view &token) {
  heights.clear();
  for (int i = 0; i < count; ++i) {
    if (!in.next(token)) {
      return read_outcome::ended;
    }
    int height = 0;
    number got = to_int(token, height);
    if (got == number::not_an_integer) {
      return read_outcome::not_an_integer;
    }
    if (got == number::out_of_range) {
      return read_outcome::out_of_range;
    }
    heights.push_back(height);
  }
  return read_outcome::complete;
}

// The brick total divided by the stack count, truncated toward zero.
wide average_height(const std::vector<int> &heights) {
  wide total = 0;
  for (int height : heights) {
    total += height;
  }
  return total / static_cast<wide>(heights.size());
}

// The bricks standing above the average: each is moved once.
wide count_moves(const std::vector<int> &heights) {
  if (heights.empty()) {
    return 0;
  }
  wide average = average_height(heights);
  wide moves = 0;
  for (int height : heights) {
    if (height > average) {
      moves += height - average;
    }
  }
  return moves;
}

// ---- output ----

// Everything for stdout goes through this one buffer.
struct output_buffer {
  char bytes[1 << 16];
  std::size_t used = 0;
};
output_buffer out;

void write_all(int fd, const char *data, std::size_t size, int &error) {
  error = 0;
  while (size > 0) {
    ssize_t put = write(fd, data, size);
    if (put < 0 && errno == EINTR) {
      continue;
    }
    if (put < 0) {
      error = errno;
      return;
    }
    data += put;
    size -= static_cast<std::size_t>(put);
  }
}

void write_stderr_line(const std::string &message) {
  int ignored = 0;
  std::string line = "levelstacks: " + message + "\n";
  write_all(STDERR_FILENO, line.data(), line.size(), ignored);
}

// Empties the output buffer; a failed write ends the run with status 1.
void flush_output() {
  int error = 0;
  write_all(STDOUT_FILENO, out.bytes, out.used, error);
  out.used = 0;
  if (error != 0) {
    write_stderr_line(std::string("cannot write output, standard output (") +
                      std::strerror(error) + ")");
    std::exit(1);
  }
}

void put_text(std::string_view text) {
  if (out.used + text.size() > sizeof out.bytes) {
    flush_output();
  }
  std::memcpy(out.bytes + out.used, text.data(), text.size());
  out.used += text.size();
}

void put_number(long long value) {
  char digits[24];
  char *last = std::to_chars(digits, digits + sizeof digits, value).ptr;
  put_text(std::string_view(digits, static_cast<std::size_t>(last - digits)));
}

void print_set(long long set, wide moves) {
  put_text("Set #");
  put_number(set);
  put_text("\nThe minimum number of moves is ");
  put_number(moves);
  put_text(".\n\n");
}

// A token as it may appear in a one-line message: at most 40 bytes, control
// and non-ASCII bytes escaped.
std::string quoted(std::string_view token) {
  const std::size_t shown = 40;
  std::string text = "\"";
  for (std::size_t i = 0; i < token.size() && i < shown; ++i) {
    unsigned char c = static_cast<unsigned char>(token[i]);
    if (c < 0x20 || c >= 0x7f) {
      const char *hex = "0123456789abcdef";
      text += "\\x";
      text += hex[c >> 4];
      text += hex[c & 15];
    } else {
      text += static_cast<char>(c);
    }
  }
  if (token.size() > shown) {
    text += "...";
  }
  return text + "\"";
}

// Keeps the answers so far, says what stopped the run and where, and ends it
// with status 0.
[[noreturn]] void stop_on_bad_input(const std::string &what, long long set) {
  flush_output();
  write_stderr_line(what + ", set " + std::to_string(set));
  std::exit(0);
}

[[noreturn]] void stop_on_read_error(int error) {
  flush_output();
  write_stderr_line(std::string("cannot read input, standard input (") +
                    std::strerror(error) + ")");
  std::exit(1);
}

} // namespace

int main() {
  token_reader in;
  std::vector<int> heights;
  std::string_view token;
  long long set = 0;
  while (in.next(token)) {
    ++set;
    int count = 0;
    switch (to_int(token, count)) {
    case number::not_an_integer:
      stop_on_bad_input("not an integer " + quoted(token), set);
    case number::out_of_range:
      stop_on_bad_input("count out of range " + quoted(token), set);
    case number::ok:
      break;
    }
    if (count == 0) {
      break;
    }
    switch (read_heights(in, count, heights, token)) {
    case read_outcome::not_an_integer:
      stop_on_bad_input("not an integer " + quoted(token), set);
    case read_outcome::out_of_range:
      stop_on_bad_input("height out of range " + quoted(token), set);
    case read_outcome::ended:
      stop_on_bad_input("input ended inside a set", set);
    case read_outcome::complete:
      break;
    }
    print_set(set, count_moves(heights));
  }
  flush_output();
  return 0;
}
