// paritycheck: reads square matrices (a size, then size x size integers row by
// row) until the size 0, and prints one line per matrix: "OK", the one cell whose
// change mends it ("Change bit (row,column)") or "Corrupt", judged by parities.

#include "paritycheck/paritycheck.hpp"

#include "textio/numbers.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace paritycheck {
namespace {

using u64 = std::uint64_t;

using textio::count_ones;

// ---- 64 bytes at a time --------------------------------------------------------

// Bit i of each mask stands for byte i of a 64-byte stretch.
// ---- one matrix ----------------------------------------------------------------

// Whether the 32 bits of x hold an odd number of ones: 0x6996 holds the
// answer for every 4 bits.
unsigned parity_of(u64 x) {
  x ^= x >> 16;
  x ^= x >> 8;
  x ^= x >> 4;
  return 0x6996u >> (x & 15) & 1u;
}

// Values of one byte with one separator each, the common layout, end every
// second byte.
bool every_second(u64 mask) {
  if (mask == 0) {
    return false;
  }
  const u64 from_bit_0 =
      0x5555555555555555 & ((u64{1} << (2 * count_ones(mask) - 1)) - 1);
  return mask >> std::countr_zero(mask) == from_bit_0;
}

// The bits of x where mask has ones, packed from bit 0 up: every second bit
// in five steps, others one by one.
u64 gather(u64 x, u64 mask) {
  if (every_second(mask)) {
    x = x >> std::countr_zero(mask) & 0x5555555555555555;
    x = (x | x >> 1) & 0x3333333333333333;
    x = (x | x >> 2) & 0x0f0f0f0f0f0f0f0f;
    x = (x | x >> 4) & 0x00ff00ff00ff00ff;
    x = (x | x >> 8) & 0x0000ffff0000ffff;
    return (x | x >> 16) & 0x00000000ffffffff;
  }
  u64 packed = 0;
  for (int k = 0; mask != 0; mask &= mask - 1, ++k) {
    packed |= (x >> std::countr_zero(mask) & 1) << k;
  }
  return packed;
}

// Where the k-th one of mask lies, counting from 1.
int nth_one(u64 mask, int k) {
  if (every_second(mask)) {
    return std::countr_zero(mask) + 2 * (k - 1);
  }
  while (--k > 0) {
    mask &= mask - 1;
  }
  return std::countr_zero(mask);
}

// What reading a matrix has found so far. Only parities are kept: the columns'
// one bit each, grown as the first row arrives.
struct tally {
  int n = 0;
  int row = 0;    // the row being read, from 0
  int column = 0; // the column of the next value
  unsigned row_bit = 0;
  u64 odd_rows = 0;
  u64 odd_row_sum = 0; // of their 1-based numbers
  std::vector<u64> columns;

  void start(int size) {
    n = size;
    row = column = 0;
    row_bit = 0;
    odd_rows = odd_row_sum = 0;
    columns.clear();
  }

  bool complete() const {
    return row >= n;
  }

  // Folds in the parities of the next count (at most 32) values, bit k of
  // parities for the k-th; returns how many it took, fewer once the matrix is
  // complete.
  int fold(u64 parities, int count) {
    if (row == 0) {
      const u64 wanted =
          std::min<u64>(static_cast<u64>(n), static_cast<u64>(column + count));
      columns.resize(std::max<std::size_t>(columns.size(), (wanted + 63) / 64));
    }
    int taken = column == 0 && n <= count ? fold_whole_rows(parities, count) : 0;
    while (taken < count && !complete()) {
      const int take = std::min(count - taken, n - column);
      const u64 part = parities & ((u64{1} << take) - 1);
      fold_into_row(part, take);
      parities >>= take;
      taken += take;
    }
    return taken;
  }

  // The rows of a small matrix that lie whole in parities, their column bits
  // gathered in a register; parities keeps the rest.
  int fold_whole_rows(u64 &parities, int count) {
    const u64 row_mask = (u64{1} << n) - 1;
    u64 gathered = 0;
    int taken = 0;
    for (; taken + n <= count && !complete(); taken += n, parities >>= n) {
      gathered ^= parities & row_mask;
      end_row(parity_of(parities & row_mask));
    }
    columns[0] ^= gathered;
    return taken;
  }

  // Folds in take values that all lie in the row being read.
  void fold_into_row(u64 part, int take) {
    const unsigned word = static_cast<unsigned>(column) / 64;
    const int shift = column % 64;
    columns[word] ^= part << shift;
    if (shift + take > 64) {
      columns[word + 1] ^= part >> (64 - shift);
    }
    row_bit ^= parity_of(part);
    column += take;
    if (column == n) {
      end_row(row_bit);
    }
  }

  // With one odd row, the sum of the odd rows' numbers is its number.
  void end_row(unsigned odd) {
    odd_rows += odd;
    odd_row_sum += odd * static_cast<u64>(row + 1);
    row_bit = 0;
    column = 0;
    ++row;
  }

