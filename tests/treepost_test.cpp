// treepost: postorder lines for preorder/inorder pairs, the splitting rule on
// pairs that are not traversals of one tree, and what becomes of pairs the
// splitting cannot follow.
#include "case_table.hpp"
#include "textio/diagnostics.hpp"
#include "treepost/treepost.hpp"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using filters_test::diagnostic;
using filters_test::io_case;

// How a message shows a token longer than 40 bytes of byte c.
std::string shortened_quote(char c) {
  return "\"" + std::string(40, c) + "...\"";
}

const io_case cases[] = {
    // Trees
    {"seven_nodes", "DBACEGF ABCDEFG\n", "ACBFGED\n"},
    {"four_nodes", "BCAD CBAD\n", "CDAB\n"},
    {"single_node", "A A\n", "A\n"},
    {"chain_of_right_children", "ABC ABC\n", "CBA\n"},
    {"chain_of_left_children", "ABC CBA\n", "CBA\n"},
    {"full_tree_of_three", "ABC BAC\n", "BCA\n"},
    {"thirty_one_labels",
     "PHDBACFEGLJIKNMOXTRQSVUWbZYadce ABCDEFGHIJKLMNOPQRSTUVWXYZabcde\n",
     "ACBEGFDIKJMONLHQSRUWVTYaZcedbXP\n"},
    {"punctuation_and_digits_are_labels", "+1#( 1+(#\n", "1(#+\n"},
    {"nul_is_a_label", "A\0B \0AB\n"s, "\0BA\n"s},
    {"high_bytes_are_labels", "\xff\xfe\x80 \xfe\xff\x80\n", "\xfe\x80\xff\n"},

    // Pairs that are not traversals of one tree, split all the same
    {"repeated_label_placed_by_first_occurrence", "AA AA\n", "AA\n"},
    {"first_occurrence_within_the_current_part", "AAA AAA\n", "AAA\n"},
    {"one_label_preorder_ignores_inorder", "A Z\n", "A\n"},
    {"lengths_differ", "ABC BA\n", "BCA\n"},
    {"inorder_longer_than_preorder", "AB BAXYZ\n", "BA\n"},
    {"right_part_with_empty_inorder", "ABC AB\n", "CBA\n"},
    {"preorder_one_longer_than_inorder",
     std::string(65, 'A') + " " + std::string(64, 'A'), std::string(65, 'A') + "\n"},

    // Layout of the input
    {"two_pairs_on_one_line", "ABC BAC DBACEGF ABCDEFG\n", "BCA\nACBFGED\n"},
    {"strings_of_a_pair_on_separate_lines", "ABC\nBAC\nDBACEGF\n\nABCDEFG\n",
     "BCA\nACBFGED\n"},
    {"every_white_space_byte_separates", "\t\v\fABC\r\n BAC\f\vA\tA  ", "BCA\nA\n"},
    {"no_newline_after_last_pair", "ABC BAC", "BCA\n"},
    {"empty_input", "", ""},
    {"only_white_space", " \n\t\n", ""},

    // Pairs the splitting cannot follow: an empty line, a message quoting both
    // tokens, and the next pair goes on
    {"root_missing_from_inorder", "AB XY\nA A\n", "\nA\n", diagnostic::one_line,
     "not a consistent pair of traversals \"AB\" \"XY\", pair 1"},
    {"root_past_end_of_preorder", "A A\nAB BBA\nB B\n", "A\n\nB\n", diagnostic::one_line,
     "traversals \"AB\" \"BBA\", pair 2"},
    {"root_missing_from_empty_inorder_part", "ABCD AB\n", "\n", diagnostic::one_line,
     "traversals \"ABCD\" \"AB\", pair 1"},
    {"long_preorder_short_inorder", std::string(100, 'A') + " AA\n", "\n",
     diagnostic::one_line, "traversals " + shortened_quote('A') + " \"AA\", pair 1"},
    {"partial_answer_is_dropped", "ABCD BADX\nC C\n", "\nC\n", diagnostic::one_line,
     "traversals \"ABCD\" \"BADX\", pair 1"},
    {"backslash_and_double_quote_are_escaped", "\\\" XY\n", "\n", diagnostic::one_line,
     "traversals \"\\x5c\\x22\" \"XY\", pair 1"},
    {"control_and_high_bytes_are_escaped", "\x01\xff \xff\x02\n", "\n",
     diagnostic::one_line, "traversals \"\\x01\\xff\" \"\\xff\\x02\", pair 1"},
    {"token_of_exactly_40_bytes_not_shortened",
     std::string(40, 'A') + " " + std::string(40, 'B') + "\n", "\n", diagnostic::one_line,
     "traversals \"" + std::string(40, 'A') + "\" \"" + std::string(40, 'B') + "\""},

    // Input that ends after the first token of a pair
    {"unpaired_token_at_end", "ABC BAC D", "BCA\n", diagnostic::one_line, "pair 2"},
    {"unpaired_token_alone", "\nQ\n", "", diagnostic::one_line, "pair 1"},
};

