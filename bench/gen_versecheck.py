#!/usr/bin/env python3
"""Writes a versecheck benchmark input to stdout: gen_versecheck.py CASE [MEGABYTES].

Every case is lines of three phrases of lower-case words split by "/", then
the line "e/o/i"; 10% of lines start with a capital consonant. MEGABYTES
(default 40) sets the size.

Cases:
  large        about 570,000 lines of 70 bytes on average; words of one to
               four vowel groups; verdicts Y 40%, and 1, 2, 3 20% each (the
               failing phrase one or two groups off), 5% of phrases end in a
               digit or a comma.
  short_lines  1 to 3 words a phrase, half of them of 1 to 4 letters: about
               30 bytes a line, the most lines a byte; verdicts nearly all 1.
  long_lines   200 to 600 vowel groups a phrase, about 4,700 bytes and 480
               words a line; verdicts all 1.
  vowel_rich   as large, with words of single consonants and single vowels
               ("banana"): a vowel group every 2.5 bytes (large: every 4).
  vowel_poor   as large, with words of long consonant clusters ("strengths"),
               a fifth of them in capitals: a vowel group every 8.5 bytes.
"""
import random
import sys

import generator_cli

DEFAULT_MEGABYTES = 40
ONSETS = ["b", "c", "d", "f", "g", "h", "j", "k", "l", "m", "n", "p", "r", "s", "t",
          "v", "w", "z", "br", "ch", "cl", "dr", "fl", "gr", "pl", "sh", "st", "th", "tr"]
NUCLEI = ["a", "e", "i", "o", "u", "y", "ea", "ou", "ai", "oo", "ie", "eau"]
CODAS = ["", "", "n", "r", "s", "t", "ck", "ng", "nd", "rm", "th"]
SINGLE = ["b", "d", "k", "l", "m", "n", "p", "r", "s", "t"]
PLAIN_VOWELS = ["a", "e", "i", "o", "u"]
TINY = ["a", "the", "of", "in", "to", "up", "sky", "frog", "oak", "by", "we", "so"]
CLUSTERS = ["str", "spl", "ngth", "rcht", "scr", "thr", "mpf", "rst", "lk", "ndl"]


def word(rng, count, onsets=ONSETS, nuclei=NUCLEI, codas=CODAS):
    parts = [rng.choice(onsets)]
    for _ in range(count):
        parts.append(rng.choice(nuclei))
        parts.append(rng.choice(onsets))
    parts[-1] = rng.choice(codas)
    return "".join(parts)


def word_pools(rng, **letters):
    pools = {count: [word(rng, count, **letters) for _ in range(400)] for count in range(1, 5)}
    if not letters:
        pools[1] += ["the", "a", "of", "in", "and", "to", "up", "down", "frog", "sky"]
        pools[2] += ["happy", "purple", "mouse", "monkey", "river", "hello", "summer"]
    return pools


def phrase(rng, pools, target):
    """Words whose groups add up to target."""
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


def verse_targets(rng):
    targets = [5, 7, 5]
    failing = rng.choices((None, 0, 1, 2), weights=(40, 20, 20, 20))[0]
    if failing is not None:
        targets[failing] = off_by(rng, targets[failing])
    return targets


def line_of(rng, phrases):
    text = "/".join(phrases)
    if rng.random() < 0.10 and text and text[0] not in "aeiouy":
        text = text[0].upper() + text[1:]
    return text + "\n"


def verse_line(rng, pools):
    return line_of(rng, [phrase(rng, pools, t) for t in verse_targets(rng)])


def short_line(rng, pools):
    def short_phrase():
        return " ".join(rng.choice(TINY) if rng.random() < 0.5 else rng.choice(pools[rng.randint(1, 2)])
                        for _ in range(rng.randint(1, 3)))
    return line_of(rng, [short_phrase() for _ in range(3)])


def long_line(rng, pools):
    return line_of(rng, [phrase(rng, pools, rng.randint(200, 600)) for _ in range(3)])


def shouted(rng, text):
    return text.upper() if rng.random() < 0.2 else text


def poor_line(rng, pools):
    return line_of(rng, [" ".join(shouted(rng, w) for w in phrase(rng, pools, t).split())
                         for t in verse_targets(rng)])


def write_lines(out, megabytes, seed, make_pools, make_line):
    """Lines from make_line(rng, pools) until about megabytes, then the terminator."""
    rng = random.Random(seed)
    pools = make_pools(rng)
    target = megabytes * 1_000_000
    chunk = []
    size = 0
    while size < target:
        text = make_line(rng, pools)
        chunk.append(text)
        size += len(text)
        if len(chunk) >= 10000:
            out.write("".join(chunk))
            chunk = []
    chunk.append("e/o/i\n")
    out.write("".join(chunk))


def large(out, megabytes=DEFAULT_MEGABYTES):
    write_lines(out, megabytes, 5001, word_pools, verse_line)


def short_lines(out, megabytes=DEFAULT_MEGABYTES):
    write_lines(out, megabytes, 5002, word_pools, short_line)


def long_lines(out, megabytes=DEFAULT_MEGABYTES):
    write_lines(out, megabytes, 5003, word_pools, long_line)


def vowel_rich(out, megabytes=DEFAULT_MEGABYTES):
    write_lines(out, megabytes, 5004,
                lambda rng: word_pools(rng, onsets=SINGLE, nuclei=PLAIN_VOWELS, codas=[""]),
                verse_line)


def vowel_poor(out, megabytes=DEFAULT_MEGABYTES):
    write_lines(out, megabytes, 5005,
                lambda rng: word_pools(rng, onsets=CLUSTERS, codas=CLUSTERS), poor_line)


CASES = {
    "large": large,
    "short_lines": short_lines,
    "long_lines": long_lines,
    "vowel_rich": vowel_rich,
    "vowel_poor": vowel_poor,
}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES))
