// levelstacks: moves down to the truncated average, numbering across sets,
// counts beyond 55, heights at the ends of the int range, and bad input.
#include "case_table.hpp"
#include "levelstacks/levelstacks.hpp"
#include "reference/levelstacks.hpp"
#include "reference_check.hpp"

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace {

using filters_test::diagnostic;
using filters_test::io_case;
using namespace std::string_literals;

// The move count is passed as text, so rows can expect answers beyond the int range, such as
// "4294967294". The result ends in a blank line after the last set too, so the outputs of several
// sets are simply joined with +.
std::string block(int set, const std::string &moves) {
  return "Set #" + std::to_string(set) + "\nThe minimum number of moves is " + moves +
         ".\n\n";
}

// A set of count stacks whose heights are produced by height(i), then the 0.
template <typename height_of>
std::string one_set(int count, height_of height) {
  // The count goes first and a 0 goes last, so the text is a complete input by itself. Nothing
  // added after it would be read.
  std::string text = std::to_string(count) + "\n";
  for (int i = 0; i < count; ++i) {
    // A line break follows the heights with i = 19, 39 and so on, so 55 heights spread over three
    // lines. When count is a multiple of 20, the closing newline makes an empty line, which is
    // just more white space to the reader.
    text += std::to_string(height(i)) + (i % 20 == 19 ? "\n" : " ");
  }
  return text + "\n0\n";
}

// The answer is the sum of the bricks above the average, the total divided by the count and
// truncated toward zero. For 5 2 4 1 7 5 the total is 24 and the average 4, so 1 + 3 + 1 = 5
// moves. For -3 0 the average is -3 / 2 = -1, which gives 1 move; rounding down to -2 would give
// 2. The last rows need sums wider than int: in moves_beyond_int_range the total is -2, the
// average 0, and the two high stacks give 2 * 2147483647 moves.
const io_case moves[] = {
    {"one_stack_needs_no_moves", "1 7 0", block(1, "0")},
    {"equal_stacks_need_no_moves", "4 3 3 3 3 0", block(1, "0")},
    {"bricks_above_the_average_are_moved", "6 5 2 4 1 7 5 0", block(1, "5")},
    {"average_is_truncated", "2 1 2 0", block(1, "1")},
    {"height_0_is_ordinary", "3 0 0 3 0", block(1, "2")},
    {"sets_are_numbered_across_the_run", "1 4\n2 1 3\n3 9 0 0\n0\n",
     block(1, "0") + block(2, "1") + block(3, "6")},
    {"counts_and_heights_spread_over_lines", "6\n5 2\n4\n\n1 7\r\n\t5\v\f0",
     block(1, "5")},
    {"signs_and_leading_zeros", "3 +004 -2 007 0", block(1, "5")},
    {"55_stacks_answered_in_full", one_set(55, [](int i) { return i + 1; }),
     block(1, "378")},
    {"count_above_55_answered_in_full",
     one_set(1000, [](int i) { return i % 2 == 0 ? 0 : 10; }), block(1, "2500")},
    {"count_of_100000", one_set(100000, [](int i) { return i < 25000 ? 4 : 0; }),
     block(1, "75000")},
    {"negative_average_truncates_toward_zero", "2 -3 0 0", block(1, "1")},
    {"total_beyond_int_range", "3 2147483647 2147483647 2147483646 0", block(1, "2")},
    {"moves_beyond_int_range", "4 2147483647 2147483647 -2147483648 -2147483648 0",
     block(1, "4294967294")},
    {"extreme_heights_truncate_toward_zero", "2 2147483647 -2147483648 0",
     block(1, "2147483647")},
};

// A count of 0, however written, ends the run, while a negative count is a set without heights
// that still takes a number and prints 0 moves. So in "-3 2 1 2 0" the -3 is set 1, and "2 1 2" is
// set 2 with 1 move. Input that ends where a count would stand is no error.
const io_case counts_and_ends[] = {
    {"first_count_0_prints_nothing", "0\n", ""},
    {"nothing_after_count_0_is_read", "0 5 garbage", ""},
    {"count_minus_0_ends", "1 1 -0 x", block(1, "0")},
    {"negative_count_reads_no_heights", "-3 2 1 2 0", block(1, "0") + block(2, "1")},
    {"int_min_count_is_negative", "-2147483648 0", block(1, "0")},
    {"empty_input", "", ""},
    {"only_white_space", "  \n\t\r\n", ""},
    {"end_between_sets_is_quiet", "1 5\n2 1 3", block(1, "0") + block(2, "1")},
};

// A fault keeps the answers of the sets before it and prints none for its own set, whose number
// the message carries. A token that is both too long for an int and malformed counts as malformed,
// as the row with twenty nines and an x shows. Input that ends after a count but before all its
// heights is a fault, unlike an end between sets.
const io_case bad_input[] = {
    {"height_not_an_integer", "2 7x 3", "", diagnostic::one_line, "\"7x\", set 1"},
    {"answers_before_the_fault_are_kept", "1 5 2 1 x", block(1, "0"),
     diagnostic::one_line, "\"x\", set 2"},
    {"count_not_an_integer", "abc", "", diagnostic::one_line, "\"abc\", set 1"},
    {"terminator_must_be_whole", "1 5 0x", block(1, "0"), diagnostic::one_line,
     "\"0x\", set 2"},
    {"lone_sign_is_no_number", "2 1 +", "", diagnostic::one_line, "\"+\", set 1"},
    {"count_above_int_range", "2147483648 1", "", diagnostic::one_line,
     "\"2147483648\", set 1"},
    {"count_below_int_range", "-2147483649", "", diagnostic::one_line,
     "\"-2147483649\", set 1"},
    {"height_above_int_range", "2 1 2147483648 0", "", diagnostic::one_line,
     "\"2147483648\", set 1"},
    {"height_below_int_range", "1 4 2 1 -2147483649 0", block(1, "0"),
     diagnostic::one_line, "\"-2147483649\", set 2"},
    {"long_number_with_a_letter_is_not_an_integer", "1 99999999999999999999x", "",
     diagnostic::one_line, "not an integer \"99999999999999999999x\", set 1"},
    {"nul_byte_in_a_height", "1 5\0 0"s, "", diagnostic::one_line, "\"5\\x00\", set 1"},
    {"end_inside_a_set", "1 5 3 1 2", block(1, "0"), diagnostic::one_line,
     "ended inside a set, set 2"},
    {"end_right_after_the_count", "2", "", diagnostic::one_line, "set 1"},
    {"huge_count_then_end_reserves_nothing", "2000000000 1 2 3", "", diagnostic::one_line,
     "set 1"},
};

// Googletest ties a parameterized suite to its fixture class, so an empty class for each table
// keeps the three tables apart as suites that can be run and filtered on their own.
class levelstacks_moves : public testing::TestWithParam<io_case> {};
TEST_P(levelstacks_moves, matches_expected) {
  filters_test::expect_case("levelstacks", GetParam());
}
INSTANTIATE_TEST_SUITE_P(levelstacks, levelstacks_moves, testing::ValuesIn(moves),
                         filters_test::case_name);

class levelstacks_counts : public testing::TestWithParam<io_case> {};
TEST_P(levelstacks_counts, matches_expected) {
  filters_test::expect_case("levelstacks", GetParam());
}
INSTANTIATE_TEST_SUITE_P(levelstacks, levelstacks_counts,
                         testing::ValuesIn(counts_and_ends), filters_test::case_name);

class levelstacks_bad_input : public testing::TestWithParam<io_case> {};
TEST_P(levelstacks_bad_input, matches_expected) {
  filters_test::expect_case("levelstacks", GetParam());
}
INSTANTIATE_TEST_SUITE_P(levelstacks, levelstacks_bad_input, testing::ValuesIn(bad_input),
                         filters_test::case_name);

// The first height is 300000 zeros and a 7, so its value is 7. With the 1 the total is 8 and the
// average 4, which gives 3 moves. Were the token split at a block's end, its pieces would count as
// separate heights and the answer would change.
TEST(levelstacks_tokens, a_long_height_spanning_blocks_is_read_whole) {
  filters_test::expect_run("levelstacks", "2 " + std::string(300000, '0') + "7 1 0\n",
                           {block(1, "3")});
}

// The message quotes the first 40 bytes and then dots. The x that makes the token malformed comes
// after 100000 digits, far beyond the quoted part, so the whole token must be looked at before the
// message can say "not an integer" and not "out of range".
TEST(levelstacks_tokens, a_long_bad_token_is_shortened_in_the_message) {
  filters_test::expect_run(
      "levelstacks", "1 " + std::string(100000, '9') + "x\n",
      {"", "levelstacks: not an integer \"" + std::string(40, '9') + "...\", set 1\n"});
}

// Every stack brought down to the average one brick at a time, the slow way.
long long moves_one_by_one(std::vector<long long> heights) {
  // The heights are taken by value because the loop below lowers them in place; the caller's
  // vector keeps its numbers.
  long long total = 0;
  for (long long h : heights) {
    total += h;
  }
  // The size is made signed before the division. With an unsigned divisor of the same width a
  // negative total would be converted to a huge positive number. The vector must not be empty, or
  // the division would be by zero; the caller puts at least one height in each set.
  long long count = static_cast<long long>(heights.size());
  long long average = total / count;
  long long moves = 0;
  for (long long &h : heights) {
    // Stacks below the average are left alone, since each brick moved down from above is counted
    // once. The loop takes one step per brick, so this suits small heights only: the test below
    // stays within -20 to 99.
    while (h > average) {
      --h;
      ++moves;
    }
  }
  return moves;
}

// All 2000 sets go into a single run, so the set numbers grow to four digits and an error in one
// set would also upset the reading of those after it.
TEST(levelstacks_stress, random_sets_in_random_layouts_match_the_slow_way) {
  std::mt19937 rng(1010);
  const char *separators[] = {" ", "\n", "\t", "  ", "\r\n", "\n\n", "\v", "\f"};
  std::string input, expected;
  for (int set = 1; set <= 2000; ++set) {
    int count = 1 + static_cast<int>(rng() % 80);
    input += std::to_string(count) + separators[rng() % 8];
    std::vector<long long> heights;
    for (int i = 0; i < count; ++i) {
      // The cast comes before the subtraction because rng() is unsigned, and 5 - 20 would wrap
      // around. Heights run from -20 to 99, so negative totals occur too.
      long long h = static_cast<long long>(rng() % 120) - 20;
      heights.push_back(h);
      // The plus sign goes only before numbers that are not negative, since "+-5" is no number and
      // would end the run with a fault.
      if (rng() % 10 == 0 && h >= 0) {
        input += '+';
      }
      input += std::to_string(h);
      input += separators[rng() % 8];
    }
    expected += block(set, std::to_string(moves_one_by_one(heights)));
  }
  input += "0\n";
  filters_test::expect_run("levelstacks", input, {expected});
}

// ---- Random inputs, good and bad, against the plain reference, in process ----

constexpr std::size_t whole_limit = textio::reader::whole_limit;
constexpr std::size_t block_size = 4 * whole_limit; // what the reader reads at a time

// Both ends are included. The standard does not fix how the distribution uses the generator, so a
// seed gives the same inputs again only with the same standard library.
int roll(std::mt19937 &rng, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng);
}

