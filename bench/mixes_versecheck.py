"""The versecheck benchmark inputs (written by gen_versecheck.py) and their targets."""
from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

INPUTS = [
    large("versecheck", "large", "40 MB; lines of 70 bytes on average, words of 1-4 "
          "vowel groups; verdicts Y 40%, 1, 2 and 3 20% each"),
    large("versecheck", "short_lines", "40 MB; 1-3 words a phrase, about 30 bytes a line: "
          "the most lines a byte"),
    large("versecheck", "long_lines", "40 MB; 200-600 vowel groups a phrase, about "
          "4,700 bytes a line"),
    large("versecheck", "vowel_rich", "40 MB; words of single consonants and vowels: a "
          "vowel group every 2.5 bytes"),
    large("versecheck", "vowel_poor", "40 MB; words of consonant clusters, some in "
          "capitals: a vowel group every 8.5 bytes"),
]

# Short lines cost the most per byte: the per-line work shows first there.
SCALING = Scaling("versecheck", "short_lines")
