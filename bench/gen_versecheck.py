#!/usr/bin/env python3
"""Writes a versecheck benchmark input to stdout: gen_versecheck.py CASE.

Cases:
  large   about 570,000 lines (40 MB, 70 bytes a line on average) of three
          phrases of lower-case words split by "/", then the line "e/o/i".
          Verdicts: Y 40%, and 1, 2, 3 20% each (the failing phrase one or two
          groups off). Words have one to four vowel groups; 10% of lines start
          with a capital consonant, 14% hold a digit or a comma. Every line is
          under 110 bytes and holds exactly two "/".
"""
import random
import re
import sys

import generator_cli


ONSETS = ["b", "c", "d", "f", "g", "h", "j", "k", "l", "m", "n", "p", "r", "s", "t",
          "v", "w", "z", "br", "ch", "cl", "dr", "fl", "gr", "pl", "sh", "st", "th", "tr"]
NUCLEI = ["a", "e", "i", "o", "u", "y", "ea", "ou", "ai", "oo", "ie", "eau"]
CODAS = ["", "", "n", "r", "s", "t", "ck", "ng", "nd", "rm", "th"]
VOWEL_GROUP = re.compile("[aeiouy]+")


def groups(text):
    return len(VOWEL_GROUP.findall(text))


def word(rng, count):
    parts = [rng.choice(ONSETS)]
    for _ in range(count):
        parts.append(rng.choice(NUCLEI))
        parts.append(rng.choice(ONSETS))
    parts[-1] = rng.choice(CODAS)
    return "".join(parts)


def word_pools(rng):
    pools = {count: [word(rng, count) for _ in range(400)] for count in range(1, 5)}
    pools[1] += ["the", "a", "of", "in", "and", "to", "up", "down", "frog", "sky"]
    pools[2] += ["happy", "purple", "mouse", "monkey", "river", "hello", "summer"]
    return pools


def phrase(rng, pools, target):
    words = []
    left = target
    while left > 0:
        count = rng.randint(1, min(left, 4))
        words.append(rng.choice(pools[count]))
        left -= count
    if not words or rng.random() < 0.05:
        words.append(rng.choice(["1", "2", "7", ","]))
    return " ".join(words)


def off_by(rng, target):
    return max(0, target + rng.choice((-2, -1, 1, 2)))


def line(rng, pools):
    targets = [5, 7, 5]
    failing = rng.choices((None, 0, 1, 2), weights=(40, 20, 20, 20))[0]
    if failing is not None:
        targets[failing] = off_by(rng, targets[failing])
    phrases = [phrase(rng, pools, t) for t in targets]
    text = "/".join(phrases)
    if rng.random() < 0.10 and text[0] not in "aeiouy":
        text = text[0].upper() + text[1:]
    return text + "\n"


def large(out):
    rng = random.Random(5001)
    pools = word_pools(rng)
    chunk = []
    size = 0
    while size < 40_000_000:
        text = line(rng, pools)
        chunk.append(text)
        size += len(text)
        if len(chunk) >= 10000:
            out.write("".join(chunk))
            chunk = []
    chunk.append("e/o/i\n")
    out.write("".join(chunk))


CASES = {"large": large}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES))
