// skewdec: numerals whose k-th character from the right weighs 2^k - 1.
// Expected big values were worked out with Python integers, not with the program.
#include "case_table.hpp"
#include "heap_count.hpp"
#include "skewdec/skewdec.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace std::string_literals;
using filters_test::diagnostic;
using filters_test::io_case;

namespace {

std::string zeros(size_t count) {
  return std::string(count, '0');
}

const io_case cases[] = {
    // The worked table: digits, leading zeros, letters and signs as digits.
    {"one", "1\n0\n", "1\n"},
    {"two", "2\n0\n", "2\n"},
    {"ten", "10\n0\n", "3\n"},
    {"eleven", "11\n0\n", "4\n"},
    {"one_zero_one", "101\n0\n", "8\n"},
    {"one_zero_two", "102\n0\n", "9\n"},
    {"five_places", "10120\n0\n", "44\n"},
    {"double_zero_is_a_numeral", "00\n0\n", "0\n"},
    {"leading_zeros_add_nothing", "0001\n0\n", "1\n"},
    {"letter_is_a_digit", "a\n0\n", "49\n"},
    {"letter_after_digit", "1a\n0\n", "52\n"},
    {"minus_is_a_digit", "-1\n0\n", "-8\n"},
    {"zero_then_letter_is_not_the_end", "0x 1 0\n", "72\n1\n"},

    // Bytes above 127 count as negative codes; NUL is a digit worth -48.
    {"byte_0x80", "\x80 0\n", "-176\n"},
    {"byte_0xff", "\xff 0\n", "-49\n"},
    {"utf8_bytes", "1\xc3\xa9 0\n", "-455\n"},
    {"nul_alone", "\0 0\n"s, "-48\n"},
    {"nul_after_digit", "1\0 0\n"s, "-45\n"},

    // The edges of 32 bits, and past them the exact value.
    {"largest_int", "1" + zeros(30) + " 0", "2147483647\n"},
    {"two_then_29_zeros", "2" + zeros(29) + " 0", "2147483646\n"},
    {"just_past_largest_int", "1" + zeros(29) + "1 0", "2147483648\n"},
    {"smallest_int", "/" + zeros(29) + "/ 0", "-2147483648\n"},
    {"just_below_smallest_int", "/" + zeros(29) + ". 0", "-2147483649\n"},
    {"one_then_31_zeros", "1" + zeros(31) + " 0", "4294967295\n"},
    {"leaves_32_bits_then_returns", "1." + zeros(30) + " 0", "1\n"},
    {"twos_of_31_places", std::string(31, '2') + " 0", "8589934526\n"},
    {"largest_int64", "1" + zeros(62) + " 0", "9223372036854775807\n"},
    {"largest_uint64", "1" + zeros(63) + " 0", "18446744073709551615\n"},
    {"one_then_100_zeros", "1" + zeros(100) + " 0", "2535301200456458802993406410751\n"},
    {"negative_big", "-" + zeros(40) + " 0", "-6597069766653\n"},
    {"high_byte_big", "\xff" + zeros(70) + " 0", "-115697978830306307735503\n"},
    // Where the printed value needs one more group of eight digits.
    {"value_99999999", "10111110101111000010000111 0", "99999999\n"},
    {"value_100000000", "10111110101111000010000112 0", "100000000\n"},
    {"value_minus_99999999", "/0/////0/0////0000/0000/// 0", "-99999999\n"},
    {"value_minus_100000000", "/0/////0/0////0000/0000//. 0", "-100000000\n"},
    {"value_16_nines", "10001110000110111100100110111111000001000000000001011 0",
     "9999999999999999\n"},
    {"value_10_to_16", "10001110000110111100100110111111000001000000000001012 0",
     "10000000000000000\n"},
    {"value_minus_10_to_16", "/000///0000//0////00/00//0//////00000/00000000000/0/. 0",
     "-10000000000000000\n"},
    // 52 places still fit 64 bits for any digits; 53 need the long path.
    {"letters_52_places", std::string(52, 'z') + " 0", "666532744850829412\n"},
    {"letters_53_places", std::string(53, 'z') + " 0", "1333065489701662746\n"},
    {"lowest_byte_52_places", std::string(52, '\x80') + " 0", "-1585267068834405088\n"},
    {"lowest_byte_53_places", std::string(53, '\x80') + " 0", "-3170534137668819504\n"},
    {"cancels_to_zero_long", "1." + zeros(59) + "/ 0", "0\n"},

    // Layout: white space of every kind, terminator, end of input.
    {"all_white_space_separates", "1 2\t10\v11\f101\r102\n\n  10120\n0\n",
     "1\n2\n3\n4\n8\n9\n44\n"},
    {"nothing_read_after_terminator", "1 0 2 00\n", "1\n"},
    {"terminator_first", "0\n1\n", ""},
    {"ends_without_terminator", "1 2 11", "1\n2\n4\n"},
    {"empty_input", "", ""},
    {"only_white_space", " \n\t\n", ""},
    {"thousand_leading_zeros", zeros(1000) + "1 0", "1\n"},

    // Too long after its leading zeros: refused, the run goes on.
    {"longer_than_100000_refused", "1 " + std::string(100001, '1') + " 2 0", "1\n2\n",
     diagnostic::one_line, "numeral 2"},
    {"refusal_quotes_escaped_start", "\x01"s + std::string(100000, '-') + " 0", "",
     diagnostic::one_line, "\"\\x01---------------------------------------...\""},
    {"refusal_escapes_backslash_and_quote", "\\\"" + std::string(100000, '1') + " 0", "",
     diagnostic::one_line, "\"\\x5c\\x2211111"},
};

class skewdec_table : public testing::TestWithParam<io_case> {};
TEST_P(skewdec_table, matches_expected) {
  filters_test::expect_case("skewdec", GetParam());
}
INSTANTIATE_TEST_SUITE_P(skewdec, skewdec_table, testing::ValuesIn(cases),
                         filters_test::case_name);

// Leading zeros beyond the limit are free; the rest up to 100,000 characters are
// converted exactly, in either sign.
TEST(skewdec_long, longest_numerals_after_many_zeros) {
  std::string input = zeros(1000000) + std::string(100000, '1') + "\n" +
                      std::string(100000, '-') + "\n0\n";
  filters_test::run_result result = filters_test::run_program("skewdec", input);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(result.out ==
              filters_test::read_fixture("skewdec/longest_numerals.expected"))
      << result.out.substr(0, 80);
}

TEST(skewdec_long, zeros_alone_of_any_length_are_zero) {
  filters_test::run_result result =
      filters_test::run_program("skewdec", zeros(3000000) + " " + zeros(2) + " 0");
  EXPECT_EQ(result.out, "0\n0\n");
  EXPECT_EQ(result.err, "");
}

// ---- Messages and answers on one stream ----------------------------------------

// Runs skewdec in process with stderr and stdout joined, as a person sees both
// in one terminal or file.
std::string run_merged(const std::string &input) {
  std::string both;
  const int status = textio::run(skewdec::definition, {textio::source::from_memory(input),
                                                       textio::sink::to_string(both),
                                                       textio::sink::to_string(both)});
  EXPECT_EQ(status, 0);
  return both;
}

std::string too_long_message(std::size_t length, char shown, int numeral) {
  return "skewdec: numeral too long (" + std::to_string(length) +
         " characters after leading zeros; limit 100000) \"" + std::string(40, shown) +
         "...\", numeral " + std::to_string(numeral) + "\n";
}

// Answers are buffered while the message is not: each refusal must still come
// after every answer before it. Here expected_out is the joined stream.
const io_case merged_cases[] = {
    {"refusal_after_the_answers_before_it", "1 " + std::string(100001, '1') + " 2 0",
     "1\n" + too_long_message(100001, '1', 2) + "2\n"},
    {"refusal_of_a_numeral_read_in_pieces",
     "10 " + zeros(300000) + std::string(100001, '2') + " 11 0",
     "3\n" + too_long_message(100001, '0', 2) + "4\n"},
    {"refusals_between_their_answers",
     std::string(100001, '-') + " 10 " + std::string(100002, 'a') + " 11 0",
     too_long_message(100001, '-', 1) + "3\n" + too_long_message(100002, 'a', 3) + "4\n"},
};

class skewdec_merged : public testing::TestWithParam<io_case> {};
TEST_P(skewdec_merged, refusal_keeps_its_place_among_the_answers) {
  EXPECT_EQ(run_merged(GetParam().input), GetParam().expected_out);
}
INSTANTIATE_TEST_SUITE_P(skewdec, skewdec_merged, testing::ValuesIn(merged_cases),
                         filters_test::case_name);

// Past the hundredth refusal the rest are only counted, in one line at the end.
TEST(skewdec_merged_runs, refusals_past_the_hundredth_are_counted) {
  const std::string refused(100001, '1');
  std::string input;
  std::string expected;
  for (int numeral = 1; numeral <= 102; ++numeral) {
    input += refused + "\n";
    if (numeral <= 100) {
      expected += too_long_message(refused.size(), '1', numeral);
    }
  }
  expected += "3\nskewdec: 2 more numerals too long\n";
  EXPECT_EQ(run_merged(input + "10 0"), expected);
}

// ---- Numerals of many MB, run in process with the heap counted ----------------

// Leading zeros are only counted, and of a longer numeral no more is kept than a
// conversion could use, so the heap stays near the reader's and writer's buffers.
struct long_token_case {
  std::string name;
  std::string (*input)(); // built only when the row runs
  std::string (*expected_out)();
  std::string expected_err;
};

void PrintTo(const long_token_case &row, std::ostream *os) {
  *os << row.name;
}

const std::size_t fifty_mb = std::size_t{50} << 20;

// The value of 100,000 ones, the fixture's first line.
std::string value_of_100000_ones() {
  const std::string both =
      filters_test::read_fixture("skewdec/longest_numerals.expected");
  return both.substr(0, both.find('\n') + 1);
}

const long_token_case long_tokens[] = {
    {"leading_zeros_are_only_counted", [] { return zeros(fifty_mb) + "10 0"; },
     [] { return "3\n"s; }, ""},
    {"longest_numeral_after_its_zeros",
     [] { return zeros(fifty_mb) + std::string(100000, '1') + " 0"; },
     value_of_100000_ones, ""},
    {"refused_numeral_and_the_run_goes_on",
     [] { return "11 " + std::string(fifty_mb, '1') + " 10 0"; },
     [] { return "4\n3\n"s; }, too_long_message(fifty_mb, '1', 2)},
};

class skewdec_long_tokens : public testing::TestWithParam<long_token_case> {};
TEST_P(skewdec_long_tokens, cost_no_more_than_the_buffers) {
  const long_token_case &row = GetParam();
  const std::string input = row.input();
  const std::string expected_out = row.expected_out();
  textio::captured result;
  EXPECT_LT(filters_test::heap_peak_during(
                [&] { result = textio::run_on(skewdec::definition, input); }),
            std::size_t{2} << 20);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out == expected_out) << result.out.substr(0, 80);
  EXPECT_EQ(result.err, row.expected_err);
}
INSTANTIATE_TEST_SUITE_P(skewdec, skewdec_long_tokens, testing::ValuesIn(long_tokens),
                         [](const testing::TestParamInfo<long_token_case> &info) {
                           return info.param.name;
                         });

