"""The benchmark inputs of every program, gathered from bench/mixes_<program>.py."""
import importlib
import os
import sys

from bench_input import Input, Scaling, beyond, large, worst  # noqa: F401

DEFAULT_DATA_DIR = "/tmp/filters-bench"
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def read_programs():
    """The project's one list of programs."""
    with open(os.path.join(ROOT, "programs.txt")) as names:
        return [name.strip() for name in names if name.strip()]


PROGRAMS = read_programs()
sys.path.insert(0, HERE)
_mixes = {p: importlib.import_module(f"mixes_{p}") for p in PROGRAMS}
INPUTS = [item for p in PROGRAMS for item in _mixes[p].INPUTS]
SCALING = [_mixes[p].SCALING for p in PROGRAMS]
