// paritycheck: verdicts by row and column parity, sizes beyond 100, and how bad
// input stops the run.
#include "case_table.hpp"
#include "heap_count.hpp"
#include "paritycheck/paritycheck.hpp"
#include "reference/paritycheck.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using filters_test::diagnostic;
using filters_test::io_case;
using namespace std::string_literals;

// The 4 x 4 matrix whose rows and columns are all even, as text.
const std::string even_4x4 = "4\n1 0 1 0\n0 0 0 0\n1 1 1 1\n0 1 0 1\n";

// An n x n matrix of zeros with the given cells set to 1, then the size 0.
std::string matrix_with_ones(int n, const std::vector<std::pair<int, int>> &ones) {
  // The size is widened before the multiplication, so the cell count is not computed in int. The
  // list of ones may be empty, which gives an all-even matrix.
  std::vector<char> cells(static_cast<size_t>(n) * n, '0');
  for (auto [row, column] : ones) {
    // Rows and columns count from 1, as in the answers, and are not range-checked: both must lie
    // in 1..n. For n = 101 the cell (101,57) lands at index 100 * 101 + 56 = 10156. A cell listed
    // twice stays 1, since it is set and not flipped.
    cells[static_cast<size_t>(row - 1) * n + (column - 1)] = '1';
  }
  std::string text = std::to_string(n) + "\n";
  for (size_t i = 0; i < cells.size(); ++i) {
    text += cells[i];
    text += (i + 1) % n == 0 ? "\n" : " ";
  }
  return text + "0\n";
}

// The rule behind the expected lines: no odd row and no odd column gives OK, exactly one of each
// names the cell where they cross, and any other mix is Corrupt. In
// one_cell_changed_is_named_row_first, row 2 holds a single 1 and column 3 holds three, so the
// answer is (2,3). Several rows put more than one matrix in the input, to show that no parity
// carries over from one to the next.
const io_case verdicts[] = {
    {"size_1_value_0_is_ok", "1 0 0", "OK\n"},
    {"size_1_value_1_names_the_cell", "1 1 0", "Change bit (1,1)\n"},
    {"value_2_counts_as_even", "1 2 0", "OK\n"},
    {"value_3_counts_as_odd", "1 3 0", "Change bit (1,1)\n"},
    {"value_minus_1_counts_as_odd", "1 -1 0", "Change bit (1,1)\n"},
    {"value_with_plus_sign", "1 +7 0", "Change bit (1,1)\n"},
    {"even_4x4_is_ok", even_4x4 + "0\n", "OK\n"},
    {"one_cell_changed_is_named_row_first", "4\n1 0 1 0\n0 0 1 0\n1 1 1 1\n0 1 0 1\n0\n",
     "Change bit (2,3)\n"},
    {"no_odd_row_two_odd_columns_is_corrupt",
     "4\n1 0 1 0\n0 1 1 0\n1 1 1 1\n0 1 0 1\n0\n", "Corrupt\n"},
    {"one_odd_row_three_odd_columns_is_corrupt", "3\n1 1 1\n0 0 0\n0 0 0\n0\n",
     "Corrupt\n"},
    {"two_odd_rows_is_corrupt", "3\n1 0 0\n1 0 0\n0 0 0\n0\n", "Corrupt\n"},
    {"two_odd_rows_with_even_columns_is_corrupt", "2\n1 0\n1 0\n0\n", "Corrupt\n"},
    {"three_odd_rows_three_odd_columns_is_corrupt", "3\n1 0 0\n0 1 0\n0 0 1\n0\n",
     "Corrupt\n"},
    {"no_odd_row_four_odd_columns_is_one_line",
     "2\n1 1\n1 1\n4 1 1 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0\n", "OK\nCorrupt\n"},
    {"change_bit_in_last_row_and_first_column", "3\n0 0 0\n0 0 0\n1 0 0\n0\n",
     "Change bit (3,1)\n"},
    {"cell_changed_in_an_otherwise_busy_matrix",
     "4\n1 1 0 0\n1 0 1 0\n0 1 1 0\n0 1 0 0\n0\n", "Change bit (4,2)\n"},
    {"one_line_per_matrix_in_order", "1 0\n1 1\n2 1 1 1 1\n2 0 0 0 1\n0\n",
     "OK\nChange bit (1,1)\nOK\nChange bit (2,2)\n"},
    {"values_beyond_int_count_by_last_digit",
     "2\n99999999999999999999999 0\n-12345678901234567890 0\n0\n", "Change bit (1,1)\n"},
    {"line_breaks_carry_no_meaning", "2 1\n1 1\t1\r\n\v\f0", "OK\n"},
};

