// primepairs: numbers ended by 0, each split into two odd primes with the smallest
// possible smaller part, or "Goldbach's conjecture is wrong.". Expected splits past
// 1,000,007 were checked with coreutils `factor` (the partner prime, and every partner
// of a smaller odd prime composite) when the rows were written.
#include "case_table.hpp"
#include "primepairs/primepairs.hpp"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using filters_test::diagnostic;
using filters_test::io_case;

const std::string wrong = "Goldbach's conjecture is wrong.\n";

// How the diagnostic quotes a long token of byte c: its first 40 bytes, then "...".
std::string shortened_quote(char c) {
  std::string quote = "\"";
  quote.append(40, c);
  return quote + "...\"";
}

const io_case cases[] = {
    // Splits within the sieved range.
    {"six_is_three_plus_three", "6\n0\n", "6 = 3 + 3\n"},
    {"eight", "8 0", "8 = 3 + 5\n"},
    {"twelve_skips_the_composite_partner_nine", "12 0", "12 = 5 + 7\n"},
    {"hundred", "100 0", "100 = 3 + 97\n"},
    {"largest_even_in_range", "1000006 0", "1000006 = 3 + 1000003\n"},
    {"largest_least_part_in_range", "503222 0", "503222 = 523 + 502699\n"},
    // Partners a digit shorter than n (borrows run through every digit), and the
    // largest eight-digit even number.
    {"partners_shorter_than_n", "10 1000 10000 100000 1000000 10000000 99999998 0",
     "10 = 3 + 7\n1000 = 3 + 997\n10000 = 59 + 9941\n100000 = 11 + 99989\n"
     "1000000 = 17 + 999983\n10000000 = 29 + 9999971\n99999998 = 67 + 99999931\n"},

    // No split: 2 is never a part, and odd numbers have none.
    {"four_is_not_two_plus_two", "4 0", wrong},
    {"one_to_five", "1 2 3 4 5 0", wrong + wrong + wrong + wrong + wrong},
    {"odd_numbers", "7 9 999999 0", wrong + wrong + wrong},
    {"largest_odd_in_range", "1000007 0", wrong},
    {"largest_number_is_odd", "18446744073709551615 0", wrong},
    {"huge_odd_prime", "18446744073709551557 0", wrong},

    // Reading: white space, signs, leading zeros, the terminator.
    {"first_zero_ends_the_run", "0\n6\n", ""},
    {"nothing_after_zero_is_read", "6 0 12x", "6 = 3 + 3\n"},
    {"several_numbers_on_a_line", "6 8 12\n100 0\n",
     "6 = 3 + 3\n8 = 3 + 5\n12 = 5 + 7\n100 = 3 + 97\n"},
    {"every_white_space_byte", "6\t8\v12\f100\r\n 4 0",
     "6 = 3 + 3\n8 = 3 + 5\n12 = 5 + 7\n100 = 3 + 97\n" + wrong},
    {"double_zero_ends_the_run", "6 00 8", "6 = 3 + 3\n"},
    {"plus_zero_ends_the_run", "6 +0 8", "6 = 3 + 3\n"},
    {"minus_zero_ends_the_run", "6 -000 8", "6 = 3 + 3\n"},
    {"plus_sign", "+6 +1000006 0", "6 = 3 + 3\n1000006 = 3 + 1000003\n"},
    {"leading_zeros", "0006 000000000000000000000000100 0", "6 = 3 + 3\n100 = 3 + 97\n"},
    {"end_of_input_without_zero", "6 8", "6 = 3 + 3\n8 = 3 + 5\n"},
    {"empty_input", "", ""},

    // Past the sieved range: partners tested by Miller-Rabin, or still in the table.
    {"just_past_the_range", "1000008 1000010 0",
     "1000008 = 5 + 1000003\n1000010 = 7 + 1000003\n"},
    {"partners_in_and_past_the_table", "2000000 2000008 2000010 0",
     "2000000 = 7 + 1999993\n2000008 = 5 + 2000003\n2000010 = 7 + 2000003\n"},
    {"around_two_to_the_32", "4294967294 4294967296 0",
     "4294967294 = 3 + 4294967291\n4294967296 = 5 + 4294967291\n"},
    {"ten_to_the_18", "1000000000000000000 0",
     "1000000000000000000 = 11 + 999999999999999989\n"},
    {"two_to_the_63", "9223372036854775808 0",
     "9223372036854775808 = 409 + 9223372036854775399\n"},
    // The largest least part known below 4 * 10^18.
    {"least_part_9781", "3325581707333960528 0",
     "3325581707333960528 = 9781 + 3325581707333950747\n"},
    // n - 3 is a strong pseudoprime to every prime base up to 23.
    {"strong_pseudoprime_partner_is_rejected", "3825123056546413054 0",
     "3825123056546413054 = 113 + 3825123056546412941\n"},
    {"largest_even_numbers",
     "18446744073709551614 18446744073709551612 18446744073709551610 "
     "18446744073709551600 0",
     "18446744073709551614 = 277 + 18446744073709551337\n"
     "18446744073709551612 = 79 + 18446744073709551533\n"
     "18446744073709551610 = 53 + 18446744073709551557\n"
     "18446744073709551600 = 43 + 18446744073709551557\n"},

    // Bad tokens: answers so far, then one line naming the token and its place.
    {"digits_then_a_letter", "6 12x 8 0", "6 = 3 + 3\n", diagnostic::one_line,
     "\"12x\", number 2"},
    {"a_letter", "a", "", diagnostic::one_line, "\"a\", number 1"},
    {"negative_number", "6 8 -5 0", "6 = 3 + 3\n8 = 3 + 5\n", diagnostic::one_line,
     "\"-5\", number 3"},
    {"above_two_to_the_64", "18446744073709551616 0", "", diagnostic::one_line,
     "\"18446744073709551616\", number 1"},
    {"long_number_above_two_to_the_64", "6 184467440737095516150", "6 = 3 + 3\n",
     diagnostic::one_line, "number 2"},
    {"lone_plus_sign", "6 + 8", "6 = 3 + 3\n", diagnostic::one_line, "\"+\", number 2"},
    {"lone_minus_sign", "-", "", diagnostic::one_line, "\"-\", number 1"},
    {"two_signs", "+-6", "", diagnostic::one_line, "\"+-6\", number 1"},
    {"sign_inside_a_number", "1-2", "", diagnostic::one_line, "\"1-2\", number 1"},
    {"zero_glued_to_a_letter_is_no_terminator", "6 0x 8", "6 = 3 + 3\n",
     diagnostic::one_line, "\"0x\", number 2"},
    {"nul_byte_in_a_number", "6 8\0 0"s, "6 = 3 + 3\n", diagnostic::one_line,
     "\"8\\x00\", number 2"},
    {"control_and_high_bytes_are_escaped", "\x01\xff", "", diagnostic::one_line,
     "\"\\x01\\xff\""},
    {"backslash_and_double_quote_are_escaped", "6 a\\b\"c 0", "6 = 3 + 3\n",
     diagnostic::one_line, "not a number \"a\\x5cb\\x22c\", number 2"},
    {"long_token_is_shortened", std::string(100, 'x'), "", diagnostic::one_line,
     shortened_quote('x') + ", number 1"},
};

