// skewdec: numerals whose k-th character from the right weighs 2^k - 1.
// Expected big values were worked out with Python integers, not with the program.
#include "case_table.hpp"
#include "heap_count.hpp"
#include "reference/skewdec.hpp"
#include "reference_check.hpp"
#include "skewdec/skewdec.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <sys/types.h>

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
    // Where a long value needs one more group of 19 digits.
    {"value_10_to_19_less_1",
     "100010101100011100100011000001001000100111101000000000000001010 0",
     "9999999999999999999\n"},
    {"value_10_to_19",
     "100010101100011100100011000001001000100111101000000000000001011 0",
     "10000000000000000000\n"},
    {"value_minus_10_to_19",
     "/000/0/0//000///00/000//00000/00/000/00////0/00000000000000/0// 0",
     "-10000000000000000000\n"},
    {"value_10_to_38_less_1",
     "10010110011101101001100101010000101101010000110110001000111101000001001100010100010"
     "0010010000000000000000000000000000000010020 0",
     "99999999999999999999999999999999999999\n"},
    {"value_10_to_38",
     "10010110011101101001100101010000101101010000110110001000111101000001001100010100010"
     "0010010000000000000000000000000000000010100 0",
     "100000000000000000000000000000000000000\n"},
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
  filters_test::expect_run(
      "skewdec",
      zeros(1000000) + std::string(100000, '1') + "\n" + std::string(100000, '-') +
          "\n0\n",
      {filters_test::read_fixture("skewdec/longest_numerals.expected")});
}

TEST(skewdec_long, zeros_alone_of_any_length_are_zero) {
  filters_test::expect_run("skewdec", zeros(3000000) + " " + zeros(2) + " 0", {"0\n0\n"});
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

using reference::skewdec_detail::value_of;

TEST(skewdec_reference, reference_agrees_with_worked_values) {
  EXPECT_EQ(value_of("10120"), "44\n");
  EXPECT_EQ(value_of("-1"), "-8\n");
  EXPECT_EQ(value_of(""), "0\n");
  EXPECT_EQ(value_of("/" + zeros(29) + "/"), "-2147483648\n");
  EXPECT_EQ(value_of("1." + zeros(30)), "1\n");
  EXPECT_EQ(value_of("1" + zeros(100)), "2535301200456458802993406410751\n");
  EXPECT_EQ(value_of("\xff" + zeros(70)), "-115697978830306307735503\n");
}

// Random numerals of every byte and of many lengths, spread over enough input
// that tokens fall across every read boundary, run as a process.
TEST(skewdec_reference, random_numerals_match_reference) {
  std::mt19937 rng(20261222);
  const std::string separators = " \t\n\v\f\r";
  const size_t lengths[] = {1, 2, 9, 30, 31, 32, 33, 52, 53, 64, 65, 200};
  std::string input;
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
  }
  input += "0\n";
  const reference::result expected = reference::skewdec(input);
  filters_test::expect_run("skewdec", input, {expected.out});
}

