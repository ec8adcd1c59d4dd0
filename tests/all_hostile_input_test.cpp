// Hostile input for every program: nothing on stdin, only white space, input
// cut inside each kind of case, 10 MB tokens, NUL and high bytes, CRLF line
// ends, numbers past the int and long ranges, negative sizes and counts, and
// garbage after a terminator. Each row says what stdout must hold and whether
// stderr carries the one-line message; every run must end with status 0. A
// stdin that cannot be read at all must end with status 1.
#include "case_table.hpp"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using namespace std::string_literals;
using filters_test::diagnostic;
using filters_test::io_case;

// The row is nested in its own braces because io_case is an aggregate shared with the other case
// tables. Within it the order is name, input, expected stdout, and then, where a message is due,
// the diagnostic kind and a text belonging to that message. Rows that expect silence stop after
// the stdout text and leave the last two fields at their defaults.
struct hostile_case {
  std::string program;
  io_case row;
};

// Rows whose input is megabytes long, built only when their test runs.
struct long_token_case {
  // The program and name stand beside the factory and not inside the io_case it makes, since test
  // names and failure texts are needed without building the input.
  std::string program;
  std::string name;
  // A function and not a finished io_case, so the static table holds a few small closures and not
  // hundreds of megabytes of strings. Every call builds the input and expected output afresh.
  std::function<io_case()> make;
};

// Decimal megabytes: 10,000,000 characters, not 10 << 20. The product is computed as int, where it
// fits, before it becomes a size_t.
const std::size_t ten_mb = 10 * 1000 * 1000;

// The length comes first in this constructor, then the character. Each call allocates a new
// string, so a row that needs the same token several times keeps it in a local.
std::string ten_mb_of(char c) {
  return std::string(ten_mb, c);
}

// The 19 border lists of a borderhops test set: region 1 borders region 2,
// every other list is empty.
std::string one_border() {
  // A list is its count followed by that many regions, so "1 2" reads as one neighbour, region 2.
  // The loop then adds 18 zero counts for regions 2 to 19, which makes 19 lists. The query count
  // is left out: callers append it, or stop here to cut the input exactly at that point.
  std::string text = "1 2\n";
  for (int region = 2; region <= 19; ++region) {
    text += "0\n";
  }
  return text;
}

// The first `count` border lists of a test set with no borders at all.
std::string empty_lists(int count) {
  // Gives exactly `count` lines, so the cut falls where the row wants it: empty_lists(6) makes the
  // next token due the count of list 7. Rows that write the first list by hand ask for 18 and so
  // complete the 19. A count of zero or less gives an empty string.
  std::string text;
  for (int region = 1; region <= count; ++region) {
    text += "0\n";
  }
  return text;
}

// The whole answer to one_border() followed by "1\n1 2\n": heading, one query line with the
// regions padded to two columns, and the blank line that closes a set. A row cut inside its
// queries cannot use it, because there the closing blank line is not expected. It must stay
// defined above the tables that copy it, as constants in one source file are initialised in order
// of definition.
const std::string set_1_2 = "Test Set #1\n 1 to  2: 1\n\n";

// The expected block for one set. Sets are numbered from 1, and a negative count takes a number
// too, with 0 moves. The moves are passed as text so that rows spell out the digits. For heights
// 2147483647, 2147483647 and 0 the average is 1431655764, leaving out the fraction; two stacks
// stand 715827883 above it, which gives "1431655766". A sum held in an int would overflow on that
// row.
std::string levelled(int set, const std::string &moves) {
  return "Set #" + std::to_string(set) + "\nThe minimum number of moves is " + moves +
         ".\n\n";
}

// A line that earns "Y": counting runs of vowels, y included, its phrases have 5, 7 and 5. Some
// rows depend on its exact spelling: substr(0, 23) stops after "happy purple frog/mouse", so the
// first phrase is still right, the second is short, and the expected answer is 2. Changing the
// words means checking that length again.
const std::string haiku = "happy purple frog/mouse elephant monkey/jumping up and down";

