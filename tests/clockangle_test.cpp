#include "case_table.hpp"
#include "clockangle/clockangle.hpp"
#include "reference/clockangle.hpp"
#include "reference_check.hpp"

#include <cstdint>
#include <random>
#include <string>

namespace {

using namespace std::string_literals;
using filters_test::diagnostic;
using filters_test::io_case;

const io_case cases[] = {
    // Worked times.
    {"noon_is_reduced_to_zero", "12:00\n0:00\n", "0.000\n"},
    {"half_turn_is_not_folded", "6:00\n0:00\n", "180.000\n"},
    {"three_quarters_are_folded", "9:00\n0:00\n", "90.000\n"},
    {"hour_angle_above_359_goes_negative", "11:59\n0:00\n", "5.500\n"},
    {"hour_angle_of_exactly_359_stays", "11:58\n0:00\n", "11.000\n"},
    {"half_degrees", "1:05\n0:00\n", "2.500\n"},
    {"hour_zero_is_an_ordinary_time", "0:30\n0:00\n", "165.000\n"},
    {"half_past_noon", "12:30\n0:00\n", "165.000\n"},

    // The terminator.
    {"first_time_zero_prints_nothing", "0:00\n3:00\n", ""},
    {"rest_after_terminator_is_not_read", "3:00 0:00 garbage 1:", "90.000\n"},
    {"zero_written_otherwise_ends_the_run", "3:00 -0:+000 x", "90.000\n"},
    {"zero_minutes_alone_do_not_end", "0:01 3:00 0:0", "5.500\n90.000\n"},
    {"terminator_at_end_without_newline", "3:00 0:00", "90.000\n"},
    {"input_may_end_between_times", "3:00\n", "90.000\n"},
    {"empty_input", "", ""},

    // How "%d:%d" reads.
    {"white_space_before_each_number", " \t3:\n\v\f\r00 0:00", "90.000\n"},
    {"leading_zeros", "7:05 007:0005 0000000000000000000003:00 0:00",
     "177.500\n177.500\n90.000\n"},
    {"signs", "+3:+0 -1:00 0:00", "90.000\n30.000\n"},
    {"int_limits_are_numbers", "2147483647:0 -2147483648:-2147483648 0:0",
     "-64424508690.000\n-52613349016.000\n"},

    // Out-of-range times go through the same arithmetic.
    {"hour_13", "13:00 0:00", "30.000\n"},
    {"hour_24_folds_to_zero", "24:00 0:00", "0.000\n"},
    {"hour_25_gives_a_negative_angle", "25:00 0:00", "-30.000\n"},
    {"minutes_above_59", "1:75 0:00", "-22.500\n"},
    {"huge_minutes", "0:2147483647 0:00", "-11811160058.500\n"},

    // Bad input.
    {"glued_letters", "3:00 12:30x 3:00", "90.000\n", diagnostic::one_line,
     "not a time \"12:30x\", time 2"},
    {"second_colon", "1:2:3", "", diagnostic::one_line, "not a time \"1:2:3\", time 1"},
    {"space_before_colon", "12 :30", "", diagnostic::one_line,
     "no colon after the hour \"12\", time 1"},
    {"other_separator", "12-30", "", diagnostic::one_line,
     "no colon after the hour \"12-30\", time 1"},
    {"letters", "ab:30", "", diagnostic::one_line, "not a time \"ab:30\", time 1"},
    {"sign_without_digits", "+:30", "", diagnostic::one_line,
     "not a time \"+:30\", time 1"},
    {"minutes_missing", "12: x", "", diagnostic::one_line,
     "not a time \"12: x\", time 1"},
    {"terminator_with_glued_text", "0:00x", "", diagnostic::one_line,
     "not a time \"0:00x\", time 1"},
    {"hour_above_int", "2147483648:00", "", diagnostic::one_line,
     "number out of the int range \"2147483648:00\", time 1"},
    {"hour_below_int", "-2147483649:00", "", diagnostic::one_line,
     "out of the int range \"-2147483649:00\", time 1"},
    {"ten_digit_hour_between_times", "3:00 2147483648:00 3:00\n", "90.000\n",
     diagnostic::one_line, "out of the int range \"2147483648:00\", time 2"},
    {"ten_digit_minutes_between_times", "1:4294967296 3:00\n", "", diagnostic::one_line,
     "out of the int range \"1:4294967296\", time 1"},
    {"minutes_above_int", "1:99999999999999999999", "", diagnostic::one_line,
     "out of the int range \"1:99999999999999999999\", time 1"},
    {"nul_after_minutes", "3:00\0 0:00"s, "", diagnostic::one_line,
     "not a time \"3:00\\x00\", time 1"},
    {"odd_bytes_are_escaped", "3:\t\xff", "", diagnostic::one_line,
     "not a time \"3:\\x09\\xff\", time 1"},
    {"long_text_is_shortened", "3:00" + std::string(100, 'x'), "", diagnostic::one_line,
     "\"3:00" + std::string(36, 'x') + "...\", time 1"},
    {"input_ends_after_hour", "3:00 12", "90.000\n", diagnostic::one_line,
     "input ended inside a time \"12\", time 2"},
    {"input_ends_after_colon", "12:", "", diagnostic::one_line,
     "input ended inside a time \"12:\", time 1"},
    {"input_ends_after_colon_and_space", "12: \n", "", diagnostic::one_line,
     "input ended inside a time \"12: \\x0a\", time 1"},
    {"input_ends_after_sign", "3:-", "", diagnostic::one_line,
     "input ended inside a time \"3:-\", time 1"},
};

class clockangle_table : public testing::TestWithParam<io_case> {};

TEST_P(clockangle_table, matches_expected) {
  filters_test::expect_case("clockangle", GetParam());
}

INSTANTIATE_TEST_SUITE_P(clockangle, clockangle_table, testing::ValuesIn(cases),
                         filters_test::case_name);

// ---- Random times against the arithmetic done in doubles and printed by printf ----

int64_t random_int(std::mt19937_64 &rng) {
  switch (rng() % 4) {
  case 0:
    return static_cast<int64_t>(rng() % 13);
  case 1:
    return static_cast<int64_t>(rng() % 60);
  case 2:
    return static_cast<int64_t>(rng() % 2000) - 1000;
  default:
    return static_cast<int32_t>(static_cast<uint32_t>(rng()));
  }
}

// Writes a number as "%d" may read it: a sign or not, leading zeros or not.
std::string random_text(std::mt19937_64 &rng, int64_t value) {
  std::string text = value < 0 ? "-" : (rng() % 5 == 0 ? "+" : "");
  text += std::string(rng() % 4 == 0 ? rng() % 12 : 0, '0');
  return text + std::to_string(value < 0 ? -value : value);
}

std::string random_space(std::mt19937_64 &rng, bool may_be_empty) {
  static const char spaces[] = " \t\n\v\f\r";
  std::string text;
  size_t count = may_be_empty ? rng() % 3 : 1 + rng() % 3;
  for (size_t i = 0; i < count; ++i) {
    text += spaces[rng() % 6];
  }
  return text;
}

// Enough times to cross many read blocks.
TEST(clockangle_random, matches_printf_of_doubles) {
  std::mt19937_64 rng(909);
  std::string input;
  std::string expected;
  for (int i = 0; i < 100000; ++i) {
    int64_t hour = random_int(rng);
    int64_t minute = random_int(rng);
    if (hour == 0 && minute == 0) {
      continue;
    }
    input += random_text(rng, hour) + ":" + random_space(rng, true) +
             random_text(rng, minute) + random_space(rng, false);
    expected += reference::clockangle_detail::angle_line(hour, minute);
  }
  input += "0:00";
  filters_test::expect_run("clockangle", input, {expected});
}

// ---- Random inputs, good and bad, against the plain reference, in process ----

// Numbers and words where "%d:%d" can go wrong: edges of the int range, signs,
// leading zeros past the quoting limit and the reader's whole-token limit.
std::string random_number(std::mt19937_64 &rng) {
  static const std::string odd[] = {"2147483647",
                                    "-2147483648",
                                    "2147483648",
                                    "-2147483649",
                                    "+0",
                                    "-0",
                                    "+",
                                    "-",
                                    "x",
                                    "3x",
                                    "99999999999999999999",
                                    "\0"s,
                                    "\xff",
                                    ":",
                                    "1:2"};
  switch (rng() % 10) {
  case 0:
    return odd[rng() % std::size(odd)];
  case 1:
    return std::string(36 + rng() % 8, '0') + std::to_string(rng() % 13);
  case 2:
    if (rng() % 8 == 0) {
      return std::string(textio::reader::whole_limit - 2 + rng() % 4, '0') + "5";
    }
    return std::to_string(rng() % 3);
  default:
    return random_text(rng, random_int(rng));
  }
}

// Times, mostly well formed, with odd numbers, missing or doubled colons,
// glued bytes, cuts and a terminator now and then.
std::string random_times(std::mt19937_64 &rng) {
  std::string input;
  std::size_t times = 1 + rng() % 6;
  for (std::size_t i = 0; i < times; ++i) {
    input += random_space(rng, true) + random_number(rng);
    input += rng() % 12 == 0 ? random_space(rng, false) + ":" : ":";
    input += random_space(rng, true) + random_number(rng);
    if (rng() % 12 == 0) {
      input += rng() % 2 == 0 ? "x" : ":5";
    }
    input += random_space(rng, false);
  }
  if (rng() % 3 == 0) {
    input += rng() % 2 == 0 ? "0:00" : "-0:+000\n";
  }
  if (rng() % 4 == 0) {
    input.resize(rng() % (input.size() + 1));
  }
  return input;
}

::testing::AssertionResult runs_as_reference(const std::string &input) {
  return filters_test::same_run(input, reference::clockangle(input),
                                textio::run_on(clockangle::definition, input));
}

TEST(clockangle_stress, random_good_and_bad_inputs_match_the_reference) {
  std::mt19937_64 rng(2024);
  for (int round = 0; round < 20000; ++round) {
    ASSERT_TRUE(runs_as_reference(random_times(rng))) << "round " << round;
  }
}

// Well-formed times from numbers where the arithmetic turns (the hour angle
// at 359 and 360 degrees, the fold at 180, the int limits) and where the
// reading does (8, 9, 10 and 11 digits, leading zeros, signs, tables' edges).
TEST(clockangle_stress, times_from_edge_values_match_the_reference) {
  static const std::string hours[] = {
      "0",         "1",           "6",          "11",          "12",        "13",
      "24",        "-1",          "-12",        "+11",         "05",        "25",
      "-24",       "127",         "128",        "99999999",    "123456789", "0000000007",
      "+00000007", "00000000007", "2147483647", "-2147483648", "-0",        "+0"};
  static const std::string minutes[] = {
      "0",          "1",           "30",         "58",         "59",
      "60",         "-1",          "00",         "+59",        "719",
      "-59",        "120",         "-30",        "127",        "128",
      "12345678",   "999999999",   "1000000000", "0000000059", "-00000000059",
      "2147483647", "-2147483648", "-0",         "+000"};
  std::mt19937_64 rng(7);
  for (int round = 0; round < 2000; ++round) {
    std::string input;
    for (std::size_t times = rng() % 40; times > 0; --times) {
      input += hours[rng() % std::size(hours)] + ":" + random_space(rng, true) +
               minutes[rng() % std::size(minutes)] + random_space(rng, false);
    }
    ASSERT_TRUE(runs_as_reference(input)) << "round " << round;
  }
}

// Short runs of the bytes a time is made of, and a few it must not hold, so
// that the two agree on where any input fails.
TEST(clockangle_stress, random_bytes_match_the_reference) {
  static const char common[] = "0123456789::::    \n\n";
  static const char rare[] = {'\t', '\r', '\v', '\f', '-', '+', 'x', '\0', '\xff', '"'};
  std::mt19937_64 rng(8);
  for (int round = 0; round < 5000; ++round) {
    std::string input;
    for (std::size_t length = rng() % 60; length > 0; --length) {
      input += rng() % 12 == 0 ? rare[rng() % std::size(rare)]
                               : common[rng() % (std::size(common) - 1)];
    }
    ASSERT_TRUE(runs_as_reference(input)) << "round " << round;
  }
}

// ---- The reader's limits: block ends and long tokens ----

constexpr std::size_t whole_limit = textio::reader::whole_limit;
constexpr std::size_t block_size = 4 * whole_limit; // what the reader reads at a time

// Exactly length bytes: white space, then plain times over the last few
// kilobytes, so that what follows starts at length with the fast road running.
std::string filler(std::mt19937_64 &rng, std::size_t length) {
  std::string text(length > 4096 ? length - 4096 : 0, ' ');
  while (text.size() + 12 < length) {
    text += std::to_string(1 + rng() % 12) + ":" + std::to_string(10 + rng() % 50) +
            (rng() % 3 == 0 ? " " : "\n");
  }
  return text + std::string(length - text.size(), ' ');
}

// The first block ends anywhere in or between the random times that follow.
TEST(clockangle_stress, times_across_a_block_end_match_the_reference) {
  std::mt19937_64 rng(9);
  for (int round = 0; round < 300; ++round) {
    const std::size_t offset = block_size - 40 + rng() % 48;
    ASSERT_TRUE(runs_as_reference(filler(rng, offset) + random_times(rng)))
        << "round " << round << ", offset " << offset;
  }
}

std::size_t long_length(std::mt19937_64 &rng) {
  static const std::size_t lengths[] = {whole_limit - 1, whole_limit, whole_limit + 1,
                                        block_size - 1,  block_size,  block_size + 1};
  return rng() % 4 != 0 ? lengths[rng() % std::size(lengths)] : 41 + rng() % 300000;
}

// A number of length bytes by leading zeros, digits beyond the int range, a
// word, or white space, placed where a time or a part of one goes.
std::string long_part(std::mt19937_64 &rng) {
  const std::size_t length = long_length(rng);
  switch (rng() % 5) {
  case 0:
    return std::string(length - 1, '0') + std::to_string(rng() % 60);
  case 1:
    return "-" + std::string(length - 1, '0');
  case 2:
    return std::string(length, '9');
  case 3:
    return std::string(length, 'x');
  default:
    return std::string(length, rng() % 2 == 0 ? ' ' : '\n');
  }
}

TEST(clockangle_stress, long_parts_match_the_reference) {
  std::mt19937_64 rng(10);
  for (int round = 0; round < 150; ++round) {
    std::string input = rng() % 2 == 0 ? filler(rng, block_size - rng() % 64) : "";
    switch (rng() % 4) {
    case 0:
      input += long_part(rng) + ":30 ";
      break;
    case 1:
      input += "3:" + long_part(rng) + " ";
      break;
    case 2:
      input += "3:" + std::string(rng() % 2, ' ') + long_part(rng) + "5 ";
      break;
    default:
      input += long_part(rng) + " ";
    }
    ASSERT_TRUE(runs_as_reference(input + random_times(rng)))
        << "round " << round << ", " << input.size() << " bytes";
  }
}

} // namespace
