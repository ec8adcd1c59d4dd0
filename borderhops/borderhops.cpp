// borderhops: reads test sets, each 19 border lists of a 20-region map and a list of
// region pairs; prints a "Test Set #N" block per set with the fewest border crossings
// between each pair, every block ended by a blank line.

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// ---- Input: stdin in large blocks, one whitespace-separated token at a time ----

constexpr std::size_t input_block_size = 1 << 16;

// The byte after the data of a block is a mark that is neither white space nor a
// digit, so the scanning loops stop at the block's end without a bounds check per
// byte; where they stop is then compared with input_end. The zeroed array starts
// with the mark in place.
constexpr unsigned char block_end_mark = '\0';

unsigned char input_block[input_block_size + 1];
std::size_t input_pos = 0;
std::size_t input_end = 0;
bool input_exhausted = false;

[[noreturn]] void fail_reading(int error);

// Loads the next block; false once stdin has nothing more. Out of line: it runs once
// per block, and keeping it out keeps the token loops small.
[[gnu::noinline]] bool refill_input() {
  if (input_exhausted) {
    return false;
  }
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, input_block, input_block_size);
    if (got > 0) {
      input_pos = 0;
      input_end = static_cast<std::size_t>(got);
      input_block[input_end] = block_end_mark;
      return true;
    }
    if (got == 0) {
      input_exhausted = true;
      return false;
    }
    if (errno != EINTR) {
      fail_reading(errno);
    }
  }
}

// The white space of "%d": space, \t, \n, \v, \f, \r.
bool is_white_space(unsigned char c) {
  return c == ' ' || static_cast<unsigned char>(c - '\t') <= '\r' - '\t';
}

// Moves to the first byte of the next token; false at end of input.
bool skip_white_space() {
  for (;;) {
    while (is_white_space(input_block[input_pos])) {
      ++input_pos;
    }
    if (input_pos < input_end || !refill_input()) {
      return input_pos < input_end;
    }
  }
}

enum class number_read { ok, end_of_input, not_a_number, out_of_range };

// One token taken as a "%d" number, a byte at a time so it may span blocks. Keeps the
// token's first bytes so a message can quote it.
struct number_token {
  static constexpr std::size_t quoted_max = 40;
  static constexpr std::int64_t magnitude_cap = std::int64_t{1} << 31;

  char head[quoted_max];
  std::size_t length = 0;
  bool negative = false;
  bool has_digit = false;
  bool has_stray_byte = false;
  std::int64_t magnitude = 0; // stops growing past magnitude_cap

  void reset() {
    length = 0;
    negative = has_digit = has_stray_byte = false;
    magnitude = 0;
  }

  void take(unsigned char c) {
    if (length < sizeof head) {
      head[length] = static_cast<char>(c);
    }
    ++length;
    if (c >= '0' && c <= '9') {
      has_digit = true;
      if (magnitude <= magnitude_cap) {
        magnitude = magnitude * 10 + (c - '0');
      }
    } else if (length == 1 && (c == '+' || c == '-')) {
      negative = c == '-';
    } else {
      has_stray_byte = true;
    }
  }

  number_read value(int &out) const {
    if (has_stray_byte || !has_digit) {
      return number_read::not_a_number;
    }
    if (magnitude > (negative ? magnitude_cap : magnitude_cap - 1)) {
      return number_read::out_of_range;
    }
    out = static_cast<int>(negative ? -magnitude : magnitude);
    return number_read::ok;
  }

  // The token for a message: shortened, with control and high bytes as \xHH.
  std::string quoted() const {
    static const char hex[] = "0123456789abcdef";
    std::string text = "\"";
    for (std::size_t i = 0; i < std::min(length, quoted_max); ++i) {
      const auto c = static_cast<unsigned char>(head[i]);
      if (c < 0x20 || c >= 0x7f) {
        text += "\\x";
        text += hex[c >> 4];
        text += hex[c & 15];
      } else {
        text += static_cast<char>(c);
      }
    }
    text += length > quoted_max ? "...\"" : "\"";
    return text;
  }
};

number_token last_token;

// Any token, byte by byte across block ends, keeping what a message needs. Out of line
// so that the fast path of read_int stays small enough to inline.
[[gnu::noinline]] number_read read_token_as_int(int &out) {
  last_token.reset();
  for (;;) {
    while (input_pos < input_end) {
      const unsigned char c = input_block[input_pos];
      if (is_white_space(c)) {
        return last_token.value(out);
      }
      last_token.take(c);
      ++input_pos;
    }
    if (!refill_input()) {
      return last_token.value(out);
    }
  }
}