// Inputs holding a NUL need the s suffix: a plain literal would be converted through a char
// pointer and end at the first NUL, so the row would quietly test a shorter input. A hex escape
// swallows all hex digits after it, which is why a following 0 is written as \x30, or the literal
// is split in two before "00". Likewise \0 must not be followed directly by an octal digit. Names
// may repeat between programs but not within one, because program and name together form the test
// name.
const std::vector<hostile_case> hostile_cases = {
    // wordlcs: pairs of texts, each ended by a lone "#"; no terminator.
    {"wordlcs", {"empty_input", "", ""}},
    {"wordlcs", {"only_white_space", " \t\n\v\f\r \n", ""}},
    {"wordlcs",
     {"ends_inside_first_text", "a b # b a #\nx y", "a\n", diagnostic::one_line,
      "case 2"}},
    {"wordlcs",
     {"ends_after_first_separator", "a b # b a #\nx #", "a\n", diagnostic::one_line,
      "case 2"}},
    {"wordlcs",
     {"ends_inside_second_text", "a b # b a #\nx # x", "a\n", diagnostic::one_line,
      "case 2"}},
    {"wordlcs", {"ends_right_after_a_case", "a # a #", "a\n"}},
    {"wordlcs",
     {"nul_and_high_bytes_are_word_bytes", "a\0b c\xff # a\0c c\xff a\0b #\n"s,
      "a\0b\n"s}},
    {"wordlcs", {"crlf_line_ends_are_white_space", "a b\r\n#\r\nb a\r\n#\r\n", "a\n"}},
    {"wordlcs",
     {"numbers_are_plain_words",
      "2147483648 -1 99999999999999999999 # 99999999999999999999 2147483648 #",
      "2147483648\n"}},
    {"wordlcs",
     {"hashes_inside_words_are_words", "## #a # #a ## #\na #x # a #\n", "##\na\n"}},
    {"wordlcs",
     {"garbage_after_the_last_separator", "a # a # \xff\x01", "a\n", diagnostic::one_line,
      "case 2"}},

    // borderhops: test sets of 19 border lists and queries; no terminator.
    {"borderhops", {"empty_input", "", ""}},
    {"borderhops", {"only_white_space", " \t\n\v\f\r \n", ""}},
    {"borderhops",
     {"ends_at_the_count_of_list_7", empty_lists(6), "", diagnostic::one_line,
      "test set 1"}},
    {"borderhops",
     {"ends_among_the_numbers_of_a_list", "3 2 5", "", diagnostic::one_line,
      "test set 1"}},
    {"borderhops",
     {"ends_at_the_query_count", one_border(), "Test Set #1\n", diagnostic::one_line,
      "test set 1"}},
    {"borderhops",
     {"ends_inside_a_query", one_border() + "2\n1 2\n2", "Test Set #1\n 1 to  2: 1\n",
      diagnostic::one_line, "test set 1"}},
    {"borderhops",
     {"ends_inside_the_second_set", one_border() + "1\n1 2\n" + empty_lists(3), set_1_2,
      diagnostic::one_line, "test set 2"}},
    {"borderhops",
     {"nul_in_a_count", "1\0 2\n"s, "", diagnostic::one_line, "test set 1"}},
    {"borderhops",
     {"high_byte_in_a_region", "1 \xb2\n", "", diagnostic::one_line, "test set 1"}},
    {"borderhops",
     {"crlf_line_ends", "1 2\r\n" + empty_lists(18) + "1\r\n1 2\r\n", set_1_2}},
    {"borderhops",
     {"count_past_int", "2147483648 1\n", "", diagnostic::one_line, "2147483648"}},
    {"borderhops",
     {"count_past_long", "99999999999999999999 1\n", "", diagnostic::one_line,
      "99999999999999999999"}},
    {"borderhops",
     {"region_at_int_max", "1 2147483647\n", "", diagnostic::one_line, "2147483647"}},
    {"borderhops",
     {"region_0", one_border() + "1\n0 1\n", "Test Set #1\n", diagnostic::one_line,
      "test set 1"}},
    {"borderhops",
     {"negative_list_counts_read_nothing",
      "-5\n-2147483648\n" + empty_lists(17) + "1\n3 3\n",
      "Test Set #1\n 3 to  3: 25\n\n"}},
    {"borderhops",
     {"negative_query_count_reads_nothing", one_border() + "-1\n", "Test Set #1\n\n"}},
    {"borderhops",
     {"garbage_after_a_whole_set", one_border() + "1\n1 2\n\xff garbage", set_1_2,
      diagnostic::one_line, "test set 2"}},

    // primepairs: numbers up to 2^64 - 1, ended by 0.
    {"primepairs", {"empty_input", "", ""}},
    {"primepairs", {"only_white_space", " \t\n\v\f\r \n", ""}},
    {"primepairs", {"ends_without_terminator", "6 8", "6 = 3 + 3\n8 = 3 + 5\n"}},
    {"primepairs",
     {"nul_in_a_number", "6 8\0 0"s, "6 = 3 + 3\n", diagnostic::one_line, "\\x00"}},
    {"primepairs",
     {"high_byte_in_a_number", "6 \xe9\x30 0", "6 = 3 + 3\n", diagnostic::one_line,
      "\\xe9"}},
    {"primepairs", {"crlf_line_ends", "6\r\n8\r\n0\r\n", "6 = 3 + 3\n8 = 3 + 5\n"}},
    {"primepairs",
     {"past_int_and_unsigned_int",
      "2147483648 4294967296 9223372036854775808 9223372036854775810 0",
      "2147483648 = 19 + 2147483629\n4294967296 = 5 + 4294967291\n"
      "9223372036854775808 = 409 + 9223372036854775399\n"
      "9223372036854775810 = 167 + 9223372036854775643\n"}},
    {"primepairs",
     {"largest_numbers", "18446744073709551614 18446744073709551615 0",
      "18446744073709551614 = 277 + 18446744073709551337\n"
      "Goldbach's conjecture is wrong.\n"}},
    {"primepairs",
     {"past_unsigned_long", "6 18446744073709551616 0", "6 = 3 + 3\n",
      diagnostic::one_line, "18446744073709551616"}},
    {"primepairs",
     {"negative_number", "6 -6 0", "6 = 3 + 3\n", diagnostic::one_line, "-6"}},
    {"primepairs", {"negative_zero_ends_the_run", "6 -0 8", "6 = 3 + 3\n"}},
    {"primepairs", {"garbage_after_terminator", "6 0 x\xff\0 8"s, "6 = 3 + 3\n"}},
    {"primepairs",
     {"terminator_glued_to_garbage", "6 0x 8", "6 = 3 + 3\n", diagnostic::one_line,
      "0x"}},

    // treepost: pairs of tokens, preorder then inorder; no terminator.
    {"treepost", {"empty_input", "", ""}},
    {"treepost", {"only_white_space", " \t\n\v\f\r \n", ""}},
    {"treepost",
     {"ends_after_a_preorder", "AB BA CD", "BA\n", diagnostic::one_line, "pair 2"}},
    {"treepost", {"nul_and_high_bytes_are_labels", "\0\xff \xff\0\n"s, "\xff\0\n"s}},
    {"treepost",
     {"crlf_line_ends", "DBACEGF ABCDEFG\r\nBCAD CBAD\r\n", "ACBFGED\nCDAB\n"}},
    {"treepost",
     {"root_missing_from_inorder_then_goes_on", "AB CD A A\n", "\nA\n",
      diagnostic::one_line, "pair 1"}},
    {"treepost",
     {"root_past_the_preorder_then_goes_on", "AB BBA\nA A\n", "\nA\n",
      diagnostic::one_line, "pair 1"}},

    // versecheck: lines of three phrases, ended by the line "e/o/i".
    {"versecheck", {"empty_input", "", ""}},
    {"versecheck",
     {"only_white_space_is_a_line_without_slashes", " \t\v\f \r\n", "1\n",
      diagnostic::one_line, "line 1"}},
    {"versecheck",
     {"ends_inside_a_line", "a/b/c\n" + haiku.substr(0, 23), "1\n2\n",
      diagnostic::one_line, "line 2"}},
    {"versecheck", {"ends_inside_the_terminator", "a/b/c\ne/o/", "1\n1\n"}},
    {"versecheck", {"ends_without_terminator", haiku + "\n", "Y\n"}},
    {"versecheck",
     {"nul_after_terminator_text_is_data", "e/o/i\0\n"s + haiku + "\ne/o/i\n", "1\nY\n"}},
    {"versecheck",
     {"high_bytes_end_vowel_groups", "a\xe9i e i o/a e i o u y a/a e i o u\ne/o/i\n",
      "Y\n"}},
    {"versecheck", {"crlf_belongs_to_the_line", haiku + "\r\ne/o/i\r\n", "Y\n1\n"}},
    {"versecheck",
     {"garbage_after_terminator", "a/b/c\ne/o/i\n\xff\xfe no slash\n\0"s, "1\n"}},
    {"versecheck", {"terminator_without_newline", haiku + "\ne/o/i", "Y\n"}},

    // paritycheck: a size, then size x size values; ended by size 0.
    {"paritycheck", {"empty_input", "", ""}},
    {"paritycheck", {"only_white_space", " \t\n\v\f\r \n", ""}},
    {"paritycheck", {"ends_between_matrices", "1 0 1 1", "OK\nChange bit (1,1)\n"}},
    {"paritycheck",
     {"ends_after_a_size", "1 0 3", "OK\n", diagnostic::one_line, "matrix 2"}},
    {"paritycheck",
     {"ends_inside_a_matrix", "1 1 2 0 1", "Change bit (1,1)\n", diagnostic::one_line,
      "matrix 2"}},
    {"paritycheck",
     {"huge_size_then_end_of_input", "2000000000 1", "", diagnostic::one_line,
      "matrix 1"}},
    {"paritycheck",
     {"nul_in_a_value", "1 0 1 1\0 0"s, "OK\n", diagnostic::one_line, "matrix 2"}},
    {"paritycheck",
     {"high_byte_in_a_size", "\xb9 1 0", "", diagnostic::one_line, "matrix 1"}},
    {"paritycheck", {"crlf_line_ends", "2\r\n1 1\r\n1 0\r\n0\r\n", "Change bit (2,2)\n"}},
    {"paritycheck",
     {"values_past_int_and_long_count_by_parity",
      "1 2147483648 1 -99999999999999999999 2 4294967297 1 0 0 0\n",
      "OK\nChange bit (1,1)\nCorrupt\n"}},
    {"paritycheck",
     {"size_past_int", "2147483648 0", "", diagnostic::one_line, "2147483648"}},
    {"paritycheck",
     {"negative_sizes_read_no_values", "-5 -2147483648 1 1 0",
      "OK\nOK\nChange bit (1,1)\n"}},
    {"paritycheck", {"signed_zero_ends_the_run", "1 0 -0 1 1", "OK\n"}},
    {"paritycheck", {"garbage_after_terminator", "1 0 0 x\xff\0"s, "OK\n"}},
    {"paritycheck",
     {"terminator_glued_to_garbage", "1 0 0x", "OK\n", diagnostic::one_line, "0x"}},

    // skewdec: numerals, ended by the token "0".
    {"skewdec", {"empty_input", "", ""}},
    {"skewdec", {"only_white_space", " \t\n\v\f\r \n", ""}},
    {"skewdec", {"ends_without_terminator", "10 11", "3\n4\n"}},
    {"skewdec",
     {"nul_and_high_bytes_are_digits", "\0 \xff 1\x80 0"s, "-48\n-49\n-173\n"}},
    {"skewdec", {"crlf_line_ends", "10\r\n11\r\n0\r\n", "3\n4\n"}},
    {"skewdec",
     {"values_past_int_and_long",
      "1" + std::string(31, '0') + " 1" + std::string(63, '0') + " 1" +
          std::string(64, '0') + " 99999999999999999999 0",
      "4294967295\n18446744073709551615\n36893488147419103231\n18874170\n"}},
    {"skewdec",
     {"around_the_64_bit_sum",
      "1" + std::string(51, '0') + " 1" + std::string(52, '0') + " " +
          std::string(60, '\xff') + " 0",
      "4503599627370495\n9007199254740991\n-112986307451471000610\n"}},
    {"skewdec",
     {"minus_signs_are_digits", "-1 -" + std::string(40, '0') + " 0",
      "-8\n-6597069766653\n"}},
    {"skewdec", {"garbage_after_terminator", "1 0 \xff\xfe 12x", "1\n"}},
    {"skewdec", {"terminator_glued_to_garbage_is_a_numeral", "0x 00 0", "72\n0\n"}},

    // climbsim: goal, climb, slide, fatigue percent; ended by goal 0.
    {"climbsim", {"empty_input", "", ""}},
    {"climbsim", {"only_white_space", " \t\n\v\f\r \n", ""}},
    {"climbsim",
     {"ends_after_a_goal", "6 3 1 10\n50", "success on day 3\n", diagnostic::one_line,
      "case 2"}},
    {"climbsim",
     {"ends_inside_a_case", "6 3 1 10\n50 50 5", "success on day 3\n",
      diagnostic::one_line, "case 2"}},
    {"climbsim",
     {"nul_in_a_number", "6 3 1 10\n6\0 3 1 10\n0\n"s, "success on day 3\n",
      diagnostic::one_line, "case 2"}},
    {"climbsim",
     {"high_byte_in_a_number", "6 3 \xc2\xbd 10\n0\n", "", diagnostic::one_line,
      "case 1"}},
    {"climbsim",
     {"crlf_line_ends", "6 3 1 10\r\n50 50 5 10\r\n0 0 0 0\r\n",
      "success on day 3\nsuccess on day 2\n"}},
    {"climbsim",
     {"numbers_past_int_and_long",
      "99999999999999999999 1e30 0 0\n-99999999999999999999 0 0 0\n0\n",
      "success on day 1\nsuccess on day 1\n"}},
    {"climbsim",
     {"negative_climb_is_worn_to_a_standstill", "5 -3 0 0\n0\n", "no result on day 2\n"}},
    {"climbsim",
     {"negative_slide_lifts_the_climber", "10 1 -1 0\n0\n", "success on day 6\n"}},
    {"climbsim",
     {"nan_climb_is_no_result_on_day_1", "10 nan 1 0\n0\n", "no result on day 1\n"}},
    {"climbsim",
     {"garbage_after_terminator", "6 3 1 10\n0 x \xff\0"s, "success on day 3\n"}},
    {"climbsim", {"signed_zero_ends_the_run", "-0 3 1 10\n6 3 1 10\n", ""}},
    {"climbsim",
     {"terminator_glued_to_garbage", "0x 1 1 1\n", "", diagnostic::one_line, "case 1"}},

    // clockangle: times "%d:%d", ended by 0:00.
    {"clockangle", {"empty_input", "", ""}},
    {"clockangle", {"only_white_space", " \t\n\v\f\r \n", ""}},
    {"clockangle",
     {"ends_after_an_hour", "12:00 6:00 9", "0.000\n180.000\n", diagnostic::one_line,
      "time 3"}},
    {"clockangle",
     {"ends_after_a_colon", "12:00 9:", "0.000\n", diagnostic::one_line, "time 2"}},
    {"clockangle",
     {"ends_after_a_sign", "12:00 6:-", "0.000\n", diagnostic::one_line, "time 2"}},
    {"clockangle", {"ends_without_terminator", "12:00 6:00", "0.000\n180.000\n"}},
    {"clockangle",
     {"nul_after_a_time", "12:00 6:00\0 0:00"s, "0.000\n", diagnostic::one_line,
      "time 2"}},
    {"clockangle",
     {"high_byte_for_a_colon",
      "6\xef\xbc\x9a"
      "00 0:00",
      "", diagnostic::one_line, "time 1"}},
    {"clockangle", {"crlf_line_ends", "12:00\r\n6:00\r\n0:00\r\n", "0.000\n180.000\n"}},
    {"clockangle",
     {"white_space_before_minutes_only", "12: 30 12 :30", "165.000\n",
      diagnostic::one_line, "time 2"}},
    {"clockangle",
     {"hour_past_int", "1:05 2147483648:00", "2.500\n", diagnostic::one_line, "time 2"}},
    {"clockangle",
     {"minute_past_long", "1:99999999999999999999", "", diagnostic::one_line, "time 1"}},
    {"clockangle",
     {"int_extremes_do_not_overflow", "2147483647:00 -2147483648:00 1:2147483647 0:00",
      "-64424508690.000\n-64424509080.000\n-11811160028.500\n"}},
    {"clockangle",
     {"negative_hour_and_minutes", "-1:00 -12:-30 0:00", "30.000\n165.000\n"}},
    {"clockangle", {"garbage_after_terminator", "6:00 0:00 x\xff\0"s, "180.000\n"}},
    {"clockangle",
     {"terminator_glued_to_garbage", "6:00 0:00x", "180.000\n", diagnostic::one_line,
      "time 2"}},
    {"clockangle",
     {"signed_and_padded_zero_ends_the_run", "6:00 -0:+000 9:00", "180.000\n"}},

    // levelstacks: a count, then that many heights; ended by count 0.
    {"levelstacks", {"empty_input", "", ""}},
    {"levelstacks", {"only_white_space", " \t\n\v\f\r \n", ""}},
    {"levelstacks", {"ends_between_sets", "2 1 2", levelled(1, "1")}},
    {"levelstacks",
     {"ends_inside_a_set", "2 1 2 3 5", levelled(1, "1"), diagnostic::one_line, "set 2"}},
    {"levelstacks",
     {"huge_count_then_end_of_input", "2000000000 1", "", diagnostic::one_line, "set 1"}},
    {"levelstacks", {"nul_in_a_height", "1 5\0 0"s, "", diagnostic::one_line, "set 1"}},
    {"levelstacks",
     {"high_byte_in_a_count", "2 1 2 \xd9\xa3 1 1 1", levelled(1, "1"),
      diagnostic::one_line, "set 2"}},
    {"levelstacks", {"crlf_line_ends", "2\r\n1 2\r\n0\r\n", levelled(1, "1")}},
    {"levelstacks",
     {"heights_at_the_int_extremes",
      "2 2147483647 -2147483648 3 2147483647 2147483647 0 0",
      levelled(1, "2147483647") + levelled(2, "1431655766")}},
    {"levelstacks",
     {"height_past_int", "2 2147483648 1 0", "", diagnostic::one_line, "2147483648"}},
    {"levelstacks",
     {"count_past_long", "99999999999999999999 1 0", "", diagnostic::one_line, "set 1"}},
    {"levelstacks",
     {"negative_counts_read_no_heights", "-3 -2147483648 2 1 2 0",
      levelled(1, "0") + levelled(2, "0") + levelled(3, "1")}},
    {"levelstacks", {"signed_zero_ends_the_run", "1 5 +0 1 5", levelled(1, "0")}},
    {"levelstacks", {"garbage_after_terminator", "1 5 0 x\xff\0"s, levelled(1, "0")}},
    {"levelstacks",
     {"terminator_glued_to_garbage", "1 5 0x", levelled(1, "0"), diagnostic::one_line,
      "set 2"}},
};

