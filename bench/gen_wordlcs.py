#!/usr/bin/env python3
"""Writes a wordlcs benchmark input to stdout: gen_wordlcs.py CASE [MEGABYTES].

Every mix is seeded; MEGABYTES sets its size (the text mixes stop at a pair
boundary near it; the cases of two texts grow their texts to fill it).

Cases:
  large       about 143,000 pairs of texts (~45 MB). Text lengths: 5% empty,
              40% 1-15 words, 35% 16-50, 20% 51-104. Words are drawn from a
              Zipf-like vocabulary of 30,000 (exponent 1.1; 2-12 letters, some
              capitalised or with trailing punctuation, a few tokens such as
              ## and #a). Half the second texts are edited copies of the first
              (of its words 10% dropped, 10% replaced, 10% followed by a new
              one; cut at the mix's longest text), half are drawn anew.
              Lines of 4-16 words; a "#" ends its text's last line or stands
              on a line of its own.
  short_100   40 MB of texts of 1-15 words drawn uniformly from 100 words;
              second texts as in large.
  short_100k  40 MB of texts of 1-15 words drawn uniformly from 100,000 words.
  long_100    40 MB of texts of 60-104 words drawn uniformly from 100 words:
              long answers, ties everywhere.
  long_6000   40 MB of texts of 60-104 words drawn uniformly from 6,000 words.
  long_100k   40 MB of texts of 60-104 words drawn uniformly from 100,000 words.
  long_words  40 MB of texts of 5-50 words of 30-200 bytes from 6,000 such
              words, a third of them sharing a 24-byte head.
  two_10000   one pair of 10,000-word texts: the second an edited copy of the
              first, words from a Zipf-like vocabulary of 2,000.
  two_20000   the same with 20,000-word texts.
  two_100000  the same with 100,000-word texts from a uniform vocabulary of
              100,000 (10,000,000,000 word pairs, the largest case answered).
  two_100000_small
              two 100,000-word texts, the second an edited copy of the first,
              from a uniform vocabulary of 100 words.
"""
import itertools
import random
import string
import sys

import generator_cli

DEFAULT_MEGABYTES = 40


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


def make_long_vocabulary(rng, size):
    head = "".join(rng.choices(string.ascii_lowercase, k=24))
    words = set()
    while len(words) < size:
        word = "".join(rng.choices(string.ascii_letters + "/._-", k=rng.randint(30, 200)))
        if rng.random() < 1 / 3:
            word = head + word[24:]
        words.add(word)
    return sorted(words)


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


def large_text_length(rng):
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


def write_pairs(sink, rng, draw, text_length, longest, megabytes):
    """Pairs of texts up to about megabytes: half the second texts are edited
    copies of the first, half are drawn anew."""
    size = 0
    chunk = []
    while size < megabytes * 1_000_000:
        first = [draw() for _ in range(text_length(rng))]
        if rng.random() < 0.5:
            second = edited_copy(rng, first, draw)[:longest]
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


def large(sink, megabytes=45):
    rng = random.Random(3101)
    vocabulary = make_vocabulary(rng, 30000) + ["##", "#a", "a#", "###"]
    weights = zipf_weights(len(vocabulary), 1.1)

    def draw():
        return rng.choices(vocabulary, cum_weights=weights)[0]

    write_pairs(sink, rng, draw, large_text_length, 104, megabytes)


def uniform_pairs(sink, megabytes, seed, vocabulary_size, shortest, longest,
                  vocabulary_maker=make_vocabulary):
    rng = random.Random(seed)
    vocabulary = vocabulary_maker(rng, vocabulary_size)

    def draw():
        return vocabulary[rng.randrange(len(vocabulary))]

    write_pairs(sink, rng, draw, lambda r: r.randint(shortest, longest), longest, megabytes)


def short_100(sink, megabytes=DEFAULT_MEGABYTES):
    uniform_pairs(sink, megabytes, 3111, 100, 1, 15)


def short_100k(sink, megabytes=DEFAULT_MEGABYTES):
    uniform_pairs(sink, megabytes, 3112, 100_000, 1, 15)


def long_100(sink, megabytes=DEFAULT_MEGABYTES):
    uniform_pairs(sink, megabytes, 3113, 100, 60, 104)


def long_6000(sink, megabytes=DEFAULT_MEGABYTES):
    uniform_pairs(sink, megabytes, 3114, 6000, 60, 104)


def long_100k(sink, megabytes=DEFAULT_MEGABYTES):
    uniform_pairs(sink, megabytes, 3115, 100_000, 60, 104)


def long_words(sink, megabytes=DEFAULT_MEGABYTES):
    uniform_pairs(sink, megabytes, 3116, 6000, 5, 50, make_long_vocabulary)


def two_texts(sink, words, seed, draw_from):
    rng = random.Random(seed)
    draw = draw_from(rng)
    first = [draw() for _ in range(words)]
    second = edited_copy(rng, first, draw)
    second = (second + [draw() for _ in range(words)])[:words]
    out = []
    write_text(rng, first, out)
    write_text(rng, second, out)
    sink.write("".join(out))


def zipf_draw(size):
    def draw_from(rng):
        vocabulary = make_vocabulary(rng, size)
        weights = zipf_weights(len(vocabulary), 1.1)
        return lambda: rng.choices(vocabulary, cum_weights=weights)[0]
    return draw_from


def uniform_draw(size):
    def draw_from(rng):
        vocabulary = make_vocabulary(rng, size)
        return lambda: vocabulary[rng.randrange(len(vocabulary))]
    return draw_from


def words_for(megabytes, words):
    """Text length for two texts of about megabytes in all (about 7 bytes a word)."""
    return words if megabytes is None else max(1, round(megabytes * 1_000_000 / 14))


def two_10000(sink, megabytes=None):
    two_texts(sink, words_for(megabytes, 10000), 3102, zipf_draw(2000))


def two_20000(sink, megabytes=None):
    two_texts(sink, words_for(megabytes, 20000), 3103, zipf_draw(2000))


def two_100000(sink, megabytes=None):
    two_texts(sink, words_for(megabytes, 100000), 3104, uniform_draw(100_000))


def two_100000_small(sink, megabytes=None):
    two_texts(sink, words_for(megabytes, 100000), 3105, uniform_draw(100))


CASES = {"large": large, "short_100": short_100, "short_100k": short_100k,
         "long_100": long_100, "long_6000": long_6000, "long_100k": long_100k,
         "long_words": long_words, "two_10000": two_10000, "two_20000": two_20000,
         "two_100000": two_100000, "two_100000_small": two_100000_small}


if __name__ == "__main__":
    sys.exit(generator_cli.run(__doc__, CASES))
