"""The versecheck benchmark inputs (written by gen_versecheck.py) and their targets."""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("versecheck", "large", "see README"),
]

SCALING = Scaling("versecheck", "large")