// Numerals of every path, repeated over more input than one read takes, and
// shifted by every padding up to their length: a read ends at each of their
// bytes in turn, so each path is seen cut at every place.
TEST(skewdec_reference, numerals_cut_by_a_read_at_every_byte) {
  const std::string numerals[] = {"1",
                                  std::string(60, 'z'),
                                  "00",
                                  std::string(53, '-'),
                                  "1" + zeros(30),
                                  "\0\x01"s,
                                  "12" + std::string(29, '/'),
                                  std::string(140, '1')};
  std::string unit;
  std::string unit_values;
  for (const std::string &numeral : numerals) {
    unit += numeral + " \t\n"[unit.size() % 3];
    unit_values += value_of(numeral);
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

// ---- In process, against the reference, on any bytes ----

int roll(std::mt19937 &rng, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng);
}

template <class T, std::size_t n>
const T &pick(std::mt19937 &rng, const T (&items)[n]) {
  return items[static_cast<std::size_t>(roll(rng, 0, static_cast<int>(n) - 1))];
}

// Input handed over in pieces of a few bytes, as from a pipe, so that a read
// ends inside nearly every numeral. The read call has no room for a state of
// its own.
struct piece_feed {
  std::string_view rest;
  std::mt19937 cuts;
};
piece_feed feed;

ssize_t read_piece(int, void *to, std::size_t size) {
  std::size_t length = std::min(
      {static_cast<std::size_t>(roll(feed.cuts, 1, 40)), size, feed.rest.size()});
  std::memcpy(to, feed.rest.data(), length);
  feed.rest.remove_prefix(length);
  return static_cast<ssize_t>(length);
}

textio::captured run_in_pieces(std::string_view input) {
  feed = {input, std::mt19937(static_cast<unsigned>(input.size()))};
  textio::captured result;
  result.status =
      textio::run(skewdec::definition, {textio::source::from_fd(-1, read_piece),
                                        textio::sink::to_string(result.out),
                                        textio::sink::to_string(result.err)});
  return result;
}

// The run on the input whole and in pieces, each against the reference.
::testing::AssertionResult runs_as_reference(const std::string &input,
                                             bool in_pieces = true) {
  const reference::result expected = reference::skewdec(input);
  auto whole = filters_test::same_run(
      input, expected, textio::run_on(skewdec::definition, input), "whole");
  if (!whole || !in_pieces) {
    return whole;
  }
  return filters_test::same_run(input, expected, run_in_pieces(input), "in pieces");
}

std::string gap(std::mt19937 &rng) {
  static const char kinds[] = " \t\n\v\f\r";
  const int chance = roll(rng, 0, 99);
  const int length = chance < 85 ? 1 : chance < 99 ? roll(rng, 2, 5) : 3000;
  std::string text;
  for (int i = 0; i < length; ++i) {
    text += kinds[roll(rng, 0, 5)];
  }
  return text;
}

// A numeral from a small vocabulary, where ties and edge values abound, of a
// length about one where the ways of reading and converting part.
std::string vocabulary_word(std::mt19937 &rng) {
  static const std::string alphabets[] = {"01",   "012",       "0123456789",
                                          "0/1.", "z\x80\xff", "0-+a"};
  static const std::size_t lengths[] = {1,  2,  3,  7,  8,  9,  15, 16, 17, 29,  30,
                                        31, 32, 33, 51, 52, 53, 63, 64, 65, 100, 400};
  static const std::string edges[] = {"00",
                                      "000",
                                      "1" + zeros(30),
                                      "/" + zeros(29) + "/",
                                      "1" + zeros(62),
                                      "1" + zeros(63),
                                      std::string(52, '\x80'),
                                      std::string(53, 'z'),
                                      "1." + zeros(59) + "/"};
  if (roll(rng, 0, 9) == 0) {
    return pick(rng, edges);
  }
  const std::string &alphabet = pick(rng, alphabets);
  std::string word =
      roll(rng, 0, 7) == 0 ? zeros(static_cast<std::size_t>(roll(rng, 1, 40))) : "";
  for (std::size_t length = pick(rng, lengths); length > 0; --length) {
    word += alphabet[static_cast<std::size_t>(roll(rng, 0, int(alphabet.size()) - 1))];
  }
  return word;
}

// Any bytes but white space: NUL, control and high bytes, signs, quotes.
std::string raw_word(std::mt19937 &rng) {
  std::string word;
  for (int length = roll(rng, 1, 40); length > 0;) {
    const char c = static_cast<char>(roll(rng, 0, 255));
    if (std::string_view(" \t\n\v\f\r").find(c) == std::string_view::npos) {
      word += c;
      --length;
    }
  }
  return word;
}

// Words joined by white space; most runs end with the terminator, and some go
// on after it.
std::string random_input(std::mt19937 &rng, std::string (*word)(std::mt19937 &),
                         int words) {
  std::string input = roll(rng, 0, 3) == 0 ? gap(rng) : "";
  for (int i = 0; i < words; ++i) {
    input += (roll(rng, 0, 80) == 0 ? "0" : word(rng)) + gap(rng);
  }
  if (roll(rng, 0, 3) != 0) {
    input += "0" + gap(rng) + word(rng);
  }
  return input;
}

std::string any_word(std::mt19937 &rng) {
  return roll(rng, 0, 2) == 0 ? raw_word(rng) : vocabulary_word(rng);
}

TEST(skewdec_against_reference, numerals_from_small_vocabularies) {
  std::mt19937 rng(1);
  for (int run = 0; run < 800; ++run) {
    const std::string input = random_input(rng, vocabulary_word, roll(rng, 1, 40));
    ASSERT_TRUE(runs_as_reference(input)) << "run " << run;
  }
}

TEST(skewdec_against_reference, any_bytes_but_white_space) {
  std::mt19937 rng(2);
  for (int run = 0; run < 800; ++run) {
    const std::string input = random_input(rng, any_word, roll(rng, 1, 40));
    ASSERT_TRUE(runs_as_reference(input)) << "run " << run;
  }
}

TEST(skewdec_against_reference, input_cut_anywhere) {
  std::mt19937 rng(3);
  for (int run = 0; run < 800; ++run) {
    const std::string whole = random_input(rng, any_word, roll(rng, 1, 12));
    const auto cut =
        static_cast<std::size_t>(roll(rng, 0, static_cast<int>(whole.size())));
    ASSERT_TRUE(runs_as_reference(whole.substr(0, cut))) << "run " << run;
  }
}

// ---- Long words, against the reference ------------------------------------

const std::size_t whole_limit = textio::reader::whole_limit;
const std::size_t block = 4 * whole_limit; // what one read of the reader takes

// A word of about a length where the reader begins to hand it out in pieces,
// where a read ends, or where a numeral becomes too long; mostly leading
// zeros, or with so many digits after them that it is refused, as the
// reference is slow to convert long numerals.
std::string long_word(std::mt19937 &rng) {
  static const std::size_t lengths[] = {whole_limit - 1, whole_limit, whole_limit + 1,
                                        block - 1,       block,       block + 1,
                                        100000,          100001,      100002};
  const std::size_t length = pick(rng, lengths);
  switch (roll(rng, 0, 3)) {
  case 0: // zeros, then a short tail
  {
    std::string tail = vocabulary_word(rng).substr(0, 60);
    return zeros(length - std::min(length, tail.size())) + tail;
  }
  case 1: // too long after its zeros, or just short enough if the zeros are many
  {
    std::string word = zeros(static_cast<std::size_t>(roll(rng, 0, 3))) +
                       std::string(100001, "1a\x80"[roll(rng, 0, 2)]);
    if (roll(rng, 0, 1) == 0) {
      word[static_cast<std::size_t>(roll(rng, 0, 40))] = '\0';
    }
    return word + std::string(length > 100001 ? length - 100001 : 0, '-');
  }
  case 2:
    return zeros(length);
  default: // refused, quoted with its backslashes or quote marks
    return std::string(std::max(length, std::size_t{100001}), "1\\\""[roll(rng, 0, 2)]);
  }
}

std::string long_and_short_word(std::mt19937 &rng) {
  return roll(rng, 0, 3) == 0 ? long_word(rng) : any_word(rng);
}

TEST(skewdec_against_reference, words_about_the_reader_limits) {
  std::mt19937 rng(4);
  for (int run = 0; run < 24; ++run) {
    const std::string input = random_input(rng, long_and_short_word, roll(rng, 1, 8));
    ASSERT_TRUE(runs_as_reference(input, run % 4 == 0)) << "run " << run;
  }
}

// The longest numeral converted, at both ends of the byte values.
TEST(skewdec_against_reference, longest_numeral) {
  EXPECT_TRUE(
      runs_as_reference(zeros(70000) + std::string(99999, '\x80') + "z 0", false));
  EXPECT_TRUE(runs_as_reference("1" + std::string(99999, '\x7f') + " 0", false));
}

// More refusals than are told: the rest counted, in a last line.
TEST(skewdec_against_reference, refusals_past_the_cap) {
  std::string input;
  for (int numeral = 1; numeral <= 103; ++numeral) {
    input += (numeral % 2 == 0 ? zeros(numeral) : "") + std::string(100001, 'a') + " 7\n";
  }
  EXPECT_TRUE(runs_as_reference(input, false));
}

} // namespace
