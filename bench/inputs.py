"""The benchmark inputs and the target each one must meet."""
import os
from dataclasses import dataclass
from typing import Optional

DEFAULT_DATA_DIR = "/tmp/filters-bench"
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def read_programs():
    """The project's one list of programs."""
    with open(os.path.join(ROOT, "programs.txt")) as names:
        return [name.strip() for name in names if name.strip()]


PROGRAMS = read_programs()


@dataclass(frozen=True)
class Input:
    program: str
    case: str
    mix: str
    # In-limit inputs: no slower than `wc -w` on the same bytes, and peak RSS
    # within 1 MB of the program's own peak on empty input.
    max_ratio: Optional[float] = 1.0
    max_rss_over_empty_kb: Optional[int] = 1024
    # Beyond-limit inputs carry absolute bounds instead.
    max_seconds: Optional[float] = None
    max_rss_kb: Optional[int] = None

    @property
    def name(self):
        return f"{self.program}:{self.case}"

    def path(self, data_dir):
        return os.path.join(data_dir, f"{self.program}-{self.case}.txt")


def beyond(program, case, mix, seconds=None, rss_kb=None, rss_over_empty_kb=None):
    return Input(program, case, mix, max_ratio=None, max_rss_over_empty_kb=rss_over_empty_kb,
                 max_seconds=seconds, max_rss_kb=rss_kb)


INPUTS = [
    Input("wordlcs", "large", "see README"),
    beyond("wordlcs", "two_10000", "two texts of 10,000 words", seconds=1.0, rss_kb=64 * 1024),
    beyond("wordlcs", "two_20000", "two texts of 20,000 words, the largest case answered"),
    Input("borderhops", "large", "see README"),
    Input("primepairs", "large", "see README"),
    Input("treepost", "large", "see README"),
    beyond("treepost", "long_1000000", "one pair of 1,000,000-character traversals", seconds=1.0),
    beyond("treepost", "chain_1000000", "one label repeated 1,000,000 times", seconds=1.0),
    Input("versecheck", "large", "see README"),
    Input("paritycheck", "large", "see README"),
    beyond("paritycheck", "big_5000", "one 5,000 x 5,000 matrix", rss_over_empty_kb=1024),
    Input("skewdec", "large", "see README"),
    beyond("skewdec", "long_100000", "one 100,000-character numeral", seconds=1.0),
    Input("climbsim", "large", "see README"),
    Input("clockangle", "large", "see README"),
    Input("levelstacks", "large", "see README"),
]

_unbenched = [p for p in PROGRAMS if p not in {i.program for i in INPUTS}]
_unknown = sorted({i.program for i in INPUTS} - set(PROGRAMS))
if _unbenched or _unknown:
    raise SystemExit(f"bench inputs out of step with programs.txt: "
                     f"no inputs for {_unbenched}, unknown {_unknown}")
