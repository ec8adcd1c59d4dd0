#include "case_table.hpp"
#include "climbsim/climbsim.hpp"
#include "reference/climbsim.hpp"
#include "textio/input.hpp"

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
    {"success_on_the_last_day", "99999999.5 1 0 0\n0\n", "success on day 100000000\n"},
    // A climb of about 0.745 worn out on day 2, then 2^-27 lost a night.
    {"failure_on_the_last_day", "1 0x1.7d783fep-1 0x1p-27 100\n0\n",
     "failure on day 100000000\n"},
    {"never_reached_goals_run_to_the_bound", "nan 1 0 0\n9e9 1 0 0\ninf 0.1 0 0\n0\n",
     "no result on day 100000000\nno result on day 100000000\n"
     "no result on day 100000000\n"},
    {"negative_slide_climbs_to_the_bound", "nan 0 -0.3 0\n0\n",
     "no result on day 100000000\n"},
    {"tiny_climb_runs_to_the_bound", "1e300 0x1p-1074 0 0 0\n",
     "no result on day 100000000\n"},
    // Day 2 climbs 1 above 2^-53, which rounds back to 1.
    {"growth_stalls_under_rounding", "nan 1 0x1.fffffffffffffp-1 0 0\n",
     "no result on day 2\n"},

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

// ---- Random cases against the reference's day loop ----

// The reference's plain day loop, to a cap well short of the real bound; a
// case still going at the cap is left out.
std::string plain_line(const std::vector<std::string> &tokens, bool &decided) {
  double v[4];
  for (int i = 0; i < 4; ++i) {
    v[i] = std::strtod(tokens[static_cast<size_t>(i)].c_str(), nullptr);
  }
  const long cap = 20000;
  std::string line =
      reference::climbsim_detail::days_line(v[0], v[1], v[2], v[3], cap, false);
  decided = line != "no result on day " + std::to_string(cap) + "\n";
  return line;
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
    std::string line = plain_line(tokens, decided);
    if (!decided || std::strtod(tokens[0].c_str(), nullptr) == 0) {
      continue;
    }
    for (const std::string &token : tokens) {
      input += token + (rng() % 8 == 0 ? "\n" : " ");
    }
    expected += line;
    ++made;
  }
  input += "0\n";
  filters_test::expect_case("climbsim", {"random", input, expected});
}

// ---- Days skipped once the climb stops changing ----


// Magnitudes from the subnormals to the largest doubles, small integers and
// tenths among them, so that sums round in every binade and tie often.
double random_magnitude(std::mt19937 &rng) {
  switch (rng() % 5) {
  case 0:
    return static_cast<double>(rng() % 20);
  case 1:
    return static_cast<double>(rng() % 200) / 10;
  case 2:
    return std::ldexp(1 + static_cast<double>(rng() % 16) / 16,
                      static_cast<int>(rng() % 2100) - 1075);
  case 3:
    return std::ldexp(static_cast<double>(rng() % 1000), -static_cast<int>(rng() % 60));
  default:
    return std::uniform_real_distribution<double>(0, 1e6)(rng);
  }
}

// Cases whose climb soon stops changing (no fatigue, or a climb worn to 0),
// most of them long: slides close to the climb, or small beside it, and goals
// far above; checked against the plain day loop under bounds small enough to
// run it.
TEST(climbsim_steady, skipped_days_match_the_day_loop) {
  std::mt19937 rng(1618);
  const double percents[] = {0, 0, 0, 100, 50, 1e-17, 10, 0};
  for (int round = 0; round < 3000; ++round) {
    const double climb = random_magnitude(rng);
    const double near = 1 - std::ldexp(1.0, -static_cast<int>(rng() % 30));
    const double ratios[] = {1, near, 2 - near, 1 - near, -near, 0.5, 0};
    const double slide = climb * ratios[rng() % std::size(ratios)];
    const double goal = rng() % 6 == 0 ? NAN
                                       : climb * std::ldexp(1.0 + rng() % 9,
                                                            static_cast<int>(rng() % 24));
    const double percent = percents[rng() % std::size(percents)];
    const long bound = rng() % 4 == 0 ? 1 + static_cast<long>(rng() % 100000) : 100000;
    const std::string plain =
        reference::climbsim_detail::days_line(goal, climb, slide, percent, bound, false);
    ASSERT_EQ(climbsim::answer_line(goal, climb, slide, percent, bound), plain)
        << std::hexfloat << goal << " " << climb << " " << slide << " " << percent
        << " bound " << bound;
    ASSERT_EQ(
        reference::climbsim_detail::days_line(goal, climb, slide, percent, bound, true),
        plain)
        << "reference: " << std::hexfloat << goal << " " << climb << " " << slide << " "
        << percent << " bound " << bound;
  }
}