// The length is deduced from the array, so a vocabulary can grow without another change. Character
// sets must be brace lists: the closing NUL of a string literal would count as one more item to
// pick.
template <class T, std::size_t n>
const T &pick(std::mt19937 &rng, const T (&items)[n]) {
  return items[static_cast<std::size_t>(roll(rng, 0, static_cast<int>(n) - 1))];
}

::testing::AssertionResult runs_as_reference(const std::string &input) {
  return filters_test::same_run(input, reference::levelstacks(input),
                                textio::run_on(levelstacks::definition, input));
}

// Tokens where the reading can go wrong: edges of the int range, signs,
// leading zeros, bytes that are no digits, lengths around the quoting limit
// and around the reader's whole-token limit.
std::string random_token(std::mt19937 &rng) {
  // Entries with a NUL need the s suffix, because a plain literal would be cut at the first NUL
  // when turned into a std::string. The "12\r" is a good 12 followed by white space.
  static const std::string odd[] = {"2147483647", "-2147483648",
                                    "2147483648", "-2147483649",
                                    "+0",         "-0",
                                    "007",        "+",
                                    "-",          "x",
                                    "7x",         "+-1",
                                    "\xff",       "99999999999999999999",
                                    "1\0"s,       "\0"s,
                                    "12\r"};
  // Five draws in eight give a plain number from -5 to 24, so an input often gets past several
  // tokens before something odd turns up.
  switch (rng() % 8) {
  case 0:
    return odd[rng() % std::size(odd)];
  case 1: {
    // Lengths of 38 to 42, plus one if the x is added, lie on both sides of the 40 bytes a message
    // quotes. A run of zeros is still the number 0, and in a count's place it ends the input.
    std::size_t length = 38 + rng() % 5;
    return std::string(length, rng() % 2 == 0 ? '0' : '9') + (rng() % 2 == 0 ? "" : "x");
  }
  case 2:
    // With the digit added, the token is from whole_limit - 1 to whole_limit + 2 bytes long, so
    // the limit is met from both sides. It is always a valid number from 0 to 9.
    if (rng() % 16 == 0) {
      std::size_t length = whole_limit - 2 + rng() % 4;
      return std::string(length, '0') + std::to_string(rng() % 10);
    }
    return std::to_string(static_cast<int>(rng() % 7) - 2);
  default:
    return std::to_string(static_cast<int>(rng() % 30) - 5);
  }
}

