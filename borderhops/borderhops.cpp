// borderhops: test sets of 19 border lists of a 20-region map and region pairs; prints
// the fewest border crossings between each pair, a "Test Set #N" block per set.

#include "borderhops/borderhops.hpp"
#include "textio/bytes.hpp"
#include "textio/numbers.hpp"
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

namespace borderhops {
namespace {

constexpr int table_size = 21; // regions 1 to 20, and 21: the spare row, a region too
constexpr int listed_regions = 19;
constexpr int no_route = 25;

// Where a read stood, for messages: part names it within the set.
std::string place(const textio::context &io, const std::string &part) {
  return "test set " + std::to_string(io.case_number) + ", " + part;
}

// Skips white space, then takes one or two digits and the white space after them, or
// only the white space. The next token's place hangs on one byte: little to wait on.
[[gnu::always_inline]] inline bool take_short(const char *&p, unsigned &value) {
  while (textio::is_space(*p)) {
    ++p;
  }
  const unsigned first = static_cast<unsigned char>(p[0]) - unsigned{'0'};
  const unsigned second = static_cast<unsigned char>(p[1]) - unsigned{'0'};
  const unsigned two_digits = second <= 9 ? 1 : 0;
  if (first > 9 || !textio::is_space(p[1 + two_digits])) {
    return false;
  }
  const unsigned two_mask = 0u - two_digits;
  value = (first & ~two_mask) | ((first * 10 + second) & two_mask);
  p += 2 + two_digits;
  return true;
}

bool is_region(unsigned number) {
  return number - 1 < unsigned{table_size};
}

// The next token as an int; the end of input or a token that is none stops the run.
int read_int(textio::context &io, const std::string &part) {
  textio::token t;
  if (!io.in.next(t)) {
    io.diag.stop("input ended inside a test set", place(io, part));
  }
  int value = 0;
  const textio::parsed result = textio::integer_value(io.in, t, value);
  if (result != textio::parsed::ok) {
    const char *what = result == textio::parsed::out_of_range ? "integer out of range "
                                                              : "not an integer ";
    io.diag.stop(what + textio::quote(io.in, t), place(io, part));
  }
  return value;
}

unsigned read_region(textio::context &io, const std::string &part) {
  const int region = read_int(io, part);
  if (!is_region(static_cast<unsigned>(region))) {
    io.diag.stop("region " + std::to_string(region) + " outside 1 to 21",
                 place(io, part));
  }
  return static_cast<unsigned>(region);
}

using region_set = std::uint32_t; // bit r - 1 for region r

// A search spreads by looking regions up in groups of four.
constexpr int group_size = 4;
constexpr int groups = (table_size + group_size - 1) / group_size;

struct border_map {
  region_set borders[groups * group_size];  // a spare cell, then empty to the groups' end
  region_set near[groups][1 << group_size]; // [g][x]: bordering regions 4g + bits of x
  region_set spread; // regions whose row of crossings_from is filled
  std::uint8_t crossings_from[table_size][24];
};

void make_near(border_map &map) {
  for (int g = 0; g < groups; ++g) {
    map.near[g][0] = 0;
    for (unsigned x = 1; x < 1 << group_size; ++x) {
      const int lowest = group_size * g + std::countr_zero(x);
      map.near[g][x] = map.near[g][x & (x - 1)] | map.borders[lowest];
    }
  }
}

// Eight bits as eight bytes of 0 or 1, bit t in byte t.
std::uint64_t bytes_of_bits(region_set eight_bits) {
  const std::uint64_t one_bit_a_byte =
      (std::uint64_t{eight_bits & 0xff} * 0x0101010101010101) & 0x8040201008040201;
  return ((one_bit_a_byte + 0x7f7f7f7f7f7f7f7f) >> 7) & 0x0101010101010101;
}

// Fewest crossings from source (from 0), only for sources asked about: the count of
// rings that did not yet hold a region, added 8 bytes at a time, with no branch.
[[gnu::noinline]] void warshal(border_map &map, unsigned source) {
  if (map.spread == 0) {
    make_near(map);
  }
  std::uint64_t row[3] = {};
  region_set reached = 0;
  region_set wider = region_set{1} << source;
  unsigned rings = 0;
  for (; wider != reached; ++rings) {
    reached = wider;
    for (int w = 0; w < 3; ++w) {
      row[w] += bytes_of_bits(~reached >> (8 * w));
    }
    for (int g = 0; g < groups; ++g) {
      wider |= map.near[g][reached >> (group_size * g) & ((1 << group_size) - 1)];
    }
  }
  for (int w = 0; w < 3; ++w) { // the unreached, counted in every ring, to no_route
    row[w] += bytes_of_bits(~reached >> (8 * w)) * (no_route - rings);
    textio::store_le64(reinterpret_cast<char *>(map.crossings_from[source] + 8 * w),
                       row[w]);
  }
  map.spread |= region_set{1} << source;
}

// A region to itself: 1 if its list names it, 2 if it borders another, else no_route.
unsigned crossings(border_map &map, unsigned a, unsigned b) {
  if (a == b) {
    const region_set borders = map.borders[a - 1];
    return (borders >> (a - 1) & 1) != 0 ? 1 : borders != 0 ? 2 : no_route;
  }
  const unsigned from = std::min(a, b) - 1;
  if ((map.spread >> from & 1) == 0) {
    warshal(map, from);
  }
  return map.crossings_from[from][std::max(a, b) - 1];
}

// "%2d" of 0 to 25 in the two lowest bytes.
constexpr auto two_wide = [] {
  std::array<std::uint64_t, no_route + 1> all{};
  for (unsigned n = 0; n <= no_route; ++n) {
    all[n] = (n >= 10 ? '0' + n / 10 : ' ') | ('0' + n % 10) << 8;
  }
  return all;
}();

constexpr std::size_t longest_query_line = 16; // "21 to 21: 25\n", and 3 bytes past

// "%2d to %2d: %d\n" in two 8-byte stores; returns the line's end.
char *put_query(char *at, unsigned a, unsigned b, unsigned n) {
  constexpr std::uint64_t to_word = ' ' | 't' << 8 | 'o' << 16 | ' ' << 24;
  const unsigned one_digit = n < 10 ? 8 : 0; // bits the count's leading space takes
  textio::store_le64(at, two_wide[a] | to_word << 16 | two_wide[b] << 48);
  textio::store_le64(at + 8, ':' | ' ' << 8 | (two_wide[n] >> one_digit) << 16 |
                                 std::uint64_t{'\n'} << (32 - one_digit));
  return at + 13 - one_digit / 8;
}

// One number of the lists through the reader, a count below 0 as 0.
[[gnu::noinline]] unsigned read_list_number(textio::context &io, unsigned lists,
                                            unsigned count, unsigned remaining) {
  if (remaining != 0) {
    return read_region(io, "border list of region " + std::to_string(lists) + ", entry " +
                               std::to_string(count - remaining + 1));
  }
  const int value =
      read_int(io, "count of the border list of region " + std::to_string(lists + 1));
  return value > 0 ? static_cast<unsigned>(value) : 0;
}

// The 19 lists; false at the end of input. Masks pick what a count or an entry updates
// (short lists make a branch a guess); a count's writes go to the spare cell.
bool read_borders(textio::context &io, border_map &map) {
  unsigned lists = 0;
  unsigned count = 0;     // the current list's, for messages
  unsigned remaining = 0; // its entries still to read; 0: a count comes next
  if (!io.in.skip_space()) {
    return false;
  }
  const char *p = io.in.cursor();
  while (lists != listed_regions || remaining != 0) {
    const char *before = p;
    unsigned value = 0;
    const unsigned count_mask = 0u - static_cast<unsigned>(remaining == 0);
    if (!take_short(p, value) ||
        (~count_mask & static_cast<unsigned>(!is_region(value))) != 0) {
      io.in.advance_to(before);
      value = read_list_number(io, lists, count, remaining);
      p = io.in.cursor();
    }
    lists += count_mask & 1;
    count = (value & count_mask) | (count & ~count_mask);
    remaining = (value & count_mask) | ((remaining - 1) & ~count_mask);
    const unsigned listed = (table_size & count_mask) | ((value - 1) & ~count_mask);
    map.borders[lists - 1] |= (region_set{1} << (listed & 31)) & ~count_mask;
    map.borders[listed] |= (region_set{1} << (lists - 1)) & ~count_mask;
  }
  io.in.advance_to(p);
  return true;
}

// Queries are answered in batches on local pointers: a store to the output would
// otherwise make the compiler reload the reader's position.
constexpr std::int64_t batch_queries = 512;

void answer_queries(textio::context &io, border_map &map, int queries) {
  std::int64_t answered = 0;
  while (answered < queries) {
    const std::int64_t most = std::min(queries - answered, batch_queries);
    const char *p = io.in.cursor();
    char *at = io.out.reserve(static_cast<std::size_t>(most) * longest_query_line);
    std::int64_t done = 0;
    for (unsigned a = 0, b = 0; done < most; ++done) {
      const char *q = p;
      if (!take_short(q, a) || !is_region(a) || !take_short(q, b) || !is_region(b)) {
        break;
      }
      p = q;
      at = put_query(at, a, b, crossings(map, a, b));
    }
    io.in.advance_to(p);
    io.out.commit(at);
    answered += done;
    if (done < most) { // through the reader, with a message for any fault
      const std::string part = "query " + std::to_string(++answered);
      const unsigned a = read_region(io, part);
      const unsigned b = read_region(io, part);
      io.out.commit(
          put_query(io.out.reserve(longest_query_line), a, b, crossings(map, a, b)));
    }
  }
}

// One test set: 1 after printing its block, 0 at the end of input.
int alg(textio::context &io, border_map &map) {
  std::fill(std::begin(map.borders), std::end(map.borders), region_set{0});
  map.spread = 0;
  if (!read_borders(io, map)) {
    return 0;
  }
  io.out.put("Test Set #");
  io.out.put_unsigned(io.case_number);
  io.out.put('\n');
  answer_queries(io, map, read_int(io, "query count"));
  io.out.put('\n');
  io.out.case_done();
  return 1;
}

// Sets are counted in 64 bits: a long enough input must not overflow the number.
void filter(textio::context &io) {
  border_map map;
  for (io.case_number = 1; alg(io, map) != 0; ++io.case_number) {
  }
}

} // namespace

const textio::program definition{"borderhops", "test set", filter};

} // namespace borderhops