// A negative size counts as a matrix without values and is answered OK, so in "-3 1 1 0" the next
// token is already a new size: 1, with the value 1. Input may end wherever a size is due; ending
// among the values is an error and belongs to the next table. In size_150_even the four ones are
// the corners of a rectangle, two in each row and column they touch, so all parities stay even.
const io_case sizes_and_ends[] = {
    {"first_size_0_prints_nothing", "0\n", ""},
    {"nothing_after_size_0_is_read", "0 1 1 garbage", ""},
    {"size_0_written_otherwise_still_ends", "1 1 -0 x", "Change bit (1,1)\n"},
    {"size_00_ends", "00 x", ""},
    {"negative_size_reads_no_values", "-3 1 1 0", "OK\nChange bit (1,1)\n"},
    {"int_min_size_is_negative", "-2147483648 0", "OK\n"},
    {"empty_input", "", ""},
    {"only_white_space", " \n\t\r\n", ""},
    {"end_between_matrices_is_quiet", "1 1\n2 0 0 0 0\n", "Change bit (1,1)\nOK\n"},
    {"size_101_is_answered", matrix_with_ones(101, {{101, 57}}), "Change bit (101,57)\n"},
    {"size_150_even", matrix_with_ones(150, {{3, 3}, {3, 140}, {150, 3}, {150, 140}}),
     "OK\n"},
    {"size_120_two_odd_rows", matrix_with_ones(120, {{1, 1}, {120, 2}}), "Corrupt\n"},
};

// The last column holds a piece of the message, not all of it. The matrix number counts the one
// being read, also when its size is the bad token: in "1 0 abc" the first matrix is complete, so
// abc belongs to matrix 2. Double quotes inside a token are written as \x22, so the token "2" with
// its quotes shows as \x222\x22. The NUL row needs the s suffix, or the text would end at the NUL.
const io_case bad_input[] = {
    {"value_not_an_integer", "2 1 1 1x 0", "", diagnostic::one_line, "\"1x\", matrix 1"},
    {"answers_before_the_fault_are_kept", "1 1 2 1 0 a", "Change bit (1,1)\n",
     diagnostic::one_line, "\"a\", matrix 2"},
    {"size_not_an_integer", "1 0 abc", "OK\n", diagnostic::one_line, "\"abc\", matrix 2"},
    {"terminator_must_be_whole", "1 1 0x", "Change bit (1,1)\n", diagnostic::one_line,
     "\"0x\", matrix 2"},
    {"lone_sign_is_no_value", "1 -", "", diagnostic::one_line, "\"-\", matrix 1"},
    {"double_sign_is_no_value", "1 --1", "", diagnostic::one_line, "\"--1\", matrix 1"},
    {"size_above_int_range", "2147483648 1", "", diagnostic::one_line,
     "\"2147483648\", matrix 1"},
    {"size_below_int_range", "-2147483649", "", diagnostic::one_line,
     "\"-2147483649\", matrix 1"},
    {"nul_byte_in_a_value", "1 1\0 0"s, "", diagnostic::one_line, "\"1\\x00\", matrix 1"},
    {"high_byte_in_a_value", "1 1\xc3\xa9 0", "", diagnostic::one_line,
     "\"1\\xc3\\xa9\", matrix 1"},
    {"backslash_in_a_value_is_escaped", "1 1\\2 0", "", diagnostic::one_line,
     "not an integer \"1\\x5c2\", matrix 1"},
    {"double_quotes_in_a_size_are_escaped", "1 0 \"2\"", "OK\n", diagnostic::one_line,
     "not an integer \"\\x222\\x22\", matrix 2"},
    {"end_inside_a_matrix", "1 0 2 1 0 1", "OK\n", diagnostic::one_line,
     "ended inside a matrix, matrix 2"},
    {"end_right_after_the_size", "3", "", diagnostic::one_line, "matrix 1"},
    {"huge_size_then_end_reserves_nothing", "2000000000", "", diagnostic::one_line,
     "matrix 1"},
    {"huge_size_then_a_few_values", "2147483647 1 0 1 1", "", diagnostic::one_line,
     "matrix 1"},
};

