// borderhops: fewest border crossings per test set, how bad input stops the run, and
// random input of every kind against the plain reference.
#include "borderhops/borderhops.hpp"
#include "case_table.hpp"
#include "reference/borderhops.hpp"
#include "reference_check.hpp"

#include <array>
#include <cstddef>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;
using filters_test::diagnostic;
using filters_test::io_case;

// The 19 border lists of one test set, one per line; a region not named gets an
// empty list. Each value is the list as written, count first.
std::string lists(const std::map<int, std::string> &by_region) {
  std::string text;
  for (int region = 1; region <= 19; ++region) {
    const auto found = by_region.find(region);
    text += found == by_region.end() ? "0" : found->second;
    text += "\n";
  }
  return text;
}

// 1-2-3-4 in a chain; 5 to 20 border nothing.
const std::string chain = lists({{1, "1 2"}, {2, "1 3"}, {3, "1 4"}});
// 1-2-...-12 in a chain: the far end is 11 crossings away.
const std::string long_chain = lists({{1, "1 2"},
                                      {2, "1 3"},
                                      {3, "1 4"},
                                      {4, "1 5"},
                                      {5, "1 6"},
                                      {6, "1 7"},
                                      {7, "1 8"},
                                      {8, "1 9"},
                                      {9, "1 10"},
                                      {10, "1 11"},
                                      {11, "1 12"}});
const std::string no_borders = lists({});

std::string repeated(const std::string &text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) {
    all += text;
  }
  return all;
}

// More queries than are answered in one go from the bytes held.
const int many = 1300;
const std::string many_answers = repeated(" 1 to  2: 1\n", many);

