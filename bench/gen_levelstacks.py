#!/usr/bin/env python3
"""Writes a seeded levelstacks input to stdout: gen_levelstacks.py CASE [MEGABYTES].

Every case is a run of well-formed sets, each its stack count on one line and
its heights on the next, then the count 0. MEGABYTES (default 40; large: its
350,000 sets) sets the size.

Cases:
  large       350,000 sets (about 39 MB) of 1 to 55 stacks; heights are 0 to
              100 for 60% of the stacks, 101 to 10,000 for 30% and 10,001 to
              1,000,000 for 10% (about 4 bytes a height, separator included).
  few_small   1 to 5 stacks a set, heights 0 to 100: the per-set work weighs most.
  few_wide    1 to 5 stacks a set, heights anywhere in the int range: 1 to 10
              digits equally often, half of them negative.
  many_small  100 to 5,000 stacks a set, heights 0 to 100: nearly all the work
              is reading short heights.
  many_wide   100 to 5,000 stacks a set, heights as in few_wide.
"""
import random
import sys

import generator_cli

DEFAULT_MEGABYTES = 40
INT_MIN, INT_MAX = -(2**31), 2**31 - 1


def large_height(rng):
    kind = rng.random()
    if kind < 0.6:
        return rng.randint(0, 100)
    if kind < 0.9:
        return rng.randint(101, 10_000)
    return rng.randint(10_001, 1_000_000)


def small_heights(rng, count):
    return [str(h) for h in rng.choices(range(101), k=count)]


def wide_height(rng):
    """1 to 10 digits equally often, negative half the time, within the int range."""
    digits = rng.randint(1, 10)
    low = 0 if digits == 1 else 10 ** (digits - 1)
    negative = rng.random() < 0.5
    high = min(10**digits - 1, -INT_MIN if negative else INT_MAX)
    value = rng.randint(low, high)
    return -value if negative else value


def wide_heights(rng, count):
    return [str(wide_height(rng)) for _ in range(count)]


def write_sets(out, megabytes, seed, stacks, heights, sets=None):
    """Sets of rng.randint(*stacks) stacks until about megabytes are written (or
    exactly sets sets), then the count 0."""
    rng = random.Random(seed)
    target = (megabytes or DEFAULT_MEGABYTES) * 1_000_000
    written = written_sets = 0
    lines = []
    while (written_sets < sets) if sets is not None else (written < target):
        count = rng.randint(*stacks)
        text = f"{count}\n{' '.join(heights(rng, count))}\n"
        lines.append(text)
        written += len(text)
        written_sets += 1
        if len(lines) >= 10_000:
            out.write("".join(lines))
            lines = []
    lines.append("0\n")
    out.write("".join(lines))


def large(out, megabytes=None):
    def heights(rng, count):
        return [str(large_height(rng)) for _ in range(count)]

    write_sets(out, megabytes, 1001, (1, 55), heights, None if megabytes else 350_000)


def few_small(out, megabytes=None):
    write_sets(out, megabytes, 1002, (1, 5), small_heights)


def few_wide(out, megabytes=None):
    write_sets(out, megabytes, 1003, (1, 5), wide_heights)


def many_small(out, megabytes=None):
    write_sets(out, megabytes, 1004, (100, 5000), small_heights)


def many_wide(out, megabytes=None):
    write_sets(out, megabytes, 1005, (100, 5000), wide_heights)


CASES = {
    "large": large,
    "few_small": few_small,
    "few_wide": few_wide,
    "many_small": many_small,
    "many_wide": many_wide,
}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES))
