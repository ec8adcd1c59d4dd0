#include "case_table.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using filters_test::diagnostic;
using filters_test::io_case;

const io_case cases[] = {
    // Worked cases.
    {"climb_with_fatigue_succeeds", "6 3 1 10\n0\n", "success on day 3\n"},
    {"reaching_goal_exactly_is_no_success", "50 50 5 10\n0\n", "success on day 2\n"},
    {"night_ending_at_zero_is_no_failure", "10 2 2 50\n0\n", "failure on day 2\n"},
    {"negative_climb_is_clamped_to_zero", "5 3 0.5 150\n0\n", "failure on day 7\n"},
    {"fatigue_step_is_climb_times_percent_then_divided", "18 10 3 23\n0\n",
     "failure on day 10\n"},
    {"long_climb", "100 7 2 3\n0\n", "failure on day 61\n"},
    {"first_climb_above_goal", "5 6 100 0\n0\n", "success on day 1\n"},
    {"first_climb_below_slide", "10 2 3 0\n0\n", "failure on day 1\n"},
    {"negative_goal_succeeds_on_day_1", "-5 0 100 100\n0\n", "success on day 1\n"},
    {"cases_are_independent", "6 3 1 10\n10 2 2 50\n6 3 1 10\n0\n",
     "success on day 3\nfailure on day 2\nsuccess on day 3\n"},

    // The terminator.
    {"first_goal_zero_prints_nothing", "0\n6 3 1 10\n0\n", ""},
    {"rest_of_terminator_line_is_not_read", "6 3 1 10\n0 x y z\n5 ?\n",
     "success on day 3\n"},
    {"zero_written_otherwise_ends_the_run", "6 3 1 10 -0 x\n", "success on day 3\n"},
    {"zero_with_exponent_ends_the_run", "0e5 x\n", ""},
    {"hex_zero_ends_the_run", "0x0 x\n", ""},
    {"underflow_to_zero_ends_the_run", "1e-400 x\n", ""},
    {"terminator_at_end_without_newline", "6 3 1 10 0", "success on day 3\n"},
    {"input_may_end_between_cases", "6 3 1 10\n", "success on day 3\n"},
    {"empty_input", "", ""},
    {"only_white_space", " \t\n\v\f\r", ""},

    // Numbers as strtod reads them.
    {"signs_and_bare_fractions", "+6 +3. 1 1e1\n0\n", "success on day 3\n"},
    {"leading_zeros", "006 03.000 001 0010\n0\n", "success on day 3\n"},
    {"exponents", "6e0 30e-1 0.1E1 1e+1\n0\n", "success on day 3\n"},
    {"hex_floats", "0x1p3 0x1.8p3 0 0\n0\n", "success on day 1\n"},
    {"many_fraction_digits", "6 3.00000000000000000000000001 1 10\n0\n",
     "success on day 3\n"},
    {"twenty_digits_do_not_wrap", "18446744073709551616 1 2 0\n0\n",
     "failure on day 1\n"},
    {"white_space_of_every_kind", "6\t3\v1\f10\r\n0\n", "success on day 3\n"},
    {"huge_goal_is_infinity", "1e999 1 2 0\n0\n", "failure on day 1\n"},
    {"infinite_climb_succeeds", "5 inf 1 0\n0\n", "success on day 1\n"},
    {"minus_infinite_climb_is_clamped", "5 -INFINITY 1 0\n0\n", "failure on day 1\n"},
    {"nan_goal_can_still_fail", "nan 1 2 0\n0\n", "failure on day 1\n"},

    // Cases that cannot end.
    {"climb_equal_to_slide_repeats", "10 1 1 0\n0\n", "no result on day 2\n"},
    {"worn_out_climb_without_slide_repeats", "10 3 0 50\n0\n", "no result on day 4\n"},
    {"negative_zero_climb_repeats", "5 -0 0 10\n0\n", "no result on day 2\n"},
    {"repeated_height_alone_goes_on", "10 4 2 50\n0\n", "failure on day 4\n"},
    {"repeated_climb_alone_goes_on", "10 1 0.5 0\n0\n", "success on day 20\n"},
    {"nan_climb", "5 nan 1 0\n0\n", "no result on day 1\n"},
    {"nan_slide", "5 3 nan 0\n0\n", "no result on day 1\n"},
    {"infinite_climb_and_slide_make_nan", "inf inf inf 0\n0\n", "no result on day 1\n"},
    {"infinite_climb_times_zero_fatigue_is_nan", "inf inf 0 0\n0\n",
     "no result on day 2\n"},
    {"no_result_keeps_later_cases", "10 1 1 0\n6 3 1 10\n0\n",
     "no result on day 2\nsuccess on day 3\n"},
    // Would succeed on day 100000001: the day bound stops it one day earlier.
    {"day_bound", "100000000 1 0 0\n6 3 1 10\n0\n",
     "no result on day 100000000\nsuccess on day 3\n"},

    // Bad input.
    {"letters_after_digits", "6 3 1 10\n5 3x 1 0\n6 3 1 10\n", "success on day 3\n",
     diagnostic::one_line, "not a number \"3x\" for the climb, case 2"},
    {"bad_goal", "abc 1 2 3\n", "", diagnostic::one_line,
     "not a number \"abc\" for the goal height, case 1"},
    {"bad_fatigue", "6 3 1 10%\n", "", diagnostic::one_line,
     "\"10%\" for the fatigue percent, case 1"},
    {"hex_prefix_alone", "0x 1 2 3\n", "", diagnostic::one_line,
     "\"0x\" for the goal height, case 1"},
    {"lone_point", "6 . 1 10\n", "", diagnostic::one_line, "\".\" for the climb, case 1"},
    {"nul_inside_token", "6 3\0 1 10\n0\n"s, "", diagnostic::one_line,
     "\"3\\x00\" for the climb, case 1"},
    {"odd_bytes_are_escaped", "6 \x01\xff 1 10\n", "", diagnostic::one_line,
     "\"\\x01\\xff\" for the climb, case 1"},
    {"long_token_is_shortened", "6 3" + std::string(100, 'x') + " 1 10\n", "",
     diagnostic::one_line, "\"3" + std::string(39, 'x') + "...\" for the climb, case 1"},
    {"input_ends_after_goal", "6 3 1 10\n5", "success on day 3\n", diagnostic::one_line,
     "input ended inside a case, before the climb, case 2"},
    {"input_ends_before_fatigue", "6 3 1", "", diagnostic::one_line,
     "before the fatigue percent, case 1"},
};