const io_case answers[] = {
    {"empty_input", "", ""},
    {"only_white_space", " \n\t\r\n\v\f ", ""},
    {"chain_distances", chain + "4\n1 2\n1 3\n1 4\n2 4\n",
     "Test Set #1\n 1 to  2: 1\n 1 to  3: 2\n 1 to  4: 3\n 2 to  4: 2\n\n"},
    {"unreachable_pairs_print_25", chain + "3\n1 5\n5 6\n20 4\n",
     "Test Set #1\n 1 to  5: 25\n 5 to  6: 25\n20 to  4: 25\n\n"},
    {"self_query_2_with_a_neighbour_25_without_1_when_listing_itself",
     lists({{1, "1 2"}, {3, "1 3"}}) + "4\n1 1\n2 2\n3 3\n4 4\n",
     "Test Set #1\n 1 to  1: 2\n 2 to  2: 2\n 3 to  3: 1\n 4 to  4: 25\n\n"},
    {"self_listing_does_not_shorten_other_routes",
     lists({{1, "2 1 2"}, {2, "2 2 3"}}) + "3\n1 3\n2 2\n3 3\n",
     "Test Set #1\n 1 to  3: 2\n 2 to  2: 1\n 3 to  3: 2\n\n"},
    {"border_listed_from_both_sides",
     lists({{3, "1 5"}, {5, "1 3"}}) + "3\n3 5\n5 3\n3 3\n",
     "Test Set #1\n 3 to  5: 1\n 5 to  3: 1\n 3 to  3: 2\n\n"},
    {"border_listed_twice_in_one_list", lists({{3, "3 5 5 5"}}) + "2\n3 5\n5 5\n",
     "Test Set #1\n 3 to  5: 1\n 5 to  5: 2\n\n"},
    {"echo_keeps_input_order_and_two_wide_fields",
     long_chain + "6\n5 2\n2 5\n12 2\n2 12\n1 12\n12 11\n",
     "Test Set #1\n 5 to  2: 3\n 2 to  5: 3\n12 to  2: 10\n 2 to 12: 10\n 1 to 12: 11\n"
     "12 to 11: 1\n\n"},
    {"region_20_borders_come_from_other_lists",
     lists({{1, "1 20"}, {19, "1 20"}}) + "3\n1 19\n20 20\n19 20\n",
     "Test Set #1\n 1 to 19: 2\n20 to 20: 2\n19 to 20: 1\n\n"},
    {"region_21_behaves_as_its_row_makes_it",
     lists({{1, "1 21"}, {2, "1 21"}}) + "4\n1 2\n21 21\n1 21\n21 3\n",
     "Test Set #1\n 1 to  2: 2\n21 to 21: 2\n 1 to 21: 1\n21 to  3: 25\n\n"},
    {"region_21_unlisted_is_unreachable", no_borders + "2\n21 21\n21 1\n",
     "Test Set #1\n21 to 21: 25\n21 to  1: 25\n\n"},
    {"query_count_zero", chain + "0\n", "Test Set #1\n\n"},
    {"negative_query_count_reads_no_queries", chain + "-4\n" + chain + "1\n1 4\n",
     "Test Set #1\n\nTest Set #2\n 1 to  4: 3\n\n"},
    {"list_count_zero_or_less_reads_no_numbers",
     lists({{1, "-3"}, {2, "1 3"}}) + "2\n2 3\n1 2\n",
     "Test Set #1\n 2 to  3: 1\n 1 to  2: 25\n\n"},
    {"sets_numbered_and_tables_fresh_each_set",
     chain + "1\n1 2\n" + no_borders + "1\n1 2\n" + chain + "1\n2 1\n",
     "Test Set #1\n 1 to  2: 1\n\nTest Set #2\n 1 to  2: 25\n\nTest Set #3\n 2 to  1: "
     "1\n\n"},
    {"ends_after_last_query_without_newline", chain + "1\n1 3",
     "Test Set #1\n 1 to  3: 2\n\n"},
    {"ends_at_first_list_count_after_white_space", chain + "1\n1 3\n \n\t",
     "Test Set #1\n 1 to  3: 2\n\n"},
    {"lines_carry_no_meaning", "1 2 1 3 1\n4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2 1 4 3 1",
     "Test Set #1\n 1 to  4: 3\n 3 to  1: 2\n\n"},
    {"crlf_tab_vertical_tab_form_feed_are_white_space",
     "1\t2\r\n1\v3\r\n" + lists({}).substr(4) + "\f1\r\n1 3\r\n",
     "Test Set #1\n 1 to  3: 2\n\n"},
    {"signs_and_leading_zeros_are_numbers",
     lists({{1, "+1 0002"}, {2, "01 +3"}}) + "+2\n001 3\n+3 0002\n",
     "Test Set #1\n 1 to  3: 2\n 3 to  2: 1\n\n"},
    {"minus_zero_count_reads_nothing", lists({{1, "-0"}, {2, "1 3"}}) + "1\n2 3\n",
     "Test Set #1\n 2 to  3: 1\n\n"},
    {"most_negative_int_count_reads_nothing", lists({{1, "-2147483648"}}) + "0\n",
     "Test Set #1\n\n"},
    {"many_queries_with_signed_and_padded_ones_among_them",
     chain + std::to_string(2 * many + 1) + "\n" + repeated("1 2\n", many) + "+1 02\n" +
         repeated("1 2\n", many),
     "Test Set #1\n" + many_answers + " 1 to  2: 1\n" + many_answers + "\n"},
};

class borderhops_answers : public testing::TestWithParam<io_case> {};
TEST_P(borderhops_answers, matches_expected) {
  filters_test::expect_case("borderhops", GetParam());
}
INSTANTIATE_TEST_SUITE_P(borderhops, borderhops_answers, testing::ValuesIn(answers),
                         filters_test::case_name);

const std::string first_block = "Test Set #1\n 1 to  2: 1\n\n";
const std::string one_set = chain + "1\n1 2\n";