// Reads the next token as "%d" would, but only a whole token counts as a number.
number_read read_int(int &out) {
  if (!skip_white_space()) {
    return number_read::end_of_input;
  }
  // Nearly every token is a few plain digits followed by white space in this block,
  // and up to 9 digits fit an int. Anything else starts over on the careful path.
  std::size_t at = input_pos;
  unsigned value = 0; // may wrap on a long run of digits, which is then read again
  for (unsigned digit; (digit = input_block[at] - unsigned{'0'}) <= 9; ++at) {
    value = value * 10 + digit;
  }
  const std::size_t digits = at - input_pos;
  if (digits > 0 && digits < 10 && at < input_end && is_white_space(input_block[at])) {
    input_pos = at;
    out = static_cast<int>(value);
    return number_read::ok;
  }
  return read_token_as_int(out);
}

// ---- Output: one buffer, written out with write(2) ----

constexpr std::size_t output_buffer_size = 1 << 16;
constexpr std::size_t longest_line = 64;

char output_buffer[output_buffer_size];
std::size_t output_used = 0;

[[noreturn]] void fail_writing(int error);

void flush_output() {
  std::size_t done = 0;
  while (done < output_used) {
    const ssize_t put = write(STDOUT_FILENO, output_buffer + done, output_used - done);
    if (put < 0 && errno == EINTR) {
      continue;
    }
    if (put <= 0) {
      fail_writing(put < 0 ? errno : EIO);
    }
    done += static_cast<std::size_t>(put);
  }
  output_used = 0;
}

// Makes room for one more line of output.
char *output_line_start() {
  if (output_buffer_size - output_used < longest_line) {
    flush_output();
  }
  return output_buffer + output_used;
}

void output_line_end(char *end) {
  output_used = static_cast<std::size_t>(end - output_buffer);
}

// Writes a non-negative number in decimal, as "%d" would.
char *put_decimal(char *at, std::int64_t value) {
  char digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (count > 0) {
    *at++ = digits[--count];
  }
  return at;
}

// ---- Diagnostics: one line on stderr, then stop ----

void write_stderr_line(const std::string &message) {
  const std::string line = "borderhops: " + message + "\n";
  std::size_t done = 0;
  while (done < line.size()) {
    const ssize_t put = write(STDERR_FILENO, line.data() + done, line.size() - done);
    if (put < 0 && errno == EINTR) {
      continue;
    }
    if (put <= 0) {
      return;
    }
    done += static_cast<std::size_t>(put);
  }
}

[[noreturn]] void fail_writing(int error) {
  write_stderr_line(std::string("cannot write output, standard output (") +
                    std::strerror(error) + ")");
  std::_Exit(1);
}

[[noreturn]] void fail_reading(int error) {
  flush_output();
  write_stderr_line(std::string("cannot read input, standard input (") +
                    std::strerror(error) + ")");
  std::_Exit(1);
}

// Bad input: what was answered stays, the message says what and where, status 0.
[[noreturn]] void stop_at_bad_input(const std::string &what, const std::string &where) {
  flush_output();
  write_stderr_line(what + ", " + where);
  std::_Exit(0);
}

// ---- The test set: `warshal` closes the border table, `alg` reads and answers ----

constexpr int table_size = 21; // regions 1 to 20, and row/column 20 the table spares
constexpr int listed_regions = 19;
constexpr int no_route = 25;

// Where in a test set a read stood, for messages.
enum class set_part { list_count, list_entry, query_count, query };

struct read_place {
  std::int64_t set_number;
  set_part part;
  int region = 0;         // whose border list
  std::int64_t index = 0; // entry of the list, or query, counted from 1

  std::string text() const {
    const std::string set = "test set " + std::to_string(set_number) + ", ";
    switch (part) {
    case set_part::list_count:
      return set + "count of the border list of region " + std::to_string(region);
    case set_part::list_entry:
      return set + "border list of region " + std::to_string(region) + ", entry " +
             std::to_string(index);
    case set_part::query_count:
      return set + "query count";
    case set_part::query:
      return set + "query " + std::to_string(index);
    }
    return set;
  }
};

// A read inside a test set that gave no number: the end of input is a fault here too.
[[noreturn]] void stop_at_failed_read(number_read got, const read_place &place) {
  if (got == number_read::not_a_number) {
    stop_at_bad_input("not an integer " + last_token.quoted(), place.text());
  }
  if (got == number_read::out_of_range) {
    stop_at_bad_input("integer out of range " + last_token.quoted(), place.text());
  }
  stop_at_bad_input("input ended inside a test set", place.text());
}

