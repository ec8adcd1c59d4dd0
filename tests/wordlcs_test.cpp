// wordlcs: worked examples, tie-breaks, token rules, the bound on a case and
// truncated input, messages among the answers, the memory long words cost, the
// table kept in bands, and random runs against the plain reference.
#include "case_table.hpp"
#include "heap_count.hpp"
#include "reference/wordlcs.hpp"
#include "reference_check.hpp"
#include "textio/input.hpp"
#include "wordlcs/wordlcs.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <utility>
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
    // 257 bytes: a short word's head, padding and length byte, modulo 256.
    {"long_word_that_looks_like_a_short_one", "a" + std::string(256, '\0') + " a # a #\n",
     "a\n"},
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

// ---- the bound on a case --------------------------------------------------------

const std::string refused_case_2 =
    "wordlcs: case too large (100001 x 100000 words; at most "
    "10000000000 word pairs), case 2\n";

// The largest case answered: 100000 x 100000 words, all distinct. The first text
// is the a-words, then the b-words; the second the b-words, then the a-words.
// Both blocks are longest, and dropping the first text's word on every tie keeps
// the a-words.
TEST(wordlcs_limits, largest_case_is_answered) {
  const std::string a = numbered("a", 50000);
  const std::string b = numbered("b", 50000);
  filters_test::expect_run("wordlcs", a + " " + b + " #\n" + b + " " + a + " #\n",
                           {a + "\n"});
}

TEST(wordlcs_limits, case_past_the_bound_is_refused_and_the_run_goes_on) {
  const std::string input = "x # x #\n" + words("a", 100001) + " #\n" +
                            words("a", 100000) + " #\nb c # c b #\n";
  filters_test::expect_run("wordlcs", input, {"x\nb\n", refused_case_2});
}

TEST(wordlcs_limits, huge_texts_against_an_empty_one_print_empty_lines) {
  const std::string many = words("a", 150000);
  filters_test::expect_run("wordlcs", many + " # #\n# " + many + " #\n", {"\n\n"});
}

// Refusals past the layer's cap on messages are counted in one last line.
TEST(wordlcs_limits, refusals_past_the_cap_are_counted) {
  const std::string too_large = words("a", 100001) + " #\n" + words("a", 100000) + " #\n";
  std::string input;
  std::string err;
  for (int k = 1; k <= 102; ++k) {
    input += too_large;
    if (k <= 100) {
      err += "wordlcs: case too large (100001 x 100000 words; at most 10000000000 word "
             "pairs), case " +
             std::to_string(k) + "\n";
    }
  }
  filters_test::expect_run("wordlcs", input + "a # a #",
                           {"a\n", err + "wordlcs: 2 more cases too large\n"});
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
     "x # x #\n" + words("a", 100001) + " #\n" + words("a", 100000) + " #\nb c # c b #\n",
     "x\n" + refused_case_2 + "b\n"},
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

// The largest case in little memory: the table is kept in bands (whole, it
// would take 1.25 GB).
TEST(wordlcs_in_process, largest_case_holds_a_few_megabytes) {
  const std::string a = numbered("a", 50000);
  const std::string b = numbered("b", 50000);
  const std::string input = b + " " + a + " #\n" + a + " " + b + " #\n";
  textio::captured result;
  EXPECT_LT(filters_test::heap_peak_during(
                [&] { result = textio::run_on(wordlcs::definition, input); }),
            std::size_t{32} << 20);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out == b + "\n");
  EXPECT_EQ(result.err, "");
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

// ---- random stress against the reference, as a process -------------------------

filters_test::expected_run as_expected(const reference::result &r) {
  return {r.out, r.err, r.status};
}

// Small vocabularies make ties frequent; the words straddle the eight- and
// sixteen-byte marks and differ only in their last byte or in a trailing NUL.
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
                                             "abcdefghijklmnopqrstuvwxyZ",
                                             "abcdefghijklmno",
                                             "abcdefghijklmnop",
                                             "abcdefghijklmnopq"};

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

