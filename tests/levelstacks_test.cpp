// levelstacks: moves down to the truncated average, numbering across sets,
// counts beyond 55, heights at the ends of the int range, and bad input.
#include "case_table.hpp"
#include "levelstacks/levelstacks.hpp"
#include "reference/levelstacks.hpp"

#include <random>
#include <string>
#include <vector>

namespace {

using filters_test::diagnostic;
using filters_test::io_case;
using namespace std::string_literals;

std::string block(int set, const std::string &moves) {
  return "Set #" + std::to_string(set) + "\nThe minimum number of moves is " + moves +
         ".\n\n";
}

// A set of count stacks whose heights are produced by height(i), then the 0.
template <typename height_of>
std::string one_set(int count, height_of height) {
  std::string text = std::to_string(count) + "\n";
  for (int i = 0; i < count; ++i) {
    text += std::to_string(height(i)) + (i % 20 == 19 ? "\n" : " ");
  }
  return text + "\n0\n";
}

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

TEST(levelstacks_tokens, a_long_height_spanning_blocks_is_read_whole) {
  std::string input = "2 " + std::string(300000, '0') + "7 1 0\n";
  filters_test::run_result result = filters_test::run_program("levelstacks", input);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, block(1, "3"));
  EXPECT_EQ(result.err, "");
}

TEST(levelstacks_tokens, a_long_bad_token_is_shortened_in_the_message) {
  std::string input = "1 " + std::string(100000, '9') + "x\n";
  filters_test::run_result result = filters_test::run_program("levelstacks", input);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "levelstacks: not an integer \"" + std::string(40, '9') + "...\", set 1\n");
}

// Every stack brought down to the average one brick at a time, the slow way.
long long moves_one_by_one(std::vector<long long> heights) {
  long long total = 0;
  for (long long h : heights) {
    total += h;
  }
  long long count = static_cast<long long>(heights.size());
  long long average = total / count;
  long long moves = 0;
  for (long long &h : heights) {
    while (h > average) {
      --h;
      ++moves;
    }
  }
  return moves;
}

TEST(levelstacks_stress, random_sets_in_random_layouts_match_the_slow_way) {
  std::mt19937 rng(1010);
  const char *separators[] = {" ", "\n", "\t", "  ", "\r\n", "\n\n", "\v", "\f"};
  std::string input, expected;
  for (int set = 1; set <= 2000; ++set) {
    int count = 1 + static_cast<int>(rng() % 80);
    input += std::to_string(count) + separators[rng() % 8];
    std::vector<long long> heights;
    for (int i = 0; i < count; ++i) {
      long long h = static_cast<long long>(rng() % 120) - 20;
      heights.push_back(h);
      if (rng() % 10 == 0 && h >= 0) {
        input += '+';
      }
      input += std::to_string(h);
      input += separators[rng() % 8];
    }
    expected += block(set, std::to_string(moves_one_by_one(heights)));
  }
  input += "0\n";
  filters_test::run_result result = filters_test::run_program("levelstacks", input);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(result.out == expected) << "outputs differ";
}

// ---- Random inputs, good and bad, against the plain reference, in process ----

// Tokens where the reading can go wrong: edges of the int range, signs,
// leading zeros, bytes that are no digits, lengths around the quoting limit
// and around the reader's whole-token limit.
std::string random_token(std::mt19937 &rng) {
  static const std::string odd[] = {"2147483647", "-2147483648",
                                    "2147483648", "-2147483649",
                                    "+0",         "-0",
                                    "007",        "+",
                                    "-",          "x",
                                    "7x",         "+-1",
                                    "\xff",       "99999999999999999999",
                                    "1\0"s,       "\0"s,
                                    "12\r"};
  switch (rng() % 8) {
  case 0:
    return odd[rng() % std::size(odd)];
  case 1: {
    std::size_t length = 38 + rng() % 5;
    return std::string(length, rng() % 2 == 0 ? '0' : '9') + (rng() % 2 == 0 ? "" : "x");
  }
  case 2:
    if (rng() % 16 == 0) {
      std::size_t length = textio::reader::whole_limit - 2 + rng() % 4;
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
    int count = static_cast<int>(rng() % 7) - 1;
    input += (rng() % 6 == 0 ? random_token(rng) : std::to_string(count)) +
             separators[rng() % 7];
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
    input.resize(rng() % (input.size() + 1));
  }
  return input;
}

TEST(levelstacks_stress, random_good_and_bad_inputs_match_the_reference) {
  std::mt19937 rng(2024);
  for (int round = 0; round < 20000; ++round) {
    std::string input = random_input(rng);
    textio::captured got = textio::run_on(levelstacks::definition, input);
    reference::result want = reference::levelstacks(input);
    ASSERT_TRUE(got.out == want.out && got.err == want.err && got.status == want.status)
        << "input: " << filters_test::escaped(input)
        << "\nout: " << filters_test::escaped(got.out)
        << "\nexpected: " << filters_test::escaped(want.out)
        << "\nerr: " << filters_test::escaped(got.err)
        << "\nexpected: " << filters_test::escaped(want.err)
        << "\nstatus: " << got.status;
  }
}

} // namespace
