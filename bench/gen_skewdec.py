#!/usr/bin/env python3
"""Writes a skewdec benchmark input to stdout: gen_skewdec.py CASE [MEGABYTES].

Every case is seeded and ends with the token "0"; MEGABYTES sets the size
(default 40 for the mixes, less for the 100,000-character numerals).

Cases:
  large        about 3.5 million numerals of 1-29 characters, one to eight a line,
               mostly the digits 0 and 1 (some 2, a few 3-9 or letters): within 32 bits.
  short        about 6 million numerals of 1-10 characters of the digits 0-2, one to
               eight a line: the cost of a numeral, not of its characters.
  long         about 73,000 numerals of 100-1,000 characters of the digits 0-2, one a
               line: values of 100 to 1,000 bits.
  mixed        about 3.5 million numerals of 1-29 characters of every digit byte:
               0-9 (75%), letters (20%), "-", "/", "." and "+" (5%).
  long_100000  numerals of 100,000 characters (digits 0-2), one by default (0.1 MB).
  many_100000  16 numerals of 100,000 characters (digits 0-2 and letters) by default
               (1.6 MB): the dearest numerals that are still converted.
"""
import random
import sys

import generator_cli

DEFAULT_MEGABYTES = 40


def large_numeral(rng):
    length = rng.choices((rng.randint(1, 4), rng.randint(5, 12), rng.randint(13, 22),
                          rng.randint(23, 29)), weights=(30, 40, 20, 10))[0]
    digits = rng.choices("012", weights=(45, 45, 10), k=length)
    digits[0] = rng.choice("12")
    if length <= 6 and rng.random() < 0.02:
        digits[rng.randrange(length)] = rng.choice("3456789abz")
    text = "".join(digits)
    if rng.random() < 0.05:
        text = "0" * rng.randint(1, 3) + text
    return text


def short_numeral(rng):
    digits = rng.choices("012", weights=(45, 45, 10), k=rng.randint(1, 10))
    text = "".join(digits)
    return "00" if text == "0" else text


def long_numeral(rng):
    return rng.choice("12") + "".join(rng.choices("012", k=rng.randint(99, 999)))


MIXED_BYTES = "0123456789" + "abcdefghijklmnopqrstuvwxyz" + "-/.+"
MIXED_WEIGHTS = [7.5] * 10 + [20 / 26] * 26 + [1.25] * 4


def mixed_numeral(rng):
    length = rng.choices((rng.randint(1, 4), rng.randint(5, 12), rng.randint(13, 22),
                          rng.randint(23, 29)), weights=(30, 40, 20, 10))[0]
    text = "".join(rng.choices(MIXED_BYTES, weights=MIXED_WEIGHTS, k=length))
    return "00" if text == "0" else text


def write_lines(out, megabytes, seed, numeral, per_line=(1, 8)):
    """Lines of numerals until about megabytes are written, then the terminator."""
    rng = random.Random(seed)
    target = megabytes * 1_000_000
    lines = []
    size = 0
    while size < target:
        line = " ".join(numeral(rng) for _ in range(rng.randint(*per_line))) + "\n"
        lines.append(line)
        size += len(line)
        if len(lines) >= 10000:
            out.write("".join(lines))
            lines = []
    lines.append("0\n")
    out.write("".join(lines))


def large(out, megabytes=DEFAULT_MEGABYTES):
    write_lines(out, megabytes, 7001, large_numeral)


def short(out, megabytes=DEFAULT_MEGABYTES):
    write_lines(out, megabytes, 7003, short_numeral)


def long(out, megabytes=DEFAULT_MEGABYTES):
    write_lines(out, megabytes, 7004, long_numeral, per_line=(1, 1))


def mixed(out, megabytes=DEFAULT_MEGABYTES):
    write_lines(out, megabytes, 7005, mixed_numeral)


def numerals_of_100000(out, megabytes, seed, digits):
    rng = random.Random(seed)
    for _ in range(max(1, round(megabytes * 10))):
        out.write("1" + "".join(rng.choices(digits, k=99_999)) + "\n")
    out.write("0\n")


def long_100000(out, megabytes=0.1):
    numerals_of_100000(out, megabytes, 7002, "012")


def many_100000(out, megabytes=1.6):
    numerals_of_100000(out, megabytes, 7006, "012abz")


CASES = {
    "large": large,
    "short": short,
    "long": long,
    "mixed": mixed,
    "long_100000": long_100000,
    "many_100000": many_100000,
}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES))