class treepost_table : public testing::TestWithParam<io_case> {};

TEST_P(treepost_table, matches_expected) {
  filters_test::expect_case("treepost", GetParam());
}

INSTANTIATE_TEST_SUITE_P(cases, treepost_table, testing::ValuesIn(cases),
                         filters_test::case_name);

// ---- Slow reference: the splitting done with copied strings and recursion ----

// Appends the postorder to out; false where a root is missing from its
// inorder or lies at or past the end of its preorder.
bool reference_postorder(const std::string &pre, const std::string &in,
                         std::string &out) {
  if (pre.size() <= 1) {
    out += pre;
    return true;
  }
  const size_t k = in.find(pre[0]);
  if (k == std::string::npos || k >= pre.size()) {
    return false;
  }
  if (!reference_postorder(pre.substr(1, k), in.substr(0, k), out) ||
      !reference_postorder(pre.substr(k + 1), in.substr(k + 1), out)) {
    return false;
  }
  out += pre[0];
  return true;
}

std::string refusal(const std::string &pre, const std::string &in, size_t pair) {
  return "treepost: not a consistent pair of traversals " + textio::quote(pre) + " " +
         textio::quote(in) + ", pair " + std::to_string(pair);
}

struct expected_run {
  std::string out;
  std::vector<std::string> messages; // one per pair with an empty line, then the count
};

// Messages past the run's limit are only counted, in one line at the end.
expected_run
reference_run(const std::vector<std::pair<std::string, std::string>> &pairs) {
  expected_run expected;
  uint64_t refused = 0;
  for (size_t i = 0; i < pairs.size(); ++i) {
    std::string line;
    if (!reference_postorder(pairs[i].first, pairs[i].second, line)) {
      line.clear();
      if (++refused <= textio::diagnostics::report_limit) {
        expected.messages.push_back(refusal(pairs[i].first, pairs[i].second, i + 1));
      }
    }
    expected.out += line + "\n";
  }
  if (refused > textio::diagnostics::report_limit) {
    expected.messages.push_back(
        "treepost: " + std::to_string(refused - textio::diagnostics::report_limit) +
        " more inconsistent pairs of traversals");
  }
  return expected;
}

std::vector<std::string> stderr_lines(const std::string &err) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t nl; (nl = err.find('\n', from)) != std::string::npos; from = nl + 1) {
    lines.push_back(err.substr(from, nl - from));
  }
  EXPECT_EQ(from, err.size()) << "stderr should end with a newline";
  return lines;
}

// Joins the pairs with assorted white space, so tokens also straddle the
// program's read blocks at many offsets.
std::string join_pairs(const std::vector<std::pair<std::string, std::string>> &pairs,
                       std::mt19937 &rng) {
  static const char separators[] = {' ', '\n', '\t', '\r', '\v', '\f'};
  std::string input;
  for (const auto &[pre, in] : pairs) {
    input += pre;
    input += separators[rng() % 6];
    input += in;
    input += rng() % 4 == 0 ? ' ' : '\n';
  }
  return input;
}

void expect_matches_reference(
    const std::vector<std::pair<std::string, std::string>> &pairs, std::mt19937 &rng) {
  const expected_run expected = reference_run(pairs);
  const filters_test::run_result result =
      filters_test::run_program("treepost", join_pairs(pairs, rng));
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out == expected.out) << "output differs from the reference";
  const std::vector<std::string> lines = stderr_lines(result.err);
  ASSERT_EQ(lines.size(), expected.messages.size()) << filters_test::escaped(result.err);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i], expected.messages[i]);
  }
}

