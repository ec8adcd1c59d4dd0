#!/usr/bin/env python3
"""Writes a seeded clockangle input to stdout: gen_clockangle.py CASE [MEGABYTES].

Every case is a run of valid times ended by 0:00; MEGABYTES (default 30 for
large, 40 for the others) sets the size.

Cases:
  large    5.5 million times at 30 MB, mostly one per line: 80% "h:mm" with an
           hour 1-12, 15% "hh:mm" with an hour 0-23, 5% odd but valid ones
           (minutes without a leading zero, hours or minutes above the clock's
           range, signs, several times on one line, a space after the colon).
  lines    one "h:mm" per line, hours 1-12, minutes 00-59.
  several  2 to 8 times a line, one space apart, hours and minutes 0-99; one
           number in eight has a "+", one in eight 1 to 3 leading zeros.
  wide     1 to 4 times a line, hours and minutes anywhere in the int range,
           half of them negative, their digit counts spread evenly over 1-10.
"""
import random
import sys

import generator_cli

DEFAULT_MEGABYTES = 40


def large_time(rng):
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


def write_lines(out, megabytes, seed, make_line):
    """Lines from make_line until about megabytes are written, then 0:00."""
    rng = random.Random(seed)
    target = megabytes * 1_000_000
    lines = []
    size = 0
    while size < target:
        line = make_line(rng) + "\n"
        lines.append(line)
        size += len(line)
        if len(lines) == 100_000:
            out.write("".join(lines))
            lines = []
    lines.append("0:00\n")
    out.write("".join(lines))


def large(out, megabytes=30):
    write_lines(out, megabytes, 9_1, large_time)


def lines(out, megabytes=DEFAULT_MEGABYTES):
    write_lines(out, megabytes, 92, lambda rng: f"{rng.randint(1, 12)}:{rng.randint(0, 59):02d}")


def several_number(rng):
    text = str(rng.randint(0, 99))
    roll = rng.random()
    if roll < 0.125:
        return "+" + text
    if roll < 0.25:
        return "0" * rng.randint(1, 3) + text
    return text


def several_line(rng):
    times = []
    for _ in range(rng.randint(2, 8)):
        hour, minute = several_number(rng), several_number(rng)
        if int(hour) == 0 and int(minute) == 0:
            minute = "1"
        times.append(f"{hour}:{minute}")
    return " ".join(times)


def several(out, megabytes=DEFAULT_MEGABYTES):
    write_lines(out, megabytes, 93, several_line)


def wide_number(rng):
    digits = rng.randint(1, 10)
    low = 10 ** (digits - 1) if digits > 1 else 0
    if rng.random() < 0.5:
        return str(-rng.randint(max(low, 1), min(10**digits - 1, 2**31)))
    return str(rng.randint(low, min(10**digits - 1, 2**31 - 1)))


def wide_time(rng):
    hour, minute = wide_number(rng), wide_number(rng)
    return f"{hour}:{minute}" if hour != "0" or minute != "0" else f"{hour}:1"


def wide_line(rng):
    return " ".join(wide_time(rng) for _ in range(rng.randint(1, 4)))


def wide(out, megabytes=DEFAULT_MEGABYTES):
    write_lines(out, megabytes, 94, wide_line)


CASES = {"large": large, "lines": lines, "several": several, "wide": wide}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES))
