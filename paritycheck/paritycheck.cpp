// paritycheck: reads square matrices (a size, then size x size integers row by
// row) until the size 0, and prints one line per matrix: "OK", the one cell whose
// change mends it ("Change bit (row,column)") or "Corrupt", judged by parities.

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstddef>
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

bool is_digit(unsigned char c) {
  return c >= '0' && c <= '9';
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

// An optional sign, then one or more decimal digits and nothing else.
bool is_integer(std::string_view token) {
  std::size_t first = (token[0] == '+' || token[0] == '-') ? 1 : 0;
  if (first == token.size()) {
    return false;
  }
  for (std::size_t i = first; i < token.size(); ++i) {
    if (!is_digit(static_cast<unsigned char>(token[i]))) {
      return false;
    }
  }
  return true;
}

// Converts an integer token to int; false when it lies outside the int range.
bool to_int(std::string_view token, int &value) {
  bool negative = token[0] == '-';
  std::size_t first = (token[0] == '+' || token[0] == '-') ? 1 : 0;
  long long magnitude = 0;
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  for (std::size_t i = first; i < token.size(); ++i) {
    magnitude = magnitude * 10 + (token[i] - '0');
    if (magnitude > limit) {
      return false;
    }
  }
  value = static_cast<int>(negative ? -magnitude : magnitude);
  return true;
}

// ---- the judgement ----

// What reading one matrix left behind: one parity per row and one per column,
// in order (the storage is reused from matrix to matrix).
struct parities {
  std::vector<unsigned char> row;
  std::vector<unsigned char> column;
};

enum class read_outcome { complete, not_an_integer, ended };

// Reads one value and yields its parity: the low bit of its last digit, so
// values beyond the int range count like any other.
read_outcome read_value_parity(token_reader &in, std::string_view &token, unsigned &bit) {
  if (!in.next(token)) {
    return read_outcome::ended;
  }
  if (!is_integer(token)) {
    return read_outcome::not_an_integer;
  }
  bit = static_cast<unsigned char>(token.back()) & 1u;
  return read_outcome::complete;
}

// Reads the first row; its values give the columns their first parities, and
// the columns their storage, as they arrive.
read_outcome read_first_row(token_reader &in, int n, parities &p,
                            std::string_view &token) {
  unsigned row_bit = 0;
  p.column.clear();
  for (int j = 0; j < n; ++j) {
    unsigned bit = 0;
    read_outcome got = read_value_parity(in, token, bit);
    if (got != read_outcome::complete) {
      return got;
    }
    row_bit ^= bit;
    p.column.push_back(static_cast<unsigned char>(bit));
  }
  p.row.push_back(static_cast<unsigned char>(row_bit));
  return read_outcome::complete;
}

// Reads a further row, folding each value into its column's parity.
read_outcome read_next_row(token_reader &in, int n, parities &p,
                           std::string_view &token) {
  unsigned row_bit = 0;
  for (int j = 0; j < n; ++j) {
    unsigned bit = 0;
    read_outcome got = read_value_parity(in, token, bit);
    if (got != read_outcome::complete) {
      return got;
    }
    row_bit ^= bit;
    p.column[static_cast<std::size_t>(j)] ^= static_cast<unsigned char>(bit);
  }
  p.row.push_back(static_cast<unsigned char>(row_bit));
  return read_outcome::complete;
}

// Reads the n x n values row by row, keeping only each row's and each
// column's parity.
read_outcome read_matrix(token_reader &in, int n, parities &p, std::string_view &token) {
  p.row.clear();
  for (int i = 0; i < n; ++i) {
    read_outcome got =
        i == 0 ? read_first_row(in, n, p, token) : read_next_row(in, n, p, token);
    if (got != read_outcome::complete) {
      return got;
    }
  }
  return read_outcome::complete;
}

// The recorded row and column are 1-based, 0 while none is recorded; ok falls
// to false once the matrix is known to be corrupt.
struct verdict {
  int recorded_row = 0;
  int recorded_column = 0;
  bool ok = true;
};

// Records the first odd row; a second odd row makes the matrix corrupt.
void row_pass(const parities &p, verdict &v) {
  for (std::size_t i = 0; i < p.row.size(); ++i) {
    if (p.row[i] == 0) {
      continue;
    }
    if (v.recorded_row == 0) {
      v.recorded_row = static_cast<int>(i) + 1;
      continue;
    }
    v.ok = false;
    v.recorded_row = 0;
    return;
  }
}

// Runs only on a matrix not yet corrupt: an odd column pairs with the recorded
// row once; any other odd column makes the matrix corrupt.
void column_pass(const parities &p, int n, verdict &v) {
  for (int j = 0; j < n && v.ok; ++j) {
    if (p.column[static_cast<std::size_t>(j)] == 0) {
      continue;
    }
    if (v.recorded_row != 0 && v.recorded_column == 0) {
      v.recorded_column = j + 1;
      continue;
    }
    v.recorded_column = 0;
    v.ok = false;
  }
}

verdict judge(const parities &p, int n) {
  verdict v;
  row_pass(p, v);
  column_pass(p, n, v);
  return v;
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
  std::string line = "paritycheck: " + message + "\n";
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

void print_verdict(const verdict &v) {
  if (v.recorded_row != 0 && v.recorded_column != 0) {
    put_text("Change bit (");
    put_number(v.recorded_row);
    put_text(",");
    put_number(v.recorded_column);
    put_text(")\n");
  } else if (v.ok) {
    put_text("OK\n");
  } else {
    put_text("Corrupt\n");
  }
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
[[noreturn]] void stop_on_bad_input(const std::string &what, long long matrix) {
  flush_output();
  write_stderr_line(what + ", matrix " + std::to_string(matrix));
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
  parities p;
  std::string_view token;
  long long matrix = 0;
  while (in.next(token)) {
    ++matrix;
    int n = 0;
    if (!is_integer(token)) {
      stop_on_bad_input("not an integer " + quoted(token), matrix);
    }
    if (!to_int(token, n)) {
      stop_on_bad_input("size out of range " + quoted(token), matrix);
    }
    if (n == 0) {
      break;
    }
    switch (read_matrix(in, n, p, token)) {
    case read_outcome::not_an_integer:
      stop_on_bad_input("not an integer " + quoted(token), matrix);
    case read_outcome::ended:
      stop_on_bad_input("input ended inside a matrix", matrix);
    case read_outcome::complete:
      break;
    }
    print_verdict(judge(p, n));
  }
  flush_output();
  return 0;
}
