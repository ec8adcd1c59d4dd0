"""The climbsim benchmark inputs (written by gen_climbsim.py) and their targets."""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("climbsim", "large", "see README"),
]

SCALING = Scaling("climbsim", "large")