// Independent reference: the exact value in base-10 digits, adding v * (2^k - 1)
// with the weight kept in decimal, signed digits normalised at the end.
std::string reference_value(const std::string &numeral) {
  std::vector<int64_t> sum(numeral.size() / 3 + 8, 0); // 2^k < 10^(k/3 + 1)
  std::vector<int> weight{0};                          // 2^k - 1, lowest digit first
  for (size_t i = numeral.size(); i-- > 0;) {
    int carry = 1; // next weight: 2 * weight + 1
    for (int &digit : weight) {
      int doubled = 2 * digit + carry;
      digit = doubled % 10;
      carry = doubled / 10;
    }
    if (carry != 0) {
      weight.push_back(carry);
    }
    int v = static_cast<signed char>(numeral[i]) - '0';
    for (size_t d = 0; d < weight.size(); ++d) {
      sum[d] += v * weight[d];
    }
  }
  int64_t carry = 0;
  for (int64_t &digit : sum) {
    int64_t total = digit + carry;
    carry = total >= 0 ? total / 10 : -((-total + 9) / 10);
    digit = total - 10 * carry;
  }
  bool negative = carry < 0; // the digits then hold 10^size + value
  if (negative) {
    int64_t borrow = 0;
    for (int64_t &digit : sum) {
      int64_t d = (digit != 0 || borrow != 0) ? 10 - digit - borrow : 0;
      borrow = (digit != 0 || borrow != 0) ? 1 : 0;
      digit = d;
    }
  }
  while (sum.size() > 1 && sum.back() == 0) {
    sum.pop_back();
  }
  std::string text = negative ? "-" : "";
  for (size_t d = sum.size(); d-- > 0;) {
    text += static_cast<char>('0' + sum[d]);
  }
  return text + "\n";
}