std::string random_string(size_t length, const std::string &alphabet, std::mt19937 &rng) {
  std::string s;
  for (size_t i = 0; i < length; ++i) {
    s += alphabet[rng() % alphabet.size()];
  }
  return s;
}

// Traversals of a random tree of the given labels (in inorder), its shape
// drawn by picking each part's root uniformly.
void random_tree(const std::string &labels, size_t from, size_t to, std::mt19937 &rng,
                 std::string &pre) {
  if (from == to) {
    return;
  }
  const size_t root = from + rng() % (to - from);
  pre += labels[root];
  random_tree(labels, from, root, rng, pre);
  random_tree(labels, root + 1, to, rng, pre);
}

std::pair<std::string, std::string>
random_tree_pair(size_t size, const std::string &alphabet, std::mt19937 &rng) {
  std::string in = random_string(size, alphabet, rng);
  std::string pre;
  random_tree(in, 0, in.size(), rng, pre);
  return {pre, in};
}

std::string all_bytes_but_white_space() {
  std::string bytes;
  for (int c = 0; c < 256; ++c) {
    if (c != ' ' && (c < '\t' || c > '\r')) {
      bytes += static_cast<char>(c);
    }
  }
  return bytes;
}

// Strings over three labels: mostly not traversals of one tree, and often
// outside what the splitting can follow.
TEST(treepost_reference, random_short_pairs_over_a_tiny_alphabet) {
  std::mt19937 rng(20261222);
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int i = 0; i < 4000; ++i) {
    pairs.push_back({random_string(1 + rng() % 8, "ABC", rng),
                     random_string(1 + rng() % 8, "ABC", rng)});
  }
  expect_matches_reference(pairs, rng);
}

// Real trees up to 31 labels, and trees with repeated labels.
TEST(treepost_reference, random_trees_up_to_31_labels) {
  std::mt19937 rng(7);
  const std::string distinct =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int i = 0; i < 4000; ++i) {
    const size_t size = 1 + rng() % 31;
    if (i % 2 == 0) {
      std::string labels = distinct;
      std::shuffle(labels.begin(), labels.end(), rng);
      const std::string in = labels.substr(0, size);
      std::string pre;
      random_tree(in, 0, in.size(), rng, pre);
      pairs.push_back({pre, in});
    } else {
      pairs.push_back(random_tree_pair(size, "xyz", rng));
    }
  }
  expect_matches_reference(pairs, rng);
}

// Traversals of one tree with labels added to the end of one of them, so the
// two tokens differ in length, on either side of 64 bytes.
TEST(treepost_reference, random_pairs_of_unequal_lengths) {
  std::mt19937 rng(64);
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int i = 0; i < 3000; ++i) {
    const std::string alphabet = i % 2 == 0 ? "AB" : "ABCDEFGHIJ";
    auto [pre, in] = random_tree_pair(1 + rng() % 120, alphabet, rng);
    if (i % 3 == 0) {
      pre += random_string(1 + rng() % 2, alphabet, rng);
    } else {
      in += random_string(1 + rng() % 80, alphabet, rng);
    }
    pairs.push_back({pre, in});
  }
  expect_matches_reference(pairs, rng);
}

// Every preorder of eight distinct labels against one inorder: the trees, and
// all the orders that are no tree's and must still be split.
TEST(treepost_reference, every_order_of_eight_distinct_labels) {
  std::mt19937 rng(8);
  const std::string in = "ABCDEFGH";
  std::string pre = in;
  std::vector<std::pair<std::string, std::string>> pairs;
  do {
    pairs.push_back({pre, in});
  } while (std::next_permutation(pre.begin(), pre.end()));
  expect_matches_reference(pairs, rng);
}

// Trees of distinct labels of up to 70 nodes, across the 61 where the
// program's shortcut for such trees stops, each pair either kept or with one
// label swapped, replaced or repeated, or one label added.
TEST(treepost_reference, distinct_label_trees_and_near_misses) {
  std::mt19937 rng(61);
  const std::string every_byte = all_bytes_but_white_space();
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int i = 0; i < 6000; ++i) {
    std::string labels = every_byte;
    std::shuffle(labels.begin(), labels.end(), rng);
    const size_t size = 1 + rng() % 70;
    const std::string in = labels.substr(0, size);
    std::string pre;
    random_tree(in, 0, in.size(), rng, pre);
    pairs.push_back({pre, in});
    std::string &changed = rng() % 2 == 0 ? pairs.back().first : pairs.back().second;
    const size_t at = rng() % size;
    switch (i % 5) {
    case 0: // unchanged
      break;
    case 1:
      std::swap(changed[at], changed[rng() % size]);
      break;
    case 2:
      changed[at] = labels[size + rng() % 10];
      break;
    case 3:
      changed[at] = changed[rng() % size];
      break;
    default:
      changed += labels[rng() % (size + 1)];
    }
  }
  expect_matches_reference(pairs, rng);
}