// Mostly small sets of small heights, now and then an odd token, a cut or a
// terminator in the middle.
std::string random_input(std::mt19937 &rng) {
  const char *separators[] = {" ", "\n", "\t", "\r\n", "\v", "\f", "  "};
  std::string input;
  std::size_t sets = 1 + rng() % 6;
  for (std::size_t set = 0; set < sets; ++set) {
    // Counts run from -1 to 5. A 0 ends the run early and leaves the later sets unread, which both
    // sides must agree on.
    int count = static_cast<int>(rng() % 7) - 1;
    input += (rng() % 6 == 0 ? random_token(rng) : std::to_string(count)) +
             separators[rng() % 7];
    // The loop follows count even when an odd token was written in its place. The heights may then
    // be too few or too many for the count that is read, and a height can end up being read as a
    // count.
    for (int i = 0; i < count; ++i) {
      std::string height = rng() % 5 == 0 ? random_token(rng)
                                          : std::to_string(static_cast<int>(rng() % 20));
      input += height + separators[rng() % 7];
    }
  }
  if (rng() % 3 == 0) {
    input += "0\n";
  }
  if (rng() % 4 == 0) {
    // The new size is anything from 0 to the full size; the + 1 allows the uncut input and keeps
    // the modulus above zero. The cut may fall inside a number, which then often reads as a
    // shorter but valid one.
    input.resize(rng() % (input.size() + 1));
  }
  return input;
}

