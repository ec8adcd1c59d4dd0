// wordlcs: worked examples, tie-breaks, token rules, limits and truncated input,
// messages among the answers, the memory long words cost, and random stress
// against a plain table-and-trace-back reference.
#include "case_table.hpp"
#include "heap_count.hpp"
#include "wordlcs/wordlcs.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <new>
#include <random>
#include <string>
#include <vector>

using namespace std::string_literals;
using filters_test::diagnostic;
using filters_test::io_case;

namespace {

std::string words(const std::string &word, int count) {
  std::string text;
  for (int k = 0; k < count; ++k) {
    if (k > 0) {
      text += ' ';
    }
    text += word;
  }
  return text;
}

// w1 w2 ... wN: distinct words.
std::string numbered(const std::string &stem, int count) {
  std::string text;
  for (int k = 1; k <= count; ++k) {
    if (k > 1) {
      text += ' ';
    }
    text += stem;
    text += std::to_string(k);
  }
  return text;
}

const std::string long_word(100, 'L');
const std::string huge_word = std::string(1 << 20, 'H') + "end";

const io_case cases[] = {
    // The tie-break decides these: ties going left would print b, b d and b d a b.
    {"tie_goes_up_two_words", "a b # b a #\n", "a\n"},
    {"tie_goes_up_four_words", "a b c d # b a d c #\n", "a c\n"},
    {"tie_goes_up_seven_words", "a b c b d a b # b d c a b a #\n", "b c b a\n"},
    {"the_cat_sat", "the cat sat # the dog sat #\n", "the sat\n"},
    {"no_common_word", "x y # z #\n", "\n"},
    {"several_cases_in_order",
     "a b # b a #\na b c b d a b # b d c a b a #\nthe cat sat # the dog sat #\n",
     "a\nb c b a\nthe sat\n"},

    {"both_texts_empty", "# #\n", "\n"},
    {"first_text_empty", "# a b #\n", "\n"},
    {"second_text_empty", "a b # #\n", "\n"},
    {"empty_line_after_earlier_words", "a b c # a c #\nd e # f g #\nh # h #\n",
     "a c\n\nh\n"},

    {"one_word_per_line", "a\nb\nc\nb\nd\na\nb\n#\nb\nd\nc\na\nb\na\n#\n", "b c b a\n"},
    {"separator_mid_line_and_text_over_lines", "a b\nc b d\na b # b d c\na b a\n#",
     "b c b a\n"},
    {"every_kind_of_white_space", "a\tb\vc\fb\rd a\r\nb\t#\n\nb d c a b a #",
     "b c b a\n"},
    {"hash_in_word_is_a_word", "## #a a# # #a ## a# #\n", "## a#\n"},
    {"hash_words_match_like_others", "x ### y # ### #\n", "###\n"},
    {"repeated_word_matched_once", "x x # x #\n", "x\n"},
    {"repeated_words_both_sides", "x x x # x x #\n", "x x\n"},
    {"letter_case_counts", "The end # the end #\n", "end\n"},
    {"punctuation_counts", "end. now # end now #\n", "now\n"},
    {"nul_is_an_ordinary_byte", "a\0b x # a\0c x a\0b #\n"s, "a\0b\n"s},
    {"trailing_nul_makes_another_word", "a # a\0 #\n"s, "\n"},
    {"high_bytes_are_ordinary", "\xff\xfe caf\xc3\xa9 # caf\xc3\xa9 \xff\xfe #\n",
     "\xff\xfe\n"},
    {"eight_and_nine_byte_words", "abcdefgh abcdefghi # abcdefghi abcdefgh #\n",
     "abcdefgh\n"},
    {"short_words_before_different_white_space", "abcdefg\tx abc\vy # y abc\rabcdefg\n#",
     "abcdefg\n"},
    {"long_words_differing_late", "abcdefghijklmnopX k # abcdefghijklmnopY k #\n", "k\n"},
    {"answer_from_first_text_words", "b a # a b #\n", "b\n"},

    {"texts_of_104_words", numbered("w", 104) + " #\n" + numbered("w", 104) + " #\n",
     numbered("w", 104) + "\n"},
    {"text_of_300_words", numbered("w", 300) + " # w300 w7 w1 w299 #\n", "w1 w299\n"},
    {"words_of_100_bytes", long_word + " b # a " + long_word + " #\n", long_word + "\n"},
    {"word_over_several_read_blocks", huge_word + " # x " + huge_word + " #\n",
     huge_word + "\n"},
    // Words this long are read in pieces: each must still be one word, whole.
    {"repeated_huge_word_is_one_word",
     huge_word + " " + huge_word + " # " + huge_word + " " + huge_word + " #\n",
     huge_word + " " + huge_word + "\n"},
    {"huge_word_against_a_longer_one",
     huge_word + " # " + huge_word + "x " + huge_word + " #\n", huge_word + "\n"},
    {"huge_word_against_a_shorter_one", huge_word + "x # " + huge_word + " #\n", "\n"},
    {"huge_words_among_short_ones",
     "a " + huge_word + " b # b " + huge_word + " a " + huge_word + " #\n",
     "a " + huge_word + "\n"},

    {"empty_input", "", ""},
    {"only_white_space", " \n\t\n", ""},
    {"clean_end_without_trailing_newline", "a b # b a #", "a\n"},
    {"ends_in_first_text", "a b", "", diagnostic::one_line, "case 1"},
    {"ends_after_first_separator", "a b #\n", "", diagnostic::one_line, "case 1"},
    {"ends_in_second_text", "a b # b", "", diagnostic::one_line, "case 1"},
    {"ends_inside_later_case", "a b # b a #\nc d # c", "a\n", diagnostic::one_line,
     "case 2"},
    {"ends_after_lone_separator", "a # a #\n#\n", "a\n", diagnostic::one_line, "case 2"},
};

class wordlcs_table : public testing::TestWithParam<io_case> {};

TEST_P(wordlcs_table, matches_expected) {
  filters_test::expect_case("wordlcs", GetParam());
}

INSTANTIATE_TEST_SUITE_P(cases, wordlcs_table, testing::ValuesIn(cases),
                         filters_test::case_name);

// ---- beyond the old limits ------------------------------------------------------

TEST(wordlcs_limits, largest_case_is_answered) {
  // 20000 x 20000 word pairs: a b a b ... against b a b a ... shares all but one.
  std::string first;
  std::string second;
  std::string expected;
  for (int k = 0; k < 20000; ++k) {
    first += k % 2 == 0 ? "a " : "b ";
    second += k % 2 == 0 ? "b " : "a ";
  }
  for (int k = 0; k < 19999; ++k) {
    expected += k % 2 == 0 ? "a" : "b";
    expected += k < 19998 ? " " : "\n";
  }
  filters_test::expect_case("wordlcs",
                            {"largest", first + "#\n" + second + "#\n", expected});
}

TEST(wordlcs_limits, larger_case_is_refused_and_the_run_goes_on) {
  const std::string input =
      "x # x #\n" + words("a", 20001) + " #\n" + words("a", 20000) + " #\nb c # c b #\n";
  filters_test::expect_case("wordlcs",
                            {"refused", input, "x\nb\n", diagnostic::one_line, "case 2"});
  const filters_test::run_result result = filters_test::run_program("wordlcs", input);
  EXPECT_NE(result.err.find("20001 x 20000"), std::string::npos)
      << filters_test::escaped(result.err);
}

TEST(wordlcs_limits, huge_texts_against_an_empty_one_print_empty_lines) {
  const std::string many = words("a", 30000);
  filters_test::expect_case("wordlcs",
                            {"empty_side", many + " # #\n# " + many + " #\n", "\n\n"});
}

// ---- messages and answers on one stream --------------------------------------

// Runs wordlcs on input with stderr joined to stdout, as a person sees both in
// one terminal or file.
filters_test::run_result run_merged(const std::string &name, const std::string &input) {
  const std::string path = testing::TempDir() + "wordlcs_" + name + ".txt";
  std::ofstream(path, std::ios::binary) << input;
  return filters_test::run_shell("exec '" + filters_test::program_path("wordlcs") +
                                 "' < '" + path + "' 2>&1");
}

// Answers are buffered while a message is not: each message must still come
// after every answer before it. Here expected_out is the joined stream.
const io_case merged_cases[] = {
    {"refusal_between_its_neighbours_answers",
     "x # x #\n" + words("a", 20001) + " #\n" + words("a", 20000) + " #\nb c # c b #\n",
     "x\nwordlcs: case too large (20001 x 20000 words; at most 400000000 word pairs), "
     "case 2\nb\n"},
    {"end_inside_a_case_after_the_answers", "a # a #\nb c # c",
     "a\nwordlcs: input ended inside a case, case 2\n"},
};

class wordlcs_merged : public testing::TestWithParam<io_case> {};

TEST_P(wordlcs_merged, message_keeps_its_place_among_the_answers) {
  const io_case &row = GetParam();
  const filters_test::run_result result = run_merged(row.name, row.input);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, row.expected_out);
}