// Every row builds a token of 10 MB; the rows check both that it is held in full
// or refused as the program's rules say, and that the run goes on or stops as
// they say.
const std::vector<long_token_case> long_token_cases = {
    {"wordlcs", "ten_mb_word_matched",
     [] {
       // The word serves three times, as both texts and as the expected answer, so the input alone
       // is some 20 MB. The short second case shows that the run still goes on after it.
       const std::string word = ten_mb_of('w');
       return io_case{"", word + " # " + word + " #\nx # x #\n", word + "\nx\n"};
     }},
    {"borderhops", "ten_mb_count_with_leading_zeros",
     [] {
       // Ten million zeros before the 1 leave the count at 1, so the first list reads as "1 2".
       // With 18 empty lists and the query 1 2 this is the input behind set_1_2, and length alone
       // must not make a number count as out of range.
       return io_case{"", ten_mb_of('0') + "1 2\n" + empty_lists(18) + "1\n1 2\n",
                      set_1_2};
     }},
    {"borderhops", "ten_mb_junk_count",
     [] {
       // The junk stands where the first list count is due, before any query, so not even the
       // "Test Set #1" heading is expected.
       return io_case{"", ten_mb_of('x') + "\n", "", diagnostic::one_line, "test set 1"};
     }},
    {"primepairs", "ten_mb_number_with_leading_zeros",
     [] {
       // The first token is 6 behind its zeros. The second is zeros alone, which still has the
       // value 0 and ends the run, so the 8 gets no answer and no message is expected.
       return io_case{"", ten_mb_of('0') + "6 " + ten_mb_of('0') + " 8", "6 = 3 + 3\n"};
     }},
    {"primepairs", "ten_mb_of_digits",
     [] {
       // The token is far above 2^64 - 1. The message is looked up by position, "number 2", where
       // the short row past_unsigned_long looks for the number itself. The answer for 6 must
       // already be out.
       return io_case{"", "6 " + ten_mb_of('1') + " 0", "6 = 3 + 3\n",
                      diagnostic::one_line, "number 2"};
     }},
    {"treepost", "ten_mb_chain_of_one_label",
     [] {
       // With a single label the postorder is the same string whatever shape the tree takes, so
       // the chain is its own expected answer. A walk that recursed once per node could go ten
       // million calls deep here. The small pair after it has root B with A on its left, hence
       // "AB".
       const std::string chain = ten_mb_of('A');
       return io_case{"", chain + " " + chain + "\nBA AB\n", chain + "\nAB\n"};
     }},
    {"treepost", "ten_mb_preorder_against_a_short_inorder",
     [] {
       // The lengths do not match, so the pair describes no tree. Its answer is an empty line plus
       // the message, and the next pair is still answered, as in the short rows with a misplaced
       // root.
       return io_case{"", ten_mb_of('A') + " A\nA A\n", "\nA\n", diagnostic::one_line,
                      "pair 1"};
     }},
    {"versecheck", "ten_mb_vowel_group",
     [] {
       // The run of a is one vowel group however long it is, so the first phrase counts 1 + 4 = 5.
       // The second has 7, and the third keeps its 5 because the ten million spaces before it add
       // no group. The line is about 20 MB in all.
       return io_case{"",
                      ten_mb_of('a') + " e i o u/mouse elephant monkey/" +
                          ten_mb_of(' ') + "jumping up and down\ne/o/i\n",
                      "Y\n"};
     }},
    {"versecheck", "ten_mb_line_without_slashes",
     [] {
       // A line with no slash is still answered with "1", along with the message, and reading goes
       // on to the terminator. The short row for a line of white space expects the same pair of
       // results.
       return io_case{"", ten_mb_of('b') + "\ne/o/i\n", "1\n", diagnostic::one_line,
                      "line 1"};
     }},
    {"paritycheck", "ten_mb_values",
     [] {
       // Two matrices of size 1. The first value ends in 1 and is odd, so its row and column are
       // both odd and bit (1,1) is named. The second is ten million nines and an 8, which is even,
       // hence OK. The last digit settles the parity, so neither value has to fit an integer type.
       return io_case{"", "1 " + ten_mb_of('0') + "1 1 " + ten_mb_of('9') + "8 0",
                      "Change bit (1,1)\nOK\n"};
     }},
    {"paritycheck", "ten_mb_size",
     [] {
       // A size has to be in range, unlike a value, whose last digit is enough. This one is
       // refused before any matrix is answered.
       return io_case{"", ten_mb_of('7') + " 0", "", diagnostic::one_line, "matrix 1"};
     }},
    {"skewdec", "ten_mb_of_leading_zeros",
     [] {
       // The token starts with zeros but is not the exact token "0", so it is a numeral and not
       // the terminator. Leading zeros add nothing: "10" is 1 x 3 + 0 = 3.
       return io_case{"", ten_mb_of('0') + "10 0", "3\n"};
     }},
    {"skewdec", "ten_mb_numeral_is_refused_and_the_run_goes_on",
     [] {
       // The numerals around the refused one are 3 + 1 = 4 and 3. The second answer is what shows
       // that this program carries on after its message, where primepairs is expected to stop at a
       // number it cannot take.
       return io_case{"", "11 " + ten_mb_of('1') + " 10 0", "4\n3\n",
                      diagnostic::one_line, "numeral 2"};
     }},
    {"climbsim", "ten_mb_climb_overflows_to_infinity",
     [] {
       // The climb is 10 to the power 10,000,000, beyond the range of a double. As infinity it
       // still passes the goal of 6 on the first day, and no message is expected.
       return io_case{"", "6 1" + ten_mb_of('0') + " 1 10\n0\n", "success on day 1\n"};
     }},
    {"climbsim", "ten_mb_goal_underflows_to_zero",
     [] {
       // The goal is written as a positive number but is too small for a double and becomes 0,
       // which ends the run like a typed 0. The second case would print "success on day 3", so
       // empty output proves it was not reached.
       return io_case{"", "0." + ten_mb_of('0') + "1 3 1 10\n6 3 1 10\n", ""};
     }},
    {"climbsim", "ten_mb_junk",
     [] {
       // The first case climbs 3, then 2.7, then 2.4, sliding back 1 after each of the first two
       // days: 3, 2, 4.7, 3.7, 6.1, which passes 6 on day 3. The junk then stands where the goal
       // of case 2 is due.
       return io_case{"", "6 3 1 10\n" + ten_mb_of('z') + "\n", "success on day 3\n",
                      diagnostic::one_line, "case 2"};
     }},
    {"clockangle", "ten_mb_hour_with_leading_zeros",
     [] {
       // The hour is 9 behind its zeros and the minutes are zeros alone, so this is 9:00 with an
       // angle of 90 degrees. It is not taken for the terminator 0:00, because the hour is not
       // zero.
       return io_case{"", ten_mb_of('0') + "9:" + ten_mb_of('0') + " 0:00", "90.000\n"};
     }},
    {"clockangle", "ten_mb_junk",
     [] {
       // No white space follows the junk, so the token is closed by the end of input itself. The
       // angle for 6:00 must be kept.
       return io_case{"", "6:00 " + ten_mb_of('q'), "180.000\n", diagnostic::one_line,
                      "time 2"};
     }},
    {"levelstacks", "ten_mb_height_with_leading_zeros",
     [] {
       // The heights are 7 and 1 with an average of 4, so 3 moves are needed. The final 0 is the
       // next count and ends the run.
       return io_case{"", "2 " + ten_mb_of('0') + "7 1 0", levelled(1, "3")};
     }},
    {"levelstacks", "ten_mb_count",
     [] {
       // The count is out of range in itself, unlike the row with 2000000000, which is an
       // acceptable count that the input fails to fill. Both must stop at set 1 with nothing
       // printed.
       return io_case{"", ten_mb_of('5') + " 1", "", diagnostic::one_line, "set 1"};
     }},
};

