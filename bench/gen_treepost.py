#!/usr/bin/env python3
"""Writes a treepost benchmark input to stdout: gen_treepost.py CASE.

Cases:
  large         about 30 MB of preorder/inorder pairs of random trees of 1 to
                31 nodes. Mix: 90% one pair per line with distinct labels drawn
                from letters and digits; 4% two pairs on one line; 3% a pair
                split over two lines; 3% trees labelled from three letters only
                (repeated labels), kept when the splitting can follow them.
  long_1000000  one pair of 1,000,000-character traversals of a random tree
                labelled with printable ASCII: each node is labelled by the
                number of left turns on its path, so labels repeat but never
                occur in the left part below them.
  chain_1000000 one pair of 1,000,000 copies of one label: a chain as deep as
                the tokens are long.
Seeded: the same bytes on every run.
"""
import random
import sys

import generator_cli

LARGE_BYTES = 30_000_000
CANONICAL = "".join(chr(0x41 + i) for i in range(31))  # inorder of a drawn shape
LETTERS_AND_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
PRINTABLE = "".join(chr(c) for c in range(0x21, 0x7F))


def preorder_of_random_shape(inorder, rng):
    """Preorder of a tree over the labels of inorder, each part's root drawn uniformly."""
    pre = []
    parts = [(0, len(inorder))]
    while parts:
        lo, hi = parts.pop()
        if lo == hi:
            continue
        root = rng.randrange(lo, hi)
        pre.append(inorder[root])
        parts.append((root + 1, hi))
        parts.append((lo, root))
    return "".join(pre)


def splitting_follows(pre, inorder):
    """Whether every root is found in its inorder at a position inside its preorder."""
    parts = [(pre, inorder)]
    while parts:
        pre, inorder = parts.pop()
        if len(pre) <= 1:
            continue
        k = inorder.find(pre[0])
        if k < 0 or k >= len(pre):
            return False
        parts.append((pre[1:k + 1], inorder[:k]))
        parts.append((pre[k + 1:], inorder[k + 1:]))
    return True


def shape_pool(rng, count):
    """Preorders over CANONICAL prefixes, relabelled per pair with str.translate."""
    return [[preorder_of_random_shape(CANONICAL[:n], rng) for _ in range(count)]
            for n in range(32)]


def relabelled_pair(size, shapes, labels, rng):
    table = str.maketrans(CANONICAL[:size], labels)
    return shapes[size][rng.randrange(len(shapes[size]))].translate(table), \
        CANONICAL[:size].translate(table)


def large(out):
    rng = random.Random(4101)
    shapes = shape_pool(rng, 400)
    written = 0
    chunk = []
    while written < LARGE_BYTES:
        size = rng.randint(1, 31)
        kind = rng.random()
        if kind < 0.97:
            labels = "".join(rng.sample(LETTERS_AND_DIGITS, size))
            pre, inorder = relabelled_pair(size, shapes, labels, rng)
        else:
            while True:
                inorder = "".join(rng.choice("xyz") for _ in range(size))
                pre = preorder_of_random_shape(inorder, rng)
                if splitting_follows(pre, inorder):
                    break
        if kind < 0.90 or kind >= 0.97:
            line = f"{pre} {inorder}\n"
        elif kind < 0.94:
            line = f"{pre} {inorder} "  # the next pair goes on this line
        else:
            line = f"{pre}\n{inorder}\n"
        chunk.append(line)
        written += len(line)
        if len(chunk) >= 4096:
            out.write("".join(chunk))
            chunk.clear()
    out.write("".join(chunk) + "\n")


def long_pair(out):
    rng = random.Random(1000000)
    labels = list(PRINTABLE)
    rng.shuffle(labels)
    size = 1_000_000
    pre = []
    inorder = [None] * size
    # (first, end, left turns): a part of the tree whose inorder is
    # positions first..end-1; the root splits it, as in preorder_of_random_shape.
    parts = [(0, size, 0)]
    while parts:
        lo, hi, turns = parts.pop()
        if lo == hi:
            continue
        root = rng.randrange(lo, hi)
        label = labels[turns]  # a random tree of this size has far fewer turns than labels
        pre.append(label)
        inorder[root] = label
        parts.append((root + 1, hi, turns))
        parts.append((lo, root, turns + 1))
    out.write("".join(pre) + " " + "".join(inorder) + "\n")


def chain(out):
    label = "A" * 1_000_000
    out.write(f"{label} {label}\n")


CASES = {"large": large, "long_1000000": long_pair, "chain_1000000": chain}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES))