// The fixtures for the three tables are empty and differ in name alone: googletest ties an
// instantiation to its fixture, so each table gets a suite that can be filtered and run by itself.
class paritycheck_verdicts : public testing::TestWithParam<io_case> {};
TEST_P(paritycheck_verdicts, matches_expected) {
  filters_test::expect_case("paritycheck", GetParam());
}
INSTANTIATE_TEST_SUITE_P(paritycheck, paritycheck_verdicts, testing::ValuesIn(verdicts),
                         filters_test::case_name);

class paritycheck_sizes : public testing::TestWithParam<io_case> {};
TEST_P(paritycheck_sizes, matches_expected) {
  filters_test::expect_case("paritycheck", GetParam());
}
INSTANTIATE_TEST_SUITE_P(paritycheck, paritycheck_sizes,
                         testing::ValuesIn(sizes_and_ends), filters_test::case_name);

class paritycheck_bad_input : public testing::TestWithParam<io_case> {};
TEST_P(paritycheck_bad_input, matches_expected) {
  filters_test::expect_case("paritycheck", GetParam());
}
INSTANTIATE_TEST_SUITE_P(paritycheck, paritycheck_bad_input, testing::ValuesIn(bad_input),
                         filters_test::case_name);

// The column bits are kept 64 to a word: a changed cell is found in every
// column, around the words' edges too, with values of one byte each and with
// values of mixed lengths.
TEST(paritycheck, a_changed_cell_is_found_in_every_column) {
  // 130 columns fill two words of 64 and begin a third, so the edges at 64/65 and 128/129 are both
  // crossed.
  for (int column = 1; column <= 130; ++column) {
    // The product is taken before the remainder, so column 64 gives 448 % 130 = 58 and row 59. As
    // 7 and 130 share no factor, the 130 rounds also visit each row exactly once.
    const int row = 1 + column * 7 % 130;
    const std::string plain = matrix_with_ones(130, {{row, column}});
    std::string mixed = "130\n";
    // The substring leaves out the 4 bytes of "130\n" in front and the 2 bytes of "0\n" at the
    // end. Rewriting those would turn the size into another number and the terminator into the
    // size 20.
    for (char c : plain.substr(4, plain.size() - 6)) {
      // 20 keeps the parity of 0 and -1 that of 1, so both spellings must give the same answer;
      // separators are copied as they are.
      mixed += c == '0' ? "20" : c == '1' ? "-1" : std::string(1, c);
    }
    mixed += "0\n";
    const std::string expected =
        "Change bit (" + std::to_string(row) + "," + std::to_string(column) + ")\n";
    EXPECT_EQ(textio::run_on(paritycheck::definition, plain).out, expected);
    EXPECT_EQ(textio::run_on(paritycheck::definition, mixed).out, expected);
  }
}

TEST(paritycheck_tokens, a_long_value_spanning_blocks_counts_by_its_last_digit) {
  // The sevens make cell (1,1) odd, and the twos leave cell (2,2) even, so row 1 and column 1 are
  // the only odd ones.
  filters_test::expect_run("paritycheck",
                           "2\n" + std::string(300000, '7') + " 0\n0 " +
                               std::string(200000, '2') + "\n0\n",
                           {"Change bit (1,1)\n"});
}

TEST(paritycheck_tokens, a_long_bad_token_is_shortened_in_the_message) {
  filters_test::expect_run("paritycheck", "1 " + std::string(100000, 'x') + "\n",
                           {"", "paritycheck: not an integer \"" + std::string(40, 'x') +
                                    "...\", matrix 1\n"});
}