  // Folds in the values that end in plain stretches from p on: a value ends at
  // the white space after its last byte, whose low bit is its parity. Stops at
  // the first stretch with anything else in it (a stray byte, a lone sign, the
  // end of the bytes held) or once the matrix is complete, and returns the
  // place just past the last value folded in.
  const char *fold_plain_values(const char *p) {
    const char *resume = p;
    u64 after_space = 1, after_odd = 0, after_sign = 0; // of the byte before p
    for (;; p += 64) {
      const textio::byte_classes m = textio::classify_64(p);
      const u64 space_before = m.spaces << 1 | after_space;
      const u64 leading_sign = m.signs & space_before;
      const u64 stray = ~(m.spaces | m.digits | leading_sign);
      const u64 lone_sign = (leading_sign << 1 | after_sign) & ~m.digits;
      if ((stray | lone_sign) != 0) {
        return resume;
      }
      const u64 ends = m.spaces & ~space_before;
      const int count = count_ones(ends);
      const int taken = fold(gather(m.odd << 1 | after_odd, ends), count);
      if (taken < count || (complete() && count > 0)) {
        return p + nth_one(ends, taken);
      }
      resume = count > 0 ? p + 63 - std::countl_zero(ends) : resume;
      after_space = m.spaces >> 63;
      after_odd = m.odd >> 63;
      after_sign = leading_sign >> 63;
    }
  }
};

[[noreturn]] void stop_at(textio::context &io, const std::string &what) {
  io.diag.stop(what, "matrix " + std::to_string(io.case_number));
}

// One value through the reader: its parity is the low bit of its last byte, so
// values beyond the int range count like any other, however long (a long
// value is read in pieces, never gathered).
[[gnu::noinline]] unsigned read_value_parity(textio::context &io) {
  textio::token t;
  if (!io.in.next(t)) {
    stop_at(io, "input ended inside a matrix");
  }
  int ignored = 0;
  char last = 0;
  if (textio::integer_value(io.in, t, ignored, &last) == textio::parsed::not_a_number) {
    stop_at(io, "not an integer " + textio::quote(io.in, t));
  }
  return static_cast<unsigned char>(last) & 1u;
}

// Plain stretches straight from the buffer; the value in doubt after each
// through the reader.
void read_matrix(textio::context &io, tally &m) {
  while (!m.complete()) {
    io.in.advance_to(m.fold_plain_values(io.in.cursor()));
    if (!m.complete()) {
      m.fold(read_value_parity(io), 1);
    }
  }
}

// ---- the verdict ---------------------------------------------------------------

// Rows and columns hold the same values, so their odd counts agree in parity.
void print_verdict(textio::writer &out, const tally &m) {
  u64 odd_columns = 0;
  int first_odd_column = 0;
  for (std::size_t w = m.columns.size(); w-- > 0;) {
    if (m.columns[w] != 0) {
      odd_columns += static_cast<u64>(count_ones(m.columns[w]));
      first_odd_column = static_cast<int>(w * 64) + std::countr_zero(m.columns[w]) + 1;
    }
  }
  if (m.odd_rows == 1 && odd_columns == 1) {
    out.put("Change bit (");
    out.put_unsigned(m.odd_row_sum);
    out.put(',');
    out.put_unsigned(static_cast<unsigned>(first_odd_column));
    out.put(")\n");
  } else {
    out.put(m.odd_rows == 0 && odd_columns == 0 ? "OK\n" : "Corrupt\n");
  }
  out.case_done();
}

// ---- the run -------------------------------------------------------------------

// A size token other than the common one, 1 to 8 digits.
[[gnu::noinline]] bool read_size_carefully(textio::context &io, int &n) {
  textio::token t;
  if (!io.in.next(t)) {
    return false;
  }
  switch (textio::integer_value(io.in, t, n)) {
  case textio::parsed::ok:
    return true;
  case textio::parsed::out_of_range:
    stop_at(io, "size out of range " + textio::quote(io.in, t));
  default:
    stop_at(io, "not an integer " + textio::quote(io.in, t));
  }
}

// The next size; false at the end of input.
bool read_size(textio::context &io, int &n) {
  ++io.case_number;
  const char *p = io.in.cursor();
  while (textio::is_space(*p)) {
    ++p;
  }
  std::uint64_t digits = 0;
  if (!textio::take_short_digits(p, digits)) {
    return read_size_carefully(io, n);
  }
  io.in.advance_to(p);
  n = static_cast<int>(digits);
  return true;
}

void filter(textio::context &io) {
  tally m;
  for (int n = 0; read_size(io, n) && n != 0;) {
    m.start(n);
    read_matrix(io, m);
    print_verdict(io.out, m);
  }
}

} // namespace

const textio::program definition{"paritycheck", "matrix", filter};

} // namespace paritycheck
