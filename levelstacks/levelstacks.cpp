// levelstacks: reads sets of stack heights, each set its stack count and then
// that many heights, until the count 0, and prints per set its number and the
// single-brick moves that bring every stack down to the truncated average.

#include "levelstacks/levelstacks.hpp"

#include "textio/numbers.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace levelstacks {
namespace {

// With fewer than 2^31 stacks of heights within the int range, the total stays
// within 2^62 in magnitude, and the moves (half the summed distances to the
// average, plus less than one per stack) below 2^62 + 2^31: 64 bits hold both.
using wide = std::int64_t;

[[noreturn]] void stop_at(textio::context &io, const std::string &what) {
  io.diag.stop(what, "set " + std::to_string(io.case_number));
}

// The next token as an int; a token that is none stops the run, naming what
// the number stood for.
int read_int(textio::context &io, const textio::token &t, const char *meaning) {
  int value = 0;
  switch (textio::integer_value(io.in, t, value)) {
  case textio::parsed::ok:
    return value;
  case textio::parsed::out_of_range:
    stop_at(io, std::string(meaning) + " out of range " + textio::quote(io.in, t));
  default:
    stop_at(io, "not an integer " + textio::quote(io.in, t));
  }
}

// A height the fast road refused, read through the reader.
[[gnu::noinline]] int read_height_carefully(textio::context &io) {
  textio::token t;
  if (!io.in.next(t)) {
    stop_at(io, "input ended inside a set");
  }
  return read_int(io, t, "height");
}

// Reads the set's heights; storage grows only as heights arrive and is kept
// for the next set. Plain heights are read in place from a local cursor.
void read_heights(textio::context &io, int count, std::vector<int> &heights) {
  heights.clear();
  const char *p = io.in.cursor();
  for (int i = 0; i < count; ++i) {
    while (textio::is_space(*p)) {
      ++p;
    }
    std::uint64_t height = 0;
    if (textio::take_short_digits(p, height)) {
      heights.push_back(static_cast<int>(height));
      continue;
    }
    io.in.advance_to(p);
    heights.push_back(read_height_carefully(io));
    p = io.in.cursor();
  }
  io.in.advance_to(p);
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

void print_set(textio::writer &out, std::uint64_t set, wide moves) {
  out.put("Set #");
  out.put_unsigned(set);
  out.put("\nThe minimum number of moves is ");
  out.put_signed(moves);
  out.put(".\n\n");
  out.case_done();
}

void filter(textio::context &io) {
  std::vector<int> heights;
  for (textio::token t; io.in.next(t);) {
    ++io.case_number;
    int count = read_int(io, t, "count");
    if (count == 0) {
      break;
    }
    read_heights(io, count, heights);
    print_set(io.out, io.case_number, count_moves(heights));
  }
}

} // namespace

const textio::program definition{"levelstacks", "set", filter};

} // namespace levelstacks