// An empty fixture that ties the tests to their parameter type. The tables have different row
// types, so each needs its own fixture, and its name must match the one in TEST_P and
// INSTANTIATE_TEST_SUITE_P.
class hostile_input : public testing::TestWithParam<hostile_case> {};

TEST_P(hostile_input, ends_as_its_rules_say) {
  const hostile_case &c = GetParam();
  filters_test::expect_case(c.program, c.row);
}

class long_token_input : public testing::TestWithParam<long_token_case> {};

// make() runs inside the call, so its strings live just until expect_case returns and the
// megabytes of one row are gone before the next row starts.
TEST_P(long_token_input, ends_as_its_rules_say) {
  const long_token_case &c = GetParam();
  filters_test::expect_case(c.program, c.make());
}

// A directory as stdin fails at the first read (EISDIR): not an end of input.
class read_error : public testing::TestWithParam<std::string> {};

// Takes the bare program name, since the message is expected to begin with it and not with the
// path that was run.
TEST_P(read_error, is_reported_with_status_1) {
  const std::string program = GetParam();
  // Order matters in the redirections: stderr is first pointed at the captured stdout, and stdout
  // is then sent to /dev/null. The other way round both would be lost. Opening / for reading
  // succeeds, so the failure comes from the read. With exec the program replaces the shell, and
  // the status is its own. The path is in single quotes and so must not contain one.
  const std::string command =
      "exec '" + filters_test::program_path(program) + "' < / 2>&1 > /dev/null";
  const filters_test::run_result result = filters_test::run_shell(command);
  // The captured stdout holds what the program wrote to stderr, because of the redirections above.
  const std::string &err = result.out;
  EXPECT_EQ(result.status, 1);
  // Compares the whole text, so a second line or a missing newline fails too. The words in
  // brackets are the system's own text for EISDIR.
  EXPECT_EQ(err, program + ": cannot read input, standard input (Is a directory)\n");
}