// ---- Random inputs, good and bad, against the reference, in process ----

void expect_same_as_reference(const std::string &input) {
  const textio::captured got = textio::run_on(climbsim::definition, input);
  const reference::result want = reference::climbsim(input);
  ASSERT_TRUE(got.out == want.out && got.err == want.err && got.status == want.status)
      << "input: " << filters_test::escaped(input.substr(0, 400))
      << "\nout: " << filters_test::escaped(got.out.substr(0, 400))
      << "\nexpected: " << filters_test::escaped(want.out.substr(0, 400))
      << "\nerr: " << filters_test::escaped(got.err)
      << "\nexpected: " << filters_test::escaped(want.err) << "\nstatus: " << got.status;
}

template <size_t n>
const std::string &pick(std::mt19937 &rng, const std::string (&words)[n]) {
  return words[rng() % n];
}

// Small vocabularies, so that ties, equal climbs and slides, climbs that wear
// out and values at the edges of the doubles come up often. A climb that
// grows (a negative climb or percent) comes only with a goal it soon reaches:
// one that never does is stepped to the day bound a day at a time.
const std::string goals[] = {"1",     "2",   "3",   "5",      "6",     "10",
                             "0.5",   "4.5", "100", "-1",     "1e9",   "9e9",
                             "1e300", "nan", "inf", "1e-320", "0x1p53"};
const std::string climbs[] = {"0",   "1",     "2",   "3",  "0.5",
                              "0.1", "2.5",   "10",  "-0", "1e-320",
                              "0.3", "1e300", "inf", "7",  "0x1p-1074"};
const std::string slides[] = {"0",   "1",      "2",     "0.5", "0.1",
                              "3",   "1e-320", "-0.5",  "0.2", "0.3",
                              "2.5", "-0",     "1e300", "inf", "1e-300"};
const std::string percents[] = {"0",   "1", "10", "25", "50",  "100",   "150", "33.3",
                                "0.5", "3", "0",  "0",  "7.5", "1e-17", "200"};
const std::string near_goals[] = {"1", "2", "5", "6", "10", "0.5", "100", "1000"};
const std::string growing_climbs[] = {"-1", "-3", "-0.5", "-10"};
const std::string plain_climbs[] = {"1", "2", "3", "0.5", "10"};
const std::string growing_percents[] = {"-1", "-3", "-50", "-100"};
const std::string plain_percents[] = {"1", "10", "50", "100"};

// The four tokens of a case; `growing` when its climb grows, so that none of
// them may be swapped for an odd one (a tiny climb would grow for ever).
std::vector<std::string> random_case(std::mt19937 &rng, bool &growing) {
  growing = rng() % 10 == 0;
  if (growing) {
    const bool climb_grows = rng() % 2 == 0;
    return {pick(rng, near_goals),
            climb_grows ? pick(rng, growing_climbs) : pick(rng, plain_climbs),
            pick(rng, slides),
            climb_grows ? pick(rng, plain_percents) : pick(rng, growing_percents)};
  }
  return {pick(rng, goals), pick(rng, climbs), pick(rng, slides), pick(rng, percents)};
}