TEST(wordlcs_stress, random_cases_match_the_reference) {
  std::mt19937 rng(20260101);
  std::string input;
  // Past the read block size, so that words also straddle block boundaries.
  while (input.size() < 600000) {
    input += random_text(rng, random_length(rng));
    input += random_text(rng, random_length(rng));
  }
  filters_test::expect_run("wordlcs", input, as_expected(reference::wordlcs(input)));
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

TEST(wordlcs_stress, large_and_lopsided_cases_match_the_reference) {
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
  filters_test::expect_run("wordlcs", input, as_expected(reference::wordlcs(input)));
}

// ---- in process, against the reference, on any bytes -----------------------------

int roll(std::mt19937 &rng, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng);
}

template <class T, std::size_t N>
const T &pick(std::mt19937 &rng, const T (&items)[N]) {
  return items[static_cast<std::size_t>(roll(rng, 0, static_cast<int>(N) - 1))];
}

::testing::AssertionResult runs_as_reference(const std::string &input) {
  return filters_test::same_run(input, reference::wordlcs(input),
                                textio::run_on(wordlcs::definition, input));
}

using word_list = std::vector<std::string>;

// count words from the first `used` of the vocabulary.
word_list random_words(std::mt19937 &rng, size_t count, size_t used) {
  word_list text;
  for (size_t k = 0; k < count; ++k) {
    text.push_back(vocabulary[rng() % used]);
  }
  return text;
}

// About one word in eight dropped, one replaced and one followed by another.
word_list edited(std::mt19937 &rng, const word_list &text, size_t used) {
  word_list copy;
  for (const std::string &word : text) {
    switch (roll(rng, 0, 7)) {
    case 0:
      break;
    case 1:
      copy.push_back(vocabulary[rng() % used]);
      break;
    case 2:
      copy.push_back(word);
      copy.push_back(vocabulary[rng() % used]);
      break;
    default:
      copy.push_back(word);
    }
  }
  return copy;
}

// Two texts of m and n words; half the time the second is an edited copy of the
// first, so that the answer is long and ties are many.
std::pair<word_list, word_list> random_pair(std::mt19937 &rng, size_t m, size_t n,
                                            size_t used) {
  word_list first = random_words(rng, m, used);
  word_list second = roll(rng, 0, 1) == 0 ? edited(rng, first, used) : word_list{};
  second.resize(std::min(second.size(), n));
  const word_list more = random_words(rng, n - second.size(), used);
  second.insert(second.end(), more.begin(), more.end());
  return {first, second};
}

const char *const gaps[] = {" ", " ", " ", "\n", "\t", "\r\n", "  ", "\v", "\f"};

// The words parted by random white space, the text ended by its "#".
std::string joined(std::mt19937 &rng, const word_list &text) {
  std::string bytes;
  for (const std::string &word : text) {
    bytes += word;
    bytes += pick(rng, gaps);
  }
  return bytes + "#" + pick(rng, gaps);
}

std::string random_cases(std::mt19937 &rng, int count) {
  std::string input;
  for (int k = 0; k < count; ++k) {
    const auto [first, second] = random_pair(rng, random_length(rng), random_length(rng),
                                             1 + rng() % vocabulary.size());
    input += joined(rng, first) + joined(rng, second);
  }
  return input;
}

TEST(wordlcs_against_reference, well_formed_cases_from_small_vocabularies) {
  std::mt19937 rng(1);
  for (int run = 0; run < 400; ++run) {
    ASSERT_TRUE(runs_as_reference(random_cases(rng, roll(rng, 1, 4)))) << "run " << run;
  }
}

TEST(wordlcs_against_reference, input_cut_anywhere) {
  std::mt19937 rng(2);
  for (int run = 0; run < 600; ++run) {
    const std::string whole = random_cases(rng, roll(rng, 1, 3));
    const auto cut =
        static_cast<std::size_t>(roll(rng, 0, static_cast<int>(whole.size())));
    ASSERT_TRUE(runs_as_reference(whole.substr(0, cut))) << "run " << run;
  }
}

