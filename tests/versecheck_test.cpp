// versecheck: vowel groups of single phrases, verdicts of whole lines, which
// line ends the run, lines that lack phrases, and lines far longer than a read.
#include "case_table.hpp"
#include "reference/versecheck.hpp"
#include "textio/program.hpp"
#include "versecheck/versecheck.hpp"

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
  filters_test::expect_run(
      "versecheck", "abc\nd/e\nx/x/x\n\ne/o/i\nzz\n",
      {"1\n1\n1\n1\n",
       "versecheck: no \"/\" in \"abc\" (second and third phrases taken as empty), line "
       "1\n"
       "versecheck: only one \"/\" in \"d/e\" (third phrase taken as empty), line 2\n"
       "versecheck: no \"/\" in \"\" (second and third phrases taken as empty), line "
       "4\n"});
}

// Past 100 messages the lines are still judged, and one last line counts the
// ones not told.
TEST(versecheck, messages_past_the_cap_are_counted) {
  std::string input, out, err;
  for (int line = 1; line <= 103; ++line) {
    input += line % 2 ? "ab\n" : "a/b\n";
    out += "1\n";
    if (line <= 100) {
      err += line % 2 ? "versecheck: no \"/\" in \"ab\" (second and third phrases "
                        "taken as empty), line " +
                            std::to_string(line) + "\n"
                      : "versecheck: only one \"/\" in \"a/b\" (third phrase taken "
                        "as empty), line " +
                            std::to_string(line) + "\n";
    }
  }
  err += "versecheck: 3 more lines with fewer than two \"/\"\n";
  filters_test::expect_run("versecheck", input + "e/o/i\n", {out, err});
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

// ---- Against the plain reference ---------------------------------------------

// Random lines, short and long, so that reads end inside vowel groups, at "/"
// and inside the terminator; the run ends with it and more lines follow.
TEST(versecheck, agrees_with_the_reference_on_random_lines) {
  std::mt19937 rng(51);
  const std::string alphabet = "aeyoAb /\r\0"s;
  std::string input;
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
    input += line + "\n";
  }
  input += "e/o/i\nx/x/x\n";

  reference::result want = reference::versecheck(input);
  filters_test::expect_run("versecheck", input, {want.out, want.err});
}

// Compares one in-process run with the reference, showing the input on a
// difference.
void expect_as_reference(const std::string &input) {
  textio::captured got = textio::run_on(versecheck::definition, input);
  reference::result want = reference::versecheck(input);
  ASSERT_TRUE(got.out == want.out && got.err == want.err && got.status == want.status)
      << "input: " << filters_test::escaped(input.substr(0, 400))
      << "\nout: " << filters_test::escaped(got.out.substr(0, 400))
      << "\nexpected: " << filters_test::escaped(want.out.substr(0, 400))
      << "\nerr: " << filters_test::escaped(got.err)
      << "\nexpected: " << filters_test::escaped(want.err) << "\nstatus: " << got.status;
}

// A phrase of about `groups` vowel groups from a few words, so that exact 5
// and 7 are common and one off is too.
std::string random_phrase(std::mt19937 &rng, int groups) {
  static const char *words[] = {"a", "ba", "eau", "y", "st", "bob", "Ab", "ai", "x1"};
  std::string phrase;
  for (int g = groups + static_cast<int>(rng() % 3) - 1; g > 0; --g) {
    phrase += words[rng() % std::size(words)];
    phrase += rng() % 4 ? " " : "";
  }
  return phrase;
}

// Bytes that matter to the reading, and bytes a line holds like any other.
std::string random_fragment(std::mt19937 &rng) {
  static const std::string fragments[] = {
      "a",  "e",  "y",  "ou",   "b",     "st",      "A",         " ",        "/",
      "//", "\n", "\r", "\r\n", "\0"s,   "\t",      "\xff",      "\xc3\xa9", "\\",
      "\"", "+",  "-0", "007",  "e/o/i", "e/o/i\n", "\ne/o/i\n", "E/o/i"};
  return fragments[rng() % std::size(fragments)];
}

// Three phrases, or now and then fewer.
std::string random_verse(std::mt19937 &rng) {
  std::string line = random_phrase(rng, 5);
  if (rng() % 8 != 0) {
    line += "/" + random_phrase(rng, 7);
  }
  if (rng() % 8 != 0) {
    line += "/" + random_phrase(rng, 5);
  }
  return line;
}

std::string random_line(std::mt19937 &rng) {
  if (rng() % 10 >= 3) {
    return random_verse(rng);
  }
  std::string line;
  for (std::size_t i = rng() % 12; i > 0; --i) {
    line += random_fragment(rng);
  }
  return line;
}

std::string random_input(std::mt19937 &rng) {
  std::string input;
  for (std::size_t lines = rng() % 8; lines > 0; --lines) {
    input += random_line(rng) + (rng() % 12 ? "\n" : "\r\n");
  }
  if (rng() % 4 == 0) {
    input += "e/o/i\n" + random_line(rng);
  }
  if (rng() % 4 == 0) {
    input.resize(rng() % (input.size() + 1));
  }
  return input;
}

TEST(versecheck_stress, random_lines_in_process_match_the_reference) {
  std::mt19937 rng(2718);
  for (int round = 0; round < 20000; ++round) {
    expect_as_reference(random_input(rng));
  }
}

// Many lines that lack phrases, so that the cap on messages is passed.
TEST(versecheck_stress, inputs_past_the_message_cap_match_the_reference) {
  std::mt19937 rng(99);
  for (int round = 0; round < 20; ++round) {
    std::string input;
    for (int line = 0; line < 300; ++line) {
      input += (rng() % 2 ? random_phrase(rng, 5) : random_verse(rng)) + "\n";
    }
    expect_as_reference(input);
  }
}

// Lines, groups, "/" and the terminator across the reader's whole-line limit
// and its block ends: a long run of filler, then random fragments right there.
TEST(versecheck_stress, lines_around_the_read_limits_match_the_reference) {
  std::mt19937 rng(4096);
  const std::string filler = "aab y/ \r";
  for (int round = 0; round < 120; ++round) {
    std::size_t limit = textio::reader::whole_limit * (rng() % 2 ? 1 : 4);
    std::size_t at = limit - 12 + rng() % 24;
    std::size_t newline_every = rng() % 3 == 0 ? 0 : 1 + rng() % 5000;
    std::string input;
    while (input.size() < at) {
      bool newline = newline_every != 0 && rng() % newline_every == 0;
      input += newline ? '\n' : filler[rng() % filler.size()];
    }
    while (input.size() < at + 16) {
      input += random_fragment(rng);
    }
    input += rng() % 2 ? "\n" : "";
    expect_as_reference(input);
  }
}

// The terminator and the head a message quotes may be cut by a block end at
// any byte: every cut from the line's start to past its 40th byte.
TEST(versecheck_stress, lines_cut_by_a_block_end_match_the_reference) {
  const std::size_t block = 4 * textio::reader::whole_limit;
  const std::string before = std::string(block - 100, 'a') + "/e/i\n";
  for (std::size_t cut = 0; cut <= 46; ++cut) {
    const std::string filler = before + std::string(94 - cut, 'b') + "\n";
    expect_as_reference(filler + "e/o/i\nx/x/x\n");
    expect_as_reference(filler + "an unslashed line, its head quoted from both blocks\n");
    expect_as_reference(filler + "e/o/");
  }
}

} // namespace
