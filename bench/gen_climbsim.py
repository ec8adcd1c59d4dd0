#!/usr/bin/env python3
"""Writes a climbsim benchmark input to stdout: gen_climbsim.py large

large: 30 MB, 2.8 million cases, then the terminator. Goal an integer
1-100; climb and slide mostly integers 1-10, a fifth with one decimal; fatigue
an integer 1-100 percent, 3% with no fatigue. Cases take 4.1 days on average
(half end on day 1, 0.14% run past 100 days).
"""
import random
import sys

import generator_cli



def number(rng, low, high, low_fraction):
    if rng.random() < 0.8:
        return str(rng.randint(low, high))
    return f"{rng.uniform(low_fraction, high):.1f}"


def large(out):
    rng = random.Random(8_1)
    lines = []
    size = 0
    while size < 30_000_000:
        goal = rng.randint(1, 100)
        climb = number(rng, 1, 10, 0.5)
        slide = number(rng, 1, 10, 0.1)
        fatigue = rng.randint(1, 100) if rng.random() < 0.97 else 0
        line = f"{goal} {climb} {slide} {fatigue}\n"
        lines.append(line)
        size += len(line)
    lines.append("0 0 0 0\n")
    out.write("".join(lines))


CASES = {"large": large}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES))
