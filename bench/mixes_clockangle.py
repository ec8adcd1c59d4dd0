"""The clockangle benchmark inputs (written by gen_clockangle.py) and their targets."""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("clockangle", "large", "30 MB; 5.5 million times, mostly one \"h:mm\" a line, "
          "hours 1-12, some 0-23, 5% odd but valid forms"),
    large("clockangle", "lines", "40 MB; one \"h:mm\" a line, hours 1-12, minutes 00-59"),
    large("clockangle", "several", "40 MB; 2-8 times a line, hours and minutes 0-99, "
          "one number in eight with \"+\", one in eight with leading zeros"),
    large("clockangle", "wide", "40 MB; 1-4 times a line, hours and minutes anywhere "
          "in the int range, half negative, 1-10 digits evenly"),
]

# The shortest times cost the most per byte: the per-time work shows first there.
SCALING = Scaling("clockangle", "lines")