const io_case bad_input[] = {
    // End of input inside a set: what was printed for it stays, nothing more.
    {"ends_at_seventh_list_count", one_set + lists({}).substr(0, 12), first_block,
     diagnostic::one_line,
     "input ended inside a test set, test set 2, count of the border "
     "list of region 7"},
    {"ends_among_list_numbers", one_set + "3 4 5", first_block, diagnostic::one_line,
     "input ended inside a test set, test set 2, border list of region 1, entry 3"},
    {"ends_at_query_count", one_set + chain, first_block + "Test Set #2\n",
     diagnostic::one_line, "input ended inside a test set, test set 2, query count"},
    {"ends_inside_queries", one_set + chain + "3\n1 4\n2",
     first_block + "Test Set #2\n 1 to  4: 3\n", diagnostic::one_line,
     "input ended inside a test set, test set 2, query 2"},
    {"huge_list_count_ends_inside_list", "2147483647 1 2", "", diagnostic::one_line,
     "input ended inside a test set, test set 1, border list of region 1, entry 3"},
    // Region numbers with no cell in the table.
    {"region_22_in_a_list", one_set + lists({{4, "2 3 22"}}), first_block,
     diagnostic::one_line,
     "region 22 outside 1 to 21, test set 2, border list of region 4, "
     "entry 2"},
    {"region_0_in_a_list", lists({{19, "1 0"}}), "", diagnostic::one_line,
     "region 0 outside 1 to 21, test set 1, border list of region 19, entry 1"},
    {"region_0_in_a_query", chain + "3\n1 2\n0 1\n1 1\n", "Test Set #1\n 1 to  2: 1\n",
     diagnostic::one_line, "region 0 outside 1 to 21, test set 1, query 2"},
    {"region_22_second_in_a_query", chain + "1\n1 22\n", "Test Set #1\n",
     diagnostic::one_line, "region 22 outside 1 to 21, test set 1, query 1"},
    {"negative_region_in_a_query", chain + "1\n-1 1\n", "Test Set #1\n",
     diagnostic::one_line, "region -1 outside 1 to 21"},
    {"largest_int_as_region", chain + "1\n2147483647 1\n", "Test Set #1\n",
     diagnostic::one_line, "region 2147483647 outside 1 to 21"},
    // Tokens that are not numbers, or not ints.
    {"digits_then_letter_in_a_list", one_set + "2 3 12x\n", first_block,
     diagnostic::one_line,
     "not an integer \"12x\", test set 2, border list of region 1, entry 2"},
    {"word_at_first_list_count_is_not_the_end", one_set + "x", first_block,
     diagnostic::one_line,
     "not an integer \"x\", test set 2, count of the border list of region 1"},
    {"lone_sign_is_not_a_number", chain + "1\n- 1\n", "Test Set #1\n",
     diagnostic::one_line, "not an integer \"-\", test set 1, query 1"},
    {"double_sign_is_not_a_number", chain + "+-1\n", "Test Set #1\n",
     diagnostic::one_line, "not an integer \"+-1\", test set 1, query count"},
    {"sign_after_digits", lists({{1, "1 2-"}}), "", diagnostic::one_line,
     "not an integer \"2-\""},
    {"hex_looking_number", lists({{1, "0x1 2"}}), "", diagnostic::one_line,
     "not an integer \"0x1\""},
    {"nul_byte_in_a_token", chain + "1\n1\0 2\n"s, "Test Set #1\n", diagnostic::one_line,
     "not an integer \"1\\x00\", test set 1, query 1"},
    {"nul_byte_alone", "\0"s, "", diagnostic::one_line, "not an integer \"\\x00\""},
    {"high_bytes_escaped", chain + "\xff\xfe\n", "Test Set #1\n", diagnostic::one_line,
     "not an integer \"\\xff\\xfe\", test set 1, query count"},
    {"long_word_shortened", chain + std::string(100, 'a'), "Test Set #1\n",
     diagnostic::one_line, "not an integer \"" + std::string(40, 'a') + "...\""},
    {"word_of_exactly_40_bytes_not_shortened", chain + std::string(40, 'b') + " 1",
     "Test Set #1\n", diagnostic::one_line,
     "\"" + std::string(40, 'b') + "\", test set 1"},
    {"int_max_plus_one", chain + "1\n2147483648 1\n", "Test Set #1\n",
     diagnostic::one_line, "integer out of range \"2147483648\", test set 1, query 1"},
    {"int_min_minus_one_as_count", lists({}).substr(0, 6) + "-2147483649\n", "",
     diagnostic::one_line,
     "integer out of range \"-2147483649\", test set 1, count of the border list of "
     "region 4"},
    {"ten_digit_count_out_of_range", "9999999999\n", "", diagnostic::one_line,
     "integer out of range \"9999999999\""},
    {"backslash_and_double_quote_escaped", chain + "a\\\"b\n", "Test Set #1\n",
     diagnostic::one_line, "not an integer \"a\\x5c\\x22b\", test set 1, query count"},
    // Queries counted on past the many answered in one go.
    {"bad_region_after_many_queries",
     chain + std::to_string(many + 5) + "\n" + repeated("1 2\n", many) + "1 2 22 1\n",
     "Test Set #1\n" + many_answers + " 1 to  2: 1\n", diagnostic::one_line,
     "region 22 outside 1 to 21, test set 1, query " + std::to_string(many + 2)},
    {"input_ends_after_many_queries",
     chain + std::to_string(many + 1) + "\n" + repeated("1 2\n", many),
     "Test Set #1\n" + many_answers, diagnostic::one_line,
     "input ended inside a test set, test set 1, query " + std::to_string(many + 1)},
};

