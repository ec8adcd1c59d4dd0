"""The treepost benchmark inputs (written by gen_treepost.py) and their targets."""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("treepost", "large", "see README"),
    beyond("treepost", "long_1000000", "one pair of 1,000,000-character traversals", seconds=1.0),
    beyond("treepost", "chain_1000000", "one label repeated 1,000,000 times", seconds=1.0),
]

SCALING = Scaling("treepost", "large")
