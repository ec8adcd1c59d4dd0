"""The wordlcs benchmark inputs (written by gen_wordlcs.py) and their targets."""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("wordlcs", "large", "45 MB; texts of 0-104 words from a Zipf-like vocabulary "
          "of 30,000; half the second texts edited copies of the first", max_ratio=0.5),
    large("wordlcs", "short_100", "40 MB; texts of 1-15 words from 100 words", max_ratio=0.5),
    large("wordlcs", "short_100k", "40 MB; texts of 1-15 words from 100,000 words: the "
          "most cases a byte", max_ratio=0.5),
    large("wordlcs", "long_100", "40 MB; texts of 60-104 words from 100 words: long "
          "answers, ties everywhere", max_ratio=0.5),
    large("wordlcs", "long_6000", "40 MB; texts of 60-104 words from 6,000 words",
          max_ratio=0.5),
    large("wordlcs", "long_100k", "40 MB; texts of 60-104 words from 100,000 words",
          max_ratio=0.5),
    large("wordlcs", "long_words", "40 MB; texts of 5-50 words of 30-200 bytes from "
          "6,000 such words", max_ratio=0.5),
    beyond("wordlcs", "two_10000", "two texts of 10,000 words", seconds=1.0, rss_kb=64 * 1024),
    beyond("wordlcs", "two_20000", "two texts of 20,000 words", seconds=1.0, rss_kb=64 * 1024),
    beyond("wordlcs", "two_100000", "two texts of 100,000 words from 100,000 words, the "
           "largest case answered", seconds=2.0, rss_kb=64 * 1024),
    beyond("wordlcs", "two_100000_small", "two texts of 100,000 words from 100 words",
           seconds=2.0, rss_kb=64 * 1024),
]

# Short texts from many words cost the most per byte: the per-case work shows first there.
SCALING = Scaling("wordlcs", "short_100k")