// Tokens far beyond 31 bytes, with every byte value as a label and with few
// labels (many repeats), mixed with short ones so each pair starts afresh.
TEST(treepost_reference, long_tokens) {
  std::mt19937 rng(31);
  const std::string every_byte = all_bytes_but_white_space();
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int i = 0; i < 60; ++i) {
    const size_t size = 32 + rng() % 5000;
    pairs.push_back(random_tree_pair(size, i % 3 == 0 ? "ab" : every_byte, rng));
    if (i % 5 == 0) {
      pairs.back().second[rng() % size] = 'Q'; // a root may go missing
    }
    pairs.push_back(random_tree_pair(1 + rng() % 31, every_byte, rng));
  }
  pairs.push_back(random_tree_pair(70000, every_byte, rng)); // longer than a read block
  expect_matches_reference(pairs, rng);
}

// Some 3 MB of short pairs, so the reader's blocks end at every kind of place
// inside a pair; a NUL label now and then sends a pair down the careful path.
TEST(treepost_reference, pairs_across_many_read_blocks) {
  std::mt19937 rng(4096);
  const std::string labels = std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ") + '\0';
  std::vector<std::pair<std::string, std::string>> pairs;
  for (int i = 0; i < 100000; ++i) {
    pairs.push_back(random_tree_pair(1 + rng() % 31, labels, rng));
  }
  expect_matches_reference(pairs, rng);
}

// A chain as deep as the tokens are long must not exhaust any stack.
TEST(treepost_long, chain_of_one_repeated_label) {
  const std::string chain(300000, 'A');
  const filters_test::run_result result =
      filters_test::run_program("treepost", chain + " " + chain + "\nAB BA\n");
  ASSERT_FALSE(result.timed_out);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out == chain + "\nBA\n");
  EXPECT_EQ(result.err, "");
}

TEST(treepost_long, zigzag_chain_of_distinct_labels) {
  // Node i has its child on the left when i is odd: a chain of 200 labels
  // whose preorder and inorder differ, long enough for the position index.
  std::string pre;
  for (int i = 0; i < 200; ++i) {
    pre += static_cast<char>(0x30 + i);
  }
  std::string right_nodes;
  std::string left_nodes;
  for (size_t i = 0; i + 1 < pre.size(); ++i) {
    (i % 2 == 1 ? left_nodes : right_nodes) += pre[i];
  }
  std::reverse(left_nodes.begin(), left_nodes.end());
  const std::string in = right_nodes + pre.back() + left_nodes;
  std::string post = pre;
  std::reverse(post.begin(), post.end());
  const filters_test::run_result result =
      filters_test::run_program("treepost", pre + " " + in);
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out == post + "\n");
  EXPECT_EQ(result.err, "");
}

// ---- Tokens of several MB, run in process ----

struct long_pair_case {
  std::string name;
  std::string (*input)();
  std::string (*expected_out)();
  std::string expected_err;
};

void PrintTo(const long_pair_case &row, std::ostream *os) {
  *os << row.name;
}

const size_t four_mb = size_t{4} << 20;

// Four MB of bytes that are not white space, none repeating the one before,
// so a piece lost, doubled or reordered shows in the answer.
std::string varied_bytes() {
  std::string bytes;
  for (size_t i = 0; bytes.size() < four_mb; ++i) {
    const char c = static_cast<char>((i * 7919 + i / 251) % 256);
    if (!textio::is_space(c)) {
      bytes += c;
    }
  }
  return bytes;
}

