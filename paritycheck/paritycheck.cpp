// paritycheck: per square matrix (a size, then its values row by row; the size 0
// ends), "OK", the one cell whose change mends its parities, or "Corrupt".

#include "paritycheck/paritycheck.hpp"
#include "textio/numbers.hpp"
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace paritycheck {
namespace {

using u64 = std::uint64_t;
using textio::count_ones;

// Every second bit set from the first: the ends of one-byte values, one separator each.
bool every_second(u64 mask) {
  const u64 from_first = mask >> (std::countr_zero(mask) & 63), both = from_first * 3;
  return mask != 0 && (from_first & 0xaaaaaaaaaaaaaaaa) == 0 && (both & (both + 1)) == 0;
}

// The bits of x where mask has every second bit set, packed from bit 0 up.
u64 gather_every_second(u64 x, u64 mask) {
  x = x >> std::countr_zero(mask) & 0x5555555555555555;
  x = (x | x >> 1) & 0x3333333333333333;
  x = (x | x >> 2) & 0x0f0f0f0f0f0f0f0f;
  x = (x | x >> 4) & 0x00ff00ff00ff00ff;
  x = (x | x >> 8) & 0x0000ffff0000ffff;
  return (x | x >> 16) & 0x00000000ffffffff;
}

// What a matrix has shown so far: only parities, a bit per column.
struct tally {
  std::vector<u64> &columns;
  int n = 0, row = 0, column = 0;                      // the next value's place
  unsigned row_bit = 0, odd_rows = 0, odd_row_sum = 0; // with one odd row, its number

  // Folds in count (at most 32) parities, bit k the k-th value's; returns how many taken.
  int fold(u64 parities, int count) {
    if (row == 0 && (static_cast<u64>(column) + count + 63) / 64 > columns.size()) {
      columns.push_back(0);
    }
    int taken = 0;
    while (taken < count && row < n) {
      const int take = count - taken < n - column ? count - taken : n - column;
      const u64 part = parities >> taken & ((u64{1} << take) - 1);
      columns[column / 64] ^= part << column % 64;
      if (column % 64 + take > 64) {
        columns[column / 64 + 1] ^= part >> (64 - column % 64);
      }
      row_bit ^= count_ones(part) & 1;
      taken += take;
      column += take;
      if (column == n) {
        ++row;
        odd_rows += row_bit;
        odd_row_sum += row_bit * static_cast<unsigned>(row);
        row_bit = 0;
        column = 0;
      }
    }
    return taken;
  }

  // Folds in the values ending in stretches of 64 bytes from p (not inside a token) up
  // to a stray byte or lone sign, by their last bytes' low bits; returns past the last.
  const char *fold_plain_values(const char *p) {
    const char *resume = p;
    u64 after_space = 1, after_odd = 0; // of the byte before p
    for (;; p += 64) {
      const textio::byte_classes m = textio::classify_64(p);
      const u64 space_before = m.spaces << 1 | after_space;
      const u64 sign = m.signs & space_before;
      const u64 stray = ~(m.spaces | m.digits | sign) | (sign & ~(m.digits >> 1));
      const u64 ends = m.spaces & ~space_before & (stray ^ (stray - 1));
      const u64 odd_last = m.odd << 1 | after_odd; // the low bits of the bytes before
      if (every_second(ends)) {
        const int taken = fold(gather_every_second(odd_last, ends), count_ones(ends));
        if (row >= n) {
          return p + std::countr_zero(ends) + 2 * (taken - 1);
        }
      } else {
        for (u64 rest = ends; rest != 0; rest &= rest - 1) {
          fold(odd_last >> std::countr_zero(rest) & 1, 1);
          if (row >= n) {
            return p + std::countr_zero(rest);
          }
        }
      }
      resume = ends != 0 ? p + 63 - std::countl_zero(ends) : resume;
      if (stray != 0) {
        return resume;
      }
      after_space = m.spaces >> 63;
      after_odd = m.odd >> 63;
    }
  }
};

// The next token via the reader as an int (and its last byte if asked); false at the end.
bool read_carefully(textio::context &io, int &value, char *last, bool is_size) {
  textio::token t;
  if (!io.in.next(t)) {
    return false;
  }
  const textio::parsed got = textio::integer_value(io.in, t, value, last);
  const bool beyond_range = is_size && got == textio::parsed::out_of_range;
  if (got == textio::parsed::not_a_number || beyond_range) {
    io.diag.stop((beyond_range ? "size out of range " : "not an integer ") +
                     textio::quote(io.in, t),
                 "matrix " + std::to_string(io.case_number));
  }
  return true;
}

// Rows and columns hold the same values, so their odd counts agree in parity.
void print_verdict(textio::writer &out, const tally &m) {
  u64 odd_columns = 0, first_odd_column = 0;
  for (std::size_t w = m.columns.size(); w-- > 0;) {
    odd_columns += static_cast<u64>(count_ones(m.columns[w]));
    const auto lowest = static_cast<u64>(std::countr_zero(m.columns[w]));
    first_odd_column = lowest < 64 ? w * 64 + lowest + 1 : first_odd_column;
  }
  if (m.odd_rows == 1 && odd_columns == 1) {
    out.put("Change bit (");
    out.put_unsigned(m.odd_row_sum);
    out.put(',');
    out.put_unsigned(first_odd_column);
    out.put(")\n");
  } else {
    out.put(m.odd_rows == 0 && odd_columns == 0 ? "OK\n" : "Corrupt\n");
  }
  out.case_done();
}

void filter(textio::context &io) {
  std::vector<u64> columns; // kept from matrix to matrix, not allocated anew
  for (io.case_number = 1;; ++io.case_number) {
    int n = 0;
    if (!read_carefully(io, n, nullptr, true) || n == 0) {
      return;
    }
    columns.clear();
    tally m{columns, n};
    while (m.row < m.n) {
      const char *p = io.in.cursor(), *next = m.fold_plain_values(p);
      io.in.advance_to(next);
      if (next == p) {
        int value = 0;
        char last = 0; // the value's parity is its last byte's
        if (!read_carefully(io, value, &last, false)) {
          io.diag.stop("input ended inside a matrix",
                       "matrix " + std::to_string(io.case_number));
        }
        m.fold(static_cast<unsigned char>(last) & 1u, 1);
      }
    }
    print_verdict(io.out, m);
  }
}

} // namespace

const textio::program definition{"paritycheck", "matrix", filter};

} // namespace paritycheck
