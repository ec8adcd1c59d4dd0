"""The paritycheck benchmark inputs (written by gen_paritycheck.py) and their targets."""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("paritycheck", "large", "40 MB; 2,000 matrices of 100 x 100 values 0 and 1; "
          "40% OK, 40% one changed cell, 20% corrupt"),
    large("paritycheck", "small_5", "40 MB; 5 x 5 matrices of one-digit values: a size "
          "every 26 tokens"),
    large("paritycheck", "wide_values", "40 MB; 100 x 100 matrices of ten-digit values, "
          "one in ten negative"),
    large("paritycheck", "small_5_wide", "40 MB; 5 x 5 matrices of ten-digit values"),
    beyond("paritycheck", "big_5000", "one 5,000 x 5,000 matrix", rss_over_empty_kb=1024),
]

# Small matrices cost the most per byte: the per-matrix work shows first there.
SCALING = Scaling("paritycheck", "small_5")
