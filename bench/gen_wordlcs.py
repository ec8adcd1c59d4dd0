#!/usr/bin/env python3
"""Writes a wordlcs benchmark input to stdout: gen_wordlcs.py CASE.

Cases:
  large       about 143,000 pairs of texts (~45 MB). Text lengths: 5% empty,
              40% 1-15 words, 35% 16-50, 20% 51-104. Words are drawn from a
              Zipf-like vocabulary of 30,000 (exponent 1.1; 2-12 letters, some
              capitalised or with trailing punctuation, a few tokens such as
              ## and #a). Half the second texts are edited copies of the first
              (of its words 10% dropped, 10% replaced, 10% followed by a new
              one; cut at 104), half are drawn anew.
              Lines of 4-16 words; a "#" ends its text's last line or stands
              on a line of its own.
  two_10000   one pair of 10,000-word texts: the second an edited copy of the
              first, words from a Zipf-like vocabulary of 2,000.
  two_20000   the same with 20,000-word texts (400,000,000 word pairs, the
              largest case answered).
"""
import itertools
import random
import string
import sys

import generator_cli



def make_vocabulary(rng, size):
    words = set()
    vocabulary = []
    while len(vocabulary) < size:
        length = min(12, 2 + int(rng.expovariate(1 / 2.5)))
        word = "".join(rng.choices(string.ascii_lowercase, k=length))
        roll = rng.random()
        if roll < 0.08:
            word = word.capitalize()
        elif roll < 0.12:
            word += rng.choice(".,;:!?")
        if word not in words:
            words.add(word)
            vocabulary.append(word)
    return vocabulary


def zipf_weights(size, exponent):
    return list(itertools.accumulate(1 / (k ** exponent) for k in range(1, size + 1)))


def edited_copy(rng, text, draw):
    copy = []
    for word in text:
        roll = rng.random()
        if roll < 0.1:
            continue
        if roll < 0.2:
            copy.append(draw())
        elif roll < 0.3:
            copy.extend((word, draw()))
        else:
            copy.append(word)
    return copy


def text_length(rng):
    roll = rng.random()
    if roll < 0.05:
        return 0
    if roll < 0.45:
        return rng.randint(1, 15)
    if roll < 0.80:
        return rng.randint(16, 50)
    return rng.randint(51, 104)


def write_text(rng, words, out):
    lines = []
    at = 0
    while at < len(words):
        step = rng.randint(4, 16)
        lines.append(" ".join(words[at:at + step]))
        at += step
    if lines and rng.random() < 0.7:
        lines[-1] += " #"
    else:
        lines.append("#")
    out.append("\n".join(lines) + "\n")


def large(sink):
    rng = random.Random(3101)
    vocabulary = make_vocabulary(rng, 30000) + ["##", "#a", "a#", "###"]
    weights = zipf_weights(len(vocabulary), 1.1)

    def draw():
        return rng.choices(vocabulary, cum_weights=weights)[0]

    size = 0
    chunk = []
    while size < 45_000_000:
        first = [draw() for _ in range(text_length(rng))]
        if rng.random() < 0.5:
            second = edited_copy(rng, first, draw)[:104]
        else:
            second = [draw() for _ in range(text_length(rng))]
        write_text(rng, first, chunk)
        write_text(rng, second, chunk)
        if len(chunk) >= 2000:
            text = "".join(chunk)
            size += len(text)
            sink.write(text)
            chunk = []
    sink.write("".join(chunk))


def two_texts(sink, words, seed):
    rng = random.Random(seed)
    vocabulary = make_vocabulary(rng, 2000)
    weights = zipf_weights(len(vocabulary), 1.1)

    def draw():
        return rng.choices(vocabulary, cum_weights=weights)[0]

    first = [draw() for _ in range(words)]
    second = edited_copy(rng, first, draw)
    second = (second + [draw() for _ in range(words)])[:words]
    out = []
    write_text(rng, first, out)
    write_text(rng, second, out)
    sink.write("".join(out))


def two_10000(sink):
    two_texts(sink, 10000, 3102)


def two_20000(sink):
    two_texts(sink, 20000, 3103)


CASES = {"large": large, "two_10000": two_10000, "two_20000": two_20000}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES))
