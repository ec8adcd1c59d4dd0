"""The levelstacks benchmark inputs (written by gen_levelstacks.py) and their targets."""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("levelstacks", "large", "350,000 sets of 1-55 stacks, heights mostly 0-100, "
          "some up to 1,000,000"),
    large("levelstacks", "few_small", "40 MB; 1-5 stacks a set, heights 0-100: the "
          "per-set work weighs most"),
    large("levelstacks", "few_wide", "40 MB; 1-5 stacks a set, heights of 1-10 digits "
          "across the int range, half negative"),
    large("levelstacks", "many_small", "40 MB; 100-5,000 stacks a set, heights 0-100: "
          "short heights are nearly all the work"),
    large("levelstacks", "many_wide", "40 MB; 100-5,000 stacks a set, heights of 1-10 "
          "digits across the int range, half negative"),
]

# Short heights in small sets cost the most per byte: per-set work shows first there.
SCALING = Scaling("levelstacks", "few_small")