int read_number_in_set(const read_place &place) {
  int value = 0;
  const number_read got = read_int(value);
  if (got != number_read::ok) {
    stop_at_failed_read(got, place);
  }
  return value;
}

// Region numbers index the table; 21 is its spare row, anything else has no cell.
int read_region(const read_place &place) {
  const int region = read_number_in_set(place);
  if (region < 1 || region > table_size) {
    stop_at_bad_input("region " + std::to_string(region) + " outside 1 to 21",
                      place.text());
  }
  return region;
}

// Sets every cell still 0 after the borders, the diagonal included, to no_route.
void fill_missing_borders(int (*table)[table_size]) {
  for (int i = 0; i < table_size; ++i) {
    for (int j = 0; j < table_size; ++j) {
      table[i][j] = table[i][j] == 0 ? no_route : table[i][j];
    }
  }
}

// All-pairs fewest crossings (Floyd-Warshall), intermediate region outermost. After the
// fill every cell is at least 1, so round k changes neither row k nor column k: reading
// them once up front keeps the inner loop free of aliasing, so it vectorises.
void warshal(int (*table)[table_size]) {
  fill_missing_borders(table);
  for (int k = 0; k < table_size; ++k) {
    int via_k[table_size];
    std::copy(table[k], table[k] + table_size, via_k);
    for (int i = 0; i < table_size; ++i) {
      const int to_k = table[i][k];
      int *row = table[i];
      for (int j = 0; j < table_size; ++j) {
        const int through = to_k + via_k[j];
        row[j] = through <= row[j] ? through : row[j];
      }
    }
  }
}

void print_set_header(std::int64_t set_number) {
  static const char text[] = "Test Set #";
  char *at = std::copy(text, text + sizeof text - 1, output_line_start());
  at = put_decimal(at, set_number);
  *at++ = '\n';
  output_line_end(at);
}

// "%2d" of each region number, looked up: the echo is most of the output.
constexpr char region_echo[table_size + 1][3] = {
    "",   " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10",
    "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21"};

// "%2d to %2d: %d\n" for region numbers 1 to 21; crossings never exceed no_route.
void print_query(int a, int b, int crossings) {
  char *at = std::copy_n(region_echo[a], 2, output_line_start());
  at = std::copy_n(" to ", 4, at);
  at = std::copy_n(region_echo[b], 2, at);
  at = std::copy_n(": ", 2, at);
  if (crossings >= 10) {
    *at++ = static_cast<char>('0' + crossings / 10);
  }
  *at++ = static_cast<char>('0' + crossings % 10);
  *at++ = '\n';
  output_line_end(at);
}

void print_block_end() {
  char *at = output_line_start();
  *at++ = '\n';
  output_line_end(at);
}

// Reads the 19 border lists into the table; false when the input ended at the first
// list's count, the normal end of the run.
bool read_borders(int (*table)[table_size], std::int64_t set_number) {
  for (int row = 0; row < listed_regions; ++row) {
    read_place place{set_number, set_part::list_count, row + 1};
    int count = 0;
    const number_read got = read_int(count);
    if (got == number_read::end_of_input && row == 0) {
      return false;
    }
    if (got != number_read::ok) {
      stop_at_failed_read(got, place);
    }
    place.part = set_part::list_entry;
    for (; count > 0; --count) {
      ++place.index;
      const int r = read_region(place);
      table[row][r - 1] = 1;
      table[r - 1][row] = 1;
    }
  }
  return true;
}

// One test set: returns 1 after printing its block, 0 when the input ended at the
// count of its first border list.
int alg(std::int64_t set_number) {
  int table[table_size][table_size] = {};
  if (!read_borders(table, set_number)) {
    return 0;
  }
  warshal(table);
  print_set_header(set_number);
  int queries = read_number_in_set({set_number, set_part::query_count});
  read_place place{set_number, set_part::query};
  for (; queries > 0; --queries) {
    ++place.index;
    const int a = read_region(place);
    const int b = read_region(place);
    print_query(a, b, table[std::min(a, b) - 1][std::max(a, b) - 1]);
  }
  print_block_end();
  return 1;
}

} // namespace

int main() {
  // 64 bits: a long enough input must not overflow the set number.
  std::int64_t set_number = 1;
  while (alg(set_number) != 0) {
    ++set_number;
  }
  flush_output();
  return 0;
}
