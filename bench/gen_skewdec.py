#!/usr/bin/env python3
"""Writes a skewdec benchmark input to stdout: gen_skewdec.py CASE.

Cases:
  large         about 3.5 million numerals (40 MB), one to eight per line.
                Mix: lengths 1-4 (30%), 5-12 (40%), 13-22 (20%), 23-29 (10%);
                digits 0 and 1 (45% each) and 2 (10%); 5% start with one to
                three zeros; 2% of those up to 6 long hold a digit 3-9 or a
                letter. Every value stays within 32 bits. Ends with the token "0".
  long_100000   one numeral of 100,000 characters (digits 0-2, leading 1), then "0".
"""
import random
import sys

import generator_cli



def numeral(rng):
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


def large(out):
    rng = random.Random(7001)
    lines = []
    size = 0
    while size < 40_000_000:
        line = " ".join(numeral(rng) for _ in range(rng.randint(1, 8))) + "\n"
        lines.append(line)
        size += len(line)
        if len(lines) >= 10000:
            out.write("".join(lines))
            lines = []
    lines.append("0\n")
    out.write("".join(lines))


def long_100000(out):
    rng = random.Random(7002)
    out.write("1" + "".join(rng.choices("012", k=99_999)) + "\n0\n")


CASES = {"large": large, "long_100000": long_100000}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES))
