#!/usr/bin/env python3
"""Writes a paritycheck benchmark input to stdout: gen_paritycheck.py CASE.

Cases:
  large     2,000 matrices of 100 x 100 cells (about 40 MB): 40% with even
            parities everywhere, 40% with one changed cell, 20% corrupt (two
            cells changed in one row, two in one column, or three anywhere);
            values 0 and 1, one row per line.
  big_5000  one 5,000 x 5,000 matrix (about 50 MB) with one changed cell.
Seeded: the same bytes on every run.
"""
import random
import sys

import generator_cli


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


def write_matrix(out, rows, n):
    out.write(f"{n}\n")
    for row in rows:
        out.write(" ".join(format(row, f"0{n}b")))
        out.write("\n")


def large(out):
    rng = random.Random(6001)
    n = 100
    for _ in range(2000):
        rows = even_matrix(rng, n)
        damage(rng, rows, n)
        write_matrix(out, rows, n)
    out.write("0\n")


def big_5000(out):
    rng = random.Random(6002)
    n = 5000
    rows = even_matrix(rng, n)
    flip(rows, n, [(rng.randrange(n), rng.randrange(n))])
    write_matrix(out, rows, n)
    out.write("0\n")


CASES = {"large": large, "big_5000": big_5000}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES))