class primepairs_table : public testing::TestWithParam<io_case> {};

TEST_P(primepairs_table, matches_expected) {
  filters_test::expect_case("primepairs", GetParam());
}

INSTANTIATE_TEST_SUITE_P(cases, primepairs_table, testing::ValuesIn(cases),
                         filters_test::case_name);

// Independent answers: a plain sieve within the range, trial division past it.
std::vector<bool> composite_up_to(std::uint64_t limit) {
  std::vector<bool> composite(limit + 1, false);
  for (std::uint64_t i = 2; i * i <= limit; ++i) {
    for (std::uint64_t j = i * i; !composite[i] && j <= limit; j += i) {
      composite[j] = true;
    }
  }
  return composite;
}

bool prime_by_trial_division(std::uint64_t k) {
  if (k < 2) {
    return false;
  }
  for (std::uint64_t d = 2; d * d <= k; ++d) {
    if (k % d == 0) {
      return false;
    }
  }
  return true;
}

template <class IsPrime>
std::string expected_line(std::uint64_t n, IsPrime is_prime) {
  for (std::uint64_t p = 3; n % 2 == 0 && p <= n / 2; ++p) {
    if (is_prime(p) && is_prime(n - p)) {
      return std::to_string(n) + " = " + std::to_string(p) + " + " +
             std::to_string(n - p) + "\n";
    }
  }
  return wrong;
}

// Random separators, signs and leading zeros, and enough bytes that tokens straddle
// the reader's block boundaries.
std::string spelled(std::uint64_t n, std::mt19937_64 &rng) {
  static const char *const separators[] = {" ", "\n", "\t", "  \r\n", "\v\f"};
  std::string text;
  if (rng() % 8 == 0) {
    text += '+';
  }
  text += std::string(rng() % 16 == 0 ? rng() % 30 : 0, '0');
  text += std::to_string(n);
  return text + separators[rng() % 5];
}

TEST(primepairs_stress, agrees_with_a_plain_sieve_within_the_range) {
  const std::vector<bool> composite = composite_up_to(1000007);
  const auto is_prime = [&](std::uint64_t k) { return k >= 2 && !composite[k]; };
  std::mt19937_64 rng(5);
  std::string input;
  std::string expected;
  for (int i = 0; i < 60000; ++i) {
    const std::uint64_t n = i % 10 == 0 ? 1 + rng() % 300 : 1 + rng() % 1000007;
    input += spelled(n, rng);
    expected += expected_line(n, is_prime);
  }
  input += "0\n";
  const filters_test::run_result result = filters_test::run_program("primepairs", input);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(result.out == expected) << "outputs differ";
}

