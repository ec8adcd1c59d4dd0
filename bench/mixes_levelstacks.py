"""The levelstacks benchmark inputs (written by gen_levelstacks.py) and their targets."""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("levelstacks", "large", "see README"),
]

SCALING = Scaling("levelstacks", "large")
