// borderhops: fewest border crossings per test set, and how bad input stops the run.
#include "borderhops/borderhops.hpp"
#include "case_table.hpp"

#include <array>
#include <cstdio>
#include <map>
#include <queue>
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
  filters_test::expect_case(
      "borderhops", {"ring", filters_test::read_fixture("borderhops/ring_map.txt"),
                     filters_test::read_fixture("borderhops/ring_map.expected")});
}

// Tokens far longer than a read block: leading zeros keep a number valid, and a long
// run of digits is out of range, quoted shortened.
TEST(borderhops_long_tokens, leading_zeros_beyond_a_block_still_a_region) {
  const std::string seven = std::string(200000, '0') + "7";
  filters_test::expect_case("borderhops",
                            {"zeros", lists({{6, "1 " + seven}}) + "1\n" + seven + " 6\n",
                             "Test Set #1\n 7 to  6: 1\n\n"});
}

TEST(borderhops_long_tokens, digits_beyond_a_block_out_of_range) {
  filters_test::expect_case("borderhops",
                            {"nines", chain + "1\n1 " + std::string(200000, '9') + "\n",
                             "Test Set #1\n", diagnostic::one_line,
                             "integer out of range \"" + std::string(40, '9') + "...\""});
}

TEST(borderhops_long_tokens, white_space_beyond_a_block) {
  const std::string gap(300000, ' ');
  filters_test::expect_case("borderhops",
                            {"gap", chain + gap + "1" + gap + "1" + gap + "4" + gap,
                             "Test Set #1\n 1 to  4: 3\n\n"});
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

// Stress: random maps and queries against breadth-first search, an independent way to
// the same counts, with the table's conventions for self-queries and region 21.
struct random_set {
  std::array<std::vector<int>, 19> lists;
  std::vector<std::pair<int, int>> queries;
};

random_set make_random_set(std::mt19937 &rng) {
  random_set set;
  const int density = std::uniform_int_distribution<int>(0, 4)(rng);
  std::uniform_int_distribution<int> region(1, 21);
  for (auto &list : set.lists) {
    const int count = std::uniform_int_distribution<int>(0, density)(rng);
    for (int i = 0; i < count; ++i) {
      list.push_back(region(rng));
    }
  }
  const int queries = std::uniform_int_distribution<int>(0, 60)(rng);
  for (int i = 0; i < queries; ++i) {
    set.queries.emplace_back(region(rng), region(rng));
  }
  return set;
}

std::string white_space(std::mt19937 &rng) {
  static const char kinds[] = " \t\n\r\v\f";
  std::string gap;
  const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
  const int length = roll < 90 ? 1 : roll < 99 ? 3 : 5000;
  for (int i = 0; i < length; ++i) {
    gap += kinds[std::uniform_int_distribution<int>(0, 5)(rng)];
  }
  return gap;
}

std::string render(const random_set &set, std::mt19937 &rng) {
  std::string text;
  auto put = [&](int value) { text += std::to_string(value) + white_space(rng); };
  for (const auto &list : set.lists) {
    put(static_cast<int>(list.size()));
    for (int r : list) {
      put(r);
    }
  }
  put(static_cast<int>(set.queries.size()));
  for (const auto &[a, b] : set.queries) {
    put(a);
    put(b);
  }
  return text;
}

std::string expected_block(int set_number, const random_set &set) {
  std::array<std::vector<int>, 22> next;
  std::array<bool, 22> lists_itself{};
  for (int region = 1; region <= 19; ++region) {
    for (int r : set.lists[region - 1]) {
      if (r == region) {
        lists_itself[region] = true;
      } else {
        next[region].push_back(r);
        next[r].push_back(region);
      }
    }
  }
  auto crossings = [&](int from, int to) {
    if (from == to) {
      return lists_itself[from] ? 1 : next[from].empty() ? 25 : 2;
    }
    std::array<int, 22> distance;
    distance.fill(-1);
    std::queue<int> pending;
    distance[from] = 0;
    pending.push(from);
    while (!pending.empty()) {
      const int at = pending.front();
      pending.pop();
      for (int r : next[at]) {
        if (distance[r] < 0) {
          distance[r] = distance[at] + 1;
          pending.push(r);
        }
      }
    }
    return distance[to] < 0 ? 25 : distance[to];
  };
  std::string block = "Test Set #" + std::to_string(set_number) + "\n";
  for (const auto &[a, b] : set.queries) {
    char line[64];
    std::snprintf(line, sizeof line, "%2d to %2d: %d\n", a, b, crossings(a, b));
    block += line;
  }
  return block + "\n";
}

TEST(borderhops_stress, random_sets_match_breadth_first_search) {
  std::mt19937 rng(4242);
  for (int run = 0; run < 12; ++run) {
    std::string input;
    std::string expected;
    const int sets = std::uniform_int_distribution<int>(1, 400)(rng);
    for (int number = 1; number <= sets; ++number) {
      const random_set set = make_random_set(rng);
      input += render(set, rng);
      expected += expected_block(number, set);
    }
    filters_test::expect_case("borderhops",
                              {"random_" + std::to_string(run), input, expected});
  }
}

} // namespace
