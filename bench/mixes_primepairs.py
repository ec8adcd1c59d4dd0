"""The primepairs benchmark inputs (written by gen_primepairs.py) and their targets."""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("primepairs", "large", "see README"),
]

SCALING = Scaling("primepairs", "large")