// Tokens that look like a separator or a number, or hold bytes a scan may trip on.
const std::string odd_tokens[] = {"#",
                                  "#",
                                  "##",
                                  "#\0"s,
                                  "\0#"s,
                                  "\0"s,
                                  "\0\0"s,
                                  "# #",
                                  "+1",
                                  "-1",
                                  "-0",
                                  "007",
                                  "7",
                                  "\xff#",
                                  "\x80",
                                  "\xc3\xa9",
                                  "\x7f",
                                  "a\\\"b",
                                  "#\r",
                                  "\r#",
                                  "x\0y"s,
                                  std::string(15, '#'),
                                  std::string(16, '#'),
                                  std::string(17, 'z'),
                                  std::string(41, 'w')};

// One byte dropped into the input anywhere.
const char odd_bytes[] = {'\0', '#', ' ',    '\r',   '\xff',
                          '\n', 'a', '\x01', '\x20', '\x21'};

TEST(wordlcs_against_reference, odd_tokens_and_bytes_among_words) {
  std::mt19937 rng(3);
  for (int run = 0; run < 800; ++run) {
    auto [first, second] =
        random_pair(rng, random_length(rng) % 40, random_length(rng) % 40, 6);
    word_list &spoiled = roll(rng, 0, 1) == 0 ? first : second;
    for (int spoils = roll(rng, 1, 3); spoils > 0; --spoils) {
      const auto at =
          static_cast<std::size_t>(roll(rng, 0, static_cast<int>(spoiled.size())));
      spoiled.insert(spoiled.begin() + static_cast<std::ptrdiff_t>(at),
                     pick(rng, odd_tokens));
    }
    std::string input = joined(rng, first) + joined(rng, second) + random_cases(rng, 1);
    if (roll(rng, 0, 2) == 0) {
      const auto at =
          static_cast<std::size_t>(roll(rng, 0, static_cast<int>(input.size())));
      input.insert(at, 1, pick(rng, odd_bytes));
    }
    ASSERT_TRUE(runs_as_reference(input)) << "run " << run;
  }
}

// Short random runs of a few bytes, separators and white space among them.
TEST(wordlcs_against_reference, random_bytes) {
  static const char common[] = {'a', 'b', 'a', '#', '#', ' ', ' ', ' ', '\n', 'c'};
  static const char rare[] = {'\0', '\r', '\xff', '\t', '\v', '\f', '+', '0', '"', '\\'};
  std::mt19937 rng(4);
  for (int run = 0; run < 1500; ++run) {
    std::string input;
    for (int length = roll(rng, 0, 300); length > 0; --length) {
      input += roll(rng, 0, 19) == 0 ? pick(rng, rare) : pick(rng, common);
    }
    ASSERT_TRUE(runs_as_reference(input)) << "run " << run;
  }
}

// ---- long words at the reader's limits ---------------------------------------------

constexpr std::size_t whole_limit = textio::reader::whole_limit;
constexpr std::size_t block = 4 * whole_limit; // what the reader reads at a time

std::size_t long_length(std::mt19937 &rng) {
  static const std::size_t lengths[] = {whole_limit - 1, whole_limit, whole_limit + 1,
                                        block - 1,       block,       block + 1};
  return roll(rng, 0, 7) < 6 ? pick(rng, lengths)
                             : static_cast<std::size_t>(roll(rng, 9, 300000));
}

