"""The treepost benchmark inputs (written by gen_treepost.py) and their targets."""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("treepost", "large", "30 MB; trees of 1-31 nodes, 97% with distinct labels, 3% "
          "from three letters; mostly one pair a line"),
    large("treepost", "small", "40 MB; trees of 1-10 nodes with distinct labels: the "
          "per-pair work weighs most"),
    large("treepost", "small_repeats", "40 MB; trees of 1-10 nodes labelled from four "
          "letters"),
    large("treepost", "mid", "40 MB; trees of 30-60 nodes with distinct labels"),
    large("treepost", "mid_repeats", "40 MB; trees of 30-60 nodes labelled from four "
          "letters"),
    large("treepost", "big", "40 MB; trees of 1,000-5,000 nodes labelled from the 94 "
          "printable bytes"),
    large("treepost", "big_repeats", "40 MB; trees of 1,000-5,000 nodes labelled from "
          "four letters, so no path turns left more than three times"),
    beyond("treepost", "long_1000000", "one pair of 1,000,000-character traversals",
           seconds=1.0),
    beyond("treepost", "chain_1000000", "one label repeated 1,000,000 times", seconds=1.0),
]

# The smallest trees cost the most per byte: the per-pair work shows first there.
SCALING = Scaling("treepost", "small")
