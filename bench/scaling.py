"""Time against size: each program's scaling mix at growing sizes, and wordlcs
against the word pairs of one case; the exponent k of time ~ size^k."""
import math
import os
import random
import string
import subprocess

import input_files
import measure

SIZES_MB = (1, 4, 16, 64)
WORD_PAIRS = (10**6, 10**7, 10**8, 4 * 10**8)
K_RANGE = (0.9, 1.1)
PAIRS_VOCABULARY = 10_000
PAIRS_WORDS_A_LINE = 12


class NoSizes(Exception):
    """The program's generator cannot write its mix at a given size (yet)."""


def exponent(sizes, seconds):
    """Least-squares slope of log(seconds) on log(size)."""
    xs = [math.log(s) for s in sizes]
    ys = [math.log(t) for t in seconds]
    mean_x, mean_y = sum(xs) / len(xs), sum(ys) / len(ys)
    spread = sum((x - mean_x) ** 2 for x in xs)
    return sum((x - mean_x) * (y - mean_y) for x, y in zip(xs, ys)) / spread


def sized_path(data_dir, scaling, megabytes):
    return os.path.join(data_dir, "scaling", f"{scaling.program}-{scaling.case}-{megabytes}MB.txt")


def sized_input(data_dir, scaling, megabytes):
    path = sized_path(data_dir, scaling, megabytes)
    try:
        return input_files.run_generator(scaling.program, [scaling.case, str(megabytes)], path)
    except subprocess.CalledProcessError as error:
        if error.returncode == 2:
            raise NoSizes("no sizes yet") from None
        lines = (error.stderr or b"").decode(errors="replace").strip().splitlines()
        raise NoSizes("generator failed: " + (lines[-1] if lines else "no message")) from None


def pairs_vocabulary(rng):
    words = set()
    while len(words) < PAIRS_VOCABULARY:
        words.add("".join(rng.choices(string.ascii_lowercase, k=rng.randint(3, 9))))
    return sorted(words)


def write_text(sink, words):
    for at in range(0, len(words), PAIRS_WORDS_A_LINE):
        sink.write((" ".join(words[at:at + PAIRS_WORDS_A_LINE]) + "\n").encode())
    sink.write(b"#\n")


def pairs_input(data_dir, pairs):
    """One wordlcs case of two texts of sqrt(pairs) words each, drawn at random."""
    words = round(math.sqrt(pairs))
    path = os.path.join(data_dir, "scaling", f"wordlcs-pairs-{words}.txt")

    def write(sink):
        rng = random.Random(7000 + words)
        vocabulary = pairs_vocabulary(rng)
        for _ in range(2):
            write_text(sink, rng.choices(vocabulary, k=words))

    return input_files.write_with(path, write, sources=[os.path.abspath(__file__)]), words * words


class Timer:
    """Times one program at each size; its start-up time (on empty input) is
    measured once and taken off before the fit, since at 1 MB it is a fair
    share of the whole."""

    def __init__(self, binary, empty_path, runs, warmup, thorough):
        self.binary, self.runs, self.warmup, self.thorough = binary, runs, warmup, thorough
        self.startup = measure.time_program(binary, empty_path, runs, warmup, thorough,
                                            ignore_failure=True)

    def points(self, inputs):
        """inputs: (size, path) pairs; returns (points, problem)."""
        points = []
        for size, path in inputs:
            problem, _ = measure.clean_run(self.binary, path)
            if problem:
                return points, f"{os.path.basename(path)}: {problem}"
            try:
                seconds = measure.time_program(self.binary, path, self.runs, self.warmup,
                                               self.thorough)
            except subprocess.CalledProcessError:
                return points, f"{os.path.basename(path)}: hyperfine failed"
            points.append((size, seconds))
        return points, None


def fitted(points, startup):
    work = [(size, seconds - startup) for size, seconds in points if seconds > startup]
    return exponent(*zip(*work)) if len(work) >= 2 else None


def verdict(k):
    """Only growth faster than the input is a fault: a k below the range means
    fixed or per-text costs still weigh on the small sizes."""
    if k is None:
        return None
    if k > K_RANGE[1]:
        return "MISS"
    return "low" if k < K_RANGE[0] else "ok"


def row(program, mix, unit, points=(), problem=None, startup=None):
    k = fitted(points, startup or 0) if not problem else None
    return {"program": program, "mix": mix, "unit": unit, "points": list(points), "k": k,
            "startup": startup, "problem": problem, "verdict": verdict(k),
            "missed": problem not in (None, "no sizes yet") or verdict(k) == "MISS"}


def scale_mix(scaling, timer, data_dir):
    try:
        inputs = [(os.path.getsize(p) / 1e6, p) for p in
                  (sized_input(data_dir, scaling, mb) for mb in SIZES_MB)]
    except NoSizes as reason:
        return row(scaling.program, scaling.case, "MB", problem=str(reason))
    return row(scaling.program, scaling.case, "MB", *timer.points(inputs), timer.startup)


def scale_word_pairs(timer, data_dir):
    inputs = [(size, path) for path, size in (pairs_input(data_dir, p) for p in WORD_PAIRS)]
    return row("wordlcs", "one pair of random texts", "word pairs", *timer.points(inputs),
               timer.startup)
