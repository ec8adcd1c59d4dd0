// paritycheck: reads square matrices (a size, then size x size integers row by
// row) until the size 0, and prints one line per matrix: "OK", the one cell whose
// change mends it ("Change bit (row,column)") or "Corrupt", judged by parities.

#include "paritycheck/paritycheck.hpp"

#include "textio/numbers.hpp"

#include <cstddef>
#include <string>
#include <vector>

namespace paritycheck {
namespace {

// ---- reading ----

// What reading one matrix left behind: one parity per row and one per column,
// in order (the storage is reused from matrix to matrix).
struct parities {
  std::vector<unsigned char> row;
  std::vector<unsigned char> column;
};

enum class read_outcome { complete, not_an_integer, ended };

// The common value, a sign and digits followed by white space, read straight
// from the buffer: its parity is the low bit of its last digit. False, with p
// left where it was, for anything else (the end of the bytes held, a NUL, a
// malformed token), which the careful path then takes.
inline bool scan_value_parity(const char *&p, unsigned &bit) {
  const char *q = p;
  while (textio::is_space(*q)) {
    ++q;
  }
  if (*q == '+' || *q == '-') {
    ++q;
  }
  const char *digits = q;
  while (textio::is_digit(*q)) {
    ++q;
  }
  if (q == digits || !textio::is_space(*q)) {
    return false;
  }
  bit = static_cast<unsigned char>(q[-1]) & 1u;
  p = q;
  return true;
}

// Reads one value through the reader and yields its parity: the low bit of its
// last digit, so values beyond the int range count like any other, however
// long (a long value is read in pieces, never gathered).
[[gnu::noinline]] read_outcome read_value_parity(textio::context &io, textio::token &t,
                                                 unsigned &bit) {
  if (!io.in.next(t)) {
    return read_outcome::ended;
  }
  int ignored = 0;
  char last = 0;
  if (textio::integer_value(io.in, t, ignored, &last) == textio::parsed::not_a_number) {
    return read_outcome::not_an_integer;
  }
  bit = static_cast<unsigned char>(last) & 1u;
  return read_outcome::complete;
}

// One value's parity, from the buffer when it lies there whole; p is the
// caller's copy of the cursor and is kept in step with the reader.
inline read_outcome next_value_parity(textio::context &io, const char *&p,
                                      textio::token &t, unsigned &bit) {
  if (scan_value_parity(p, bit)) {
    return read_outcome::complete;
  }
  io.in.advance_to(p);
  read_outcome got = read_value_parity(io, t, bit);
  p = io.in.cursor();
  return got;
}

// Reads the first row; its values give the columns their first parities, and
// the columns their storage, as they arrive.
read_outcome read_first_row(textio::context &io, int n, parities &p, textio::token &t) {
  const char *at = io.in.cursor();
  unsigned row_bit = 0;
  p.column.clear();
  for (int j = 0; j < n; ++j) {
    unsigned bit = 0;
    read_outcome got = next_value_parity(io, at, t, bit);
    if (got != read_outcome::complete) {
      return got;
    }
    row_bit ^= bit;
    p.column.push_back(static_cast<unsigned char>(bit));
  }
  io.in.advance_to(at);
  p.row.push_back(static_cast<unsigned char>(row_bit));
  return read_outcome::complete;
}

// Reads a further row, folding each value into its column's parity.
read_outcome read_next_row(textio::context &io, int n, parities &p, textio::token &t) {
  const char *at = io.in.cursor();
  unsigned char *column = p.column.data();
  unsigned row_bit = 0;
  for (int j = 0; j < n; ++j) {
    unsigned bit = 0;
    read_outcome got = next_value_parity(io, at, t, bit);
    if (got != read_outcome::complete) {
      return got;
    }
    row_bit ^= bit;
    column[j] ^= static_cast<unsigned char>(bit);
  }
  io.in.advance_to(at);
  p.row.push_back(static_cast<unsigned char>(row_bit));
  return read_outcome::complete;
}

// Reads the n x n values row by row, keeping only each row's and each
// column's parity.
read_outcome read_matrix(textio::context &io, int n, parities &p, textio::token &t) {
  p.row.clear();
  for (int i = 0; i < n; ++i) {
    read_outcome got = i == 0 ? read_first_row(io, n, p, t) : read_next_row(io, n, p, t);
    if (got != read_outcome::complete) {
      return got;
    }
  }
  return read_outcome::complete;
}

// ---- the judgement ----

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

void print_verdict(textio::writer &out, const verdict &v) {
  if (v.recorded_row != 0 && v.recorded_column != 0) {
    out.put("Change bit (");
    out.put_unsigned(static_cast<unsigned>(v.recorded_row));
    out.put(',');
    out.put_unsigned(static_cast<unsigned>(v.recorded_column));
    out.put(")\n");
  } else if (v.ok) {
    out.put("OK\n");
  } else {
    out.put("Corrupt\n");
  }
  out.case_done();
}

// ---- the run ----

[[noreturn]] void stop_on_bad_input(textio::context &io, const std::string &what) {
  io.diag.stop(what, "matrix " + std::to_string(io.case_number));
}

// The size token as an int; anything else stops the run.
int read_size(textio::context &io, const textio::token &t) {
  int n = 0;
  switch (textio::integer_value(io.in, t, n)) {
  case textio::parsed::ok:
    return n;
  case textio::parsed::out_of_range:
    stop_on_bad_input(io, "size out of range " + textio::quote(io.in, t));
  default:
    stop_on_bad_input(io, "not an integer " + textio::quote(io.in, t));
  }
}

void filter(textio::context &io) {
  parities p;
  for (textio::token t; io.in.next(t);) {
    ++io.case_number;
    int n = read_size(io, t);
    if (n == 0) {
      break;
    }
    switch (read_matrix(io, n, p, t)) {
    case read_outcome::not_an_integer:
      stop_on_bad_input(io, "not an integer " + textio::quote(io.in, t));
    case read_outcome::ended:
      stop_on_bad_input(io, "input ended inside a matrix");
    case read_outcome::complete:
      break;
    }
    print_verdict(io.out, judge(p, n));
  }
}

} // namespace

const textio::program definition{"paritycheck", "matrix", filter};

} // namespace paritycheck