INSTANTIATE_TEST_SUITE_P(wordlcs, wordlcs_merged, testing::ValuesIn(merged_cases),
                         filters_test::case_name);

// ---- in-process runs ------------------------------------------------------------

// A second-text word longer than every first-text word cannot match: a 50 MB
// one costs no more than the buffers.
TEST(wordlcs_in_process, unmatched_50_mb_word_is_not_held) {
  const std::string input = "a b # " + std::string(50000000, 'w') + " b #\nx # x #\n";
  textio::captured result;
  EXPECT_LT(filters_test::heap_peak_during(
                [&] { result = textio::run_on(wordlcs::definition, input); }),
            std::size_t{2} << 20);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "b\nx\n");
  EXPECT_EQ(result.err, "");
}

// Refusals past the layer's cap on messages are counted in one last line.
TEST(wordlcs_in_process, refusals_past_the_cap_are_counted) {
  const std::string too_large = words("a", 20001) + " #\n" + words("a", 20001) + " #\n";
  std::string input;
  for (int k = 0; k < 102; ++k) {
    input += too_large;
  }
  const textio::captured result = textio::run_on(wordlcs::definition, input + "a # a #");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "a\n");
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 101);
  const std::string last = "wordlcs: 2 more cases too large\n";
  EXPECT_EQ(result.err.substr(result.err.size() - last.size()), last);
}

