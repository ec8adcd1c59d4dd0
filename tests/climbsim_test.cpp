#include "case_table.hpp"
#include "climbsim/climbsim.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_literals;
using filters_test::diagnostic;
using filters_test::io_case;

std::string zeros(size_t count) {
  return std::string(count, '0');
}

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
    {"backslash_and_quote_are_escaped", "6 3\\\"1 1 10\n", "", diagnostic::one_line,
     "not a number \"3\\x5c\\x221\" for the climb, case 1"},

    // Tokens longer than the reader holds whole, which come in pieces.
    {"long_leading_zeros", "6 " + zeros(70000) + "3 1 10\n0\n", "success on day 3\n"},
    {"long_fraction_and_long_exponent",
     "6 0." + zeros(70000) + "3e" + zeros(70000) + "70001 1 10\n0\n",
     "success on day 3\n"},
    {"long_mantissa_and_negative_exponent", "6 3" + zeros(70000) + "e-70000 1 10\n0\n",
     "success on day 3\n"},
    {"long_hex", "6 0X" + zeros(70000) + "1.8P1 1 10\n0\n", "success on day 3\n"},
    {"long_hex_fraction_of_zeros_is_zero", "6 0x." + zeros(70000) + "p1 1 10\n0\n",
     "failure on day 1\n"},
    {"long_exponent_overflows", "5 1e" + zeros(70000) + "400 1 0\n0\n",
     "success on day 1\n"},
    {"huge_exponent_against_long_mantissa_underflows",
     "1" + zeros(70000) + "e-99999999999999999999999999 x\n", ""},
    {"long_negative_zero_ends_the_run", "-0." + zeros(70000) + " x\n", ""},
    {"long_nan", "5 NaN(" + std::string(70000, 'a') + "_9) 1 0\n0\n",
     "no result on day 1\n"},
    {"long_token_bad_at_its_end", "6 3 1 10\n5 " + std::string(70000, '1') + "x 1 0\n",
     "success on day 3\n", diagnostic::one_line,
     "not a number \"" + std::string(40, '1') + "...\" for the climb, case 2"},
    {"long_token_bad_at_its_start", "5 1 1 x" + zeros(70000) + "\n", "",
     diagnostic::one_line, "\"x" + zeros(39) + "...\" for the fatigue percent, case 1"},
    {"long_exponent_without_digits", "5 " + zeros(70000) + "e+ 1 0\n", "",
     diagnostic::one_line, "for the climb, case 1"},
    {"long_hex_without_digits", "5 0x.p" + std::string(70000, '1') + " 1 0\n", "",
     diagnostic::one_line, "\"0x.p111"},
    {"long_nan_unclosed", "5 nan(" + std::string(70000, 'a') + " 1 0\n", "",
     diagnostic::one_line, "\"nan(aaa"},
    {"long_nan_with_bad_byte", "5 nan(" + std::string(70000, 'a') + "-) 1 0\n", "",
     diagnostic::one_line, "\"nan(aaa"},
    {"long_infinity_is_no_word", "5 infinity" + std::string(70000, 'y') + " 1 0\n", "",
     diagnostic::one_line, "\"infinityyy"},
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

// ---- Long tokens against strtod on the whole token ----

// Each value v is checked by two cases that end on day 1 whichever test
// passes: a slide of 1e300 makes every case fail that does not succeed.
// "v X" must fail and "below(v) X" succeed, so X is read as exactly v.
std::string exact_value_cases(const std::string &token, std::string &expected) {
  const double value = std::strtod(token.c_str(), nullptr);
  char goals[2][64];
  std::snprintf(goals[0], sizeof goals[0], "%a", value);
  std::snprintf(goals[1], sizeof goals[1], "%a", std::nextafter(value, 0.0));
  expected += "failure on day 1\nsuccess on day 1\n";
  return std::string(goals[0]) + " " + token + " 1e300 0\n" + goals[1] + " " + token +
         " 1e300 0\n";
}

// The midpoint between x and the double above it, which long double holds
// exactly, as 0.<digits> * 10^exponent.
struct decimal_digits {
  std::string digits;
  long exponent;
};

long double midpoint_above(double x) {
  const long double low = x;
  return low + (static_cast<long double>(std::nextafter(x, INFINITY)) - low) / 2;
}

decimal_digits decimal_midpoint_above(double x) {
  char text[1200];
  std::snprintf(text, sizeof text, "%.1100Le", midpoint_above(x));
  const std::string printed = text;
  const size_t e = printed.find('e');
  std::string digits = printed.substr(0, 1) + printed.substr(2, e - 2);
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits, std::stol(printed.substr(e + 1)) + 1};
}

const size_t long_run = 70000;

