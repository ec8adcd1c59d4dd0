// borderhops: reads test sets, each 19 border lists of a 20-region map and a list of
// region pairs; prints a "Test Set #N" block per set with the fewest border crossings
// between each pair, every block ended by a blank line.

#include "borderhops/borderhops.hpp"

#include "textio/bytes.hpp"
#include "textio/numbers.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace borderhops {
namespace {

constexpr int table_size = 21; // regions 1 to 20, and row/column 20 the table spares
constexpr int listed_regions = 19;
constexpr int no_route = 25;

// ---- Where a read stood, for messages ----

enum class set_part { list_count, list_entry, query_count, query };

struct read_place {
  std::uint64_t set_number;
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

[[noreturn]] void stop_at_end_of_input(textio::context &io, const read_place &place) {
  io.diag.stop("input ended inside a test set", place.text());
}

// ---- Numbers: plain ones in place, anything else as a token ----

// Nearly every token is a few plain digits followed by white space in the bytes held,
// and up to 9 digits fit an int. Returns the end of such a number (white space skipped
// before it), or nullptr for anything else, the block's end included, as the token
// may go on in the next block.
const char *scan_plain_int(const char *p, unsigned &value) {
  while (textio::is_space(*p)) {
    ++p;
  }
  const char *first = p;
  value = 0; // may wrap on a long run of digits, which is then read again
  for (unsigned digit; (digit = static_cast<unsigned char>(*p) - unsigned{'0'}) <= 9;
       ++p) {
    value = value * 10 + digit;
  }
  const auto digits = p - first;
  return digits > 0 && digits < 10 && textio::is_space(*p) ? p : nullptr;
}

// Any token, read whole or in pieces; a token that is no int stops the run. Out of
// line so that the fast path of next_int stays small enough to inline.
[[gnu::noinline]] bool read_token_as_int(textio::context &io, const read_place &place,
                                         int &out) {
  textio::token t;
  if (!io.in.next(t)) {
    return false;
  }
  switch (textio::integer_value(io.in, t, out)) {
  case textio::parsed::ok:
    return true;
  case textio::parsed::out_of_range:
    io.diag.stop("integer out of range " + textio::quote(io.in, t), place.text());
  default:
    io.diag.stop("not an integer " + textio::quote(io.in, t), place.text());
  }
}

// Reads the next token as "%d" would, but only a whole token counts as a number;
// false at the end of input.
bool next_int(textio::context &io, const read_place &place, int &out) {
  unsigned value = 0;
  if (const char *end = scan_plain_int(io.in.cursor(), value)) {
    io.in.advance_to(end);
    out = static_cast<int>(value);
    return true;
  }
  return read_token_as_int(io, place, out);
}

// A read inside a test set: the end of input is a fault here too.
int read_number_in_set(textio::context &io, const read_place &place) {
  int value = 0;
  if (!next_int(io, place, value)) {
    stop_at_end_of_input(io, place);
  }
  return value;
}

bool is_region(unsigned number) {
  return number - 1 < unsigned{table_size};
}

// Region numbers index the table; 21 is its spare row, anything else has no cell.
int read_region(textio::context &io, const read_place &place) {
  const int region = read_number_in_set(io, place);
  if (!is_region(static_cast<unsigned>(region))) {
    io.diag.stop("region " + std::to_string(region) + " outside 1 to 21", place.text());
  }
  return region;
}

// ---- The border table: `warshal` closes it ----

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

int crossings(const int (*table)[table_size], int a, int b) {
  return table[std::min(a, b) - 1][std::max(a, b) - 1];
}

// ---- Output ----

void print_set_header(textio::writer &out, std::uint64_t set_number) {
  out.put("Test Set #");
  out.put_unsigned(set_number);
  out.put('\n');
}

// "%2d" of each region number, looked up: the echo is most of the output.
constexpr char region_echo[table_size + 1][3] = {
    "",   " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10",
    "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "21"};

// The longest answer line, "21 to 21: 25\n".
constexpr std::size_t longest_query_line = 13;

// "%2d to %2d: %d\n" for region numbers 1 to 21 at at; returns the line's end.
// Crossings never exceed no_route.
char *put_query(char *at, int a, int b, int crossings) {
  at = std::copy_n(region_echo[a], 2, at);
  at = std::copy_n(" to ", 4, at);
  at = std::copy_n(region_echo[b], 2, at);
  at = std::copy_n(": ", 2, at);
  if (crossings >= 10) {
    *at++ = static_cast<char>('0' + crossings / 10);
  }
  *at++ = static_cast<char>('0' + crossings % 10);
  *at++ = '\n';
  return at;
}

void print_query(textio::writer &out, int a, int b, int crossings) {
  out.commit(put_query(out.reserve(longest_query_line), a, b, crossings));
}

void print_block_end(textio::writer &out) {
  out.put('\n');
}

// ---- The test set: `alg` reads and answers ----

// Reads the 19 border lists into the table; false when the input ended at the first
// list's count, the normal end of the run.
bool read_borders(textio::context &io, int (*table)[table_size]) {
  for (int row = 0; row < listed_regions; ++row) {
    read_place place{io.case_number, set_part::list_count, row + 1};
    int count = 0;
    if (!next_int(io, place, count)) {
      if (row == 0) {
        return false;
      }
      stop_at_end_of_input(io, place);
    }
    place.part = set_part::list_entry;
    for (; count > 0; --count) {
      ++place.index;
      const int r = read_region(io, place);
      table[row][r - 1] = 1;
      table[r - 1][row] = 1;
    }
  }
  return true;
}

// One query read and answered through the reader, with a message for any fault.
void answer_query(textio::context &io, const int (*table)[table_size],
                  const read_place &place) {
  const int a = read_region(io, place);
  const int b = read_region(io, place);
  print_query(io.out, a, b, crossings(table, a, b));
}

// Queries taken in one go from the bytes held, on local pointers: a store to the
// output would otherwise make the compiler reload the reader's position.
constexpr std::int64_t batch_queries = 512;

// Answers up to `wanted` queries whose regions are plain numbers in the bytes held;
// how many. Stops before the first query that is anything else, with nothing of it
// taken.
std::int64_t answer_batch(textio::context &io, const int (*table)[table_size],
                          std::int64_t wanted) {
  const std::int64_t most = std::min(wanted, batch_queries);
  const char *p = io.in.cursor();
  char *at = io.out.reserve(static_cast<std::size_t>(most) * longest_query_line);
  std::int64_t done = 0;
  for (; done < most; ++done) {
    unsigned a = 0;
    unsigned b = 0;
    const char *after_a = scan_plain_int(p, a);
    const char *after_b = after_a != nullptr ? scan_plain_int(after_a, b) : nullptr;
    if (after_b == nullptr || !is_region(a) || !is_region(b)) {
      break;
    }
    p = after_b;
    const int first = static_cast<int>(a);
    const int second = static_cast<int>(b);
    at = put_query(at, first, second, crossings(table, first, second));
  }
  io.in.advance_to(p);
  io.out.commit(at);
  return done;
}

void answer_queries(textio::context &io, const int (*table)[table_size], int queries) {
  read_place place{io.case_number, set_part::query};
  while (place.index < queries) {
    place.index += answer_batch(io, table, queries - place.index);
    if (place.index < queries) {
      ++place.index;
      answer_query(io, table, place);
    }
  }
}

// One test set: returns 1 after printing its block, 0 when the input ended at the
// count of its first border list.
int alg(textio::context &io) {
  int table[table_size][table_size] = {};
  if (!read_borders(io, table)) {
    return 0;
  }
  warshal(table);
  print_set_header(io.out, io.case_number);
  const int queries = read_number_in_set(io, {io.case_number, set_part::query_count});
  answer_queries(io, table, queries);
  print_block_end(io.out);
  io.out.case_done();
  return 1;
}

// Sets are counted in 64 bits: a long enough input must not overflow the number.
void filter(textio::context &io) {
  for (io.case_number = 1; alg(io) != 0; ++io.case_number) {
  }
}

} // namespace

const textio::program definition{"borderhops", "test set", filter};

} // namespace borderhops