// A run stopped inside a case leaves nothing behind for the next run.
TEST(wordlcs_in_process, each_run_starts_afresh) {
  const textio::captured stopped = textio::run_on(wordlcs::definition, "a b # b");
  EXPECT_EQ(stopped.err, "wordlcs: input ended inside a case, case 1\n");
  const textio::captured next = textio::run_on(wordlcs::definition, "b a # a b #\n");
  EXPECT_EQ(next.status, 0);
  EXPECT_EQ(next.out, "b\n");
  EXPECT_EQ(next.err, "");
}

// ---- random stress against the plain table fill ---------------------------------

bool is_white(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::vector<std::string> split_words(const std::string &input) {
  std::vector<std::string> tokens;
  size_t at = 0;
  while (at < input.size()) {
    while (at < input.size() && is_white(input[at])) {
      ++at;
    }
    size_t end = at;
    while (end < input.size() && !is_white(input[end])) {
      ++end;
    }
    if (end > at) {
      tokens.push_back(input.substr(at, end - at));
    }
    at = end;
  }
  return tokens;
}

// The length and direction tables filled row by row, ties going up, then the
// walk back from the last row and column.
std::string reference_line(const std::vector<std::string> &str1,
                           const std::vector<std::string> &str2) {
  const size_t m = str1.size() + 1;
  const size_t n = str2.size() + 1;
  std::vector<int> length(m * n, 0);
  std::vector<int> direction(m * n, 0);
  for (size_t i = 1; i < m; ++i) {
    for (size_t j = 1; j < n; ++j) {
      if (str1[i - 1] == str2[j - 1]) {
        length[i * n + j] = length[(i - 1) * n + j - 1] + 1;
        direction[i * n + j] = 1;
      } else if (length[(i - 1) * n + j] >= length[i * n + j - 1]) {
        length[i * n + j] = length[(i - 1) * n + j];
        direction[i * n + j] = 2;
      } else {
        length[i * n + j] = length[i * n + j - 1];
      }
    }
  }
  std::vector<std::string> answer;
  size_t i = m - 1;
  size_t j = n - 1;
  while (i > 0 && j > 0) {
    const int step = direction[i * n + j];
    if (step == 1) {
      answer.push_back(str1[i - 1]);
      --i;
      --j;
    } else if (step == 2) {
      --i;
    } else {
      --j;
    }
  }
  std::string line;
  for (size_t k = answer.size(); k-- > 0;) {
    line += answer[k] + (k > 0 ? " " : "");
  }
  return line + "\n";
}

std::string reference_answers(const std::string &input) {
  std::vector<std::vector<std::string>> texts(1);
  std::string out;
  for (const std::string &token : split_words(input)) {
    if (token != "#") {
      texts.back().push_back(token);
    } else if (texts.size() == 1) {
      texts.emplace_back();
    } else {
      out += reference_line(texts[0], texts[1]);
      texts.assign(1, {});
    }
  }
  return out;
}

// Small vocabularies make ties frequent; the words straddle the eight-byte mark
// and differ only in their last byte or in a trailing NUL.
const std::vector<std::string> vocabulary = {"a",
                                             "b",
                                             "c",
                                             "d",
                                             "e",
                                             "abcdefg",
                                             "abcdefgh",
                                             "abcdefgX",
                                             "abcdefghi",
                                             "abcdefghj",
                                             std::string("a\0", 2),
                                             "##",
                                             "#x",
                                             "abcdefghijklmnopqrstuvwxyz",
                                             "abcdefghijklmnopqrstuvwxyZ"};

std::string random_text(std::mt19937 &rng, size_t length) {
  std::uniform_int_distribution<size_t> vocabulary_size(1, vocabulary.size());
  std::uniform_int_distribution<int> gap(0, 9);
  const size_t used = vocabulary_size(rng);
  std::string text;
  for (size_t k = 0; k < length; ++k) {
    text += vocabulary[rng() % used];
    text += gap(rng) == 0 ? "\n" : gap(rng) == 1 ? "\t " : " ";
  }
  return text + "#\n";
}

// Lengths around one and two machine words, and lopsided pairs that lay the
// table the other way round.
size_t random_length(std::mt19937 &rng) {
  const size_t lengths[] = {0,  1,  2,   3,   5,   8,   13,  63,
                            64, 65, 100, 104, 127, 128, 129, 200};
  return rng() % 4 == 0 ? rng() % 140 : lengths[rng() % std::size(lengths)];
}

TEST(wordlcs_stress, random_cases_match_the_table_fill) {
  std::mt19937 rng(20260101);
  std::string input;
  // Past the read block size, so that words also straddle block boundaries.
  while (input.size() < 600000) {
    input += random_text(rng, random_length(rng));
    input += random_text(rng, random_length(rng));
  }
  const filters_test::run_result result = filters_test::run_program("wordlcs", input);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(result.out == reference_answers(input)) << "outputs differ";
}

// Words drawn from w1 .. w<distinct>: with many distinct words most of them
// stand in few columns of a wide table.
std::string random_numbered_text(std::mt19937 &rng, size_t length, size_t distinct) {
  std::string text;
  for (size_t k = 0; k < length; ++k) {
    text += 'w';
    text += std::to_string(1 + rng() % distinct);
    text += ' ';
  }
  return text + "#\n";
}

TEST(wordlcs_stress, large_and_lopsided_cases_match_the_table_fill) {
  std::mt19937 rng(7);
  const std::pair<size_t, size_t> shapes[] = {{1500, 1400}, {3000, 20}, {20, 3000},
                                              {700, 129},   {1, 2500},  {2500, 1}};
  std::string input;
  for (auto [first, second] : shapes) {
    input += random_text(rng, first);
    input += random_text(rng, second);
  }
  for (size_t distinct : {30, 300, 3000}) {
    input += random_numbered_text(rng, 1200, distinct);
    input += random_numbered_text(rng, 1300, distinct);
    input += random_numbered_text(rng, 2000, distinct);
    input += random_numbered_text(rng, 90, distinct);
  }
  const filters_test::run_result result = filters_test::run_program("wordlcs", input);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(result.out == reference_answers(input)) << "outputs differ";
}

} // namespace
