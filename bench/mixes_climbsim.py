"""The climbsim benchmark inputs (written by gen_climbsim.py) and their targets.

- large: 2.8 million cases, goals 1-100, climbs and slides mostly 1-10 (a fifth
  with one decimal), fatigue 1-100%; 4.1 days a case on average.
- short: 4 million cases of small integers that end within a few days (60% on
  day 1, 2.0 days on average).
- long: 2 million cases of 13,400 days on average: goals 100-20,000 and slides
  just below the climb, 70% without fatigue; the rest wear their climb out and
  slide down for ~60 days.
- magnitudes: 1.15 million cases with goals from 10^-3 to 10^12, climbs and
  slides in proportion, as plain decimals of 4-9 significant digits; 10 days.
- exponents: 1 million cases of the same kind in exponent forms ("1.25e+03",
  "7E-2", "+3.5e0", "005.8e-3"); 11 days.
- bound_steady: 20 cases that run to the 100,000,000-day bound with a climb
  that no longer changes, which days skipped a binade at a time answer at once.
- bound_shrinking: 2 cases at the bound whose climb shrinks by a hair every
  day, so that every day is stepped.
"""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("climbsim", "large", "see README"),
    large("climbsim", "short", "cases of a few days"),
    large("climbsim", "long", "cases of thousands of days"),
    large("climbsim", "magnitudes", "goals and climbs from 10^-3 to 10^12"),
    large("climbsim", "exponents", "numbers in exponent forms"),
    worst("climbsim", "bound_steady", "20 cases at the day bound, climb fixed", cases=20,
          seconds=0.1),
    worst("climbsim", "bound_shrinking", "2 cases at the day bound, climb shrinking",
          cases=2, seconds=1.0),
]

SCALING = Scaling("climbsim", "large")
