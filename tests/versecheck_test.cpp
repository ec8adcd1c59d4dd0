// versecheck: vowel groups of single phrases, verdicts of whole lines, which
// line ends the run, lines that lack phrases, and lines far longer than a read.
#include "case_table.hpp"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using filters_test::diagnostic;
using filters_test::io_case;

const std::string seven = "a e i o u y a";
const std::string five = "a e i o u";

// ---- Vowel groups of one phrase ----------------------------------------------

struct phrase_row {
  std::string name;
  std::string phrase;
  int groups;
};

const phrase_row phrases[] = {
    {"beautiful", "beautiful", 3},
    {"hello", "hello", 2},
    {"queueing", "queueing", 1},
    {"rhythm_y_is_a_vowel", "rhythm", 1},
    {"yay", "yay", 1},
    {"upper_case_is_no_vowel", "APPLE", 0},
    {"capital_first_letter", "Apple", 1},
    {"blank_splits_a_group", "a e", 2},
    {"adjacent_vowels_are_one_group", "ae", 1},
    {"empty_phrase", "", 0},
    {"digits_and_punctuation_split", "a1e,i-o", 4},
    {"high_bytes_split", "a\xc3\xa9o", 2},
    {"nul_splits", "a\0e"s, 2},
    {"carriage_return_splits", "a\re", 2},
};

void PrintTo(const phrase_row &row, std::ostream *os) {
  *os << row.name;
}

// Pads the phrase with lone vowels up to `wanted` groups: the line is judged on
// the padded phrase, so the verdict holds only when the phrase's count is exact.
std::string padded(const phrase_row &row, int wanted) {
  std::string text = row.phrase;
  for (int i = row.groups; i < wanted; ++i) {
    text += " a";
  }
  return text;
}

class versecheck_phrase : public testing::TestWithParam<phrase_row> {};

TEST_P(versecheck_phrase, counted_as_first_and_as_third_phrase) {
  const phrase_row &row = GetParam();
  const std::string input = padded(row, 5) + "/" + seven + "/" + five + "\n" + five +
                            "/" + seven + "/" + padded(row, 5) + "\n";
  filters_test::expect_case("versecheck", {row.name, input, "Y\nY\n"});
}

TEST_P(versecheck_phrase, one_group_more_breaks_the_pattern) {
  const phrase_row &row = GetParam();
  const std::string input = padded(row, 6) + "/" + seven + "/" + five + "\n" + five +
                            "/" + seven + "/" + padded(row, 6) + "\n";
  filters_test::expect_case("versecheck", {row.name, input, "1\n3\n"});
}

INSTANTIATE_TEST_SUITE_P(versecheck, versecheck_phrase, testing::ValuesIn(phrases),
                         [](const testing::TestParamInfo<phrase_row> &info) {
                           return info.param.name;
                         });

// ---- Whole lines -------------------------------------------------------------

std::string line_of_5000() {
  const std::string first = "a" + std::string(2000, 'x') + " e i o u";
  const std::string tail = " a e i o u";
  const size_t filler = 5000 - (first.size() + 1 + seven.size() + 1 + tail.size());
  return first + "/" + seven + "/" + std::string(filler, 'z') + tail;
}

// A vowel group that runs on across many reads is one group.
std::string group_longer_than_a_read() {
  return five + "/" + seven + "/" + std::string(1000000, 'e') + " i o u y\n";
}

// A line of a million groups in the first phrase, then a correct rest.
std::string million_groups() {
  std::string first;
  for (int i = 0; i < 1000000; ++i) {
    first += "ba";
  }
  return first + "/" + seven + "/" + five + "\n";
}

