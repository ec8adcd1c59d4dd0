"""One benchmark input and the targets it must meet."""
import os
from dataclasses import dataclass
from typing import Optional


@dataclass(frozen=True)
class Input:
    program: str
    case: str
    mix: str
    # Large in-limit inputs: at most this share of `wc -w`'s time on the same
    # bytes, and peak RSS within 1 MB of the program's own peak on empty input.
    max_ratio: Optional[float] = 0.33
    max_rss_over_empty_kb: Optional[int] = 1024
    # Inputs beyond the limits and worst cases carry absolute bounds instead.
    max_seconds: Optional[float] = None
    max_rss_kb: Optional[int] = None
    # Worst cases: how many cases the input holds, to print the cost of one.
    cases: Optional[int] = None
    # Every input is run once before it is timed and must end with status 0.
    # None: standard error must stay empty, so that an input the program
    # rejects can never pass for a fast one. Otherwise the input is meant to
    # draw a diagnostic and standard error must contain this text.
    diagnostic: Optional[str] = None

    @property
    def name(self):
        return f"{self.program}:{self.case}"

    def path(self, data_dir):
        return os.path.join(data_dir, f"{self.program}-{self.case}.txt")


def large(program, case, mix, max_ratio=0.33, diagnostic=None):
    return Input(program, case, mix, max_ratio=max_ratio, diagnostic=diagnostic)


def beyond(program, case, mix, seconds=None, rss_kb=None, rss_over_empty_kb=None,
           diagnostic=None):
    return Input(program, case, mix, max_ratio=None, max_rss_over_empty_kb=rss_over_empty_kb,
                 max_seconds=seconds, max_rss_kb=rss_kb, diagnostic=diagnostic)


def worst(program, case, mix, cases, seconds=None, rss_kb=None, rss_over_empty_kb=None,
          diagnostic=None):
    return Input(program, case, mix, max_ratio=None, max_rss_over_empty_kb=rss_over_empty_kb,
                 max_seconds=seconds, max_rss_kb=rss_kb, cases=cases, diagnostic=diagnostic)


@dataclass(frozen=True)
class Scaling:
    """The mix timed at growing sizes: `gen_<program>.py CASE MEGABYTES`."""
    program: str
    case: str
