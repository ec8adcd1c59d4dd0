// treepost: postorder lines for preorder/inorder pairs, the splitting rule on
// pairs that are not traversals of one tree, and what becomes of pairs the
// splitting cannot follow.
#include "case_table.hpp"
#include "reference/treepost.hpp"
#include "textio/diagnostics.hpp"
#include "textio/program.hpp"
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

// ---- Random pairs against the plain reference, run as a process ----

void expect_as_reference(const std::string &input) {
  const reference::result want = reference::treepost(input);
  filters_test::expect_run("treepost", input, {want.out, want.err, want.status});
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
  expect_as_reference(join_pairs(pairs, rng));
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
  filters_test::expect_run("treepost", chain + " " + chain + "\nAB BA\n",
                           {chain + "\nBA\n"});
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
  filters_test::expect_run("treepost", pre + " " + in, {post + "\n"});
}

// ---- Tokens of several MB ----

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
  filters_test::expect_run("treepost", row.input(),
                           {row.expected_out(), row.expected_err});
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
  filters_test::expect_run(
      "treepost", "AB XY\nA A\nAB BBA\nABC BAC\n",
      {"\nA\n\nBCA\n",
       "treepost: not a consistent pair of traversals \"AB\" \"XY\", pair 1\n"
       "treepost: not a consistent pair of traversals \"AB\" \"BBA\", pair 3\n"});
}

// ---- Random inputs, good and bad, against the plain reference, in process ----

void expect_in_process_as_reference(const std::string &input) {
  const textio::captured got = textio::run_on(treepost::definition, input);
  const reference::result want = reference::treepost(input);
  ASSERT_TRUE(got.out == want.out && got.err == want.err && got.status == want.status)
      << "input: " << filters_test::escaped(input.substr(0, 2000))
      << "\nout: " << filters_test::escaped(got.out.substr(0, 2000))
      << "\nexpected: " << filters_test::escaped(want.out.substr(0, 2000))
      << "\nerr: " << filters_test::escaped(got.err)
      << "\nexpected: " << filters_test::escaped(want.err) << "\nstatus: " << got.status;
}

// A random tree over labels drawn from the alphabet; its pair is followed
// by the splitting or not, which the reference decides.
std::pair<std::string, std::string> drawn_pair(const std::string &alphabet,
                                               std::mt19937 &rng) {
  const size_t size = rng() % 8 == 0 ? 30 + rng() % 50 : 1 + rng() % 12;
  if (alphabet.size() > size && rng() % 2 == 0) {
    std::string labels = alphabet;
    std::shuffle(labels.begin(), labels.end(), rng);
    std::string pre;
    random_tree(labels.substr(0, size), 0, size, rng, pre);
    std::string in = labels.substr(0, size);
    return {pre, in};
  }
  return random_tree_pair(size, alphabet, rng);
}

// A pair as drawn, or with a label swapped, replaced, dropped or added, or
// two unrelated strings.
std::pair<std::string, std::string> random_pair(const std::string &alphabet,
                                                std::mt19937 &rng) {
  auto [pre, in] = drawn_pair(alphabet, rng);
  std::string &changed = rng() % 2 == 0 ? pre : in;
  const size_t at = rng() % changed.size();
  switch (rng() % 8) {
  case 0:
    std::swap(changed[at], changed[rng() % changed.size()]);
    break;
  case 1:
    changed[at] = alphabet[rng() % alphabet.size()];
    break;
  case 2:
    if (changed.size() > 1) {
      changed.erase(at, 1);
    }
    break;
  case 3:
    changed += alphabet[rng() % alphabet.size()];
    break;
  case 4:
    return {random_string(1 + rng() % 6, alphabet, rng),
            random_string(1 + rng() % 6, alphabet, rng)};
  default:
    break;
  }
  return {pre, in};
}

// Labels where reading or quoting can go wrong: NUL, high bytes, the quote
// and the backslash, signs and zeros, and alphabets small enough for repeats.
const std::string &random_alphabet(std::mt19937 &rng) {
  static const std::string alphabets[] = {
      "A",     "AB",   "ABC",          "+-0",
      "\\\"x", "\0a"s, "\x80\xff\x7f", all_bytes_but_white_space()};
  return alphabets[rng() % std::size(alphabets)];
}

std::string random_separator(std::mt19937 &rng) {
  static const char *const separators[] = {" ", "\n", "\t", "\r\n", "\v", "\f", " \r "};
  return separators[rng() % std::size(separators)];
}

// A few pairs, a loose token now and then, cut at a random place in one
// input of four.
std::string random_input(std::mt19937 &rng) {
  std::string input = rng() % 4 == 0 ? random_separator(rng) : "";
  const size_t pairs = rng() % 7;
  for (size_t i = 0; i < pairs; ++i) {
    const auto [pre, in] = random_pair(random_alphabet(rng), rng);
    input += pre + random_separator(rng) + in + random_separator(rng);
  }
  if (rng() % 8 == 0) {
    input += random_string(1 + rng() % 4, random_alphabet(rng), rng);
  }
  if (rng() % 4 == 0) {
    input.resize(rng() % (input.size() + 1));
  }
  return input;
}

