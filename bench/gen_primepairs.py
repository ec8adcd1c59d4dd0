#!/usr/bin/env python3
"""Writes a primepairs benchmark input to stdout: gen_primepairs.py CASE.

Cases:
  large   about 29 MB, 4,000,000 numbers then the terminating 0. The mix: 90% even
          numbers in 6 .. 1,000,006; 5% odd numbers in 1 .. 1,000,007; 2.25% numbers
          below 100 (the small and odd cases: 1 .. 5, 4, 7, ...); 2% odd numbers of
          any size up to 2^64 - 1; 0.25% even numbers past 1,000,007 up to 10^12;
          0.25% even numbers past 10^12 up to 2^64 - 1, spread over every bit
          length (each of these takes a few Miller-Rabin tests, about 2 us).
          Mostly one number per line; one line in 16 holds two to six numbers
          separated by spaces or tabs.
"""
import random
import sys

import generator_cli

TOP = 2**64 - 1
COUNT = 4_000_000


def number(rng):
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


def large(out):
    rng = random.Random(20261222)
    lines = []
    left = COUNT
    while left > 0:
        per_line = 1 if rng.random() >= 1 / 16 else rng.randrange(2, 7)
        per_line = min(per_line, left)
        separator = rng.choice((" ", "\t", "  "))
        lines.append(separator.join(str(number(rng)) for _ in range(per_line)))
        left -= per_line
        if len(lines) >= 65536:
            out.write("\n".join(lines) + "\n")
            lines = []
    lines.append("0")
    out.write("\n".join(lines) + "\n")


CASES = {"large": large}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES))
