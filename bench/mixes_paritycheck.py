"""The paritycheck benchmark inputs (written by gen_paritycheck.py) and their targets."""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("paritycheck", "large", "see README"),
    beyond("paritycheck", "big_5000", "one 5,000 x 5,000 matrix", rss_over_empty_kb=1024),
]

SCALING = Scaling("paritycheck", "large")