class borderhops_bad_input : public testing::TestWithParam<io_case> {};
TEST_P(borderhops_bad_input, stops_with_one_message) {
  filters_test::expect_case("borderhops", GetParam());
}
INSTANTIATE_TEST_SUITE_P(borderhops, borderhops_bad_input, testing::ValuesIn(bad_input),
                         filters_test::case_name);

TEST(borderhops_fixture, ring_of_twenty_regions) {
  filters_test::expect_run("borderhops",
                           filters_test::read_fixture("borderhops/ring_map.txt"),
                           {filters_test::read_fixture("borderhops/ring_map.expected")});
}

// Tokens far longer than a read block: leading zeros keep a number valid, and a long
// run of digits is out of range, quoted shortened.
TEST(borderhops_long_tokens, leading_zeros_beyond_a_block_still_a_region) {
  const std::string seven = std::string(200000, '0') + "7";
  filters_test::expect_run("borderhops",
                           lists({{6, "1 " + seven}}) + "1\n" + seven + " 6\n",
                           {"Test Set #1\n 7 to  6: 1\n\n"});
}

TEST(borderhops_long_tokens, digits_beyond_a_block_out_of_range) {
  filters_test::expect_run(
      "borderhops", chain + "1\n1 " + std::string(200000, '9') + "\n",
      {"Test Set #1\n", "borderhops: integer out of range \"" + std::string(40, '9') +
                            "...\", test set 1, query 1\n"});
}

TEST(borderhops_long_tokens, white_space_beyond_a_block) {
  const std::string gap(300000, ' ');
  filters_test::expect_run("borderhops", chain + gap + "1" + gap + "1" + gap + "4" + gap,
                           {"Test Set #1\n 1 to  4: 3\n\n"});
}

// With both streams on one file, the message that stops the run follows every
// answer printed before it, those of the set it stops in included.
TEST(borderhops_streams, message_follows_the_answers_before_it) {
  std::string both;
  const int status =
      textio::run(borderhops::definition,
                  {textio::source::from_memory(one_set + chain + "2\n1 4\n1 22\n"),
                   textio::sink::to_string(both), textio::sink::to_string(both)});
  EXPECT_EQ(status, 0);
  EXPECT_EQ(both, first_block + "Test Set #2\n 1 to  4: 3\n"
                                "borderhops: region 22 outside 1 to 21, test set 2, "
                                "query 2\n");
}

// A token of 50 MB, with the address space capped far below it: only its head (for
// the message) and its value are kept, never the token. Streams merged, so the
// message is seen after the answers. ASan reserves terabytes of address space, so
// its builds cannot run under the cap.
struct capped_run {
  std::string name;
  std::string before; // digits, white space and letters only: printed as it stands
  char repeated_byte;
  std::string after;
  std::string expected; // stdout and stderr together
};

