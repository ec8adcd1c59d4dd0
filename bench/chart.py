#!/usr/bin/env python3
"""Draws bench/run's figures: chart.py throughput|scaling DATA.json OUT.png.

Run by bench/run with an interpreter that has matplotlib (Debian's
python3-matplotlib). The PNGs are committed, so they are kept small: few
colours, a palette image when Pillow is there.
"""
import json
import math
import os
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.ticker import FuncFormatter  # noqa: E402

COLOURS = {"program": "#1f6fb4", "wc -w": "#9a9a9a", "cat": "#d0d0d0"}
DPI = 90


def plain_number(value, _):
    return f"{value:g}"


def throughput(data, out):
    rows = data["rows"]
    height = 0.8 / 3
    figure, axes = plt.subplots(figsize=(9, 1.4 + 0.42 * len(rows)))
    for slot, (key, label) in enumerate((("program", "program"), ("wc", "wc -w"),
                                         ("cat", "cat"))):
        places = [index + (slot - 1) * height for index in range(len(rows))]
        values = [row[key] for row in rows]
        axes.barh(places, values, height=height, color=COLOURS[label], label=label)
        if key == "program":
            for place, value in zip(places, values):
                axes.text(value * 1.05, place, f"{value:.0f}", va="center", fontsize=7)
    axes.set_yticks(range(len(rows)), [row["input"] for row in rows], fontsize=8)
    axes.invert_yaxis()
    axes.set_xscale("log")
    axes.xaxis.set_major_formatter(FuncFormatter(plain_number))
    axes.set_xlabel("MB/s (log scale)")
    axes.grid(axis="x", which="major", color="#e4e4e4")
    axes.set_axisbelow(True)
    axes.legend(loc="lower center", bbox_to_anchor=(0.5, 1.0), ncol=3, fontsize=8, frameon=False)
    figure.suptitle(data["title"], fontsize=10)
    save(figure, out)


def scaling(data, out):
    """Time less the empty-input time against size, log-log: the slope is k."""
    groups = {}
    for row in sorted(data["rows"], key=lambda row: row["unit"] != "MB"):
        groups.setdefault(row["unit"], []).append(row)
    figure, panes = plt.subplots(1, len(groups), figsize=(5.2 * len(groups), 4.8), squeeze=False)
    for axes, (unit, rows) in zip(panes[0], groups.items()):
        for row in rows:
            work = [(size, (seconds - row["startup"]) * 1e3) for size, seconds in row["points"]
                    if seconds > row["startup"]]
            axes.plot(*zip(*work), marker="o", markersize=3, linewidth=1,
                      label=f"{row['program']}  k = {row['k']:.2f}")
        reference(axes, rows)
        axes.set_xscale("log")
        axes.set_yscale("log")
        axes.yaxis.set_major_formatter(FuncFormatter(plain_number))
        if unit == "MB":
            axes.xaxis.set_major_formatter(FuncFormatter(plain_number))
        axes.set_xlabel(f"input size, {unit}")
        axes.set_ylabel("ms, less the empty-input time")
        axes.grid(which="major", color="#e4e4e4")
        axes.legend(fontsize=7)
    figure.suptitle(data["title"], fontsize=10)
    save(figure, out)


def reference(axes, rows):
    """A dotted k = 1 line through the centre of the points, to read slopes against."""
    work = [(math.log(size), math.log((seconds - row["startup"]) * 1e3)) for row in rows
            for size, seconds in row["points"] if seconds > row["startup"]]
    centre_x = sum(x for x, _ in work) / len(work)
    centre_y = sum(y for _, y in work) / len(work)
    ends = [min(x for x, _ in work), max(x for x, _ in work)]
    axes.plot([math.exp(x) for x in ends], [math.exp(centre_y + x - centre_x) for x in ends],
              linestyle=":", color="#888888", linewidth=1, label="k = 1")


def save(figure, out):
    figure.tight_layout()
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    figure.savefig(out, dpi=DPI)
    plt.close(figure)
    try:
        from PIL import Image
    except ImportError:
        return
    with Image.open(out) as image:
        small = image.convert("RGB").quantize(colors=64)
    small.save(out, optimize=True)


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("throughput", "scaling"):
        sys.stderr.write(__doc__)
        return 2
    with open(sys.argv[2]) as source:
        data = json.load(source)
    (throughput if sys.argv[1] == "throughput" else scaling)(data, sys.argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main())
