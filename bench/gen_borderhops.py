#!/usr/bin/env python3
"""Writes a seeded borderhops input to stdout: gen_borderhops.py CASE.

Cases:
  large  about 40 MB of well-formed test sets. Mix: each set is a fresh
         20-region map (each region borders 1 to 5 others, one set in ten
         leaves one to three regions without borders, one border in five is
         listed from both sides, rarely a region lists itself), followed by
         its queries: counts are 0 (2% of sets), 1-20 (48%), 21-300 (35%) or
         301-3000 (15%), about 310 queries per set on average, pairs drawn
         uniformly from regions 1 to 20, self-queries included.
"""
import random
import sys

import generator_cli

TARGET_BYTES = 40_000_000
REGIONS = 20
LISTED = 19  # region 20 has no list of its own


def random_map(rng):
    """Sets of neighbours per region (1-based), symmetric."""
    isolated = set()
    if rng.random() < 0.1:
        isolated = set(rng.sample(range(1, REGIONS + 1), rng.randint(1, 3)))
    live = [r for r in range(1, REGIONS + 1) if r not in isolated]
    borders = {r: set() for r in range(1, REGIONS + 1)}
    for region in live:
        want = rng.randint(1, 5)
        others = [r for r in live if r != region]
        for other in rng.sample(others, min(want, len(others))):
            if len(borders[region]) >= want:
                break
            borders[region].add(other)
            borders[other].add(region)
    return borders


def border_lists(rng, borders):
    """The 19 lists: each border written from one side, some from both."""
    lists = {r: [] for r in range(1, LISTED + 1)}
    for region in range(1, REGIONS + 1):
        for other in sorted(borders[region]):
            if other < region:
                continue
            # region 20 has no list, so its borders are written by the other side
            if other == REGIONS or rng.random() < 0.5:
                lists[region].append(other)
                if other != REGIONS and rng.random() < 0.2:
                    lists[other].append(region)
            else:
                lists[other].append(region)
                if rng.random() < 0.2:
                    lists[region].append(other)
    for region in lists:
        if rng.random() < 0.005:
            lists[region].append(region)
        rng.shuffle(lists[region])
    return lists


def query_count(rng):
    roll = rng.random()
    if roll < 0.02:
        return 0
    if roll < 0.50:
        return rng.randint(1, 20)
    if roll < 0.85:
        return rng.randint(21, 300)
    return rng.randint(301, 3000)


def test_set(rng):
    lists = border_lists(rng, random_map(rng))
    lines = []
    for region in range(1, LISTED + 1):
        lines.append(" ".join(str(v) for v in [len(lists[region])] + lists[region]))
    count = query_count(rng)
    lines.append(str(count))
    for _ in range(count):
        lines.append(f"{rng.randint(1, REGIONS)} {rng.randint(1, REGIONS)}")
    return "\n".join(lines) + "\n"


def large(out):
    rng = random.Random(20261222)
    written = 0
    while written < TARGET_BYTES:
        text = test_set(rng).encode()
        out.write(text)
        written += len(text)


CASES = {"large": large}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES, binary=True))