// Tokens of many MB, run in process with the heap counted: a value, a size or
// a bad token is read in pieces, through its last byte, and never gathered.
struct long_token_case {
  std::string name;
  // A plain function pointer, so the lambdas in the table cannot capture anything; what they need
  // must be at namespace scope.
  std::string (*input)(); // built only when the row runs
  std::string expected_out;
  // The whole of stderr, compared exactly, unlike the message pieces in the table of bad input.
  std::string expected_err;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a row would be printed as raw bytes.
void PrintTo(const long_token_case &row, std::ostream *os) {
  *os << row.name;
}

std::string fifty_mb_of(char c) {
  return std::string(std::size_t{50} << 20, c);
}

// Must stay above the table: objects in one source file are initialised in order of definition,
// and the table's expected messages are built from this string.
const std::string forty_ones(40, '1');

// In the rows with a good token the byte that decides comes after the 50 MB: 22...21 is odd and
// 99...98 is even, while 00...01 is the size 1. In the last row the x lies far beyond the 40
// quoted bytes, so only the wording "not an integer" shows that it was seen.
const long_token_case long_tokens[] = {
    {"value_counts_by_its_last_digit",
     [] { return "1 " + fifty_mb_of('2') + "1 1 " + fifty_mb_of('9') + "8 0"; },
     "Change bit (1,1)\nOK\n", ""},
    {"negative_value_counts_by_its_last_digit",
     [] { return "1 -" + fifty_mb_of('0') + "3 0"; }, "Change bit (1,1)\n", ""},
    {"size_of_leading_zeros_is_read", [] { return fifty_mb_of('0') + "1 1 0"; },
     "Change bit (1,1)\n", ""},
    {"size_out_of_range_is_quoted_by_its_head", [] { return fifty_mb_of('1') + " 0"; },
     "", "paritycheck: size out of range \"" + forty_ones + "...\", matrix 1\n"},
    {"stray_last_byte_is_no_value", [] { return "1 " + fifty_mb_of('1') + "x 0"; }, "",
     "paritycheck: not an integer \"" + forty_ones + "...\", matrix 1\n"},
};

class paritycheck_long_tokens : public testing::TestWithParam<long_token_case> {};
TEST_P(paritycheck_long_tokens, cost_no_more_than_the_buffers) {
  const long_token_case &row = GetParam();
  // Built before the measurement starts, because the input alone would break the bound.
  const std::string input = row.input();
  textio::captured result;
  // The bound is 2 MB against a token of 50 MB, so even one copy of the token would fail the test.
  EXPECT_LT(filters_test::heap_peak_during(
                [&] { result = textio::run_on(paritycheck::definition, input); }),
            std::size_t{2} << 20);
  // A refused token still ends the run with status 0; the message is the only sign of it.
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, row.expected_out);
  EXPECT_EQ(result.err, row.expected_err);
}
INSTANTIATE_TEST_SUITE_P(paritycheck, paritycheck_long_tokens,
                         testing::ValuesIn(long_tokens),
                         [](const testing::TestParamInfo<long_token_case> &info) {
                           // The row's name becomes part of the test's name, so names must be
                           // unique within the table and made of letters, digits and underscores.
                           return info.param.name;
                         });