// A count read from the input reserves no memory by itself: with the address
// space capped far below what the count would need, the run still ends with its
// one-line message. ASan reserves terabytes of address space, so its builds
// cannot run under the cap.
struct huge_count_case {
  std::string program;
  // Pasted into a single-quoted printf format, so it must hold no single quote, and a % or a
  // backslash would be interpreted. Digits and spaces pass unchanged.
  std::string input;
};

void PrintTo(const huge_count_case &c, std::ostream *os) {
  *os << c.program;
}

class huge_count : public testing::TestWithParam<huge_count_case> {};

TEST_P(huge_count, reserves_no_memory) {
#if defined(__SANITIZE_ADDRESS__)
  // GTEST_SKIP returns from the test body, so under ASan the code below is compiled but not run.
  GTEST_SKIP() << "address space cannot be capped under ASan";
#endif
  const huge_count_case &c = GetParam();
  // ulimit -v counts in kilobytes, so the cap is 256 MB, while 2147483647 four-byte values would
  // take about 8 GB. The parentheses confine the cap to the subshell and the program it becomes;
  // printf and the test process are not limited. A pipeline's status is that of its last command,
  // here the program. As above, stderr takes the place of stdout before stdout is dropped.
  const std::string command = "printf '" + c.input + "' | (ulimit -v 262144; exec '" +
                              filters_test::program_path(c.program) +
                              "') 2>&1 > /dev/null";
  const filters_test::run_result result = filters_test::run_shell(command);
  const std::string &err = result.out;
  // Status 0 is the point of the test: the run has to end as ordinary cut-off input. The
  // out-of-memory tests expect status 1, so a reservation that failed under the cap would show
  // here.
  EXPECT_EQ(result.status, 0) << filters_test::escaped(err);
  // rfind with position 0 can match just at the start, which makes this a "begins with" check.
  EXPECT_EQ(err.rfind(c.program + ": ", 0), 0u) << filters_test::escaped(err);
  // Together with the prefix this pins down a single message line without fixing its wording.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << filters_test::escaped(err);
}

