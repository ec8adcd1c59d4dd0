#!/usr/bin/env python3
"""Writes a clockangle benchmark input to stdout: gen_clockangle.py large

large: 30 MB, 5.5 million times, mostly one per line, then 0:00. Of the times
80% are "h:mm" with an hour 1-12, 15% "hh:mm" with an hour 0-23, and 5% odd
but valid ones: minutes without a leading zero, hours or minutes above the
clock's range, signs, several times on one line.
"""
import random
import sys

import generator_cli



def time_text(rng):
    kind = rng.random()
    if kind < 0.80:
        return f"{rng.randint(1, 12)}:{rng.randint(0, 59):02d}"
    if kind < 0.95:
        return f"{rng.randint(0, 23):02d}:{rng.randint(1, 59):02d}"
    odd = rng.randint(0, 3)
    if odd == 0:
        return f"{rng.randint(1, 12)}:{rng.randint(1, 59)}"
    if odd == 1:
        return f"{rng.randint(13, 1000)}:{rng.randint(60, 5000)}"
    if odd == 2:
        return f"+{rng.randint(1, 12)}:-{rng.randint(1, 59)}"
    return f"{rng.randint(1, 12)}: {rng.randint(1, 59):02d} {rng.randint(1, 12)}:00"


def large(out):
    rng = random.Random(9_1)
    lines = []
    size = 0
    while size < 30_000_000:
        line = time_text(rng) + "\n"
        lines.append(line)
        size += len(line)
    lines.append("0:00\n")
    out.write("".join(lines))


CASES = {"large": large}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES))
