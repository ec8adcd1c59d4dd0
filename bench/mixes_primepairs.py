"""The primepairs benchmark inputs (written by gen_primepairs.py) and their targets."""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("primepairs", "large", "29 MB; 90% even numbers up to 1,000,006, odd ones, "
          "small ones, and 0.75% even numbers past the sieve up to 2^64"),
    large("primepairs", "small_even", "40 MB; even numbers below 10^6 of 1 to 6 digits: "
          "the output is 3.3 times the input"),
    large("primepairs", "wide", "40 MB; random 64-bit numbers, odd and even alike"),
    worst("primepairs", "worst", "1 MB; 64-bit even numbers whose least part is 1,500 "
          "to 9,781", cases=50_000),
]

# The most numbers per byte: the per-number work shows first there.
SCALING = Scaling("primepairs", "small_even")
