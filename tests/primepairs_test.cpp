// primepairs: numbers ended by 0, each split into two odd primes with the smallest
// possible smaller part, or "Goldbach's conjecture is wrong.". Expected splits past
// 1,000,007 were checked with coreutils `factor` (the partner prime, and every partner
// of a smaller odd prime composite) when the rows were written.
#include "case_table.hpp"
#include "primepairs/primepairs.hpp"
#include "reference/primepairs.hpp"
#include "textio/program.hpp"

#include <cstdint>
#include <initializer_list>
#include <iterator>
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

// The reference's primes past its sieve, against plain trial division.
TEST(primepairs_reference, primes_past_its_sieve_agree_with_trial_division) {
  const auto prime_by_trial_division = [](std::uint64_t k) {
    for (std::uint64_t d = 2; d * d <= k; ++d) {
      if (k % d == 0) {
        return false;
      }
    }
    return k >= 2;
  };
  std::mt19937_64 rng(3);
  for (int i = 0; i < 3000; ++i) {
    const std::uint64_t k = 1000000 + rng() % (i < 2000 ? 10000000 : 10000000000);
    EXPECT_EQ(reference::primepairs_detail::is_prime(k), prime_by_trial_division(k)) << k;
  }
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

void expect_run_as_reference(const std::string &input) {
  const reference::result want = reference::primepairs(input);
  filters_test::expect_run("primepairs", input, {want.out, want.err, want.status});
}

TEST(primepairs_stress, agrees_with_the_reference_within_the_range) {
  std::mt19937_64 rng(5);
  std::string input;
  for (int i = 0; i < 60000; ++i) {
    input += spelled(i % 10 == 0 ? 1 + rng() % 300 : 1 + rng() % 1000007, rng);
  }
  expect_run_as_reference(input + "0\n");
}

TEST(primepairs_stress, agrees_with_the_reference_past_the_range) {
  std::mt19937_64 rng(7);
  std::string input;
  for (int i = 0; i < 600; ++i) {
    const std::uint64_t n =
        i % 2 == 0 ? 1000008 + rng() % 10000000000 : rng() >> (rng() % 40);
    input += spelled(n, rng);
  }
  expect_run_as_reference(input + "0\n");
}

// In process, against the reference, on inputs from the generators below.
void expect_same_as_reference(const std::string &input) {
  const textio::captured got = textio::run_on(primepairs::definition, input);
  const reference::result want = reference::primepairs(input);
  const std::string shown = filters_test::escaped(input.substr(0, 300));
  ASSERT_EQ(got.status, want.status) << shown;
  ASSERT_EQ(filters_test::escaped(got.err), filters_test::escaped(want.err)) << shown;
  ASSERT_TRUE(got.out == want.out) << shown;
}

std::uint64_t pick(std::mt19937_64 &rng, std::initializer_list<std::uint64_t> values) {
  return values.begin()[rng() % values.size()];
}

// Numbers where ties and edges abound: the smallest ones, the ends of the sieved
// range and of the 64-bit range, and the digit counts where the output's formatting
// changes.
std::uint64_t vocabulary_number(std::mt19937_64 &rng) {
  switch (rng() % 8) {
  case 0:
    return 1 + rng() % 12;
  case 1:
    return pick(rng, {97, 98, 100, 126, 127, 128, 129, 130, 254, 256, 258, 1022, 1024});
  case 2:
    return pick(rng, {503222, 999998, 1000000, 1000004, 1000006, 1000007, 1000008,
                      1000010, 2000006, 2000008, 2000010, 2008004, 2008010});
  case 3:
    return pick(rng, {9999998, 10000000, 10000002, 99999998, 100000000, 100000002,
                      4294967294, 4294967296, 999999999999999998, 1000000000000000000});
  case 4:
    return pick(rng, {9223372036854775808u, 3825123056546413054, 18446744073709551557u,
                      18446744073709551614u, 18446744073709551615u});
  case 5:
    return rng() >> (rng() % 64);
  default:
    return 2 * (3 + rng() % 500002);
  }
}

std::string vocabulary_token(std::mt19937_64 &rng) {
  std::string text = std::to_string(vocabulary_number(rng));
  if (rng() % 10 == 0) {
    text.insert(0, rng() % 4 == 0 ? 1 + rng() % 25 : 1 + rng() % 3, '0');
  }
  if (rng() % 10 == 0) {
    text.insert(0, 1, '+');
  }
  return text;
}

// Tokens the program must refuse, or read as the terminator.
std::string odd_token(std::mt19937_64 &rng) {
  static const std::string fixed[] = {"-5",  "+",   "-",  "+-6", "1-2", "0x",
                                      "12x", "-00", "+0", "00",  "x"};
  static const std::string too_large[] = {"18446744073709551616", "99999999999999999999",
                                          "-18446744073709551616",
                                          std::string(20, '0') + "18446744073709551616"};
  static const char junk[] = {'\0', '\x01', '\x7f', '\x80', '\xff',
                              'a',  '-',    '+',    '"',    '\\'};
  std::string text = vocabulary_token(rng);
  switch (rng() % 4) {
  case 0:
    return fixed[rng() % std::size(fixed)];
  case 1:
    return too_large[rng() % std::size(too_large)];
  case 2:
    text.insert(rng() % (text.size() + 1), 1, junk[rng() % std::size(junk)]);
    return text;
  default:
    return rng() % 2 == 0 ? "-" + text : text + '\0';
  }
}

std::string separator(std::mt19937_64 &rng) {
  static const char *const kinds[] = {" ", "\n", "\t", "\r\n", "\v", "\f", "  \n "};
  return kinds[rng() % std::size(kinds)];
}

// Up to 40 numbers, then mostly the terminator; with faults, an odd token now and
// then.
std::string random_input(std::mt19937_64 &rng, bool with_faults) {
  std::string input = rng() % 4 == 0 ? separator(rng) : "";
  const int count = static_cast<int>(rng() % 41);
  for (int i = 0; i < count; ++i) {
    input += with_faults && rng() % 8 == 0 ? odd_token(rng) : vocabulary_token(rng);
    input += separator(rng);
  }
  return rng() % 4 == 0 ? input : input + "0" + separator(rng);
}

TEST(primepairs_random, well_formed_inputs_match_the_reference) {
  std::mt19937_64 rng(11);
  for (int i = 0; i < 1500; ++i) {
    expect_same_as_reference(random_input(rng, false));
  }
}

TEST(primepairs_random, inputs_cut_anywhere_match_the_reference) {
  std::mt19937_64 rng(13);
  for (int i = 0; i < 1500; ++i) {
    const std::string input = random_input(rng, i % 2 == 0);
    expect_same_as_reference(input.substr(0, rng() % (input.size() + 1)));
  }
}

TEST(primepairs_random, odd_tokens_match_the_reference) {
  std::mt19937_64 rng(17);
  for (int i = 0; i < 1500; ++i) {
    expect_same_as_reference(random_input(rng, true));
  }
}

TEST(primepairs_random, bytes_from_a_small_alphabet_match_the_reference) {
  static const char alphabet[] = {'0',  '1',  '2',  '4',  '6', '8', '9', ' ',
                                  '\n', '\r', '\t', '\0', '+', '-', 'x', '\xff'};
  std::mt19937_64 rng(19);
  for (int i = 0; i < 3000; ++i) {
    std::string input(rng() % 60, ' ');
    for (char &c : input) {
      c = alphabet[rng() % std::size(alphabet)];
    }
    expect_same_as_reference(input);
  }
}

// Many small numbers, so that numbers of every form meet the ends of the read
// blocks.
TEST(primepairs_random, long_inputs_match_the_reference) {
  std::mt19937_64 rng(23);
  for (int i = 0; i < 6; ++i) {
    std::string input;
    while (input.size() < 900000) {
      const bool fault = i >= 3 && input.size() > 800000 && rng() % 64 == 0;
      const std::uint64_t n = rng() % 16 == 0 ? vocabulary_number(rng) : rng() % 1000008;
      input += fault ? odd_token(rng) : spelled(n, rng);
    }
    expect_same_as_reference(input);
  }
}

// Tokens of lengths about the reader's whole limit and its block, placed so that
// they start or end about a block boundary.
TEST(primepairs_random, long_tokens_about_the_limits_match_the_reference) {
  constexpr std::size_t whole = textio::reader::whole_limit;
  constexpr std::size_t block = 4 * whole;
  const std::size_t lengths[] = {whole - 1, whole, whole + 1,
                                 block - 1, block, block + 1};
  const auto long_token = [](std::size_t length, int kind) {
    switch (kind) {
    case 0: // leading zeros of a number
      return std::string(length - 7, '0') + "1000006";
    case 1: // too large
      return std::string(length, '7');
    case 2: // -0, the terminator
      return "-" + std::string(length - 1, '0');
    case 3: // negative
      return "-" + std::string(length - 2, '0') + "5";
    case 4: // a stray byte at the end
      return "+" + std::string(length - 2, '0') + "\xff";
    default: // white space, not a token
      return std::string(length, kind == 5 ? '\n' : ' ');
    }
  };
  std::mt19937_64 rng(29);
  for (std::size_t length : lengths) {
    for (int kind = 0; kind < 7; ++kind) {
      const std::size_t starts[] = {0, block - 1 - rng() % 16, block - length / 2,
                                    block + rng() % 16};
      for (std::size_t start : starts) {
        std::string input;
        while (input.size() + 2 <= start && input.size() < 200) {
          input += rng() % 2 == 0 ? "6\n" : "8 ";
        }
        input.append(start - input.size(), ' ');
        input += long_token(length, kind) + " 12 " + std::to_string(rng() % 1000) + " 0";
        expect_same_as_reference(input);
      }
    }
  }
}

// Tokens longer than any read block: the digits and the quoted start must carry over.
TEST(primepairs_long_tokens, span_read_blocks) {
  const std::string zeros(300000, '0');
  filters_test::expect_run("primepairs", zeros + "6 " + zeros + "1000006\n" + zeros,
                           {"6 = 3 + 3\n1000006 = 3 + 1000003\n"});
  std::string junk = "8 ";
  junk.append(300000, '7');
  junk += "x 0";
  filters_test::expect_run("primepairs", junk,
                           {"8 = 3 + 5\n", "primepairs: not a number " +
                                               shortened_quote('7') + ", number 2\n"});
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
