"""The wordlcs benchmark inputs (written by gen_wordlcs.py) and their targets."""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("wordlcs", "large", "see README", max_ratio=0.5),
    beyond("wordlcs", "two_10000", "two texts of 10,000 words", seconds=1.0, rss_kb=64 * 1024),
    beyond("wordlcs", "two_20000", "two texts of 20,000 words, the largest case answered"),
]

SCALING = Scaling("wordlcs", "large")