TEST(levelstacks_stress, random_good_and_bad_inputs_match_the_reference) {
  std::mt19937 rng(2024);
  // One generator serves all rounds, so a failing round depends on the draws before it. To see it
  // again, run the test from its start.
  for (int round = 0; round < 20000; ++round) {
    ASSERT_TRUE(runs_as_reference(random_input(rng))) << "round " << round;
  }
}

// Heights at the edges of what is read in one piece: 1 to 4 digits, 5 to 8,
// 9 and 10, more with leading zeros, signs, and the ends of the int range.
const std::string edge_heights[] = {
    "0",           "1",           "7",
    "-1",          "9",           "10",
    "-10",         "99",          "100",
    "999",         "1000",        "9999",
    "-9999",       "10000",       "-10000",
    "99999",       "12345678",    "99999999",
    "-99999999",   "100000000",   "-100000000",
    "999999999",   "1000000000",  "2147483647",
    "2147483646",  "-2147483648", "-2147483647",
    "+5",          "-0",          "0009",
    "00000000012", "-0000000001", "000000000000000000042"};

// Separators of every kind, one now and then longer than a 64-byte look.
std::string separator(std::mt19937 &rng) {
  // The single space is listed three times so that it is drawn more often than the others.
  static const std::string short_ones[] = {" ",    " ",  " ",  "\n", "\t",
                                           "\r\n", "\v", "\f", "  "};
  // One separator in 41 is 60 to 140 spaces long, which can cover a whole 64-byte look with
  // nothing but white space.
  return roll(rng, 0, 40) == 0
             ? std::string(static_cast<std::size_t>(roll(rng, 60, 140)), ' ')
             : pick(rng, short_ones);
}