void PrintTo(const capped_run &row, std::ostream *os) {
  *os << row.name;
}

const capped_run capped_runs[] = {
    {"region_after_50_mb_of_zeros", chain + "1\n1 ", '0', "4\n",
     "Test Set #1\n 1 to  4: 3\n\n"},
    {"region_of_50_mb_of_digits", chain + "1\n1 ", '9', "\n",
     "Test Set #1\nborderhops: integer out of range \"" + std::string(40, '9') +
         "...\", test set 1, query 1\n"},
    {"word_of_50_mb", chain, 'z', " 1\n",
     "Test Set #1\nborderhops: not an integer \"" + std::string(40, 'z') +
         "...\", test set 1, query count\n"},
};

class borderhops_capped : public testing::TestWithParam<capped_run> {};
TEST_P(borderhops_capped, long_token_in_little_memory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "address space cannot be capped under ASan";
#endif
  const capped_run &row = GetParam();
  const std::string command = "{ printf '%s' '" + row.before +
                              "'; head -c 50000000 /dev/zero | tr '\\0' '" +
                              row.repeated_byte + "'; printf '%s' '" + row.after +
                              "'; } | (ulimit -v 32768; exec '" +
                              filters_test::program_path("borderhops") + "') 2>&1";
  const filters_test::run_result result = filters_test::run_shell(command);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, row.expected) << filters_test::escaped(result.out);
}
INSTANTIATE_TEST_SUITE_P(borderhops, borderhops_capped, testing::ValuesIn(capped_runs),
                         [](const testing::TestParamInfo<capped_run> &info) {
                           return info.param.name;
                         });

// ---- Random test sets ----

// What the random sets of one run draw from.
struct set_shape {
  std::vector<int> regions; // named by the lists and the queries
  int most_per_list;
  int most_queries;
};

struct random_set {
  std::array<std::vector<int>, 19> lists;
  std::vector<std::pair<int, int>> queries;
};

int roll(std::mt19937 &rng, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng);
}

template <class T, std::size_t n>
const T &pick(std::mt19937 &rng, const T (&choices)[n]) {
  return choices[roll(rng, 0, static_cast<int>(n) - 1)];
}

random_set make_random_set(std::mt19937 &rng, const set_shape &shape) {
  const auto region = [&] {
    return shape.regions[static_cast<std::size_t>(
        roll(rng, 0, static_cast<int>(shape.regions.size()) - 1))];
  };
  random_set set;
  for (auto &list : set.lists) {
    for (int count = roll(rng, 0, shape.most_per_list); count > 0; --count) {
      list.push_back(region());
    }
  }
  for (int count = roll(rng, 0, shape.most_queries); count > 0; --count) {
    set.queries.emplace_back(region(), region());
  }
  return set;
}

// Every region, a few borders per list.
set_shape whole_map(std::mt19937 &rng) {
  set_shape shape{{}, roll(rng, 0, 4), 60};
  for (int region = 1; region <= 21; ++region) {
    shape.regions.push_back(region);
  }
  return shape;
}

// Two to four regions, the edge ones often among them, so that borders repeat,
// lists name their own region and equal distances are everywhere.
set_shape few_regions(std::mt19937 &rng) {
  static const int favoured[] = {1, 2, 19, 20, 21};
  set_shape shape{{}, roll(rng, 0, 3), roll(rng, 0, 9) < 7 ? 3 : 50};
  for (int count = roll(rng, 2, 4); count > 0; --count) {
    shape.regions.push_back(roll(rng, 0, 1) == 0 ? pick(rng, favoured)
                                                 : roll(rng, 1, 21));
  }
  return shape;
}

// How a number may be written besides plainly: a sign, leading zeros, -0.
std::string spelled(int value, std::mt19937 &rng) {
  const std::string plain = std::to_string(value);
  switch (roll(rng, 0, 19)) {
  case 0:
    return "+" + plain;
  case 1:
    return "0" + plain;
  case 2:
    return std::string(static_cast<std::size_t>(roll(rng, 2, 12)), '0') + plain;
  case 3:
    return value == 0 ? "-0" : plain;
  default:
    return plain;
  }
}

