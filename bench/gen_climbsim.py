#!/usr/bin/env python3
"""Writes a climbsim benchmark input to stdout: gen_climbsim.py CASE [MEGABYTES].

Cases (MEGABYTES scales any of them; the sizes below are the defaults):
  large       30 MB, 2.8 million cases. Goal an integer 1-100; climb and slide
              mostly integers 1-10, a fifth with one decimal; fatigue an integer
              1-100 percent, 3% with no fatigue. 4.1 days a case on average
              (half end on day 1, 0.14% run past 100 days).
  short       40 MB, 4 million cases that end within a few days: 60% on day 1,
              2.0 days on average. Small integers, no decimals.
  long        30 MB, 2 million cases of 13,400 days on average: goals
              100-20,000, slides just below the climb; 70% without fatigue, 30%
              with 1-10% fatigue, whose climb wears out before they slide down.
  magnitudes  40 MB, 1.15 million cases with goals from 10^-3 to 10^12 and
              climbs and slides in proportion, as plain decimals of 4-9
              significant digits; 10 days on average.
  exponents   40 MB, 1 million cases like magnitudes, written in exponent
              forms ("1.25e+03", "7E-2", "+3.5e0", "005.8e-3").
  bound_steady     20 cases that run to the 100,000,000-day bound with a climb
                   that no longer changes ("nan 1 0 0", "9e9 1 0 0", ...).
  bound_shrinking  2 cases that run to the bound with a climb that shrinks by a
                   hair every day, so every day is stepped.
Seeded: the same bytes on every run.
"""
import random
import sys

import generator_cli


def write_cases(out, make_case, megabytes, seed):
    """Cases from make_case(rng) until about `megabytes`, then the terminator."""
    rng = random.Random(seed)
    limit = int(megabytes * 1_000_000)
    size = 0
    lines = []
    while size < limit:
        line = make_case(rng)
        lines.append(line)
        size += len(line)
        if len(lines) >= 100_000:
            out.write("".join(lines))
            lines = []
    lines.append("0 0 0 0\n")
    out.write("".join(lines))


def number(rng, low, high, low_fraction):
    if rng.random() < 0.8:
        return str(rng.randint(low, high))
    return f"{rng.uniform(low_fraction, high):.1f}"


def large_case(rng):
    goal = rng.randint(1, 100)
    climb = number(rng, 1, 10, 0.5)
    slide = number(rng, 1, 10, 0.1)
    fatigue = rng.randint(1, 100) if rng.random() < 0.97 else 0
    return f"{goal} {climb} {slide} {fatigue}\n"


def large(out, megabytes=30):
    write_cases(out, large_case, megabytes, 8_1)


def short_case(rng):
    kind = rng.random()
    goal = rng.randint(1, 30)
    if kind < 0.35:  # above the goal on day 1
        return f"{goal} {goal + rng.randint(1, 20)} {rng.randint(0, 9)} {rng.randint(0, 100)}\n"
    if kind < 0.6:  # the first night slides below 0
        climb = rng.randint(1, 9)
        return f"{goal + climb} {climb} {climb + rng.randint(1, 9)} {rng.randint(0, 100)}\n"
    climb = rng.randint(2, 9)
    return f"{climb * rng.randint(1, 3)} {climb} {rng.randint(0, climb)} {rng.randint(20, 100)}\n"


def short(out, megabytes=40):
    write_cases(out, short_case, megabytes, 4_2)


def long_case(rng):
    goal = rng.randint(100, 20_000)
    climb = rng.randint(2, 20) if rng.random() < 0.5 else round(rng.uniform(2, 20), 1)
    gap = rng.choice([1, 2, 0.5, 0.25])
    slide = round(climb - gap, 1) if isinstance(climb, float) else climb - gap
    if rng.random() < 0.7:
        return f"{goal} {climb} {slide} 0\n"
    return f"{goal} {climb} {round(slide / 10, 2)} {rng.randint(1, 10)}\n"


def long(out, megabytes=30):
    write_cases(out, long_case, megabytes, 7_3)


def scaled_values(rng):
    """Goal, climb, slide and fatigue of a case of a few days, at any scale."""
    goal = 10 ** rng.uniform(-3, 12)
    climb = goal * rng.uniform(0.05, 1.5)
    slide = climb * rng.uniform(0, 1.2)
    fatigue = rng.choice([0, 5, 10, 25, 50, 100]) if rng.random() < 0.5 else rng.uniform(0, 100)
    return goal, climb, slide, fatigue


def plain_decimal(rng, value):
    digits = rng.randint(4, 9)
    text = f"{value:.{digits}g}"
    if "e" in text:  # %g chose an exponent: write the digits out instead
        text = f"{value:.{max(0, digits - 1 - int(f'{value:e}'.split('e')[1]))}f}"
    return text


def magnitudes_case(rng):
    return " ".join(plain_decimal(rng, v) for v in scaled_values(rng)) + "\n"


def magnitudes(out, megabytes=40):
    write_cases(out, magnitudes_case, megabytes, 6_4)


def exponent_form(rng, value):
    kind = rng.random()
    if kind < 0.5:
        return f"{value:.{rng.randint(1, 6)}e}"
    if kind < 0.75:
        return f"{value:.{rng.randint(1, 4)}E}".replace("E+0", "E").replace("E-0", "E-")
    mantissa, exponent = f"{value:.3e}".split("e")
    return f"+{mantissa}e{int(exponent):03d}" if kind < 0.9 else f"00{mantissa}e{int(exponent)}"


def exponents_case(rng):
    return " ".join(exponent_form(rng, v) for v in scaled_values(rng)) + "\n"


def exponents(out, megabytes=40):
    write_cases(out, exponents_case, megabytes, 5_5)


def bound_steady(out):
    cases = ["nan 1 0 0", "9e9 1 0 0", "inf 0.1 0 0", "1e300 2.5 0.3 0", "nan 0.3 0.1 0",
             "1e300 1e-320 0 0", "nan 1 -0.5 100", "inf 7 6.9 0", "1e18 3 2 0",
             "nan 0x1p-1074 0 0"]
    out.write("\n".join(cases + cases) + "\n0\n")


def bound_shrinking(out):
    out.write("1e300 1 0 1e-9\nnan 5 0.5 1e-10\n0\n")


CASES = {"large": large, "short": short, "long": long, "magnitudes": magnitudes,
         "exponents": exponents, "bound_steady": bound_steady,
         "bound_shrinking": bound_shrinking}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES))