const io_case cases[] = {
    // Verdicts
    {"five_seven_five", "happy purple frog/mouse elephant monkey/jumping up and down\n",
     "Y\n"},
    {"second_phrase_short", "happy purple frog/mouse/jumping up and down\n", "2\n"},
    {"third_phrase_short", "happy purple frog/mouse elephant monkey/jump\n", "3\n"},
    {"further_slashes_belong_to_third_phrase", "a e i o u/a e i o u y a/a/e/i/o/u\n",
     "Y\n"},
    {"one_vowel_each", "a/b/c\n", "1\n"},
    {"only_slashes", "//\n", "1\n"},
    {"first_phrase_decides_whatever_the_rest", "a e i o/x/x\n", "1\n"},
    {"second_decides_over_third", "a e i o u/a e i o u y/x\n", "2\n"},
    {"lines_in_order",
     "a e i o u/a e i o u y a/a e i o u\nx/x/x\na e i o u/x/x\na e i o u/a e i o u y "
     "a/x\n",
     "Y\n1\n2\n3\n"},
    {"blanks_at_the_ends_belong_to_the_line",
     "  a e i o u / a e i o u y a / a e i o u  \n", "Y\n"},
    {"nul_is_an_ordinary_byte", "a\0e\0i\0o\0u/a e i o u y a/\0a e i o u\0\n"s, "Y\n"},

    // Line ends
    {"crlf_line_ends", "a e i o u/a e i o u y a/a e i o u\r\nx/x/x\r\n", "Y\n1\n"},
    {"no_newline_after_last_line", "x/x/x\na e i o u/a e i o u y a/a e i o u", "1\nY\n"},
    {"empty_input", "", ""},
    {"line_of_5000_characters", line_of_5000() + "\ne/o/i\n", "Y\n"},
    {"group_longer_than_a_read", group_longer_than_a_read(), "Y\n"},
    {"million_groups_in_one_phrase", million_groups(), "1\n"},

    // The terminator
    {"terminator_ends_the_run", "x/x/x\ne/o/i\na e i o u/a e i o u y a/a e i o u\n",
     "1\n"},
    {"nothing_read_after_terminator", "e/o/i\nno slash here\n\n", ""},
    {"terminator_without_newline", "x/x/x\ne/o/i", "1\n"},
    {"blank_before_terminator", " e/o/i\n", "1\n"},
    {"blank_after_terminator", "e/o/i \n", "1\n"},
    {"carriage_return_after_terminator", "e/o/i\r\n", "1\n"},
    {"nul_after_terminator", "e/o/i\0\n"s, "1\n"},
    {"upper_case_terminator", "E/o/i\n", "1\n"},
    {"terminator_with_more_after", "e/o/ix\ne/o/i/\ne/o/\n", "1\n1\n1\n"},
    {"terminator_after_near_misses", "e/o/i \ne/o/i\r\ne/o/i\nx/x/x\n", "1\n1\n"},

    // Lines with fewer than two "/": judged with empty phrases, and the run goes on
    {"no_slash", "a e i o u\nx/x/x\n", "2\n1\n", diagnostic::one_line, "line 1"},
    {"one_slash", "x/x/x\na e i o u/a e i o u y a\nx/x/x\n", "1\n3\n1\n",
     diagnostic::one_line, "line 2"},
    {"one_slash_at_end", "a e i o u/\n", "2\n", diagnostic::one_line, "line 1"},
    {"empty_line", "\ne/o/i\n", "1\n", diagnostic::one_line, "line 1"},
    {"last_line_without_slash_or_newline", "x/x/x\nabc", "1\n1\n", diagnostic::one_line,
     "line 2"},
    {"message_escapes_control_bytes", "ab\r\n", "1\n", diagnostic::one_line,
     "\"ab\\x0d\""},
    {"message_shortens_long_lines", std::string(100, 'q') + "\n", "1\n",
     diagnostic::one_line, "\"" + std::string(40, 'q') + "...\""},
    {"message_escapes_backslash_and_quote", "a\\b\"c\n", "1\n", diagnostic::one_line,
     "\"a\\x5cb\\x22c\""},
    {"line_after_terminator_is_not_reported", "x/x/x\ne/o/i\nabc\n", "1\n"},
};

class versecheck_table : public testing::TestWithParam<io_case> {};

TEST_P(versecheck_table, matches_expected) {
  filters_test::expect_case("versecheck", GetParam());
}

INSTANTIATE_TEST_SUITE_P(versecheck, versecheck_table, testing::ValuesIn(cases),
                         filters_test::case_name);

// Each line that lacks a phrase gets its own message, naming its line.
TEST(versecheck, every_line_lacking_phrases_is_reported) {
  filters_test::run_result result =
      filters_test::run_program("versecheck", "abc\nd/e\nx/x/x\n\ne/o/i\nzz\n");
  EXPECT_FALSE(result.timed_out);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "1\n1\n1\n1\n");
  EXPECT_EQ(result.err, "versecheck: no \"/\" in \"abc\" (second and third phrases taken "
                        "as empty), line 1\n"
                        "versecheck: only one \"/\" in \"d/e\" (third phrase taken as "
                        "empty), line 2\n"
                        "versecheck: no \"/\" in \"\" (second and third phrases taken as "
                        "empty), line 4\n");
}

// ---- Messages and answers on one stream ----------------------------------------

// Runs versecheck on input with stderr joined to stdout, as a person sees both
// in one terminal or file.
filters_test::run_result run_merged(const std::string &name, const std::string &input) {
  const std::string path = testing::TempDir() + "versecheck_" + name + ".txt";
  std::ofstream(path, std::ios::binary) << input;
  return filters_test::run_shell("exec '" + filters_test::program_path("versecheck") +
                                 "' < '" + path + "' 2>&1");
}

