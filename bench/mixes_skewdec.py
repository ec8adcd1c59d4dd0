"""The skewdec benchmark inputs (written by gen_skewdec.py) and their targets."""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("skewdec", "large", "40 MB; 3.5 million numerals of 1-29 characters, mostly "
          "the digits 0 and 1, all within 32 bits"),
    large("skewdec", "short", "40 MB; 6 million numerals of 1-10 characters of the "
          "digits 0-2: the cost of a numeral, not of its characters"),
    large("skewdec", "long", "40 MB; 73,000 numerals of 100-1,000 characters of the "
          "digits 0-2: values of 100 to 1,000 bits"),
    large("skewdec", "mixed", "40 MB; 3.5 million numerals of 1-29 characters of every "
          "digit byte: 0-9, letters, - / . +"),
    beyond("skewdec", "long_100000", "one 100,000-character numeral", seconds=1.0),
    worst("skewdec", "many_100000", "1.6 MB; 16 numerals of 100,000 characters, the "
          "longest converted", cases=16, seconds=1.0),
]

# The most numerals per byte: the per-numeral work shows first there.
SCALING = Scaling("skewdec", "short")