// The count is the largest int, still within range, so it cannot be refused for its value. The run
// has to accept it and then meet the end of input after two more numbers.
INSTANTIATE_TEST_SUITE_P(programs, huge_count,
                         testing::Values(huge_count_case{"paritycheck", "2147483647 1 0"},
                                         huge_count_case{"levelstacks",
                                                         "2147483647 1 2"}),
                         [](const testing::TestParamInfo<huge_count_case> &info) {
                           // The program alone is enough as a name while it has one row here. A
                           // second row for the same program would need a longer name, since test
                           // names must be unique.
                           return info.param.program;
                         });

// googletest finds this overload through the namespace of the type, so the two must stay together.
// It keeps raw input bytes, NULs among them, out of the failure reports.
void PrintTo(const hostile_case &c, std::ostream *os) {
  *os << c.program << "_" << c.row.name;
}

// Prints the stored name and does not call make(), so reporting a row costs no memory.
void PrintTo(const long_token_case &c, std::ostream *os) {
  *os << c.program << "_" << c.name;
}

INSTANTIATE_TEST_SUITE_P(rows, hostile_input, testing::ValuesIn(hostile_cases),
                         [](const testing::TestParamInfo<hostile_case> &info) {
                           // Names such as empty_input occur under many programs, so the program
                           // is put in front to keep them unique. googletest accepts letters,
                           // digits and underscores here, which limits how rows may be named.
                           return info.param.program + "_" + info.param.row.name;
                         });

INSTANTIATE_TEST_SUITE_P(rows, long_token_input, testing::ValuesIn(long_token_cases),
                         [](const testing::TestParamInfo<long_token_case> &info) {
                           // Uses the row's own name because the io_case returned by make() has an
                           // empty one.
                           return info.param.program + "_" + info.param.name;
                         });

// The parameters come from the shared program list and not from a table here, so a program added
// to that list is covered without a change in this place.
INSTANTIATE_TEST_SUITE_P(programs, read_error,
                         testing::ValuesIn(filters_test::all_programs()),
                         [](const testing::TestParamInfo<std::string> &info) {
                           return info.param;
                         });

} // namespace