TEST(paritycheck_stress, random_matrices_match_the_reference) {
  // The seed is fixed, so a failing input comes back on the next run.
  std::mt19937 rng(6061);
  // Both lists need six entries, as the draw below takes a remainder by 6.
  const int odd_values[] = {1, 3, -1, 127, -129, 255};
  const int even_values[] = {0, 2, -2, 128, -128, 256};
  std::string input;
  for (int matrix = 0; matrix < 400; ++matrix) {
    // Every fiftieth matrix, eight in all, has size 100; the others have sizes 1 to 9.
    int n = matrix % 50 == 0 ? 100 : 1 + static_cast<int>(rng() % 9);
    // Mostly even matrices with a few cells changed, so every verdict turns up.
    std::vector<int> bits(static_cast<size_t>(n) * n, 0);
    for (int k = static_cast<int>(rng() % 4) * 2; k > 0; --k) {
      int row = static_cast<int>(rng() % n), column = static_cast<int>(rng() % n);
      int other_row = static_cast<int>(rng() % n),
          other_column = static_cast<int>(rng() % n);
      // Flipping the four corners of a rectangle changes two cells in each row and column it
      // touches, so all parities stay even. If the two rows or the two columns coincide, the flips
      // cancel out.
      bits[static_cast<size_t>(row) * n + column] ^= 1;
      bits[static_cast<size_t>(row) * n + other_column] ^= 1;
      bits[static_cast<size_t>(other_row) * n + column] ^= 1;
      bits[static_cast<size_t>(other_row) * n + other_column] ^= 1;
    }
    // Up to three single flips decide the verdict. None leaves OK, one gives a cell to change, and
    // two different cells are Corrupt. Three in an L, such as (1,1), (1,2) and (2,1), leave row 2
    // and column 2 odd and so name (2,2), a cell that was not flipped.
    for (int k = static_cast<int>(rng() % 4); k > 0; --k) {
      bits[rng() % bits.size()] ^= 1;
    }
    input += std::to_string(n) + "\n";
    for (size_t i = 0; i < bits.size(); ++i) {
      int value = bits[i] ? odd_values[rng() % 6] : even_values[rng() % 6];
      input += std::to_string(value) + ((i + 1) % n == 0 ? "\n" : " ");
    }
  }
  input += "0\n";
  reference::result want = reference::paritycheck(input);
  filters_test::expect_run("paritycheck", input, {want.out, want.err});
}

// ---- Random inputs, good and bad, against the plain reference, in process ----

void expect_as_reference(const std::string &input) {
  textio::captured got = textio::run_on(paritycheck::definition, input);
  reference::result want = reference::paritycheck(input);
  // A failed ASSERT returns from this function only, so the caller's loop goes on with its next
  // input. Both sides are shown escaped, since they may hold control bytes.
  ASSERT_TRUE(got.out == want.out && got.err == want.err && got.status == want.status)
      << "input: " << filters_test::escaped(input.substr(0, 400))
      << "\nout: " << filters_test::escaped(got.out)
      << "\nexpected: " << filters_test::escaped(want.out)
      << "\nerr: " << filters_test::escaped(got.err)
      << "\nexpected: " << filters_test::escaped(want.err) << "\nstatus: " << got.status;
}

// Tokens where the reading can go wrong: edges of the int range, signs,
// leading zeros, bytes that are no digits, lengths around the quoting limit
// and around the reader's whole-token limit.
std::string random_token(std::mt19937 &rng) {
  // The entries with \0 need the s suffix to keep that byte. "12\r" is a good token, as the
  // carriage return is white space and ends it.
  static const std::string odd[] = {"2147483647",  "-2147483648", "2147483648",
                                    "-2147483649", "+0",          "-0",
                                    "00",          "007",         "+",
                                    "-",           "x",           "7x",
                                    "+-1",         "1-",          "\xff",
                                    "1\0"s,        "\0"s,         "12\r",
                                    "-7",          "+8",          "99999999999999999999"};
  switch (rng() % 8) {
  case 0:
    return odd[rng() % std::size(odd)];
  case 1: {
    // 38 to 42 bytes, on both sides of the 40 that a message quotes. A run of zeros is a
    // terminator where a size is due, while a run of sevens is an odd value but too large for a
    // size.
    std::size_t length = 38 + rng() % 5;
    return std::string(length, rng() % 2 == 0 ? '0' : '7') + (rng() % 2 == 0 ? "" : "x");
  }
  case 2:
    if (rng() % 16 == 0) {
      // With the byte appended below, the token is from one byte under the limit to two bytes over
      // it. A closing "-" makes it a bad token whose fault shows only at its end.
      std::size_t length = textio::reader::whole_limit - 2 + rng() % 4;
      return std::string(length, '1') +
             (rng() % 4 == 0 ? "-" : std::to_string(rng() % 10));
    }
    return std::to_string(static_cast<int>(rng() % 7) - 2);
  default:
    return std::to_string(static_cast<int>(rng() % 30) - 5);
  }
}

// The block-end test draws from the first three entries only, so the order matters; those three
// are one byte long.
const char *const separators[] = {" ", "\n", "\t", "\r\n", "\v", "\f", "  "};