// The set as its tokens; with odd_spellings, numbers take their other forms and an
// empty count may be negative, which reads nothing.
std::vector<std::string> set_tokens(const random_set &set, std::mt19937 &rng,
                                    bool odd_spellings) {
  std::vector<std::string> tokens;
  const auto put = [&](int value) {
    tokens.push_back(odd_spellings ? spelled(value, rng) : std::to_string(value));
  };
  const auto put_count = [&](std::size_t count) {
    if (odd_spellings && count == 0 && roll(rng, 0, 9) == 0) {
      tokens.push_back("-" + std::to_string(roll(rng, 1, 2147483647)));
    } else {
      put(static_cast<int>(count));
    }
  };
  for (const auto &list : set.lists) {
    put_count(list.size());
    for (int r : list) {
      put(r);
    }
  }
  put_count(set.queries.size());
  for (const auto &[a, b] : set.queries) {
    put(a);
    put(b);
  }
  return tokens;
}

std::string white_space(std::mt19937 &rng) {
  static const char kinds[] = " \t\n\r\v\f";
  std::string gap;
  const int chance = roll(rng, 0, 99);
  const int length = chance < 90 ? 1 : chance < 99 ? 3 : 5000;
  for (int i = 0; i < length; ++i) {
    gap += kinds[roll(rng, 0, 5)];
  }
  return gap;
}

std::string joined(const std::vector<std::string> &tokens, std::mt19937 &rng) {
  std::string text;
  for (const std::string &token : tokens) {
    text += token + white_space(rng);
  }
  return text;
}

std::vector<std::string> random_sets(std::mt19937 &rng, int sets,
                                     set_shape (*shape_of)(std::mt19937 &),
                                     bool odd_spellings) {
  std::vector<std::string> tokens;
  for (int number = 1; number <= sets; ++number) {
    const std::vector<std::string> more =
        set_tokens(make_random_set(rng, shape_of(rng)), rng, odd_spellings);
    tokens.insert(tokens.end(), more.begin(), more.end());
  }
  return tokens;
}

// The program as a process on random well-formed sets, against breadth-first search
// in the reference.
TEST(borderhops_stress, random_sets_match_breadth_first_search) {
  std::mt19937 rng(4242);
  for (int run = 0; run < 12; ++run) {
    const std::string input =
        joined(random_sets(rng, roll(rng, 1, 400), whole_map, false), rng);
    const reference::result expected = reference::borderhops(input);
    ASSERT_EQ(expected.err, "");
    filters_test::expect_run("borderhops", input, {expected.out});
  }
}

// ---- In process, against the reference, on any bytes ----

constexpr std::size_t whole_limit = textio::reader::whole_limit;
constexpr std::size_t block_size = 4 * whole_limit; // what the reader reads at a time

::testing::AssertionResult runs_as_reference(const std::string &input) {
  return filters_test::same_run(input, reference::borderhops(input),
                                textio::run_on(borderhops::definition, input));
}

TEST(borderhops_against_reference, well_formed_sets_of_few_regions) {
  std::mt19937 rng(1);
  for (int run = 0; run < 600; ++run) {
    const std::string input =
        joined(random_sets(rng, roll(rng, 1, 6), few_regions, true), rng);
    ASSERT_TRUE(runs_as_reference(input)) << "run " << run;
  }
}

TEST(borderhops_against_reference, well_formed_sets_of_the_whole_map) {
  std::mt19937 rng(2);
  for (int run = 0; run < 100; ++run) {
    const std::string input =
        joined(random_sets(rng, roll(rng, 1, 30), whole_map, true), rng);
    ASSERT_TRUE(runs_as_reference(input)) << "run " << run;
  }
}

