#!/usr/bin/env python3
"""Writes a paritycheck benchmark input to stdout: gen_paritycheck.py CASE [MEGABYTES].

Every case but big_5000 is matrices of one size, one row a line, then the size
0: 40% with even parities everywhere, 40% with one changed cell, 20% corrupt
(two cells changed in one row, two in one column, or three anywhere).
MEGABYTES (default 40) sets the size.

Cases:
  large        100 x 100 matrices of the values 0 and 1 (2,000 of them).
  small_5      5 x 5 matrices of one-digit values 0 to 9: a size token every
               26 values.
  wide_values  100 x 100 matrices of ten-digit values (10^9 to 2^31 - 1, one
               in ten negative).
  small_5_wide 5 x 5 matrices of ten-digit values.
  big_5000     one 5,000 x 5,000 matrix (about 50 MB) with one changed cell.
Seeded: the same bytes on every run.
"""
import random
import sys

import generator_cli

DEFAULT_MEGABYTES = 40


def even_matrix(rng, n):
    """Rows as n-bit integers whose rows and columns all have even sums."""
    rows = []
    for _ in range(n - 1):
        bits = rng.getrandbits(n - 1)
        rows.append((bits << 1) | (bin(bits).count("1") & 1))
    last = 0
    for row in rows:
        last ^= row
    rows.append(last)
    return rows


def flip(rows, n, cells):
    for r, c in cells:
        rows[r] ^= 1 << (n - 1 - c)


def damage(rng, rows, n):
    """Leaves the matrix even, changes one cell, or makes it corrupt."""
    kind = rng.random()
    if kind < 0.4:
        return
    if kind < 0.8:
        flip(rows, n, [(rng.randrange(n), rng.randrange(n))])
        return
    r, c = rng.randrange(n), rng.randrange(n)
    other = (c + 1 + rng.randrange(n - 1)) % n
    if kind < 0.87:
        flip(rows, n, [(r, c), (r, other)])
    elif kind < 0.94:
        flip(rows, n, [(c, r), (other, r)])
    else:
        flip(rows, n, [(rng.randrange(n), rng.randrange(n)) for _ in range(3)])


def bits_of(row, n):
    return format(row, f"0{n}b")


def matrix_text(rows, n, value_of=None):
    """The matrix as text; value_of turns a parity into a value of it."""
    lines = [f"{n}\n"]
    for row in rows:
        bits = bits_of(row, n)
        lines.append(" ".join(bits if value_of is None else map(value_of, bits)) + "\n")
    return "".join(lines)


def one_digit(rng):
    return lambda bit: str(2 * rng.randrange(5) + (bit == "1"))


def ten_digits(rng):
    def value(bit):
        v = 2 * rng.randrange(500_000_000, 1_073_741_824) + (bit == "1")
        return str(-v if rng.random() < 0.1 else v)
    return value


def write_matrices(out, megabytes, seed, n, values=None):
    """Damaged matrices of size n until about megabytes, then the size 0."""
    rng = random.Random(seed)
    value_of = values(rng) if values else None
    target = megabytes * 1_000_000
    written = 0
    chunk = []
    while written < target:
        rows = even_matrix(rng, n)
        damage(rng, rows, n)
        text = matrix_text(rows, n, value_of)
        chunk.append(text)
        written += len(text)
        if len(chunk) >= 1000:
            out.write("".join(chunk))
            chunk = []
    chunk.append("0\n")
    out.write("".join(chunk))


def large(out, megabytes=DEFAULT_MEGABYTES):
    write_matrices(out, megabytes, 6001, 100)


def small_5(out, megabytes=DEFAULT_MEGABYTES):
    write_matrices(out, megabytes, 6003, 5, one_digit)


def wide_values(out, megabytes=DEFAULT_MEGABYTES):
    write_matrices(out, megabytes, 6004, 100, ten_digits)


def small_5_wide(out, megabytes=DEFAULT_MEGABYTES):
    write_matrices(out, megabytes, 6005, 5, ten_digits)


def big_5000(out):
    rng = random.Random(6002)
    n = 5000
    rows = even_matrix(rng, n)
    flip(rows, n, [(rng.randrange(n), rng.randrange(n))])
    out.write(matrix_text(rows, n))
    out.write("0\n")


CASES = {
    "large": large,
    "small_5": small_5,
    "wide_values": wide_values,
    "small_5_wide": small_5_wide,
    "big_5000": big_5000,
}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES))