// Mostly small matrices of small values, now and then an odd token, a cut or a
// terminator in the middle.
std::string random_input(std::mt19937 &rng) {
  std::string input;
  for (std::size_t matrices = 1 + rng() % 6; matrices > 0; --matrices) {
    // Sizes run from -1 to 4. Size 0 ends the run, and whatever is written after it must be
    // ignored.
    int n = static_cast<int>(rng() % 6) - 1;
    input += (rng() % 8 == 0 ? random_token(rng) : std::to_string(n)) +
             separators[rng() % std::size(separators)];
    // For n = -1 this still writes one value, since n * n is 1. The filter reads no values after a
    // negative size, so it takes that value as the next size. A random token in place of the size
    // shifts the reading in the same way.
    for (int i = 0; i < n * n; ++i) {
      std::string value = rng() % 6 == 0 ? random_token(rng)
                                         : std::to_string(static_cast<int>(rng() % 4));
      input += value + separators[rng() % std::size(separators)];
    }
  }
  if (rng() % 3 == 0) {
    input += "0\n";
  }
  if (rng() % 4 == 0) {
    // The + 1 lets the cut fall at the full length too; a cut at 0 gives empty input.
    input.resize(rng() % (input.size() + 1));
  }
  return input;
}

TEST(paritycheck_stress, random_good_and_bad_inputs_match_the_reference) {
  std::mt19937 rng(2025);
  for (int round = 0; round < 20000; ++round) {
    expect_as_reference(random_input(rng));
  }
}

// One matrix of a few hundred thousand values, so that the input crosses the
// reader's block end, with an odd token or a cut placed right around it.
TEST(paritycheck_stress, tokens_around_the_block_end_match_the_reference) {
  std::mt19937 rng(262144);
  // This has to agree with the block size of the reader. If it did not, the test could still pass,
  // but the odd token would no longer lie near a block end.
  const std::size_t block = 4 * textio::reader::whole_limit;
  for (int round = 0; round < 60; ++round) {
    // The smallest input has 370 * 370 = 136,900 values of at least two bytes each with their
    // separators, about 273,800 bytes.
    const int n = 370 + static_cast<int>(rng() % 40);
    std::string input = std::to_string(n) + "\n";
    const std::size_t near = block - 40 + rng() % 80;
    bool placed = false;
    for (int i = 0; i < n * n; ++i) {
      // True once per input, at the first value written after the text has reached the chosen
      // offset, which lies from 40 bytes before the block end to 39 after it.
      const bool here = !placed && input.size() >= near;
      placed = placed || here;
      input += here ? random_token(rng) : std::to_string(rng() % 2);
      input += separators[rng() % 3];
    }
    input += rng() % 2 ? "0\n" : "";
    if (rng() % 4 == 0) {
      // The cut lies within 8 bytes of the block end. The minimum keeps resize from lengthening a
      // shorter input with NUL bytes.
      input.resize(std::min(input.size(), block - 8 + rng() % 16));
    }
    expect_as_reference(input);
  }
}

// Signs and stray bytes at every place of the 64-byte stretches values are
// read in, and next to their ends.
TEST(paritycheck_stress, odd_tokens_at_every_place_match_the_reference) {
  const std::string odd[] = {"-", "+", "-1", "+0", "1x", "--1", "7\0"s, "12345678901"};
  for (const std::string &token : odd) {
    for (int at = 0; at < 150; ++at) {
      std::string input = "12\n";
      // With one-byte values the 144 cells take 288 bytes, more than four stretches of 64.
      for (int k = 0; k < 144; ++k) {
        // The pattern 0 1 0 repeats along each row of 12, giving four ones per row and columns of
        // either twelve ones or none, so the background is all even. The token alone decides the
        // answer: -1 in the first cell gives (1,1), and +0 in the second cell, where a 1 stood,
        // gives (1,2).
        input += k == at ? token : std::to_string(k % 3 % 2);
        input += k % 12 == 11 ? "\n" : " ";
      }
      expect_as_reference(input + "0\n");
    }
  }
}

} // namespace