class climbsim_table : public testing::TestWithParam<io_case> {};

TEST_P(climbsim_table, matches_expected) {
  filters_test::expect_case("climbsim", GetParam());
}

INSTANTIATE_TEST_SUITE_P(climbsim, climbsim_table, testing::ValuesIn(cases),
                         filters_test::case_name);

// Tokens that straddle the program's read blocks, and one far longer than a block.
TEST(climbsim_blocks, tokens_across_block_boundaries) {
  std::string input;
  std::string expected;
  for (int i = 0; i < 60000; ++i) {
    input += i % 2 == 0 ? "6 3 1 10\n" : "10.0 2.00 2 50   ";
    expected += i % 2 == 0 ? "success on day 3\n" : "failure on day 2\n";
  }
  input += "5 " + std::string(300000, '0') + "3 1 0\n0\n";
  expected += "success on day 3\n";
  filters_test::expect_case("climbsim", {"blocks", input, expected});
}

// ---- Random cases against a direct reading of the rules ----

// The day loop with strtod's values and no shortcut; a fixed point must never
// be followed by an ending, so the reference runs on past it.
std::string reference_line(const std::vector<std::string> &tokens, bool &decided) {
  double v[4];
  for (int i = 0; i < 4; ++i) {
    v[i] = std::strtod(tokens[static_cast<size_t>(i)].c_str(), nullptr);
  }
  double goal = v[0], climb = v[1], slide = v[2];
  const double step = climb * v[3] / 100;
  double height = 0, last_climb = 0, last_height = 0;
  long repeat_day = 0;
  const long cap = 20000;
  for (long day = 1; day <= cap; ++day) {
    if (day != 1) {
      climb = climb - step;
    }
    if (climb < 0) {
      climb = 0;
    }
    height = height + climb;
    std::string ending;
    if (height > goal) {
      ending = "success on day " + std::to_string(day);
    } else {
      height = height - slide;
      if (height < 0) {
        ending = "failure on day " + std::to_string(day);
      }
    }
    if (!ending.empty()) {
      EXPECT_EQ(repeat_day, 0) << "a repeated day was followed by an ending";
      decided = true;
      return ending;
    }
    if (std::isnan(height)) {
      decided = true;
      return "no result on day " + std::to_string(day);
    }
    if (day != 1 && repeat_day == 0 && climb == last_climb && height == last_height) {
      repeat_day = day;
    }
    last_climb = climb;
    last_height = height;
  }
  decided = repeat_day != 0;
  return "no result on day " + std::to_string(repeat_day);
}

// Writes one value in one of the many forms strtod takes.
std::string random_token(std::mt19937 &rng, double value) {
  char text[64];
  switch (rng() % 6) {
  case 0:
    std::snprintf(text, sizeof text, "%.17g", value);
    break;
  case 1:
    std::snprintf(text, sizeof text, "%a", value);
    break;
  case 2:
    std::snprintf(text, sizeof text, "%+.3e", value);
    break;
  case 3:
    std::snprintf(text, sizeof text, "%.*f", static_cast<int>(rng() % 24), value);
    break;
  case 4:
    std::snprintf(text, sizeof text, "%0*.*f", static_cast<int>(rng() % 30),
                  static_cast<int>(rng() % 4), value);
    break;
  default:
    std::snprintf(text, sizeof text, "%g", value);
  }
  return text;
}

double random_value(std::mt19937 &rng) {
  switch (rng() % 5) {
  case 0:
    return static_cast<double>(rng() % 12);
  case 1:
    return static_cast<double>(rng() % 200) / 4;
  case 2:
    return std::uniform_real_distribution<double>(0, 30)(rng);
  case 3:
    return static_cast<double>(rng() % 1000000) / 1000;
  default:
    return std::ldexp(static_cast<double>(rng() % 100000), -static_cast<int>(rng() % 20));
  }
}

TEST(climbsim_random, matches_reference) {
  std::mt19937 rng(8081);
  std::string input;
  std::string expected;
  for (int made = 0; made < 3000;) {
    std::vector<std::string> tokens;
    for (int i = 0; i < 4; ++i) {
      double value = random_value(rng);
      if (rng() % 10 == 0) {
        value = -value;
      }
      if (i == 3 && rng() % 4 == 0) {
        value = 0; // constant climb
      }
      if (i == 2 && rng() % 6 == 0) {
        value = std::strtod(tokens[1].c_str(), nullptr); // slide equal to the climb
      }
      tokens.push_back(random_token(rng, value));
    }
    bool decided = false;
    std::string line = reference_line(tokens, decided);
    if (!decided || std::strtod(tokens[0].c_str(), nullptr) == 0) {
      continue;
    }
    for (const std::string &token : tokens) {
      input += token + (rng() % 8 == 0 ? "\n" : " ");
    }
    expected += line + "\n";
    ++made;
  }
  input += "0\n";
  filters_test::expect_case("climbsim", {"random", input, expected});
}

} // namespace