TEST(treepost_stress, random_good_and_bad_inputs_match_the_reference) {
  std::mt19937 rng(2025);
  for (int round = 0; round < 20000; ++round) {
    expect_in_process_as_reference(random_input(rng));
  }
}

// More refused pairs than are told, with an unpaired token at the end now
// and then: the count comes after the message that ends the run.
TEST(treepost_stress, refusals_past_the_limit_match_the_reference) {
  std::mt19937 rng(100);
  for (int round = 0; round < 50; ++round) {
    std::string input;
    const size_t pairs = 90 + rng() % 30;
    for (size_t i = 0; i < pairs; ++i) {
      const auto [pre, in] = random_pair("AB", rng);
      input += pre + " " + in + "\n";
    }
    if (rng() % 2 == 0) {
      input += "ABC";
    }
    expect_in_process_as_reference(input);
  }
}

// Traversals of a random tree whose labels the splitting follows: each label
// is drawn from those not used by the roots whose left part holds the node,
// and a root with one label left gets no left part.
std::pair<std::string, std::string>
followed_pair(size_t size, const std::string &alphabet, std::mt19937 &rng) {
  struct span {
    size_t from;
    size_t to;
    std::string used;
  };
  std::string pre;
  std::string in(size, '?');
  std::vector<span> spans = {{0, size, ""}};
  while (!spans.empty()) {
    const span s = spans.back();
    spans.pop_back();
    if (s.from == s.to) {
      continue;
    }
    const bool last_label = s.used.size() + 1 >= alphabet.size();
    const size_t root = last_label ? s.from : s.from + rng() % (s.to - s.from);
    char label = alphabet[rng() % alphabet.size()];
    while (s.used.find(label) != std::string::npos) {
      label = alphabet[rng() % alphabet.size()];
    }
    pre += label;
    in[root] = label;
    spans.push_back({root + 1, s.to, s.used});
    spans.push_back({s.from, root, s.used + label});
  }
  return {pre, in};
}

// Trees of repeated labels beyond what one pass of bits holds, which are
// split until their parts are small enough: as drawn, with one label
// changed, or with a label added to one side.
TEST(treepost_stress, followed_trees_of_repeated_labels_match_the_reference) {
  std::mt19937 rng(3000);
  const std::string alphabets[] = {"ab", "abc", "abcd", all_bytes_but_white_space()};
  for (int round = 0; round < 400; ++round) {
    std::string input;
    for (int i = 0; i < 3; ++i) {
      const size_t size = 1 + rng() % (round % 4 == 0 ? 3000 : 150);
      const std::string &alphabet = alphabets[rng() % std::size(alphabets)];
      auto [pre, in] = followed_pair(size, alphabet, rng);
      std::string &changed = rng() % 2 == 0 ? pre : in;
      switch (rng() % 4) {
      case 0:
        changed[rng() % size] = alphabet[rng() % alphabet.size()];
        break;
      case 1:
        changed += alphabet[rng() % alphabet.size()];
        break;
      default:
        break;
      }
      input += pre + " " + in + "\n";
    }
    expect_in_process_as_reference(input);
  }
}

// Tokens just under, at and over the reader's whole-token limit and its
// block size, at assorted offsets from the start of a block: a chain of one
// label, a long tree of many labels, a long preorder against a short
// inorder, and a long token left without its pair.
TEST(treepost_stress, tokens_around_the_reader_limits_match_the_reference) {
  std::mt19937 rng(65536);
  const size_t limit = textio::reader::whole_limit;
  const size_t lengths[] = {limit - 1,     limit,     limit + 1,
                            4 * limit - 1, 4 * limit, 4 * limit + 1};
  for (const size_t length : lengths) {
    for (int round = 0; round < 4; ++round) {
      std::string input = random_input(rng);
      const std::string filler(rng() % 3 == 0 ? 0 : rng() % (4 * limit), ' ');
      input += " " + filler;
      switch (round) {
      case 0:
        input += std::string(length, 'A') + "\n" + std::string(length, 'A') + "\n";
        break;
      case 1: {
        const auto [pre, in] = random_tree_pair(length, all_bytes_but_white_space(), rng);
        input += pre + "\r\n" + in + "\n";
        break;
      }
      case 2:
        input += std::string(length, 'B') + " AB\n";
        break;
      default:
        input += "A A " + std::string(length, 'C');
      }
      if (round != 3) {
        input += '\n';
        input += random_input(rng);
      }
      expect_in_process_as_reference(input);
    }
  }
}

} // namespace
