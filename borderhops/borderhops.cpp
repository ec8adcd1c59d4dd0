// borderhops: reads test sets, each 19 border lists of a 20-region map and a list of
// region pairs; prints a "Test Set #N" block per set with the fewest border crossings
// between each pair, every block ended by a blank line.

#include "borderhops/borderhops.hpp"

#include "textio/bytes.hpp"
#include "textio/numbers.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace borderhops {
namespace {

constexpr int table_size = 21; // regions 1 to 20, and 21: the spare row, a region too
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

// ---- Numbers: plain ones in place, anything else through the reader ----

// Nearly every token is a few plain digits followed by white space in the bytes held.
// Skips white space, then takes such a number and the byte after it; false, with
// only the white space taken, for anything else, the end of the bytes held included,
// as the token may go on in the next block.
[[gnu::always_inline]] inline bool take_plain(const char *&p, unsigned &value) {
  while (textio::is_space(*p)) {
    ++p;
  }
  std::uint64_t digits = 0;
  if (!textio::take_short_digits(p, digits)) {
    return false;
  }
  value = static_cast<unsigned>(digits); // at most 8 digits
  return true;
}

// The number lists and queries nearly always hold: white space skipped, then one or
// two digits and a white space byte, all taken. False, with only the white space
// taken, for anything else, as take_plain. The next token's place hangs on the
// length alone, found from one byte, so that reading token after token waits on
// little more than one load each.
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

// Any token, read whole or in pieces; a token that is no int stops the run.
bool read_token_as_int(textio::context &io, const read_place &place, int &out) {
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

// A read inside a test set: the end of input is a fault here too.
int read_number_in_set(textio::context &io, const read_place &place) {
  int value = 0;
  if (!read_token_as_int(io, place, value)) {
    stop_at_end_of_input(io, place);
  }
  return value;
}

// Region numbers are 1 to 21; any other stops the run.
int read_region(textio::context &io, const read_place &place) {
  const int region = read_number_in_set(io, place);
  if (!is_region(static_cast<unsigned>(region))) {
    io.diag.stop("region " + std::to_string(region) + " outside 1 to 21", place.text());
  }
  return region;
}

// ---- The map: borders as bit masks, crossings by breadth-first search ----

using region_set = std::uint32_t; // bit r - 1 for region r

// Regions are looked up in groups of four when a search spreads.
constexpr int group_size = 4;
constexpr int groups = (table_size + group_size - 1) / group_size;

struct border_map {
  // What each region borders. The cells past the regions stay empty: the first
  // takes the writes a count makes on the branch-free road through the lists,
  // the rest fill the last group.
  region_set borders[groups * group_size];
  // near[g][x]: the regions bordering any of the regions 4g + (the bits of x),
  // made for the set's first search.
  region_set near[groups][1 << group_size];
  bool near_made;
  region_set spread; // regions whose row of crossings_from is filled
  std::uint8_t crossings_from[table_size][24];

  void clear() {
    std::fill(std::begin(borders), std::end(borders), region_set{0});
    near_made = false;
    spread = 0;
  }
};

void add_border(border_map &map, int listing, int listed) {
  map.borders[listing - 1] |= region_set{1} << (listed - 1);
  map.borders[listed - 1] |= region_set{1} << (listing - 1);
}

void make_near(border_map &map) {
  for (int g = 0; g < groups; ++g) {
    region_set *near = map.near[g];
    near[0] = 0;
    for (int k = 0; k < group_size; ++k) {
      const region_set borders = map.borders[group_size * g + k];
      for (int x = 0; x < 1 << k; ++x) {
        near[(1 << k) + x] = near[x] | borders;
      }
    }
  }
  map.near_made = true;
}

// The regions that border any region of `regions`.
region_set bordering(const border_map &map, region_set regions) {
  region_set found = 0;
  for (int g = 0; g < groups; ++g) {
    found |= map.near[g][regions >> (group_size * g) & ((1 << group_size) - 1)];
  }
  return found;
}

// Eight bits as eight bytes of 0 or 1, bit t in byte t.
std::uint64_t bytes_of_bits(region_set eight_bits) {
  const std::uint64_t one_bit_a_byte =
      (std::uint64_t{eight_bits & 0xff} * 0x0101010101010101) & 0x8040201008040201;
  return ((one_bit_a_byte + 0x7f7f7f7f7f7f7f7f) >> 7) & 0x0101010101010101;
}

// The closure into fewest crossings, one source's row at a time and only for
// the regions a set asks about: from source (counted from 0) to every region,
// a ring of neighbours at a time; no_route where no ring reaches. A region's count is the
// number of rings that did not yet hold it, added up 8 bytes at a time, so no
// branch depends on which regions a ring holds.
void warshal(border_map &map, unsigned source) {
  if (!map.near_made) {
    make_near(map);
  }
  std::uint64_t row[3] = {};
  region_set reached = region_set{1} << source;
  for (;;) {
    for (int w = 0; w < 3; ++w) {
      row[w] += bytes_of_bits(~reached >> (8 * w));
    }
    const region_set wider = reached | bordering(map, reached);
    if (wider == reached) {
      break;
    }
    reached = wider;
  }
  for (int w = 0; w < 3; ++w) {
    const std::uint64_t unreached = bytes_of_bits(~reached >> (8 * w)) * 0xff;
    row[w] = (row[w] & ~unreached) | (0x0101010101010101 * no_route & unreached);
    textio::store_le64(reinterpret_cast<char *>(map.crossings_from[source] + 8 * w),
                       row[w]);
  }
  map.spread |= region_set{1} << source;
}

// A region asked about itself: 1 if its own list names it, 2 if it borders
// another (there and back), no_route otherwise.
int crossings_to_itself(const border_map &map, unsigned region) {
  const region_set borders = map.borders[region - 1];
  return (borders >> (region - 1) & 1) != 0 ? 1 : borders != 0 ? 2 : no_route;
}

// Crossings between regions a and b (1 to 21); rows are filled from the smaller
// one, as the answer is the same both ways.
int crossings(border_map &map, unsigned a, unsigned b) {
  if (a == b) {
    return crossings_to_itself(map, a);
  }
  const unsigned from = std::min(a, b) - 1;
  if ((map.spread >> from & 1) == 0) {
    warshal(map, from);
  }
  return map.crossings_from[from][std::max(a, b) - 1];
}

// ---- Output ----

void print_set_header(textio::writer &out, std::uint64_t set_number) {
  static constexpr char header[] = "Test Set #";
  char *at = std::copy_n(header, sizeof header - 1, out.reserve(sizeof header + 20));
  at = textio::format_unsigned(at, set_number);
  *at++ = '\n';
  out.commit(at);
}

// An answer line is two 8-byte stores: "%2d to %2d" of its regions, from the
// regions' echoes and " to ", then ": N\n" from the endings.
constexpr std::uint64_t echo_word(int region) {
  const char tens = region >= 10 ? static_cast<char>('0' + region / 10) : ' ';
  const char units = static_cast<char>('0' + region % 10);
  return static_cast<std::uint64_t>(static_cast<unsigned char>(tens)) |
         static_cast<std::uint64_t>(static_cast<unsigned char>(units)) << 8;
}

constexpr std::uint64_t to_word =
    static_cast<std::uint64_t>(' ') << 16 | static_cast<std::uint64_t>('t') << 24 |
    static_cast<std::uint64_t>('o') << 32 | static_cast<std::uint64_t>(' ') << 40;

// ": N\n" for each count of crossings (1 to no_route), with its length.
struct ending {
  std::uint64_t bytes;
  unsigned length;
};

constexpr ending ending_of(int crossings) {
  std::uint64_t bytes = static_cast<std::uint64_t>(':') | std::uint64_t{' '} << 8;
  unsigned length = 2;
  if (crossings >= 10) {
    bytes |= static_cast<std::uint64_t>('0' + crossings / 10) << (8 * length++);
  }
  bytes |= static_cast<std::uint64_t>('0' + crossings % 10) << (8 * length++);
  bytes |= std::uint64_t{'\n'} << (8 * length++);
  return {bytes, length};
}

constexpr auto endings = [] {
  std::array<ending, no_route + 1> all{};
  for (int crossings = 0; crossings <= no_route; ++crossings) {
    all[static_cast<std::size_t>(crossings)] = ending_of(crossings);
  }
  return all;
}();

constexpr auto echoes = [] {
  std::array<std::uint64_t, table_size + 1> all{};
  for (int region = 1; region <= table_size; ++region) {
    all[static_cast<std::size_t>(region)] = echo_word(region);
  }
  return all;
}();

// The longest answer line, "21 to 21: 25\n", and the 3 bytes the second store may
// reach past it.
constexpr std::size_t longest_query_line = 13;

// "%2d to %2d: %d\n" for region numbers 1 to 21 at at; returns the line's end.
char *put_query(char *at, unsigned a, unsigned b, int crossings) {
  textio::store_le64(at, echoes[a] | to_word | echoes[b] << 48);
  const ending &tail = endings[static_cast<std::size_t>(crossings)];
  textio::store_le64(at + 8, tail.bytes);
  return at + 8 + tail.length;
}

void print_block_end(textio::writer &out) {
  out.put('\n');
}

// ---- The test set: `alg` reads and answers ----

// Where the reading of the 19 lists stands.
struct list_reading {
  unsigned lists = 0;     // lists whose count has been read
  unsigned count = 0;     // the current list's count, 0 when it was not above 0
  unsigned remaining = 0; // its entries still to read; 0: a count comes next
};

// One number of the lists as the reader gives it, with a message for any fault;
// false when the input ended at the first list's count.
[[gnu::noinline]] bool read_list_number(textio::context &io, border_map &map,
                                        list_reading &at) {
  if (at.remaining == 0) {
    const read_place place{io.case_number, set_part::list_count,
                           static_cast<int>(at.lists) + 1};
    int count = 0;
    if (!read_token_as_int(io, place, count)) {
      if (at.lists == 0) {
        return false;
      }
      stop_at_end_of_input(io, place);
    }
    ++at.lists;
    at.count = at.remaining = count > 0 ? static_cast<unsigned>(count) : 0;
    return true;
  }
  const read_place place{io.case_number, set_part::list_entry, static_cast<int>(at.lists),
                         static_cast<std::int64_t>(at.count - at.remaining) + 1};
  add_border(map, static_cast<int>(at.lists), read_region(io, place));
  --at.remaining;
  return true;
}

// Reads the 19 border lists into the map; false when the input ended at the first
// list's count, the normal end of the run. Plain numbers are read in place with no
// branch on whether each is a count or an entry, as lists of a few entries would make
// that branch a guess: masks pick what each number updates, and a count's border
// goes to the spare cell.
bool read_borders(textio::context &io, border_map &map) {
  unsigned lists = 0;
  unsigned count = 0;
  unsigned remaining = 0;
  const char *p = io.in.cursor();
  while (lists != listed_regions || remaining != 0) {
    const char *before = p;
    unsigned value = 0;
    const unsigned count_mask = 0u - static_cast<unsigned>(remaining == 0);
    if (!take_short(p, value) ||
        (~count_mask & static_cast<unsigned>(!is_region(value))) != 0) { // a bad entry
      io.in.advance_to(before);
      list_reading at{lists, count, remaining};
      if (!read_list_number(io, map, at)) {
        return false;
      }
      lists = at.lists;
      count = at.count;
      remaining = at.remaining;
      p = io.in.cursor();
      continue;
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

int read_query_count(textio::context &io) {
  const char *p = io.in.cursor();
  unsigned value = 0;
  if (take_plain(p, value)) {
    io.in.advance_to(p);
    return static_cast<int>(value);
  }
  io.in.advance_to(p);
  return read_number_in_set(io, {io.case_number, set_part::query_count});
}

// One query read and answered through the reader, with a message for any fault.
[[gnu::noinline]] void answer_query(textio::context &io, border_map &map,
                                    const read_place &place) {
  const auto a = static_cast<unsigned>(read_region(io, place));
  const auto b = static_cast<unsigned>(read_region(io, place));
  char *at = io.out.reserve(longest_query_line);
  io.out.commit(put_query(at, a, b, crossings(map, a, b)));
}

// Queries taken in one go from the bytes held, on local pointers: a store to the
// output would otherwise make the compiler reload the reader's position.
constexpr std::int64_t batch_queries = 512;

// Answers up to `wanted` queries whose regions are plain numbers in the bytes held;
// how many. Stops before the first query that is anything else, with nothing of it
// taken.
std::int64_t answer_batch(textio::context &io, border_map &map, std::int64_t wanted) {
  const std::int64_t most = std::min(wanted, batch_queries);
  const char *p = io.in.cursor();
  char *at = io.out.reserve(static_cast<std::size_t>(most) * longest_query_line);
  std::int64_t done = 0;
  for (; done < most; ++done) {
    const char *q = p;
    unsigned a = 0;
    unsigned b = 0;
    if (!take_short(q, a) || !is_region(a) || !take_short(q, b) || !is_region(b)) {
      break;
    }
    p = q;
    at = put_query(at, a, b, crossings(map, a, b));
  }
  io.in.advance_to(p);
  io.out.commit(at);
  return done;
}

void answer_queries(textio::context &io, border_map &map, int queries) {
  read_place place{io.case_number, set_part::query};
  while (place.index < queries) {
    place.index += answer_batch(io, map, queries - place.index);
    if (place.index < queries) {
      ++place.index;
      answer_query(io, map, place);
    }
  }
}

// One test set: returns 1 after printing its block, 0 when the input ended at the
// count of its first border list.
int alg(textio::context &io, border_map &map) {
  map.clear();
  if (!read_borders(io, map)) {
    return 0;
  }
  print_set_header(io.out, io.case_number);
  answer_queries(io, map, read_query_count(io));
  print_block_end(io.out);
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