// A separator follows the last token too, so the text ends in white space unless the caller cuts
// it.
std::string joined(const std::vector<std::string> &tokens, std::mt19937 &rng) {
  std::string text;
  for (const std::string &token : tokens) {
    text += token + separator(rng);
  }
  return text;
}

// Sets of a few stacks, a negative count now and then, heights from the
// vocabulary given; the terminator or not at the end.
std::vector<std::string> random_sets(std::mt19937 &rng, int sets, bool edges) {
  static const std::string small[] = {"0", "1", "2", "3", "5", "8", "13"};
  std::vector<std::string> tokens;
  for (int set = 0; set < sets; ++set) {
    // One set in ten has a count from -3 to -1, for which the loop below adds no heights. A count
    // of 0 is never drawn here, since it would hide the sets after it.
    const int count = roll(rng, 0, 9) == 0 ? -roll(rng, 1, 3) : roll(rng, 1, 12);
    tokens.push_back(std::to_string(count));
    for (int i = 0; i < count; ++i) {
      tokens.push_back(edges ? pick(rng, edge_heights) : pick(rng, small));
    }
  }
  // Half of the inputs have no terminator and end quietly between sets. One terminator in four is
  // "-0", which must end the run just as "0" does.
  if (roll(rng, 0, 1) == 0) {
    tokens.push_back(roll(rng, 0, 3) == 0 ? "-0" : "0");
  }
  return tokens;
}

TEST(levelstacks_against_reference, well_formed_sets_from_small_vocabularies) {
  std::mt19937 rng(1);
  for (int run = 0; run < 3000; ++run) {
    const bool edges = run % 2 == 0;
    // One run in ten has 60 to 200 sets, enough for set numbers of two and three digits.
    const int sets = roll(rng, 0, 9) == 0 ? roll(rng, 60, 200) : roll(rng, 1, 8);
    ASSERT_TRUE(runs_as_reference(joined(random_sets(rng, sets, edges), rng)))
        << "run " << run;
  }
}

TEST(levelstacks_against_reference, input_cut_anywhere) {
  std::mt19937 rng(2);
  for (int run = 0; run < 3000; ++run) {
    const std::string whole =
        joined(random_sets(rng, roll(rng, 1, 4), run % 2 == 0), rng);
    // The cut ranges from nothing to the whole text. An input cut between sets ends quietly, one
    // cut inside a set is a fault, and one cut inside a number, such as 12 left as 1, is read as
    // what remains.
    const auto cut =
        static_cast<std::size_t>(roll(rng, 0, static_cast<int>(whole.size())));
    ASSERT_TRUE(runs_as_reference(whole.substr(0, cut))) << "run " << run;
  }
}

// Tokens a number may be mistaken for.
const std::string bad_tokens[] = {"2147483648",
                                  "-2147483649",
                                  "99999999999",
                                  "10000000000",
                                  "x",
                                  "-",
                                  "+",
                                  "--1",
                                  "1-",
                                  "-+1",
                                  "5x",
                                  "1e3",
                                  "0x10",
                                  "\0"s,
                                  "1\0"s,
                                  "\0"
                                  "1"s,
                                  "\xff",
                                  "\x80",
                                  "\xc3\xa9",
                                  "a\\\"b",
                                  "\x7f",
                                  "\x01",
                                  std::string(40, 'w'),
                                  std::string(41, 'w'),
                                  std::string(39, '0') + "x",
                                  std::string(45, '9')};

// One byte dropped into the input anywhere; \x08, \x0e, \x1f and ! border on
// white space.
const char bad_bytes[] = {'\0', '\xff', '\x80', '-',    '+',    'x',    '\\', '"',
                          '0',  '9',    '\r',   '\x08', '\x0e', '\x1f', '!'};