// A long word in one text and in the other one like it: the same, its last
// byte changed, or a byte longer or shorter; of '#'s now and then, or with a
// NUL. Sometimes blanks before them make one of the two end at the first
// block's end or a byte off it.
std::string input_with_long_words(std::mt19937 &rng) {
  const std::size_t length = long_length(rng);
  std::string word(length, roll(rng, 0, 3) == 0 ? '#' : 'w');
  if (roll(rng, 0, 3) == 0) {
    word[rng() % length] = '\0';
  }
  std::string like = word;
  switch (roll(rng, 0, 4)) {
  case 0:
    like.back() = like.back() == 'v' ? 'w' : 'v';
    break;
  case 1:
    like += 'w';
    break;
  case 2:
    like.pop_back();
    break;
  default:
    break;
  }
  if (roll(rng, 0, 1) == 0) {
    std::swap(word, like);
  }
  const std::string first = "a " + word + " b #\n";
  const std::string second = "a " + like + " b #\n";
  std::string before = roll(rng, 0, 1) == 0 ? "x # x #\n" : "";
  if (roll(rng, 0, 1) == 0) {
    const std::size_t ends = block - 1 + static_cast<std::size_t>(roll(rng, 0, 2));
    const std::size_t word_end = before.size() + 2 + word.size();
    const std::size_t like_end = before.size() + first.size() + 2 + like.size();
    const std::size_t chosen = roll(rng, 0, 1) == 0 ? word_end : like_end;
    before += std::string(ends > chosen ? ends - chosen : 0, ' ');
  }
  return before + first + second + random_cases(rng, 1);
}

TEST(wordlcs_against_reference, long_words_across_blocks) {
  std::mt19937 rng(5);
  for (int run = 0; run < 400; ++run) {
    ASSERT_TRUE(runs_as_reference(input_with_long_words(rng))) << "run " << run;
  }
}

// ---- the table kept in bands -------------------------------------------------------

// Past 2^17 machine words the table is kept in bands of ceil(sqrt(rows)) rows,
// a row for each word of the second text, a machine word for each 64 of the
// first. These shapes (first x second words) end the rows at a band's end, one
// past it and one before it, on rows of one machine word, of two, of three and
// of many.
const std::pair<std::size_t, std::size_t> banded_shapes[] = {
    {2970, 2970},  {2970, 2971},  {2970, 2969}, // 54 bands of 55 rows, one more, one less
    {6000, 3025},  {2900, 3026},                // 55 bands of 55, then a band of 2
    {100000, 132}, {100000, 133}, {100000, 131}, // 11 bands of 12 rows of 1563 words
    {132, 100172}, {132, 100173},                // 316 bands of 317 rows of 3 words
    {64, 140250},  {64, 140251},  {64, 140249},  // 374 bands of 375 one-word rows
    {128, 140250}, {128, 140251},                // two-word rows
};

TEST(wordlcs_against_reference, banded_tables_at_band_boundaries) {
  std::mt19937 rng(6);
  for (auto [m, n] : banded_shapes) {
    for (int run = 0; run < 2; ++run) {
      const auto [first, second] =
          random_pair(rng, m, n, static_cast<std::size_t>(roll(rng, 2, 6)));
      ASSERT_TRUE(runs_as_reference(joined(rng, first) + joined(rng, second)))
          << m << " x " << n << " words, run " << run;
    }
  }
}

TEST(wordlcs_against_reference, cases_of_twenty_to_forty_thousand_words) {
  std::mt19937 rng(7);
  const std::pair<std::size_t, std::size_t> shapes[] = {
      {20000, 20000}, {40000, 2500}, {2500, 40000}};
  for (auto [m, n] : shapes) {
    const auto [first, second] = random_pair(rng, m, n, 4);
    ASSERT_TRUE(runs_as_reference(joined(rng, first) + joined(rng, second)))
        << m << " x " << n << " words";
  }
}

// A refusal past the cap, then the input ending inside a case: the stop comes
// before the count of refusals untold.
TEST(wordlcs_against_reference, refusals_then_a_cut) {
  const std::string too_large = words("a", 100001) + " #\n" + words("b", 100000) + " #\n";
  std::string input = "x # x #\n";
  for (int k = 0; k < 101; ++k) {
    input += too_large;
  }
  ASSERT_TRUE(runs_as_reference(input + "a # a #\nb c #"));
}

} // namespace