TEST(borderhops_against_reference, input_cut_anywhere) {
  std::mt19937 rng(3);
  for (int run = 0; run < 600; ++run) {
    const std::string whole = joined(
        random_sets(rng, roll(rng, 1, 3), run % 2 == 0 ? few_regions : whole_map, true),
        rng);
    const std::size_t cut =
        static_cast<std::size_t>(roll(rng, 0, static_cast<int>(whole.size())));
    ASSERT_TRUE(runs_as_reference(whole.substr(0, cut))) << "run " << run;
  }
}

// Megabytes of sets: the reader's block ends fall inside lists and queries, where
// the reading in place must hand over to the reader and back without a slip.
TEST(borderhops_against_reference, block_ends_inside_sets) {
  std::mt19937 rng(8);
  for (int run = 0; run < 3; ++run) {
    const std::string input =
        joined(random_sets(rng, 3000, run == 0 ? few_regions : whole_map, true), rng);
    ASSERT_GT(input.size(), 4 * block_size) << "run " << run;
    ASSERT_TRUE(runs_as_reference(input)) << "run " << run;
  }
}

// Tokens a number may be mistaken for, or that sit at the edges of what is taken.
const std::string hostile_tokens[] = {
    "0",
    "22",
    "-1",
    "21",
    "20",
    "-0",
    "+0",
    "+",
    "-",
    "+-1",
    "--1",
    "1-",
    "12x",
    "0x1",
    "1e1",
    "2147483647",
    "2147483648",
    "-2147483648",
    "-2147483649",
    "9999999999",
    "99999999999999999999",
    "000000000000000000000000007",
    "+0000000021",
    "\0"s,
    "1\0"s,
    "\0"
    "1"s,
    "\xff\xfe",
    "\x80",
    "\xc3\xa9",
    "a\\\"b",
    "\x7f",
    std::string(40, 'w'),
    std::string(41, 'w'),
    std::string(39, '0') + "x",
    std::string(45, '9'),
};

// One byte dropped into the input anywhere.
const char hostile_bytes[] = {'\0', '\xff', '\x80', '-', '+', 'x',
                              '\\', '"',    '0',    '9', '\r'};

std::string spoiled(std::vector<std::string> tokens, std::mt19937 &rng) {
  for (int spoils = roll(rng, 1, 2); spoils > 0 && !tokens.empty(); --spoils) {
    const auto at =
        static_cast<std::size_t>(roll(rng, 0, static_cast<int>(tokens.size()) - 1));
    tokens[at] = pick(rng, hostile_tokens);
  }
  std::string text = joined(tokens, rng);
  if (roll(rng, 0, 2) == 0) {
    const auto at = static_cast<std::size_t>(roll(rng, 0, static_cast<int>(text.size())));
    text.insert(at, 1, pick(rng, hostile_bytes));
  }
  return text;
}

TEST(borderhops_against_reference, bad_tokens_and_bytes_among_good_ones) {
  std::mt19937 rng(4);
  for (int run = 0; run < 800; ++run) {
    const std::vector<std::string> tokens =
        random_sets(rng, roll(rng, 1, 3), run % 2 == 0 ? few_regions : whole_map, true);
    ASSERT_TRUE(runs_as_reference(spoiled(tokens, rng))) << "run " << run;
  }
}

// Short random runs of the bytes that matter, digits and white space mostly, so
// that whatever the input, the two agree on where it fails.
TEST(borderhops_against_reference, random_bytes) {
  static const char common[] = {'0', '1', '2', '2', '3', ' ', ' ', ' ', '\n', '\t'};
  static const char rare[] = {'\r', '\v', '\f', '-', '+', 'x', '\0', '\xff', '"', '9'};
  std::mt19937 rng(5);
  for (int run = 0; run < 1000; ++run) {
    std::string input;
    for (int length = roll(rng, 0, 300); length > 0; --length) {
      input += roll(rng, 0, 29) == 0 ? pick(rng, rare) : pick(rng, common);
    }
    ASSERT_TRUE(runs_as_reference(input)) << "run " << run;
  }
}