TEST(levelstacks_against_reference, bad_tokens_and_bytes_among_good_ones) {
  std::mt19937 rng(3);
  for (int run = 0; run < 3000; ++run) {
    std::vector<std::string> tokens = random_sets(rng, roll(rng, 1, 5), run % 2 == 0);
    // Up to two tokens are replaced, possibly the same one twice. The list is never empty, because
    // each set adds at least its count, so the index range below is valid.
    for (int spoils = roll(rng, 0, 2); spoils > 0; --spoils) {
      tokens[static_cast<std::size_t>(
          roll(rng, 0, static_cast<int>(tokens.size()) - 1))] = pick(rng, bad_tokens);
    }
    std::string text = joined(tokens, rng);
    if (roll(rng, 0, 2) == 0) {
      // The position may be the very end, where the byte is appended. A byte inside a number can
      // change it or split it: '\r' turns 12 into 1 and 2, after which every later token is read
      // one place further on.
      const auto at =
          static_cast<std::size_t>(roll(rng, 0, static_cast<int>(text.size())));
      text.insert(at, 1, pick(rng, bad_bytes));
    }
    ASSERT_TRUE(runs_as_reference(text)) << "run " << run;
  }
}

// Short random runs of the bytes that matter, digits and white space mostly.
TEST(levelstacks_against_reference, random_bytes) {
  static const char common[] = {'0', '1', '2', '3', '9', ' ', ' ', ' ', '\n', '-'};
  static const char rare[] = {'\r',   '\v', '\f',   '\t',   '+',    'x',    '\0',
                              '\xff', '"',  '\x01', '\x08', '\x0e', '\x1f', '!'};
  std::mt19937 rng(4);
  for (int run = 0; run < 3000; ++run) {
    std::string input;
    for (int length = roll(rng, 0, 300); length > 0; --length) {
      // One byte in twenty is a rare one, so most inputs hold some good tokens before the first
      // bad byte.
      input += roll(rng, 0, 19) == 0 ? pick(rng, rare) : pick(rng, common);
    }
    ASSERT_TRUE(runs_as_reference(input)) << "run " << run;
  }
}

// Each token of a row at every offset from the start, so that every token
// meets every position of the 64-byte looks and is cut by their ends.
TEST(levelstacks_against_reference, tokens_at_every_offset) {
  // The rows end in different ways: quietly after a whole set, at a terminator, at a number of 70
  // digits that is out of range and longer than a 64-byte look, at a malformed token, and at a
  // lone sign that is the last byte of the input.
  const std::string rows[] = {
      "3 12345 -678901234 2147483647 2 -2147483648 99999999 ",
      "4 1 -22 333 4444 5 55555 666666 7777777 88888888 1 0",
      "2 000000000000000000000000000000000000000000000000000000000000000000007 -1 0 ",
      "2 5 " + std::string(70, '7') + " 1 0",
      "1 -x 1 2",
      "2 1 -",
  };
  for (const std::string &row : rows) {
    // 140 offsets are more than two looks of 64 bytes, so a row begins at each position of a look
    // at least twice.
    for (std::size_t offset = 0; offset < 140; ++offset) {
      const std::string input = std::string(offset, offset % 3 == 0 ? '\n' : ' ') + row;
      ASSERT_TRUE(runs_as_reference(input)) << "offset " << offset << " of " << row;
      // Here the offset comes from leading zeros in the height of an extra first set. That set has
      // one stack and needs 0 moves however many zeros there are, and the row after it starts at
      // set 2.
      ASSERT_TRUE(runs_as_reference("1 " + std::string(offset, '0') + "5 " + row))
          << "zeros " << offset << " before " << row;
    }
  }
}

// Megabytes of sets: the ends of the reader's blocks fall inside counts and
// heights, where the reading ahead must hand over to the reader and back
// without a slip.
TEST(levelstacks_against_reference, block_ends_inside_sets) {
  std::mt19937 rng(5);
  for (int run = 0; run < 4; ++run) {
    std::vector<std::string> tokens;
    while (tokens.size() < 700000) {
      const std::vector<std::string> more = random_sets(rng, 500, run % 2 == 0);
      tokens.insert(tokens.end(), more.begin(),
                    more.end() - (more.back() == "0" || more.back() == "-0"));
    }
    const std::string input = joined(tokens, rng);
    // The test has a point only if the input crosses several block ends. This stops it from
    // passing idly if the reader's limit is raised without more tokens here.
    ASSERT_GT(input.size(), 4 * block_size) << "run " << run;
    ASSERT_TRUE(runs_as_reference(input)) << "run " << run;
  }
}

// ---- Long tokens and gaps at the reader's limits ----