// Tokens where reading can go wrong: forms strtod takes or stops short in,
// signs, leading zeros, NULs, control and high bytes, and lengths around the
// quoting limit.
std::string odd_token(std::mt19937 &rng) {
  static const std::string odd[] = {
      "x", "3x", "0x", ".", "+", "-", "1e", "1e+", "nan(", "nan(ab_1)", "INFINITY",
      "infx", "\0"s, "1\0"s, "\xff", "+-1", "0x1p", "0x1.8p1", "1.5e3", "-0", "+0", "007",
      "1e-400", "1e999", "0x0", "00.500", "5.", ".5", "1,5", "\"", "\\", "0e0", "-nan",
      "1e0x", "0X1P-2", "4\x80", "+.5e-0", "6e", "1_000", "0x.8",
      // edges of the exact fast reading
      "0.0e-999", "-0e-50", "1e22", "1e23", "1e-22", "1.5e-23", "9007199254740993",
      "9007199254740992", "123456789012345678901", "0.00000000000000000001",
      "1234567890123456.5", "7e0001", "7e00001"};
  switch (rng() % 4) {
  case 0:
    return std::string(38 + rng() % 5, rng() % 2 == 0 ? '0' : '7') +
           (rng() % 2 == 0 ? "" : "x");
  default:
    return odd[rng() % std::size(odd)];
  }
}

std::string separator(std::mt19937 &rng) {
  static const char *const separators[] = {" ",    " ",  " ",  "\n",  "\t",
                                           "\r\n", "\v", "\f", "  \n"};
  return separators[rng() % std::size(separators)];
}

std::string random_input(std::mt19937 &rng) {
  std::string input;
  const size_t cases = 1 + rng() % 6;
  for (size_t k = 0; k < cases; ++k) {
    bool growing = false;
    const std::vector<std::string> tokens = random_case(rng, growing);
    for (size_t i = 0; i < 4; ++i) {
      const bool odd = rng() % 40 == 0 && !growing;
      input += (odd ? odd_token(rng) : tokens[i]) + separator(rng);
    }
  }
  if (rng() % 3 == 0) {
    input += rng() % 2 == 0 ? "0\n" : "0 x\n";
  }
  if (rng() % 4 == 0) {
    input.resize(rng() % (input.size() + 1));
  }
  return input;
}

TEST(climbsim_stress, random_good_and_bad_inputs_match_the_reference) {
  std::mt19937 rng(2718);
  for (int round = 0; round < 50000; ++round) {
    expect_same_as_reference(random_input(rng));
    if (HasFatalFailure()) {
      return;
    }
  }
}

// Long tokens at and around the reader's whole-token limit, some with a NUL
// or a bad byte at their end, and tokens placed across the edge of the first
// block the reader fills.
TEST(climbsim_stress, long_tokens_and_block_edges_match_the_reference) {
  const size_t limit = textio::reader::whole_limit;
  const size_t block = 4 * limit;
  std::mt19937 rng(3141);
  const std::string bodies[] = {"0", "7", "9"};
  const std::string ends[] = {"", "", "1", "e5", "x", "\0"s, ".5", "e-99999", "p1"};
  for (int round = 0; round < 120; ++round) {
    std::string input;
    std::mt19937 cases(rng());
    if (round % 2 == 0) {
      const size_t filler = block - 40 + rng() % 80;
      while (input.size() < filler) {
        bool growing = false;
        for (const std::string &token : random_case(cases, growing)) {
          input += token + " ";
        }
      }
      input.resize(filler);
      input += ' ';
    }
    const size_t length = limit - 3 + rng() % 7 + (rng() % 4 == 0 ? block : 0);
    std::string token = rng() % 3 == 0 ? "0x" : "";
    token += std::string(length, pick(rng, bodies)[0]) + pick(rng, ends);
    input += "6 " + token + " 1 10\n";
    for (int k = 0; k < 3; ++k) {
      bool growing = false;
      for (const std::string &t : random_case(cases, growing)) {
        input += t + separator(rng);
      }
    }
    if (rng() % 2 == 0) {
      input.resize(input.size() - rng() % 20);
    }
    expect_same_as_reference(input);
    if (HasFatalFailure()) {
      return;
    }
  }
}

} // namespace
