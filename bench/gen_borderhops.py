#!/usr/bin/env python3
"""Writes a seeded borderhops input to stdout: gen_borderhops.py CASE [MEGABYTES].

Every case is a run of well-formed test sets, each a fresh 20-region map
followed by its queries, pairs drawn uniformly from regions 1 to 20,
self-queries included. MEGABYTES (default 40) sets the size.

Cases:
  large      each region borders 1 to 5 others, one set in ten leaves one to
             three regions without borders, one border in five is listed from
             both sides, rarely a region lists itself; query counts are 0 (2%
             of sets), 1-20 (48%), 21-300 (35%) or 301-3000 (15%), about 310 a
             set on average.
  few_sparse 0 to 3 queries a set on sparse maps (each region borders 1 to 3
             others): reading the lists is nearly all the work.
  few_dense  0 to 3 queries a set on dense maps (each region borders 8 to 19
             others): long border lists.
  tens       10 to 50 queries a set, maps sparse or dense half the time each.
  thousands  300 to 3000 queries a set, maps sparse or dense half the time each.
"""
import random
import sys

import generator_cli

DEFAULT_MEGABYTES = 40
REGIONS = 20
LISTED = 19  # region 20 has no list of its own
SPARSE = (1, 3)
USUAL = (1, 5)
DENSE = (8, 19)


def random_map(rng, borders_per_region=USUAL):
    """Sets of neighbours per region (1-based), symmetric."""
    isolated = set()
    if rng.random() < 0.1:
        isolated = set(rng.sample(range(1, REGIONS + 1), rng.randint(1, 3)))
    live = [r for r in range(1, REGIONS + 1) if r not in isolated]
    borders = {r: set() for r in range(1, REGIONS + 1)}
    for region in live:
        want = rng.randint(*borders_per_region)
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


def large_query_count(rng):
    roll = rng.random()
    if roll < 0.02:
        return 0
    if roll < 0.50:
        return rng.randint(1, 20)
    if roll < 0.85:
        return rng.randint(21, 300)
    return rng.randint(301, 3000)


def list_lines(lists):
    return [" ".join(str(v) for v in [len(lists[r])] + lists[r]) for r in range(1, LISTED + 1)]


def large_set(rng):
    lines = list_lines(border_lists(rng, random_map(rng)))
    count = large_query_count(rng)
    lines.append(str(count))
    for _ in range(count):
        lines.append(f"{rng.randint(1, REGIONS)} {rng.randint(1, REGIONS)}")
    return "\n".join(lines) + "\n"


REGION_NAMES = [str(r) for r in range(1, REGIONS + 1)]


def mixed_set(rng, densities, queries):
    """A set on a map of one of the densities, with a query count in queries."""
    lines = list_lines(border_lists(rng, random_map(rng, rng.choice(densities))))
    count = rng.randint(*queries)
    lines.append(str(count))
    ends = rng.choices(REGION_NAMES, k=2 * count)
    lines.extend(f"{ends[i]} {ends[i + 1]}" for i in range(0, 2 * count, 2))
    return "\n".join(lines) + "\n"


def write_sets(out, megabytes, seed, make_set):
    """Sets from make_set until about megabytes are written, ending with a whole set."""
    rng = random.Random(seed)
    target = megabytes * 1_000_000
    written = 0
    while written < target:
        text = make_set(rng).encode()
        out.write(text)
        written += len(text)


def large(out, megabytes=DEFAULT_MEGABYTES):
    write_sets(out, megabytes, 20261222, large_set)


def few_sparse(out, megabytes=DEFAULT_MEGABYTES):
    write_sets(out, megabytes, 31, lambda rng: mixed_set(rng, [SPARSE], (0, 3)))


def few_dense(out, megabytes=DEFAULT_MEGABYTES):
    write_sets(out, megabytes, 32, lambda rng: mixed_set(rng, [DENSE], (0, 3)))


def tens(out, megabytes=DEFAULT_MEGABYTES):
    write_sets(out, megabytes, 33, lambda rng: mixed_set(rng, [SPARSE, DENSE], (10, 50)))


def thousands(out, megabytes=DEFAULT_MEGABYTES):
    write_sets(out, megabytes, 34, lambda rng: mixed_set(rng, [SPARSE, DENSE], (300, 3000)))


CASES = {
    "large": large,
    "few_sparse": few_sparse,
    "few_dense": few_dense,
    "tens": tens,
    "thousands": thousands,
}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES, binary=True))
