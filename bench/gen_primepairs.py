#!/usr/bin/env python3
"""Writes a seeded primepairs input to stdout: gen_primepairs.py CASE [MEGABYTES].

Every case is numbers, then the terminating 0. MEGABYTES sets the size.

Cases:
  large       29 MB by default, about 4,000,000 numbers. The mix: 90% even
              numbers in 6 .. 1,000,006; 5% odd numbers in 1 .. 1,000,007; 2.25%
              numbers below 100 (the small and odd cases: 1 .. 5, 4, 7, ...); 2%
              odd numbers of any size up to 2^64 - 1; 0.25% even numbers past
              1,000,007 up to 10^12; 0.5% even numbers past 10^12 up to 2^64 - 1,
              spread over every bit length (each of these takes a few Miller-Rabin
              tests, about 1 us). Mostly one number per line; one line in 16 holds
              two to six numbers separated by spaces or tabs.
  small_even  40 MB by default: even numbers below 1,000,000, one a line, their
              digit counts 1 to 6 equally likely; the output is about 3.3 times
              the input.
  wide        40 MB by default: 64-bit numbers, every bit random, so odd and even
              alike and nearly all of 19 or 20 digits, one a line.
  worst       50,000 numbers by default (about 1 MB): 64-bit even numbers whose
              least part is large, one a line: the largest known below 4 * 10^18
              (least part 9781) and 31 found near 2^64 with least parts from 1500.
"""
import math
import random
import sys

import generator_cli

TOP = 2**64 - 1
FLUSH_LINES = 65536


def write_lines(out, megabytes, next_line):
    """Lines from next_line until about megabytes are written, then the 0."""
    left = int(megabytes * 1e6)
    lines = []
    while left > 0:
        line = next_line()
        lines.append(line)
        left -= len(line) + 1
        if len(lines) >= FLUSH_LINES:
            out.write("\n".join(lines) + "\n")
            lines = []
    lines.append("0")
    out.write("\n".join(lines) + "\n")


def large_number(rng):
    roll = rng.random()
    if roll < 0.90:
        return 2 * rng.randrange(3, 500_004)
    if roll < 0.95:
        return 2 * rng.randrange(0, 500_004) + 1
    if roll < 0.9725:
        return rng.randrange(1, 100)
    if roll < 0.9925:
        return rng.randrange(0, 2**63) * 2 + 1
    if roll < 0.995:
        return 2 * rng.randrange(500_004, 5 * 10**11)
    bits = rng.randrange(41, 65)
    return min(rng.getrandbits(bits) | (1 << (bits - 1)), TOP - 1) & ~1


def large(out, megabytes=29):
    rng = random.Random(20261222)

    def line():
        per_line = 1 if rng.random() >= 1 / 16 else rng.randrange(2, 7)
        separator = rng.choice((" ", "\t", "  "))
        return separator.join(str(large_number(rng)) for _ in range(per_line))

    write_lines(out, megabytes, line)


def small_even(out, megabytes=40):
    rng = random.Random(4)

    def line():
        digits = rng.randrange(1, 7)
        low = 2 if digits == 1 else 10 ** (digits - 1)
        return str(2 * rng.randrange((low + 1) // 2, 10**digits // 2))

    write_lines(out, megabytes, line)


def wide(out, megabytes=40):
    rng = random.Random(64)
    write_lines(out, megabytes, lambda: str(max(rng.getrandbits(64), 1)))


RECORD = 3325581707333960528  # least part 9781
SMALL_PRIMES = [p for p in range(3, 20000, 2) if all(p % d for d in range(3, math.isqrt(p) + 1, 2))]
PRIMORIAL = math.prod(SMALL_PRIMES[:60])


def least_part_at_least(n, floor):
    """Whether n's least part is at least floor, by a Fermat test of the partners
    (a pseudoprime partner could only end the search early, below the truth)."""
    for p in SMALL_PRIMES:
        m = n - p
        if math.gcd(m, PRIMORIAL) == 1 and pow(2, m - 1, m) == 1:
            return p >= floor
    return True


def large_least_parts(count, floor):
    rng = random.Random(1500)
    found = []
    while len(found) < count:
        n = rng.randrange(2**62, 2**63) * 2
        # No factor 3, 5 or 7: fewer partners are prime, so large least parts abound.
        if n % 3 and n % 5 and n % 7 and least_part_at_least(n, floor):
            found.append(n)
    return found


def worst(out, megabytes=None):
    numbers = [RECORD] + large_least_parts(31, 1500)
    count = 50_000 if megabytes is None else max(1, int(megabytes * 1e6 / 20.5))
    lines = [str(numbers[k % len(numbers)]) for k in range(count)]
    out.write("\n".join(lines + ["0"]) + "\n")


CASES = {"large": large, "small_even": small_even, "wide": wide, "worst": worst}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES))