TEST(skewdec_reference, reference_agrees_with_worked_values) {
  EXPECT_EQ(reference_value("10120"), "44\n");
  EXPECT_EQ(reference_value("-1"), "-8\n");
  EXPECT_EQ(reference_value("/" + zeros(29) + "/"), "-2147483648\n");
  EXPECT_EQ(reference_value("1." + zeros(30)), "1\n");
}

// Random numerals of every byte and of many lengths, spread over enough input
// that tokens fall across every read boundary.
TEST(skewdec_reference, random_numerals_match_reference) {
  std::mt19937 rng(20261222);
  const std::string separators = " \t\n\v\f\r";
  const size_t lengths[] = {1, 2, 9, 30, 31, 32, 33, 52, 53, 64, 65, 200};
  std::string input;
  std::string expected;
  while (input.size() < 1200000) {
    size_t length = lengths[rng() % std::size(lengths)];
    bool digits_only = rng() % 2 == 0;
    std::string numeral = rng() % 8 == 0 ? zeros(rng() % 50) : "";
    while (numeral.size() < length || numeral == "0") {
      char c =
          digits_only ? static_cast<char>('0' + rng() % 3) : static_cast<char>(rng());
      if (separators.find(c) == std::string::npos) {
        numeral += c;
      }
    }
    input += numeral + separators[rng() % separators.size()];
    expected += reference_value(numeral);
  }
  input += "0\n";
  filters_test::run_result result = filters_test::run_program("skewdec", input);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(result.out == expected) << "outputs differ";
}

// Numerals of every path, repeated over more input than one read takes, and
// shifted by every padding up to their length: a read ends at each of their
// bytes in turn, so each path is seen cut at every place.
TEST(skewdec_reference, numerals_cut_by_a_read_at_every_byte) {
  const std::string numerals[] = {
      "1", std::string(60, 'z'), "00", std::string(53, '-'), "1" + zeros(30), "\0\x01"s};
  std::string unit;
  std::string unit_values;
  for (const std::string &numeral : numerals) {
    unit += numeral + " \t\n"[unit.size() % 3];
    unit_values += reference_value(numeral);
  }
  std::string body;
  std::string expected;
  while (body.size() < 600000) {
    body += unit;
    expected += unit_values;
  }
  for (std::size_t padding = 0; padding < unit.size(); ++padding) {
    textio::captured result =
        textio::run_on(skewdec::definition, std::string(padding, ' ') + body + "0 1");
    ASSERT_EQ(result.err, "") << "padding " << padding;
    ASSERT_TRUE(result.out == expected) << "padding " << padding;
  }
}

} // namespace