std::string no_slash_message(const std::string &line, int number) {
  return "versecheck: no \"/\" in \"" + line +
         "\" (second and third phrases taken as empty), line " + std::to_string(number) +
         "\n";
}

// Answers are buffered while the message is not: each message must still come
// after every answer before it. Here expected_out is the joined stream.
const io_case merged_cases[] = {
    {"message_after_the_answers_before_it", "x/x/x\nabc\nx/x/x\n",
     "1\n" + no_slash_message("abc", 2) + "1\n1\n"},
    {"messages_between_their_answers", "x/x/x\nab\nx/x/x\ncd\ne/o/i\n",
     "1\n" + no_slash_message("ab", 2) + "1\n1\n" + no_slash_message("cd", 4) + "1\n"},
};

class versecheck_merged : public testing::TestWithParam<io_case> {};

TEST_P(versecheck_merged, message_keeps_its_place_among_the_answers) {
  const io_case &row = GetParam();
  filters_test::run_result result = run_merged(row.name, row.input);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, row.expected_out);
}

INSTANTIATE_TEST_SUITE_P(versecheck, versecheck_merged, testing::ValuesIn(merged_cases),
                         filters_test::case_name);

// A line is never held whole: a 50 MB vowel group runs with the address space
// capped at 32 MiB. ASan reserves terabytes of address space, so its builds
// cannot run under the cap.
TEST(versecheck, line_of_50_mb_runs_in_a_few_mb) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "address space cannot be capped under ASan";
#endif
  const std::string command =
      "{ printf 'a e i o u/'; head -c 50000000 /dev/zero | tr '\\000' a; "
      "printf ' e i o u y a/a e i o u\\ne/o/i\\n'; } | (ulimit -v 32768; exec '" +
      filters_test::program_path("versecheck") + "') 2>&1";
  filters_test::run_result result = filters_test::run_shell(command);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "Y\n");
}

// ---- Slow reference: lines split into strings, groups counted by position ----

int reference_groups(const std::string &phrase) {
  const std::string vowels = "aeiouy";
  int groups = 0;
  for (size_t i = 0; i < phrase.size(); ++i) {
    bool vowel = vowels.find(phrase[i]) != std::string::npos;
    bool after_vowel = i > 0 && vowels.find(phrase[i - 1]) != std::string::npos;
    groups += vowel && !after_vowel;
  }
  return groups;
}

// The verdict of one line, and whether it lacks a phrase.
char reference_verdict(const std::string &line, bool &lacks_phrase) {
  size_t first = line.find('/');
  size_t second = first == std::string::npos ? first : line.find('/', first + 1);
  lacks_phrase = second == std::string::npos;
  std::string p1 = line.substr(0, first);
  std::string p2 =
      first == std::string::npos ? "" : line.substr(first + 1, second - first - 1);
  std::string p3 = second == std::string::npos ? "" : line.substr(second + 1);
  int c1 = reference_groups(p1), c2 = reference_groups(p2), c3 = reference_groups(p3);
  if (c1 != 5) {
    return '1';
  }
  if (c2 != 7) {
    return '2';
  }
  return c3 != 5 ? '3' : 'Y';
}

// Random lines, short and long, so that reads end inside vowel groups, at "/"
// and inside the terminator; the run ends with it and more lines follow.
TEST(versecheck, agrees_with_slow_reference_on_random_lines) {
  std::mt19937 rng(51);
  const std::string alphabet = "aeyoAb /\r\0"s;
  std::string input, expected;
  int lacking = 0;
  for (int line_number = 0; line_number < 4000; ++line_number) {
    std::string line;
    int kind = static_cast<int>(rng() % 100);
    size_t length = kind < 2 ? 20000 + rng() % 200000 : rng() % 40;
    for (size_t i = 0; i < length; ++i) {
      line += alphabet[rng() % alphabet.size()];
    }
    if (kind >= 2 && kind < 6) {
      line = rng() % 2 ? "e/o/i" + line.substr(0, 1 + rng() % 3) : line + " e/o/i";
    }
    if (line == "e/o/i") {
      continue;
    }
    bool lacks_phrase = false;
    expected += reference_verdict(line, lacks_phrase);
    expected += '\n';
    lacking += lacks_phrase;
    input += line + "\n";
  }
  input += "e/o/i\nx/x/x\n";

  filters_test::run_result result = filters_test::run_program("versecheck", input);
  EXPECT_FALSE(result.timed_out);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out == expected) << "outputs differ";
  // At most 100 lines are told one by one, then one line counts the rest.
  const long told = std::min<long>(lacking, 100) + (lacking > 100 ? 1 : 0);
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), told);
}

} // namespace