std::size_t long_length(std::mt19937 &rng) {
  static const std::size_t lengths[] = {whole_limit - 1, whole_limit, whole_limit + 1,
                                        block_size - 1,  block_size,  block_size + 1};
  // Three lengths in four are at a limit or one byte beside it. The others start at 41, the
  // shortest length that a message has to shorten.
  return roll(rng, 0, 7) < 6 ? pick(rng, lengths)
                             : static_cast<std::size_t>(roll(rng, 41, 300000));
}

// The token stretched to length: a number by leading zeros (after its sign), or a
// long token of some other kind in its place.
std::string stretched(const std::string &token, std::size_t length, std::mt19937 &rng) {
  const bool signed_token = token[0] == '+' || token[0] == '-';
  const std::string sign = signed_token ? token.substr(0, 1) : "";
  const std::string digits = signed_token ? token.substr(1) : token;
  // The sign stays in front and the zeros go after it, so "-10" stretched to 6 becomes "-00010". A
  // token already longer than length gets no zeros; without the test the unsigned subtraction
  // would wrap to a huge number.
  const std::size_t zeros = length > token.size() ? length - token.size() : 0;
  std::string padded = sign + std::string(zeros, '0') + digits;
  // Half of the draws keep the padded number as it is. The nines and the z's take the token's
  // place, the NUL overwrites one byte anywhere, even the sign, and the x makes the token one byte
  // longer than asked for.
  switch (roll(rng, 0, 7)) {
  case 0:
    return std::string(length, '9');
  case 1:
    return std::string(length, 'z');
  case 2:
    padded[static_cast<std::size_t>(roll(rng, 0, static_cast<int>(padded.size()) - 1))] =
        '\0';
    return padded;
  case 3:
    return padded + "x";
  default:
    return padded;
  }
}

// Sets that push what follows to a random place in the reader's blocks, then
// sets with one token stretched or one gap widened, sometimes to end exactly
// at a block's end.
std::string input_with_a_long_token(std::mt19937 &rng) {
  // The stacks are all of height 1, so this first set needs 0 moves and serves only as up to
  // 180000 bytes of valid input. A draw of 0 would make its count the terminator, and nothing
  // after it would be read.
  const int stacks = roll(rng, 0, 90000);
  std::string text = std::to_string(stacks) + "\n";
  for (int i = 0; i < stacks; ++i) {
    text += "1 ";
  }
  const std::vector<std::string> tokens = random_sets(rng, 3, true);
  const auto at =
      static_cast<std::size_t>(roll(rng, 0, static_cast<int>(tokens.size()) - 1));
  std::string before;
  for (std::size_t i = 0; i < at; ++i) {
    before += tokens[i] + " ";
  }
  std::string after;
  for (std::size_t i = at + 1; i < tokens.size(); ++i) {
    after += " " + tokens[i];
  }
  const std::size_t length = long_length(rng);
  // One input in five keeps its tokens as they are and gets a long gap of white space before the
  // chosen one. This returns early, so a gap and a stretched token never occur together.
  if (roll(rng, 0, 4) == 0) {
    return text + before + std::string(length, roll(rng, 0, 1) == 0 ? ' ' : '\n') +
           tokens[at] + after;
  }
  const std::string token = stretched(tokens[at], length, rng);
  text += before;
  // Padding can only push the token further on, so this is done only while it would still end
  // before the second block's end. Drawing -2 to 2 puts the aimed end up to two bytes to either
  // side.
  if (roll(rng, 0, 2) == 0 && text.size() + token.size() < 2 * block_size) {
    // the token ends at a block's end, or a few bytes before or after it
    const std::size_t ends = 2 * block_size - static_cast<std::size_t>(roll(rng, -2, 2));
    // The aimed end can lie just before the place the token already reaches, for instance one byte
    // short of the block's end with an aim of two short. No spaces are added then, since the
    // subtraction would wrap.
    text += std::string(
        ends > text.size() + token.size() ? ends - text.size() - token.size() : 0, ' ');
  }
  // When the last token was chosen, after is empty and the long token is the end of the input,
  // with no white space to close it.
  return text + token + after;
}

TEST(levelstacks_against_reference, long_tokens_and_gaps_across_blocks) {
  std::mt19937 rng(6);
  for (int run = 0; run < 80; ++run) {
    ASSERT_TRUE(runs_as_reference(input_with_a_long_token(rng))) << "run " << run;
  }
}

} // namespace