// The midpoint itself, a hair above it and a hair below it, each spelt in
// ways that put the long run of digits in different places.
std::vector<std::string> decimal_spellings(const decimal_digits &mid) {
  std::string above = mid.digits + zeros(long_run) + "1";
  std::string below = mid.digits;
  below.back() = static_cast<char>(below.back() - 1);
  below += std::string(long_run, '9');
  std::vector<std::string> tokens;
  for (const std::string &d : {mid.digits, above, below}) {
    const long e = mid.exponent;
    const long length = static_cast<long>(d.size() + long_run);
    tokens.push_back("0." + d + zeros(long_run) + "e" + std::to_string(e));
    tokens.push_back(zeros(long_run) + d.substr(0, 1) + "." + d.substr(1) + "e" +
                     std::to_string(e - 1));
    tokens.push_back("." + zeros(long_run) + d + "E+" +
                     std::to_string(e + static_cast<long>(long_run)));
    tokens.push_back("+" + d + zeros(long_run) + "e" + std::to_string(e - length));
  }
  return tokens;
}

char hex_digit_below(char c) {
  return c == 'a' ? '9' : static_cast<char>(c - 1);
}

std::vector<std::string> hex_spellings(double x) {
  char text[64];
  std::snprintf(text, sizeof text, "%La", midpoint_above(x));
  const std::string printed = text;
  const size_t p = printed.find('p');
  const std::string mantissa = printed.substr(0, p);
  const std::string exponent = printed.substr(p);
  std::string below = mantissa;
  below.back() = hex_digit_below(below.back());
  return {mantissa + zeros(long_run) + exponent,
          mantissa + zeros(long_run) + "1" + exponent,
          below + std::string(long_run, 'f') + exponent,
          "0x" + zeros(long_run) + mantissa.substr(2) + exponent};
}

// Ties are rounded to even and anything past them away from it, however far
// past the first digits the deciding one lies; a subnormal's midpoint has the
// most significant digits of any.
TEST(climbsim_long_tokens, read_exactly_as_strtod_reads_the_whole_token) {
  std::string input;
  std::string expected;
  for (double x : {1.0, 0.1, 3.0, 123456.789, 6.02214076e23, 9007199254740992.0,
                   2.2250738585072014e-308, 1.5e-310, 4e298}) {
    for (const std::string &token : decimal_spellings(decimal_midpoint_above(x))) {
      input += exact_value_cases(token, expected);
    }
    for (const std::string &token : hex_spellings(x)) {
      input += exact_value_cases(token, expected);
    }
  }
  input += "0\n";
  filters_test::expect_case("climbsim", {"exact", input, expected});
}

// Numbers of 24 MB each, under an address space of 32 MB: none is ever held
// whole. Standard error goes to the same pipe, after the answers before it.
TEST(climbsim_long_tokens, converted_in_a_few_megabytes) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "address space cannot be capped under ASan";
#endif
  const std::string run = "head -c 24000000 /dev/zero | tr '\\0' ";
  const std::string command = "{ printf '6 3'; " + run +
                              "0; printf 'e-24000000 1 10\\n5 0x'; " + run +
                              "0; printf '1p1 1 0\\n6 '; " + run +
                              "7; printf 'x 1 10\\n'; } | (ulimit -v 32768; exec '" +
                              filters_test::program_path("climbsim") + "') 2>&1";
  const filters_test::run_result result = filters_test::run_shell(command);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(filters_test::escaped(result.out),
            filters_test::escaped(
                "success on day 3\nsuccess on day 5\nclimbsim: not a number \"" +
                std::string(40, '7') + "...\" for the climb, case 3\n"));
}

// ---- A read that fails ----

std::string_view bytes_before_failure;

ssize_t read_then_fail(int, void *to, size_t size) {
  if (bytes_before_failure.empty()) {
    errno = EIO;
    return -1;
  }
  size_t taken = std::min(size, bytes_before_failure.size());
  std::memcpy(to, bytes_before_failure.data(), taken);
  bytes_before_failure.remove_prefix(taken);
  return static_cast<ssize_t>(taken);
}

// The error comes in the middle of a batch: the cases read whole before it
// are still answered.
TEST(climbsim_read_error, answers_the_cases_read_whole) {
  bytes_before_failure = "6 3 1 10\n10 2 2 50\n5 3";
  std::string out;
  std::string err;
  int status = textio::run(climbsim::definition,
                           {textio::source::from_fd(0, read_then_fail),
                            textio::sink::to_string(out), textio::sink::to_string(err)});
  EXPECT_EQ(status, 1);
  EXPECT_EQ(out, "success on day 3\nfailure on day 2\n");
  EXPECT_EQ(err, "climbsim: cannot read input, standard input (" +
                     std::string(std::strerror(EIO)) + ")\n");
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
