"""The skewdec benchmark inputs (written by gen_skewdec.py) and their targets."""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("skewdec", "large", "see README"),
    beyond("skewdec", "long_100000", "one 100,000-character numeral", seconds=1.0),
]

SCALING = Scaling("skewdec", "large")
