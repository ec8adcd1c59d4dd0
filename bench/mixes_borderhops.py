"""The borderhops benchmark inputs (written by gen_borderhops.py) and their targets."""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("borderhops", "large", "see README", max_ratio=0.5),
]

SCALING = Scaling("borderhops", "large")