const long_pair_case long_pairs[] = {
    // Equal traversals are a chain of right children: the postorder reverses them.
    {"equal_traversals_reversed",
     [] {
       const std::string x = varied_bytes();
       return x + " " + x + "\nAB BA\n";
     },
     [] {
       std::string x = varied_bytes();
       std::reverse(x.begin(), x.end());
       return x + "\nBA\n";
     },
     ""},
    {"long_preorder_refused_and_quoted_short",
     [] { return std::string(four_mb, 'A') + " B\nC C\n"; }, [] { return "\nC\n"s; },
     "treepost: not a consistent pair of traversals " + shortened_quote('A') +
         " \"B\", pair 1\n"},
    {"long_inorder_against_one_label",
     [] { return "A " + std::string(four_mb, 'B') + "\nC C"; }, [] { return "A\nC\n"s; },
     ""},
    {"long_preorder_without_its_inorder",
     [] { return "AB BA " + std::string(four_mb, 'Q'); }, [] { return "BA\n"s; },
     "treepost: input ended inside a pair, pair 2\n"},
};

class treepost_long_pairs : public testing::TestWithParam<long_pair_case> {};

TEST_P(treepost_long_pairs, answered_from_their_pieces) {
  const long_pair_case &row = GetParam();
  const textio::captured result = textio::run_on(treepost::definition, row.input());
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(result.out == row.expected_out()) << "output differs";
  EXPECT_EQ(filters_test::escaped(result.err), filters_test::escaped(row.expected_err));
}

INSTANTIATE_TEST_SUITE_P(treepost, treepost_long_pairs, testing::ValuesIn(long_pairs),
                         [](const testing::TestParamInfo<long_pair_case> &info) {
                           return info.param.name;
                         });

// ---- Messages among the answers ----

// Runs treepost with both streams into one string, as a terminal shows them.
std::string merged_run(const std::string &input) {
  std::string both;
  const int status =
      textio::run(treepost::definition,
                  {textio::source::from_memory(input), textio::sink::to_string(both),
                   textio::sink::to_string(both)});
  EXPECT_EQ(status, 0);
  return both;
}

std::string repeated(const std::string &text, size_t count) {
  std::string all;
  for (size_t i = 0; i < count; ++i) {
    all += text;
  }
  return all;
}

// Past the limit, refused pairs are only counted, in a line after every answer.
std::string many_refusals() {
  std::string both = "A\n";
  for (size_t pair = 2; pair <= textio::diagnostics::report_limit + 1; ++pair) {
    both += "treepost: not a consistent pair of traversals \"AB\" \"XY\", pair " +
            std::to_string(pair) + "\n\n";
  }
  return both + "\n\nB\ntreepost: 2 more inconsistent pairs of traversals\n";
}

// Here expected_out is the joined stream.
const io_case merged_cases[] = {
    {"message_after_the_answers_before_it", "A A\nAB XY\nB B\n",
     "A\ntreepost: not a consistent pair of traversals \"AB\" \"XY\", pair 2\n\nB\n"},
    {"input_ending_inside_a_pair_told_last", "AB BA\nABC BAC\nD",
     "BA\nBCA\ntreepost: input ended inside a pair, pair 3\n"},
    {"refusals_past_the_limit_counted_at_the_end",
     "A A\n" + repeated("AB XY\n", textio::diagnostics::report_limit + 2) + "B B\n",
     many_refusals()},
};

class treepost_merged : public testing::TestWithParam<io_case> {};

TEST_P(treepost_merged, message_keeps_its_place_among_the_answers) {
  const io_case &row = GetParam();
  EXPECT_EQ(filters_test::escaped(merged_run(row.input)),
            filters_test::escaped(row.expected_out));
}

INSTANTIATE_TEST_SUITE_P(treepost, treepost_merged, testing::ValuesIn(merged_cases),
                         filters_test::case_name);

TEST(treepost_errors, each_inconsistent_pair_gets_its_own_line) {
  const filters_test::run_result result =
      filters_test::run_program("treepost", "AB XY\nA A\nAB BBA\nABC BAC\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "\nA\n\nBCA\n");
  const std::vector<std::string> lines = stderr_lines(result.err);
  ASSERT_EQ(lines.size(), 2u) << filters_test::escaped(result.err);
  EXPECT_EQ(lines[0],
            "treepost: not a consistent pair of traversals \"AB\" \"XY\", pair 1");
  EXPECT_EQ(lines[1],
            "treepost: not a consistent pair of traversals \"AB\" \"BBA\", pair 3");
}

} // namespace