TEST(primepairs_stress, agrees_with_trial_division_past_the_range) {
  std::mt19937_64 rng(7);
  std::string input;
  std::string expected;
  for (int i = 0; i < 300; ++i) {
    const std::uint64_t n = 1000008 + rng() % 10000000000;
    input += spelled(n, rng);
    expected += expected_line(n, prime_by_trial_division);
  }
  input += "0\n";
  const filters_test::run_result result = filters_test::run_program("primepairs", input);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(result.out == expected) << "outputs differ";
}

// Tokens longer than any read block: the digits and the quoted start must carry over.
TEST(primepairs_long_tokens, span_read_blocks) {
  const std::string zeros(300000, '0');
  filters_test::expect_case("primepairs",
                            {"zeros", zeros + "6 " + zeros + "1000006\n" + zeros,
                             "6 = 3 + 3\n1000006 = 3 + 1000003\n"});
  std::string junk = "8 ";
  junk.append(300000, '7');
  junk += "x 0";
  filters_test::expect_case("primepairs",
                            {"junk", junk, "8 = 3 + 5\n", diagnostic::one_line,
                             shortened_quote('7') + ", number 2"});
}

// With both streams in one place the message comes after every answer before it,
// also when those answers filled the output buffer several times.
TEST(primepairs_message_order, message_follows_the_answers_before_it) {
  const std::string command = "{ yes 6 | head -n 20000; echo x; } | '" +
                              filters_test::program_path("primepairs") + "' 2>&1";
  const filters_test::run_result result = filters_test::run_shell(command);
  std::string expected;
  for (int i = 0; i < 20000; ++i) {
    expected += "6 = 3 + 3\n";
  }
  expected += "primepairs: not a number \"x\", number 20001\n";
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out == expected) << filters_test::escaped(result.out.substr(199980));
}

// Tokens of 50 MB are read in pieces, never whole: with the address space capped at
// 16 MB the run still ends as it should. ASan reserves terabytes of address space,
// so its builds cannot run under the cap.
struct capped_case {
  std::string name;
  std::string input;    // shell commands that write the input
  std::string expected; // stdout, then stderr
};

void PrintTo(const capped_case &row, std::ostream *os) {
  *os << row.name;
}

std::string fifty_mb_of(char c) {
  return "head -c 50000000 /dev/zero | tr '\\0' '"s + c + "'";
}

const capped_case capped_cases[] = {
    {"leading_zeros", "echo 8; " + fifty_mb_of('0') + "; echo 6; echo 0",
     "8 = 3 + 5\n6 = 3 + 3\n"},
    {"digits_past_two_to_the_64", "echo 8; " + fifty_mb_of('7'),
     "8 = 3 + 5\nprimepairs: number too large " + shortened_quote('7') + ", number 2\n"},
    {"sign_before_zeros_and_a_digit", "printf -- -; " + fifty_mb_of('0') + "; echo 5",
     "primepairs: negative number \"-" + std::string(39, '0') + "...\", number 1\n"},
    {"letter_at_the_end", fifty_mb_of('9') + "; echo x",
     "primepairs: not a number " + shortened_quote('9') + ", number 1\n"},
};

class primepairs_capped : public testing::TestWithParam<capped_case> {};

TEST_P(primepairs_capped, long_token_is_read_in_little_memory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "address space cannot be capped under ASan";
#endif
  const capped_case &row = GetParam();
  const std::string command = "{ " + row.input + "; } | (ulimit -v 16384; exec '" +
                              filters_test::program_path("primepairs") + "') 2>&1";
  const filters_test::run_result result = filters_test::run_shell(command);
  EXPECT_EQ(result.status, 0) << filters_test::escaped(result.out);
  EXPECT_EQ(result.out, row.expected) << filters_test::escaped(result.out);
}

INSTANTIATE_TEST_SUITE_P(cases, primepairs_capped, testing::ValuesIn(capped_cases),
                         [](const testing::TestParamInfo<capped_case> &info) {
                           return info.param.name;
                         });

// In process, as the tests and fuzzers may call the filter again and again: each
// run answers from the whole table, and the message reads exactly so.
TEST(primepairs_in_process, every_run_gets_the_same_answers) {
  for (int run = 0; run < 2; ++run) {
    const textio::captured result =
        textio::run_on(primepairs::definition, "1000006 12 -5 0");
    EXPECT_EQ(result.out, "1000006 = 3 + 1000003\n12 = 5 + 7\n");
    EXPECT_EQ(result.err, "primepairs: negative number \"-5\", number 3\n");
    EXPECT_EQ(result.status, 0);
  }
}

TEST(primepairs_write_error, full_disk_is_reported_with_status_1) {
  filters_test::run_options options;
  options.stdout_to_dev_full = true;
  const filters_test::run_result result =
      filters_test::run_program("primepairs", "6 8 0", options);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err.rfind("primepairs: cannot write output, standard output (", 0), 0u)
      << filters_test::escaped(result.err);
}

} // namespace
