"""The borderhops benchmark inputs (written by gen_borderhops.py) and their targets."""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("borderhops", "large", "40 MB; fresh maps of 1-5 borders a region; 0-3000 "
          "queries a set, about 310 on average", max_ratio=0.5),
    large("borderhops", "few_sparse", "40 MB; 0-3 queries a set on maps of 1-3 borders "
          "a region: the lists are nearly all the work", max_ratio=0.5),
    large("borderhops", "few_dense", "40 MB; 0-3 queries a set on maps of 8-19 borders "
          "a region: long border lists", max_ratio=0.5),
    large("borderhops", "tens", "40 MB; 10-50 queries a set, maps sparse or dense",
          max_ratio=0.5),
    large("borderhops", "thousands", "40 MB; 300-3000 queries a set, maps sparse or "
          "dense", max_ratio=0.5),
]

# Sets with few queries cost the most per byte: the per-set work shows first there.
SCALING = Scaling("borderhops", "few_sparse")
