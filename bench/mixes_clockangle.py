"""The clockangle benchmark inputs (written by gen_clockangle.py) and their targets."""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("clockangle", "large", "see README"),
]

SCALING = Scaling("clockangle", "large")
