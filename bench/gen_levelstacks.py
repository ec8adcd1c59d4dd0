#!/usr/bin/env python3
"""Writes a levelstacks benchmark input to stdout: gen_levelstacks.py CASE.

Cases:
  large  350,000 sets (about 39 MB), then the count 0. Each set is its stack
         count (uniform 1 to 55) on one line and its heights on the next;
         heights are 0 to 100 for 60% of the stacks, 101 to 10,000 for 30%
         and 10,001 to 1,000,000 for 10% (about 4 bytes a height, separator
         included).
Seeded: the same bytes on every run.
"""
import random
import sys

import generator_cli


def height(rng):
    kind = rng.random()
    if kind < 0.6:
        return rng.randint(0, 100)
    if kind < 0.9:
        return rng.randint(101, 10_000)
    return rng.randint(10_001, 1_000_000)


def large(out):
    rng = random.Random(1001)
    lines = []
    for _ in range(350_000):
        count = rng.randint(1, 55)
        lines.append(str(count))
        lines.append(" ".join(str(height(rng)) for _ in range(count)))
        if len(lines) >= 20_000:
            out.write("\n".join(lines) + "\n")
            lines = []
    lines.append("0")
    out.write("\n".join(lines) + "\n")


CASES = {"large": large}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES))