// Random tokens from a small vocabulary, a wrong one now and then, so that lists
// and queries parse deep into a set before anything goes wrong.
TEST(borderhops_against_reference, tokens_from_a_small_vocabulary) {
  static const std::string good[] = {"1",  "1",  "2",  "2",  "3",
                                     "19", "20", "21", "+2", "02"};
  static const std::string wrong[] = {"0", "-0", "-5", "22", "x", "2147483648"};
  std::mt19937 rng(6);
  for (int run = 0; run < 800; ++run) {
    std::vector<std::string> tokens;
    for (int count = roll(rng, 0, 250); count > 0; --count) {
      tokens.push_back(roll(rng, 0, 59) == 0 ? pick(rng, wrong) : pick(rng, good));
    }
    ASSERT_TRUE(runs_as_reference(joined(tokens, rng))) << "run " << run;
  }
}

// ---- Long tokens at the reader's limits ----

std::size_t long_length(std::mt19937 &rng) {
  static const std::size_t lengths[] = {whole_limit - 1, whole_limit, whole_limit + 1,
                                        block_size - 1,  block_size,  block_size + 1};
  return roll(rng, 0, 7) < 6 ? pick(rng, lengths)
                             : static_cast<std::size_t>(roll(rng, 41, 300000));
}

// The token stretched to length: a number by leading zeros (after its sign), or a
// long token of some other kind in its place.
std::string stretched(const std::string &token, std::size_t length, std::mt19937 &rng) {
  const bool signed_token = token[0] == '+' || token[0] == '-';
  const std::string sign = signed_token ? token.substr(0, 1) : "";
  const std::string digits = signed_token ? token.substr(1) : token;
  const std::size_t zeros = length > token.size() ? length - token.size() : 0;
  std::string padded = sign + std::string(zeros, '0') + digits;
  switch (roll(rng, 0, 7)) {
  case 0:
    return std::string(length, '9');
  case 1:
    return std::string(length, 'z');
  case 2:
    padded[static_cast<std::size_t>(roll(rng, 0, static_cast<int>(length) - 1))] = '\0';
    return padded;
  case 3:
    return padded.substr(1) + "x";
  case 4:
    return "+" + std::string(length, '0') + "22";
  default:
    return padded;
  }
}

// A first set whose queries push the rest to a random place in the reader's blocks,
// then random sets, one token stretched or one gap widened, sometimes to end exactly
// at a block's end.
std::string input_with_a_long_token(std::mt19937 &rng) {
  std::string text = lists({{1, "1 2"}, {2, "1 3"}});
  const int queries = roll(rng, 0, 70000);
  text += std::to_string(queries) + "\n";
  for (int i = 0; i < queries; ++i) {
    text += "1 2\n";
  }
  std::vector<std::string> tokens = random_sets(rng, 2, whole_map, true);
  const auto at =
      static_cast<std::size_t>(roll(rng, 0, static_cast<int>(tokens.size()) - 1));
  std::string before;
  for (std::size_t i = 0; i < at; ++i) {
    before += tokens[i] + " ";
  }
  std::string after;
  for (std::size_t i = at + 1; i < tokens.size(); ++i) {
    after += " " + tokens[i];
  }
  const std::size_t length = long_length(rng);
  if (roll(rng, 0, 4) == 0) {
    return text + before + std::string(length, roll(rng, 0, 1) == 0 ? ' ' : '\n') +
           tokens[at] + after;
  }
  std::string token = stretched(tokens[at], length, rng);
  text += before;
  if (roll(rng, 0, 2) == 0 && text.size() + token.size() < 2 * block_size) {
    // the token ends at a block's end, or a few bytes before or after it
    const std::size_t ends = 2 * block_size - static_cast<std::size_t>(roll(rng, -2, 2));
    text += std::string(
        ends > text.size() + token.size() ? ends - text.size() - token.size() : 0, ' ');
  }
  return text + token + after;
}

TEST(borderhops_against_reference, long_tokens_and_gaps_across_blocks) {
  std::mt19937 rng(7);
  for (int run = 0; run < 60; ++run) {
    ASSERT_TRUE(runs_as_reference(input_with_a_long_token(rng))) << "run " << run;
  }
}

} // namespace
