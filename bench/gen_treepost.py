#!/usr/bin/env python3
"""Writes a treepost benchmark input to stdout: gen_treepost.py CASE [MEGABYTES].

Cases (all but the last two take MEGABYTES; the default size is given):
  large          30 MB of pairs of random trees of 1 to 31 nodes. Mix: 90% one
                 pair per line with distinct labels drawn from letters and
                 digits; 4% two pairs on one line; 3% a pair split over two
                 lines; 3% trees labelled from three letters only (repeated
                 labels), kept when the splitting can follow them.
  small          40 MB of trees of 1 to 10 nodes with distinct labels from
                 letters and digits.
  small_repeats  40 MB of trees of 1 to 10 nodes labelled from "abcd".
  mid            40 MB of trees of 30 to 60 nodes with distinct labels.
  mid_repeats    40 MB of trees of 30 to 60 nodes labelled from "abcd".
  big            40 MB of trees of 1,000 to 5,000 nodes labelled from the 94
                 printable bytes, so labels repeat.
  big_repeats    40 MB of trees of 1,000 to 5,000 nodes labelled from "abcd".
  long_1000000   one pair of 1,000,000-character traversals of a random tree
                 labelled with printable ASCII: each node is labelled by the
                 number of left turns on its path, so labels repeat but never
                 occur in the left part below them.
  chain_1000000  one pair of 1,000,000 copies of one label: a chain as deep as
                 the tokens are long.
In all but large, 90% of the pairs take a line each, 5% share a line with
the next pair and 5% are split over two lines. Every tree has a random shape
(each part's root drawn uniformly) and labels the splitting can follow: a
node's label never occurs in its left part. With four labels that allows at
most three left turns a path, so those shapes lean right. Seeded: the same
bytes on every run.
"""
import random
import sys

import generator_cli

CANONICAL = "".join(chr(0x41 + i) for i in range(61))  # inorder of a drawn shape
LETTERS_AND_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
PRINTABLE = "".join(chr(c) for c in range(0x21, 0x7F))
FOUR = "abcd"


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


def labelled_tree(size, alphabet, rng):
    """(preorder, inorder) of a random shape, each label drawn from those not
    taken by the roots whose left part the node is in. Where one label is
    left, the node gets no left part."""
    pre = []
    inorder = [None] * size
    parts = [(0, size, ())]
    while parts:
        lo, hi, taken = parts.pop()
        if lo == hi:
            continue
        root = lo if len(taken) + 1 >= len(alphabet) else rng.randrange(lo, hi)
        label = rng.choice(alphabet)
        while label in taken:
            label = rng.choice(alphabet)
        pre.append(label)
        inorder[root] = label
        parts.append((root + 1, hi, taken))
        parts.append((lo, root, taken + (label,)))
    return "".join(pre), "".join(inorder)


def relabelled(pair, labels, rng):
    """The pair under a random one-to-one change of its labels, which keeps it
    a pair the splitting follows."""
    fresh = list(labels)
    rng.shuffle(fresh)
    table = str.maketrans(labels, "".join(fresh))
    return pair[0].translate(table), pair[1].translate(table)


def write_pairs(out, megabytes, next_pair, rng):
    """Pairs until about megabytes MB: 90% one a line, 5% two a line, 5% a
    pair split over two lines."""
    limit = int(megabytes * 1_000_000)
    written = 0
    chunk = []
    while written < limit:
        pre, inorder = next_pair()
        layout = rng.random()
        if layout < 0.90:
            line = f"{pre} {inorder}\n"
        elif layout < 0.95:
            line = f"{pre} {inorder} "  # the next pair goes on this line
        else:
            line = f"{pre}\n{inorder}\n"
        chunk.append(line)
        written += len(line)
        if len(chunk) >= 4096:
            out.write("".join(chunk))
            chunk.clear()
    out.write("".join(chunk) + "\n")


def large(out, megabytes=30):
    rng = random.Random(4101)
    shapes = [[preorder_of_random_shape(CANONICAL[:n], rng) for _ in range(400)]
              for n in range(32)]
    written = 0
    chunk = []
    while written < megabytes * 1_000_000:
        size = rng.randint(1, 31)
        kind = rng.random()
        if kind < 0.97:
            labels = "".join(rng.sample(LETTERS_AND_DIGITS, size))
            table = str.maketrans(CANONICAL[:size], labels)
            pre = shapes[size][rng.randrange(len(shapes[size]))].translate(table)
            inorder = labels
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


def distinct_trees(out, megabytes, sizes, seed):
    """Shapes drawn once per size, relabelled per pair with distinct labels."""
    rng = random.Random(seed)
    shapes = {n: [preorder_of_random_shape(CANONICAL[:n], rng) for _ in range(400)]
              for n in sizes}

    def next_pair():
        size = rng.choice(sizes)
        labels = "".join(rng.sample(LETTERS_AND_DIGITS, size))
        table = str.maketrans(CANONICAL[:size], labels)
        return shapes[size][rng.randrange(400)].translate(table), labels

    write_pairs(out, megabytes, next_pair, rng)


def repeated_label_trees(out, megabytes, sizes, alphabet, seed, pool):
    """Trees drawn once into a pool, relabelled per pair among the alphabet."""
    rng = random.Random(seed)
    trees = [labelled_tree(rng.choice(sizes), alphabet, rng) for _ in range(pool)]
    write_pairs(out, megabytes,
                lambda: relabelled(trees[rng.randrange(pool)], alphabet, rng), rng)


def small(out, megabytes=40):
    distinct_trees(out, megabytes, range(1, 11), 10)


def small_repeats(out, megabytes=40):
    repeated_label_trees(out, megabytes, range(1, 11), FOUR, 11, 20_000)


def mid(out, megabytes=40):
    distinct_trees(out, megabytes, range(30, 61), 60)


def mid_repeats(out, megabytes=40):
    repeated_label_trees(out, megabytes, range(30, 61), FOUR, 61, 5_000)


def big(out, megabytes=40):
    repeated_label_trees(out, megabytes, range(1000, 5001), PRINTABLE, 5000, 300)


def big_repeats(out, megabytes=40):
    repeated_label_trees(out, megabytes, range(1000, 5001), FOUR, 5001, 300)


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


CASES = {
    "large": large,
    "small": small,
    "small_repeats": small_repeats,
    "mid": mid,
    "mid_repeats": mid_repeats,
    "big": big,
    "big_repeats": big_repeats,
    "long_1000000": long_pair,
    "chain_1000000": chain,
}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES))
